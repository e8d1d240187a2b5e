#!/usr/bin/env bash
# with-pulseaudio.sh COMMAND...
# Starts a private PulseAudio sound server on a private runtime directory and
# HOME, with one null sink, "tessaro", whose monitor records whatever is played;
# runs COMMAND as a client of it, then stops the server and removes the
# directory. COMMAND finds the server in PULSE_SERVER and the sink's name in
# TESSARO_PULSE_SINK. Works as root (as CI runs) and without a D-Bus session.
set -uo pipefail
for tool in pulseaudio pactl parecord sox; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (./dev installs it)" >&2; exit 1; }
done

home=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-sound.XXXXXX")
chmod 700 "$home"
mkdir -m 700 "$home/runtime" "$home/config"
socket=$home/runtime/native
sink=tessaro
# Nothing from the machine's own setup: no default.pa with its hardware and
# D-Bus modules, no autospawn, no shared memory across users (root).
XDG_RUNTIME_DIR=$home/runtime HOME=$home XDG_CONFIG_HOME=$home/config \
    pulseaudio --daemonize=no --system=false --exit-idle-time=-1 --disallow-exit --disable-shm \
        --use-pid-file=false --log-target=stderr -n \
        -L "module-native-protocol-unix socket=$socket auth-anonymous=1" \
        -L "module-null-sink sink_name=$sink rate=44100 channels=2" \
        -L "module-always-sink" \
        </dev/null >"$home/pulseaudio.log" 2>&1 &
pulse_pid=$!
silence_pid=
stop() {
    [ -n "$silence_pid" ] && kill "$silence_pid" 2>/dev/null
    kill "$pulse_pid" 2>/dev/null
    wait "$pulse_pid" 2>/dev/null
    rm -rf "$home"
}
trap stop EXIT

export PULSE_SERVER=unix:$socket
export TESSARO_PULSE_SINK=$sink
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$pulse_pid" 2>/dev/null || break
    sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
    echo "FAIL: pulseaudio did not start" >&2
    cat "$home/pulseaudio.log" >&2
    exit 1
fi
pactl set-default-sink "$sink"
# The sink runs on as a desktop's sound card does, in short blocks, with a
# silent stream playing into it throughout: so the monitor's recording keeps
# time, and a sound is mixed in as soon as it comes, not blocks later.
pacat --playback --device="$sink" --latency-msec=20 --raw --format=s16le --rate=44100 --channels=2 \
    --client-name=tessaro-test-silence </dev/zero >/dev/null 2>&1 &
silence_pid=$!

"$@"
rc=$?
if ! kill -0 "$pulse_pid" 2>/dev/null; then
    echo "FAIL: pulseaudio stopped during the test" >&2
    cat "$home/pulseaudio.log" >&2
    rc=1
fi
exit $rc
