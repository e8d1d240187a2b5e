#!/usr/bin/env bash
# install_tree.sh STEP BUILD_DIR SCRATCH [ARGUMENT]
#   install   cmake --install BUILD_DIR into SCRATCH/root (as DESTDIR, prefix /usr)
#   files     the right files in the right places, and a menu entry that
#             desktop-file-validate accepts
#   validate  appstreamcli validate, strict, on the metadata and the installed
#             tree; ARGUMENT is the configured homepage
#   compose   appstreamcli compose on the installed tree, as a distribution's
#             archive makes the catalogue software centres read: the component
#             goes in with its icons, and nothing is reported; ARGUMENT is the
#             icon checker (icon_check), which checks the icons it cached
set -uo pipefail
step=$1 build=$2 scratch=$3 argument=${4:-}
source "$(dirname "$0")/common.sh"

destdir=$scratch/root
root=$destdir/usr
desktop=$root/share/applications/$app_id.desktop
metainfo=$root/share/metainfo/$app_id.metainfo.xml

installed() {
    [ -f "$desktop" ] && [ -f "$metainfo" ] || { echo "FAIL: nothing installed in $destdir" >&2; exit 1; }
}

# The version of the system's AppStream, such as 0.16.1 or 1.0.5.
appstream_version() {
    appstreamcli --version | sed -n 's/^AppStream version: *//p'
}

case "$step" in
install)
    need cmake
    rm -rf "$destdir"
    DESTDIR=$destdir cmake --install "$build" --prefix /usr >/dev/null || { echo "FAIL: cmake --install" >&2; exit 1; }
    echo "installed into $destdir"
    ;;
files)
    need file desktop-file-validate
    installed
    check_installed "$root"
    # Quiet means clean: fail on its errors, warnings and hints alike.
    out=$(desktop-file-validate "$desktop" 2>&1); rc=$?
    [ "$rc" -eq 0 ] && [ -z "$out" ] || fail "desktop-file-validate: $out"
    ;;
validate)
    need appstreamcli
    installed
    # Strict: infos fail as well as warnings and errors. Without the network,
    # so the homepage is not fetched: the address is an example one.
    out=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1); rc=$?
    echo "$out"
    [ "$rc" -eq 0 ] || fail "appstreamcli validate --strict rejects the metadata"
    out=$(appstreamcli validate-tree --no-net --strict "$destdir" 2>&1); rc=$?
    echo "$out"
    [ "$rc" -eq 0 ] || fail "appstreamcli validate-tree --strict rejects the installed tree"

    # The developer is named in the form this AppStream reads: 1.0's
    # <developer> block, or <developer_name> before 1.0, which knows no other.
    version=$(appstream_version)
    echo "AppStream $version"
    if dpkg --compare-versions "${version:-0}" ge 1.0; then
        grep -q '<developer id="[^"]\+">' "$metainfo" && grep -q '<name>The Tessaro developers</name>' "$metainfo" \
            || fail "the metadata names no developer with an id"
        ! grep -q '<developer_name>' "$metainfo" || fail "the metadata uses <developer_name>, deprecated in AppStream $version"
    else
        grep -q '<developer_name>The Tessaro developers</developer_name>' "$metainfo" \
            || fail "the metadata names no developer in <developer_name>"
        ! grep -q '<developer[ >]' "$metainfo" || fail "the metadata uses <developer>, unknown to AppStream $version"
    fi

    url=${argument//&/&amp;}; url=${url//</&lt;}; url=${url//>/&gt;}
    grep -qF "<url type=\"homepage\">$url</url>" "$metainfo" \
        || fail "the metadata's homepage is not the configured $argument"
    ;;
compose)
    need appstreamcli gzip
    installed
    icon_check=$argument
    out_dir=$scratch/compose
    rm -rf "$out_dir"
    # Debian 12's AppStream colours its report even when asked not to.
    report=$(appstreamcli compose --no-net --no-color --print-report=full --origin=tessaro \
        --result-root="$out_dir" --data-dir="$out_dir/data" --icons-dir="$out_dir/icons" "$destdir" 2>&1 |
        sed 's/\x1b\[[0-9;]*m//g'); rc=${PIPESTATUS[0]}
    echo "$report"
    [ "$rc" -eq 0 ] || fail "appstreamcli compose exited with $rc"
    # Any hint at all, an error's, a warning's or an info's, fails.
    hints=$(grep -E '^ *[EWI]: ' <<<"$report")
    [ -z "$hints" ] || fail "appstreamcli compose reports: $hints"

    catalogue=$out_dir/data/tessaro.xml.gz
    if [ -f "$catalogue" ]; then
        xml=$(gzip -dc "$catalogue")
        grep -q "<id>$app_id</id>" <<<"$xml" || fail "the catalogue holds no component $app_id"
        grep -q '<name>Tessaro</name>' <<<"$xml" || fail "the catalogue's component has no name Tessaro"
        grep -q 'The Tessaro developers' <<<"$xml" || fail "the catalogue's component names no developer"
        # Software centres show the cached icons; 64 and 128 pixels are the
        # ones they draw, 48 the one for small lists.
        for size in 48 64 128; do
            grep -q "<icon type=\"cached\" width=\"$size\" height=\"$size\">$app_id.png</icon>" <<<"$xml" \
                || fail "the catalogue has no cached $size-pixel icon"
            icon=$out_dir/icons/${size}x$size/$app_id.png
            if [ -f "$icon" ]; then
                "$icon_check" picture "$size" "$icon" || fail "the cached $size-pixel icon is not the game's"
            else
                fail "no cached icon ${size}x$size/$app_id.png"
            fi
        done
        echo "the catalogue's component:"
        echo "$xml"
    else
        fail "compose wrote no catalogue $catalogue"
    fi
    ;;
*)
    echo "usage: $0 install|files|validate|compose BUILD_DIR SCRATCH [ARGUMENT]" >&2
    exit 2
    ;;
esac
finish
