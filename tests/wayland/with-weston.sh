#!/usr/bin/env bash
# with-weston.sh COMMAND...
# Starts a headless Weston on a private runtime directory, runs COMMAND as a
# Wayland client of it, then stops Weston and removes the directory. Weston
# logs every protocol message it sees to $TESSARO_WESTON_LOG, so that the
# test can read what the game told the compositor.
set -uo pipefail
source "$(dirname "$0")/weston.sh"
socket=tessaro-test
start_weston "$socket" --backend=headless-backend.so || exit 1

# Only Wayland here: no X server to fall back on.
unset DISPLAY
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland TESSARO_WESTON_LOG=$weston_log "$@"
rc=$?
if ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "FAIL: weston stopped during the test" >&2
    rc=1
fi
exit $rc
