#!/usr/bin/env bash
# with-mutter.sh COMMAND...
# Starts GNOME's compositor, mutter, headless on a 1024 x 768 virtual monitor
# in a private session bus, runtime directory and home, and runs COMMAND as a
# program of that GNOME Wayland session: WAYLAND_DISPLAY, and DISPLAY and
# XAUTHORITY for the XWayland that mutter starts itself. Then stops mutter and
# removes the directory.
#
# Mutter keeps XWayland's sockets in /tmp/.X11-unix and starts no XWayland
# unless that folder is everyone's (mode 1777, as every Debian boot makes
# it). Where it is missing it is made so. Where it is not, the run gets, as
# root, a private mount namespace with a folder of its own there, so the
# session neither needs nor touches the machine's.
set -uo pipefail
for tool in mutter Xwayland dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (./dev installs it)" >&2; exit 1; }
done

x11_dir=/tmp/.X11-unix
[ -e "$x11_dir" ] || { mkdir -p "$x11_dir" && chmod 1777 "$x11_dir"; } 2>/dev/null
if [ "$(stat -c %a "$x11_dir" 2>/dev/null)" != 1777 ]; then
    if [ -z "${TESSARO_MUTTER_NAMESPACE:-}" ] && [ "$(id -u)" -eq 0 ] && command -v unshare >/dev/null; then
        exec env TESSARO_MUTTER_NAMESPACE=1 unshare --mount --propagation private \
            bash -c 'mount -t tmpfs -o mode=1777 tessaro-x11 /tmp/.X11-unix && exec bash "$0" "$@"' \
            "$0" "$@"
    fi
    echo "FAIL: $x11_dir is not open to all (mode $(stat -c %a "$x11_dir")), so mutter starts no XWayland" >&2
    exit 1
fi

# A private session bus for the session's lifetime; dbus-run-session ends it
# when this script ends.
if [ -z "${TESSARO_MUTTER_BUS:-}" ]; then
    exec env TESSARO_MUTTER_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-gnome.XXXXXX")
chmod 700 "$scratch"
mkdir -m 700 "$scratch/runtime" "$scratch/home"
log=$scratch/mutter.log
socket=tessaro-gnome
mutter_pid=
stop() {
    if [ -n "$mutter_pid" ]; then
        kill "$mutter_pid" 2>/dev/null
        wait "$mutter_pid" 2>/dev/null
    fi
    rm -rf "$scratch"
}
trap stop EXIT
trap 'exit 143' TERM INT

export XDG_RUNTIME_DIR=$scratch/runtime HOME=$scratch/home
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY
mutter --headless --wayland --virtual-monitor 1024x768 \
    --wayland-display="$socket" </dev/null >"$log" 2>&1 &
mutter_pid=$!

# Mutter names XWayland's display once it is listening.
display=
for _ in $(seq 150); do
    display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log" | head -1)
    [ -n "$display" ] && [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    kill -0 "$mutter_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$display" ] || [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
    echo "FAIL: mutter did not start a Wayland and X11 display" >&2
    cat "$log" >&2
    exit 1
fi
auth=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)

env WAYLAND_DISPLAY="$socket" DISPLAY="$display" ${auth:+XAUTHORITY="$auth"} \
    XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME TESSARO_MUTTER_LOG="$log" "$@"
rc=$?
if ! kill -0 "$mutter_pid" 2>/dev/null; then
    echo "FAIL: mutter stopped during the test" >&2
    cat "$log" >&2
    rc=1
fi
exit $rc
