#!/usr/bin/env bash
# with-weston.sh COMMAND...
# Starts a headless Weston on a private runtime directory, runs COMMAND as a
# Wayland client of it, then stops Weston and removes the directory. Weston
# logs every protocol message it sees to $TESSARO_WESTON_LOG, so that the
# test can read what the game told the compositor.
set -uo pipefail
command -v weston >/dev/null || { echo "FAIL: weston is missing (./dev installs it)" >&2; exit 1; }

runtime=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-wayland.XXXXXX")
chmod 700 "$runtime"
socket=tessaro-test
log=$runtime/weston.log
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
       --logger-scopes=log,proto --log="$log" </dev/null >"$runtime/weston.out" 2>&1 &
weston_pid=$!
stop() {
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap stop EXIT

for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "FAIL: weston did not start" >&2
    cat "$runtime/weston.out" "$log" >&2 2>/dev/null
    exit 1
fi

# Only Wayland here: no X server to fall back on.
unset DISPLAY
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland TESSARO_WESTON_LOG=$log "$@"
rc=$?
if ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "FAIL: weston stopped during the test" >&2
    rc=1
fi
exit $rc
