#!/usr/bin/env bash
# gnome_window.sh DESKTOP_ENTRY QT_PLUGIN_DIR PROGRAM
# Run inside with-mutter.sh: the game started as a GNOME Wayland session
# starts it, and as the user starts it who asks for Wayland themselves.
#
# Qt without its adwaita title bar (Qt 6.4): the game runs through XWayland
# and GNOME frames it. Its X11 window carries the entry's StartupWMClass,
# mutter draws a title bar for it (frame extents) and offers no maximize
# (_NET_WM_ALLOWED_ACTIONS), and a maximize request leaves its place, size
# and state as they are.
# Qt with adwaita (Qt 6.8), and whenever the user set QT_QPA_PLATFORM=wayland:
# a native Wayland window with the entry's id as app id, of a fixed size,
# and no X11 window.
set -uo pipefail
entry=$1 plugins=$2 program=$3
source "$(dirname "$0")/../package/common.sh"
need xwininfo xprop wmctrl

class=$(sed -n 's/^StartupWMClass=//p' "$entry")
app_id=$(basename "$entry" .desktop)
work=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-gnome-window.XXXXXX")
game_pid=
end_game() {
    if [ -n "$game_pid" ]; then
        kill "$game_pid" 2>/dev/null
        wait "$game_pid" 2>/dev/null
        game_pid=
    fi
}
trap 'end_game; rm -rf "$work"' EXIT

# start_game LOG [VAR=VALUE...]: the game, with Wayland's client-side
# protocol log in LOG.
start_game() {
    local log=$1; shift
    env -u QT_QPA_PLATFORM WAYLAND_DEBUG=client "$@" "$program" >"$log" 2>&1 &
    game_pid=$!
}

# The game's X11 window, the client window mutter framed; empty if none.
x11_window() {
    xwininfo -root -tree 2>/dev/null | awk '/"Tessaro": \("/ {print $1; exit}'
}

geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x "," y " " w "x" h}'
}

check_framed_by_gnome() {
    local id= extents= actions state before after
    for _ in $(seq 200); do
        id=$(x11_window)
        [ -n "$id" ] && extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p')
        [ -n "$extents" ] && break
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$id" ] || { fail "no X11 window of the game on XWayland"; cat "$work/xcb.log" >&2; return; }
    grep -q 'xdg_toplevel' "$work/xcb.log" && fail "the game opened a Wayland window as well"
    local seen
    seen=$(xprop -id "$id" WM_CLASS)
    echo "X11 window $id: $seen"
    [[ $seen =~ \"([^\"]+)\"$ ]] && [ "${BASH_REMATCH[1]}" = "$class" ] \
        || fail "the window's class is not the entry's StartupWMClass '$class'"

    # left, right, top, bottom: the title bar is mutter's, on top.
    echo "frame extents: $extents"
    local top
    top=$(echo "$extents" | cut -d, -f3 | tr -d ' ')
    [ -n "$top" ] && [ "$top" -gt 0 ] || fail "GNOME drew no title bar for the window (frame extents '$extents')"

    actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
    echo "$actions"
    [[ $actions == *_NET_WM_ACTION_CLOSE* ]] || fail "GNOME offers no close for the window"
    [[ $actions == *_NET_WM_ACTION_MAXIMIZE* ]] && fail "GNOME offers maximize for the fixed-size window"

    # A maximize request, as a compositor shortcut or a double click on the
    # title bar makes one: nothing moves, nothing grows.
    before=$(geometry "$id")
    wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz || fail "wmctrl could not ask for maximize"
    sleep 1
    after=$(geometry "$id")
    state=$(xprop -id "$id" _NET_WM_STATE)
    echo "before maximize: $before; after: $after; $state"
    [ "$after" = "$before" ] || fail "a maximize request moved or resized the window: $before -> $after"
    [[ $state == *MAXIMIZED* ]] && fail "the window took a maximized state"
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
    framed_size=${before#* }
}

# At 200 % GNOME tells X11 programs 192 dpi (Xft.dpi, as its settings daemon
# does): the game draws itself at twice the size, each of its pixels a 2 x 2
# block, rather than being blown up by the compositor.
check_double_size_at_200() {
    local id= size
    xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	192"
    start_game "$work/xcb2.log"
    for _ in $(seq 200); do
        id=$(x11_window)
        [ -n "$id" ] && xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = ' && break
        sleep 0.1
    done
    [ -n "$id" ] || { fail "no X11 window of the game at 200 %"; return; }
    size=$(geometry "$id"); size=${size#* }
    echo "at 200 %: ${size} (at 100 %: ${framed_size})"
    local w=${framed_size%x*} h=${framed_size#*x}
    [ "$size" = "$((2 * w))x$((2 * h))" ] || fail "at 200 % the window is $size, not twice $framed_size"
    xprop -root -remove RESOURCE_MANAGER
}

# check_native_wayland LOG
check_native_wayland() {
    local log=$1
    for _ in $(seq 200); do
        grep -q 'wl_surface[@#][0-9]*\.enter(' "$log" && break
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    grep -q 'wl_surface[@#][0-9]*\.enter(' "$log" || { fail "no Wayland window of the game was shown"; tail -20 "$log" >&2; return; }
    grep -o 'set_app_id("[^"]*")' "$log" | sort -u
    grep -q "xdg_toplevel[@#][0-9]*\.set_app_id(\"$app_id\")" "$log" || fail "the Wayland window's app id is not '$app_id'"
    local min max
    min=$(grep -o 'xdg_toplevel[@#][0-9]*\.set_min_size([0-9, ]*)' "$log" | tail -1 | sed 's/.*(//')
    max=$(grep -o 'xdg_toplevel[@#][0-9]*\.set_max_size([0-9, ]*)' "$log" | tail -1 | sed 's/.*(//')
    echo "min size ($min, max size ($max"
    [ -n "$min" ] && [ "$min" = "$max" ] && [ "$min" != "0, 0)" ] \
        || fail "the Wayland window is not of a fixed size (min ($min, max ($max)"
    [ -z "$(x11_window)" ] || fail "the game opened an X11 window as well"
}

echo "== started by the GNOME session"
if [ -e "$plugins/wayland-decoration-client/libadwaita.so" ]; then
    echo "Qt has its adwaita title bar: native Wayland"
    start_game "$work/native.log"
    check_native_wayland "$work/native.log"
else
    echo "Qt has no adwaita title bar: XWayland, framed by GNOME"
    start_game "$work/xcb.log"
    check_framed_by_gnome
    end_game
    check_double_size_at_200
fi
end_game

echo "== started with QT_QPA_PLATFORM=wayland"
start_game "$work/user.log" QT_QPA_PLATFORM=wayland
check_native_wayland "$work/user.log"
end_game
finish
