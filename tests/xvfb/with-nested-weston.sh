#!/usr/bin/env bash
# with-nested-weston.sh COMMAND...
# On the X server in DISPLAY, starts Weston as an X client: one window that is
# its screen, taking the X server's keyboard and mouse as its seat. Runs
# COMMAND with TESSARO_GAME_WAYLAND_DISPLAY naming the Wayland socket for the
# game, then stops Weston and removes its private runtime directory. Keys sent
# to Weston's window reach the focused Wayland client as a player's keys do.
set -uo pipefail
command -v weston >/dev/null || { echo "FAIL: weston is missing (./dev installs it)" >&2; exit 1; }

runtime=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-nested.XXXXXX")
chmod 700 "$runtime"
socket=tessaro-nested
log=$runtime/weston.log
XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman --width=640 --height=600 \
       --socket="$socket" --idle-time=0 --logger-scopes=log,proto --log="$log" \
       </dev/null >"$runtime/weston.out" 2>&1 &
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

XDG_RUNTIME_DIR=$runtime TESSARO_GAME_WAYLAND_DISPLAY=$socket TESSARO_WESTON_LOG=$log "$@"
