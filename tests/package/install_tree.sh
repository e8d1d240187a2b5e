#!/usr/bin/env bash
# install_tree.sh BUILD_DIR SCRATCH HOMEPAGE
# Installs the build into SCRATCH (as DESTDIR, prefix /usr), checks the files
# and runs desktop-file-validate and appstreamcli on them.
set -uo pipefail
build=$1 destdir=$2 homepage=$3
source "$(dirname "$0")/common.sh"
need cmake file desktop-file-validate appstreamcli

rm -rf "$destdir"
DESTDIR=$destdir cmake --install "$build" --prefix /usr >/dev/null || { echo "FAIL: cmake --install" >&2; exit 1; }
root=$destdir/usr
check_installed "$root"

desktop=$root/share/applications/$app_id.desktop
if [ -f "$desktop" ]; then
    # Quiet means clean: fail on its errors, warnings and hints alike.
    out=$(desktop-file-validate "$desktop" 2>&1); rc=$?
    [ "$rc" -eq 0 ] && [ -z "$out" ] || fail "desktop-file-validate: $out"
fi

metainfo=$root/share/metainfo/$app_id.metainfo.xml
if [ -f "$metainfo" ]; then
    # Strict: infos fail as well as warnings and errors. The one exception is
    # AppStream before 1.0 (Debian 12), which does not know the <developer>
    # tag that 1.0 asks for in place of <developer_name>, and says so as info.
    out=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1); rc=$?
    echo "$out"
    if [ "$rc" -ne 0 ]; then
        version=$(appstreamcli --version | sed -n 's/^AppStream version: *//p')
        unknown=$(grep -E '^[EWI]: ' <<<"$out" | grep -vE '^I: [^ ]+ unknown-tag developer$')
        if dpkg --compare-versions "${version:-0}" ge 1.0 || [ -n "$unknown" ]; then
            fail "appstreamcli validate rejects the metadata"
        fi
    fi
    grep -q '<developer id="[^"]\+">' "$metainfo" && grep -q '<name>The Tessaro developers</name>' "$metainfo" \
        || fail "the metadata names no developer with an id"
    appstreamcli validate-tree --no-net "$destdir" || fail "appstreamcli validate-tree rejects the installed tree"
    url=${homepage//&/&amp;}; url=${url//</&lt;}; url=${url//>/&gt;}
    grep -qF "<url type=\"homepage\">$url</url>" "$metainfo" \
        || fail "the metadata's homepage is not the configured $homepage"
fi

finish
