#!/usr/bin/env bash
# with-mutter.sh [--no-x11] [--set SCHEMA KEY VALUE]... COMMAND...
# Starts GNOME's compositor, mutter, headless on a 1024 x 768 virtual monitor,
# in a session of its own: a private D-Bus session bus, runtime directory and
# HOME (which keeps the session's GNOME settings), a private PipeWire with
# WirePlumber (mutter's screen casts need them, and with them
# mutter_remote.py's screenshots and pointer), GNOME's settings daemon for
# X11 programs, and a keyboard and a pointer. Runs COMMAND as a program of
# that GNOME Wayland session: WAYLAND_DISPLAY, and DISPLAY and XAUTHORITY for
# the XWayland that mutter starts itself. Then stops all of it and removes
# the directory.
#
#   --no-x11                 mutter starts no XWayland, as on a GNOME without
#                            it: the session has no DISPLAY
#   --set SCHEMA KEY VALUE   sets one of GNOME's settings (gnome_settings.sh)
#                            before mutter starts; may be given again
#
# Mutter keeps XWayland's sockets in /tmp/.X11-unix and starts no XWayland
# unless that folder is everyone's (mode 1777, as every Debian boot makes
# it). Where it is missing it is made so. Where it is not, the run gets, as
# root, a private mount namespace with a folder of its own there, so the
# session neither needs nor touches the machine's.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
usage() {
    echo "usage: with-mutter.sh [--no-x11] [--set SCHEMA KEY VALUE]... COMMAND..." >&2
    exit 2
}
xsettings=/usr/libexec/gsd-xsettings
for tool in mutter Xwayland dbus-run-session pipewire wireplumber gsettings /usr/bin/python3 xprop "$xsettings"; do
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

# The session's HOME and runtime directory are set before its bus starts, so
# that what the bus starts on demand (dconf, which keeps GNOME's settings)
# works in them too, not in the user's own. The directory goes once the bus
# has ended, and with it what the bus started, some of which mount file
# systems there (the desktop portal's documents).
if [ -z "${TESSARO_MUTTER_SCRATCH:-}" ]; then
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-gnome.XXXXXX")
    chmod 700 "$scratch"
    mkdir -m 700 "$scratch/runtime" "$scratch/home"
    remove_scratch() {
        local mount
        for mount in $(awk -v dir="$scratch/" 'index($2, dir) == 1 {print $2}' /proc/mounts); do
            fusermount3 -u "$mount" 2>/dev/null || fusermount -u "$mount" 2>/dev/null || umount -l "$mount" 2>/dev/null
        done
        rm -rf "$scratch"
    }
    trap remove_scratch EXIT
    trap 'exit 143' TERM INT
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS \
        XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
    env TESSARO_MUTTER_SCRATCH="$scratch" XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch/home" \
        dbus-run-session -- bash "$0" "$@"
    exit
fi
scratch=$TESSARO_MUTTER_SCRATCH
unset TESSARO_MUTTER_SCRATCH

no_x11=
settings=()
while [ $# -gt 0 ]; do
    case $1 in
        --no-x11) no_x11=1; shift ;;
        --set) [ $# -ge 4 ] || usage; settings+=("$2" "$3" "$4"); shift 4 ;;
        --) shift; break ;;
        *) break ;;
    esac
done
[ $# -gt 0 ] || usage

log=$scratch/mutter.log
socket=tessaro-gnome
pids=()
stop() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
        wait "${pids[i]}" 2>/dev/null
    done
}
trap stop EXIT
trap 'exit 143' TERM INT

for ((i = 0; i < ${#settings[@]}; i += 3)); do
    bash "$here/gnome_settings.sh" "${settings[@]:i:3}" || exit 1
done

pipewire </dev/null >"$scratch/pipewire.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do
    [ -S "$XDG_RUNTIME_DIR/pipewire-0" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/pipewire-0" ] || { echo "FAIL: PipeWire did not start" >&2; cat "$scratch/pipewire.log" >&2; exit 1; }
wireplumber </dev/null >"$scratch/wireplumber.log" 2>&1 &
pids+=($!)

mutter --headless --wayland ${no_x11:+--no-x11} --virtual-monitor 1024x768 \
    --wayland-display="$socket" </dev/null >"$log" 2>&1 &
mutter_pid=$!
pids+=("$mutter_pid")

# Mutter names XWayland's display once it is listening.
display=
for _ in $(seq 300); do
    [ -n "$no_x11" ] || display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log" | head -1)
    [ -n "$display$no_x11" ] && [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    kill -0 "$mutter_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$display$no_x11" ] || [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
    echo "FAIL: mutter did not start a Wayland${no_x11:- and X11} display" >&2
    cat "$log" >&2
    exit 1
fi
auth=
[ -n "$display" ] && auth=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)

# GNOME's settings daemon for X11 programs, as a GNOME session starts it with
# XWayland: it hands GNOME's settings (the title bar buttons, fonts, scale)
# to X11 programs, among them mutter's own title bars for them.
if [ -n "$display" ]; then
    DISPLAY=$display XAUTHORITY=$auth "$xsettings" </dev/null >"$scratch/xsettings.log" 2>&1 &
    pids+=($!)
    xsettings_ready() { DISPLAY=$display XAUTHORITY=$auth xprop -root RESOURCE_MANAGER 2>/dev/null | grep -q Xft.dpi; }
    for _ in $(seq 300); do xsettings_ready && break; sleep 0.1; done
    xsettings_ready || { echo "FAIL: GNOME's X11 settings daemon did not start" >&2; cat "$scratch/xsettings.log" >&2; exit 1; }
fi

# A keyboard and a pointer for the session's lifetime, as a desktop has them.
coproc devices { exec /usr/bin/python3 "$here/mutter_remote.py" hold 2>"$scratch/devices.log"; }
pids+=("$devices_PID")
ready=
read -r -t 30 ready <&"${devices[0]}"
if [ "$ready" != ready ]; then
    echo "FAIL: mutter gave the session no keyboard and pointer" >&2
    cat "$scratch/devices.log" >&2
    exit 1
fi

env WAYLAND_DISPLAY="$socket" ${display:+DISPLAY="$display"} ${auth:+XAUTHORITY="$auth"} \
    XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME TESSARO_MUTTER_LOG="$log" "$@"
rc=$?
if ! kill -0 "$mutter_pid" 2>/dev/null; then
    echo "FAIL: mutter stopped during the test" >&2
    cat "$log" >&2
    rc=1
fi
exit $rc
