#!/usr/bin/env bash
# Fails on any C++ file of the project that clang-format would change, and
# names it with the change.
#   format.sh CLANG_FORMAT SOURCE_DIR
set -uo pipefail
clang_format=$1
cd "$2" || exit 2

mapfile -d '' files < <(find app bench game packaging platform tests window \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
[ ${#files[@]} -gt 0 ] || { echo "FAIL: no C++ files found under $2"; exit 1; }

failed=0
for f in "${files[@]}"; do
    if ! "$clang_format" --dry-run -Werror "$f" 2>/dev/null; then
        echo "FAIL: $f is not formatted; clang-format would change it so:"
        "$clang_format" "$f" | diff -u "$f" - | head -n 40
        failed=1
    fi
done
[ $failed -eq 0 ] && echo "all ${#files[@]} C++ files formatted ($("$clang_format" --version))"
exit $failed
