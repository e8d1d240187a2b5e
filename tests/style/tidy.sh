#!/usr/bin/env bash
# Runs clang-tidy, with the project's .clang-tidy, over every file of the
# game's own code in the compile commands, and over the project's headers
# they include; any finding fails.
#   tidy.sh CLANG_TIDY SOURCE_DIR COMPILE_COMMANDS
set -uo pipefail
clang_tidy=$1
source_dir=$2
commands=$3
own="^${source_dir}/(app|game|platform|window)/"

mapfile -t files < <(grep -oE "\"file\": \"[^\"]+\"" "$commands" | cut -d'"' -f4 | grep -E "$own" | sort -u)
[ ${#files[@]} -gt 0 ] || { echo "FAIL: no source of the game in $commands"; exit 1; }

printf '%s\0' "${files[@]}" |
    xargs -0 -n 2 -P "$(nproc)" "$clang_tidy" -p "$(dirname "$commands")" --quiet --header-filter="$own"
rc=$?
[ $rc -eq 0 ] && echo "clang-tidy found nothing in ${#files[@]} files ($("$clang_tidy" --version | grep -m1 version))"
exit $rc
