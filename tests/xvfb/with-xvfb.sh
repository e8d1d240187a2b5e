#!/usr/bin/env bash
# with-xvfb.sh [-s "XVFB OPTIONS"] COMMAND...
# Runs COMMAND as a client of a private Xvfb, with DISPLAY naming it, then
# stops the server and exits with COMMAND's status. The server picks a free
# display itself and names it once it takes clients (-displayfd), so that
# X servers started at the same time never race for a display number.
# It listens on its local socket only; local clients need no cookie.
set -uo pipefail
options=(-screen 0 1024x768x24)
if [ "${1:-}" = -s ]; then
    read -r -a options <<<"$2"
    shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [-s \"XVFB OPTIONS\"] COMMAND..." >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "FAIL: Xvfb is missing (./dev installs it)" >&2; exit 1; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-xvfb.XXXXXX")
xvfb_pid=
stop_xvfb() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$scratch"
}
trap stop_xvfb EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# The server writes its display number into the pipe once it is ready; if it
# fails first, the pipe closes empty. A minute is ample on a busy machine.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -nolisten tcp "${options[@]}" 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
if ! read -r -t 60 display <"$scratch/display" || [ -z "$display" ]; then
    echo "FAIL: Xvfb did not start" >&2
    cat "$scratch/xvfb.log" >&2
    exit 1
fi

DISPLAY=":$display" "$@"
