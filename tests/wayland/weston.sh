# Sourced by the scripts that need a Weston of their own.
# start_weston SOCKET WESTON_OPTION... starts Weston on a private runtime
# directory ($runtime), serving the Wayland socket SOCKET there, logging every
# protocol message it sees to $weston_log; once the socket is ready it
# returns 0. On exit, Weston is stopped and the directory removed.
command -v weston >/dev/null || { echo "FAIL: weston is missing (./dev installs it)" >&2; exit 1; }

start_weston() {
    local socket=$1
    shift
    runtime=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-weston.XXXXXX")
    chmod 700 "$runtime"
    weston_log=$runtime/weston.log
    XDG_RUNTIME_DIR=$runtime weston "$@" --socket="$socket" --idle-time=0 \
           --logger-scopes=log,proto --log="$weston_log" </dev/null >"$runtime/weston.out" 2>&1 &
    weston_pid=$!
    trap stop_weston EXIT
    # A minute is ample on a busy machine.
    local deadline=$((SECONDS + 60))
    until [ "$SECONDS" -ge "$deadline" ]; do
        [ -S "$runtime/$socket" ] && return 0
        kill -0 "$weston_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "FAIL: weston did not start" >&2
    cat "$runtime/weston.out" "$weston_log" >&2 2>/dev/null
    return 1
}

stop_weston() {
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
