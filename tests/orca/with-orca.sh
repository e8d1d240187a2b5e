#!/usr/bin/env bash
# with-orca.sh COMMAND...
# Runs COMMAND beside a real Orca screen reader, on the X server in DISPLAY
# (tests/xvfb/with-xvfb.sh gives it a private one): a private D-Bus session
# (the accessibility bus starts on demand within it), a speech-dispatcher
# speaking through its silent dummy module, and Orca with a debug log, all
# under a private HOME and runtime directory that are removed afterwards.
# COMMAND finds Orca's log, written line by line, in TESSARO_ORCA_LOG. Orca is
# ended by its process id, and looks for another Orca only in its own process
# group, so that tests on other displays may run theirs at the same time.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" != --in-session ]; then
    for tool in orca dbus-run-session speech-dispatcher xdotool; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (./dev installs it)" >&2; exit 1; }
    done
    [ -n "${DISPLAY:-}" ] || { echo "FAIL: no X server in DISPLAY (run under tests/xvfb/with-xvfb.sh)" >&2; exit 1; }
    root=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-orca.XXXXXX")
    chmod 700 "$root"
    trap 'rm -rf "$root"' EXIT
    mkdir -p "$root/home/.config/speech-dispatcher" "$root/run"
    chmod 700 "$root/run"
    # Speech goes to the dummy module: nothing is played, no sound card needed.
    cat >"$root/home/.config/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
    env -i PATH="$PATH" HOME="$root/home" XDG_RUNTIME_DIR="$root/run" LANG=C.UTF-8 \
        DISPLAY="$DISPLAY" TESSARO_ORCA_ROOT="$root" \
        ${TESSARO_ORCA_KEEP:+TESSARO_ORCA_KEEP="$TESSARO_ORCA_KEEP"} ${FONTCONFIG_FILE:+FONTCONFIG_FILE="$FONTCONFIG_FILE"} \
        ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} \
        ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
        dbus-run-session -- bash "$0" --in-session "$@"
    exit $?
fi
shift

# Inside the private D-Bus session.
root=$TESSARO_ORCA_ROOT
speech-dispatcher --run-single --timeout 0 --config-dir "$HOME/.config/speech-dispatcher" \
    --log-dir "$root" >"$root/speechd.out" 2>&1 &
speechd_pid=$!
export TESSARO_ORCA_LOG=$root/orca.log
# With the interpreter Orca itself names, which has its modules.
orca=$(command -v orca)
interpreter=$(sed -n '1s/^#! *//p' "$orca")
$interpreter "$here/line-logged-orca.py" "$orca" "$TESSARO_ORCA_LOG" >"$root/orca.out" 2>&1 &
orca_pid=$!
# Ends a process started here, by its id: asked first, then forced.
end() {
    kill "$1" 2>/dev/null
    for _ in $(seq 30); do
        [ "$(ps -o stat= -p "$1" 2>/dev/null | cut -c1)" = "" ] && break
        [ "$(ps -o stat= -p "$1" | cut -c1)" = Z ] && break
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}
stop() {
    end "$orca_pid"
    end "$speechd_pid"
    [ -n "${TESSARO_ORCA_KEEP:-}" ] && cp "$TESSARO_ORCA_LOG" "$TESSARO_ORCA_KEEP"
}
trap stop EXIT

# Orca is ready once it has greeted the player; a minute is ample on a busy
# machine.
until grep -q "SPEECH OUTPUT" "$TESSARO_ORCA_LOG" 2>/dev/null || [ "$SECONDS" -ge 60 ]; do
    kill -0 "$orca_pid" 2>/dev/null || break
    sleep 0.1
done
if ! grep -q "SPEECH OUTPUT" "$TESSARO_ORCA_LOG" 2>/dev/null; then
    echo "FAIL: Orca did not start speaking" >&2
    cat "$root/orca.out" "$root/speechd.out" >&2
    tail -n 50 "$TESSARO_ORCA_LOG" >&2 2>/dev/null
    exit 1
fi
"$@"
rc=$?
if ! kill -0 "$orca_pid" 2>/dev/null; then
    echo "FAIL: Orca stopped during the test" >&2
    rc=1
fi
exit $rc
