#!/usr/bin/env bash
# gnome_window.sh DESKTOP_ENTRY QT_PLUGIN_DIR PROGRAM
# The game in real GNOME sessions (mutter, headless, in with-mutter.sh),
# started as the session starts it, and handled as a player handles a
# window: a double click on its title bar, Super+Up, a maximize request.
# Three sessions: GNOME's own title bar buttons (close); the buttons set to
# minimize, maximize and close, a common tweak; and a GNOME without XWayland.
#
# With XWayland the game runs through it on every Qt, and GNOME frames it:
# its X11 window carries the entry's StartupWMClass, mutter draws a title
# bar for it and offers no maximize, and neither a double click on the title
# bar, nor Super+Up, nor a maximize request moves it, resizes it or gives it
# a maximized state. Each of these is made on a window that can be maximized
# too, and counts only once that one is maximized: the input reached GNOME.
# A user who sets QT_QPA_PLATFORM=wayland, and a session whose XWayland
# cannot be reached, get a native Wayland window with the entry's id as app
# id and a fixed size.
#
# Without XWayland the game runs natively and Qt draws the title bar. Its
# maximize (a double click on Qt 6.8's Adwaita bar, the maximize button on
# Qt 6.4's) is granted by mutter; the game asks straight back for its normal
# state and is then where it was, pixel for pixel. Super+Up does nothing.
#
# TESSARO_GNOME_SHOTS, if set, is a folder that keeps a screenshot of each
# session.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" != --in-session ]; then
    [ $# -eq 3 ] || { echo "usage: gnome_window.sh DESKTOP_ENTRY QT_PLUGIN_DIR PROGRAM" >&2; exit 2; }
    rc=0
    session() {
        local name=$1; shift
        echo "=== a GNOME session: $name"
        bash "$here/with-mutter.sh" "$@" bash "$0" --in-session "$name" "$entry" "$plugins" "$program" || rc=1
    }
    entry=$1 plugins=$2 program=$3
    session "GNOME's title bar buttons"
    session "minimize, maximize and close buttons" \
        --set org.gnome.desktop.wm.preferences button-layout "'appmenu:minimize,maximize,close'"
    # Mutter centres new windows here, so that the game is found on the screen.
    session "no XWayland" --no-x11 --set org.gnome.mutter center-new-windows true
    exit $rc
fi

session=$2 entry=$3 plugins=$4 program=$5
slug=$(printf %s "$session" | tr -c 'a-zA-Z0-9' -)
source "$here/../package/common.sh"
need /usr/bin/python3 file
[ -n "${DISPLAY:-}" ] && need xwininfo xprop wmctrl xmessage

class=$(sed -n 's/^StartupWMClass=//p' "$entry")
app_id=$(basename "$entry" .desktop)
work=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-gnome-window.XXXXXX")
pids=()
game_pid=
end_game() {
    if [ -n "$game_pid" ]; then
        kill "$game_pid" 2>/dev/null
        wait "$game_pid" 2>/dev/null
        game_pid=
    fi
}
cleanup() {
    end_game
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

# wait_until COMMAND...: true once COMMAND is, false if it is not within 20 s.
wait_until() {
    local _
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

remote() {
    /usr/bin/python3 "$here/mutter_remote.py" "$@" || { fail "mutter took no '$*'"; return 1; }
}

# start_game LOG [VAR=VALUE...]: the game, with Wayland's client-side
# protocol log in LOG.
start_game() {
    local log=$1; shift
    env -u QT_QPA_PLATFORM WAYLAND_DEBUG=client "$@" "$program" >"$log" 2>&1 &
    game_pid=$!
}

screenshot() {
    local shot=$work/screen.png
    remote screenshot "$shot" || return
    file -b "$shot" | grep -q '^PNG image data, 1024 x 768' || fail "the screenshot is not the 1024 x 768 screen: $(file -b "$shot")"
    if [ -n "${TESSARO_GNOME_SHOTS:-}" ]; then
        mkdir -p "$TESSARO_GNOME_SHOTS" && cp "$shot" "$TESSARO_GNOME_SHOTS/$slug-$1.png"
    fi
}

# --- X11 windows, framed by GNOME ---

# x11_window CLASS: the X11 client window of that class (not mutter's frame
# around it); empty if none.
x11_window() {
    xwininfo -root -tree 2>/dev/null | awk -v class="\"$1\")" '$0 ~ /: \("/ && index($0, class) {print $1; exit}'
}

geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x "," y " " w "x" h}'
}

framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '; }
maximized() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q MAXIMIZED; }
not_maximized() { ! maximized "$1"; }
active() { xprop -root _NET_ACTIVE_WINDOW | grep -qi "# $1\$"; }

# title_bar ID: a point on the window's title bar, a third of the way along,
# on the title rather than on a button.
title_bar() {
    local geometry top x y w
    geometry=$(geometry "$1")
    top=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.* = //' | cut -d, -f3 | tr -d ' ')
    x=${geometry%%,*} y=${geometry#*,}; y=${y%% *}; w=${geometry#* }; w=${w%x*}
    echo "$((x + w / 3)) $((y - top / 2))"
}

# Waits until the game's X11 window is framed; sets game_id.
check_framed_by_gnome() {
    local log=$1 extents actions top seen
    game_id=
    wait_until eval 'game_id=$(x11_window "$class"); [ -n "$game_id" ] && framed "$game_id"'
    [ -n "$game_id" ] && framed "$game_id" || { fail "no X11 window of the game framed by GNOME"; cat "$log" >&2; return 1; }
    grep -q 'xdg_toplevel' "$log" && fail "the game opened a Wayland window as well"
    seen=$(xprop -id "$game_id" WM_CLASS)
    echo "X11 window $game_id: $seen"
    [[ $seen =~ \"([^\"]+)\"$ ]] && [ "${BASH_REMATCH[1]}" = "$class" ] \
        || fail "the window's class is not the entry's StartupWMClass '$class'"

    # left, right, top, bottom: the title bar is mutter's, on top.
    extents=$(xprop -id "$game_id" _NET_FRAME_EXTENTS | sed 's/.* = //')
    echo "frame extents: $extents"
    top=$(echo "$extents" | cut -d, -f3 | tr -d ' ')
    [ -n "$top" ] && [ "$top" -gt 0 ] || fail "GNOME drew no title bar for the window (frame extents '$extents')"

    actions=$(xprop -id "$game_id" _NET_WM_ALLOWED_ACTIONS)
    echo "$actions"
    [[ $actions == *_NET_WM_ACTION_CLOSE* ]] || fail "GNOME offers no close for the window"
    [[ $actions == *_NET_WM_ACTION_MAXIMIZE* ]] && fail "GNOME offers maximize for the fixed-size window"
    framed_size=$(geometry "$game_id"); framed_size=${framed_size#* }
}

# A window that GNOME may maximize, beside the game: what is done to the
# game is done to it too, and must maximize it.
start_control() {
    local game x
    game=$(geometry "$game_id")
    x=${game%%,*}; x=$((x + ${framed_size%x*} + 40))
    xmessage -name tessaro-control -geometry "400x100+$x+300" "a window that can be maximized" >/dev/null 2>&1 &
    pids+=($!)
    control_id=
    wait_until eval 'control_id=$(x11_window Xmessage); [ -n "$control_id" ] && framed "$control_id"' \
        || { fail "the window beside the game did not show"; return 1; }
}

control_maximized_by() {
    if ! wait_until maximized "$control_id"; then
        fail "$1 did not maximize a window that can be: it never reached GNOME, and proves nothing"
        return 1
    fi
    wmctrl -i -r "$control_id" -b remove,maximized_vert,maximized_horz
    wait_until not_maximized "$control_id" || fail "the window beside the game stayed maximized"
}

# check_unchanged WHAT BEFORE: the game where and as big as it was, not maximized.
check_unchanged() {
    local after state
    after=$(geometry "$game_id")
    state=$(xprop -id "$game_id" _NET_WM_STATE)
    echo "$1: before $2, after $after; $state"
    [ "$after" = "$2" ] || fail "$1 moved or resized the window: $2 -> $after"
    [[ $state == *MAXIMIZED* ]] && fail "$1 gave the window a maximized state"
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
}

check_cannot_grow() {
    local before
    before=$(geometry "$game_id")

    # As a compositor shortcut or a pager asks: an EWMH request.
    wmctrl -i -r "$game_id" -b add,maximized_vert,maximized_horz || fail "wmctrl could not ask for maximize"
    wmctrl -i -r "$control_id" -b add,maximized_vert,maximized_horz
    control_maximized_by "a maximize request" && check_unchanged "a maximize request" "$before"

    # GNOME's title bar action on a double click: maximize, where it can.
    remote double-click $(title_bar "$game_id")
    remote double-click $(title_bar "$control_id")
    control_maximized_by "a double click on the title bar" && check_unchanged "a double click on the title bar" "$before"

    # GNOME's maximize shortcut, on the window that has the focus.
    remote click $(title_bar "$game_id")
    wait_until active "$game_id" || fail "a click on its title bar did not give the game the focus"
    remote keys super+up
    remote click $(title_bar "$control_id")
    wait_until active "$control_id" || fail "a click on its title bar did not give the window beside the game the focus"
    remote keys super+up
    control_maximized_by "Super+Up" && check_unchanged "Super+Up" "$before"
}

# At 200 % GNOME's settings daemon tells X11 programs 192 dpi (Xft.dpi and
# Xft/DPI): the game draws itself at twice the size, each of its pixels a
# 2 x 2 block, rather than being blown up by the compositor. The session's
# 1024 x 768 screen is too small for mutter to offer 200 %; the daemon says
# the same at twice the text size, which is how the check gets it said.
dpi_is() { xprop -root RESOURCE_MANAGER 2>/dev/null | grep -q "Xft.dpi:[^0-9]*$1[^0-9]"; }
check_double_size_at_200() {
    local id= size
    bash "$here/gnome_settings.sh" org.gnome.desktop.interface text-scaling-factor 2.0 || return
    wait_until dpi_is 192 || { fail "GNOME's settings daemon did not tell X11 programs 192 dpi"; return; }
    start_game "$work/xcb2.log"
    wait_until eval 'id=$(x11_window "$class"); [ -n "$id" ] && framed "$id"' \
        || { fail "no X11 window of the game at 192 dpi"; return; }
    size=$(geometry "$id"); size=${size#* }
    echo "at 192 dpi: ${size} (at 96 dpi: ${framed_size})"
    local w=${framed_size%x*} h=${framed_size#*x}
    [ "$size" = "$((2 * w))x$((2 * h))" ] || fail "at 192 dpi the window is $size, not twice $framed_size"
    end_game
    gsettings reset org.gnome.desktop.interface text-scaling-factor
}

# --- native Wayland windows ---

entered() { grep -q 'wl_surface[@#][0-9]*\.enter(' "$1"; }

# check_native_wayland LOG
check_native_wayland() {
    local log=$1 min max
    wait_until entered "$log" || { fail "no Wayland window of the game was shown"; tail -20 "$log" >&2; return 1; }
    grep -o 'set_app_id("[^"]*")' "$log" | sort -u
    grep -q "xdg_toplevel[@#][0-9]*\.set_app_id(\"$app_id\")" "$log" || fail "the Wayland window's app id is not '$app_id'"
    min=$(grep -o 'xdg_toplevel[@#][0-9]*\.set_min_size([0-9, ]*)' "$log" | tail -1 | sed 's/.*(//')
    max=$(grep -o 'xdg_toplevel[@#][0-9]*\.set_max_size([0-9, ]*)' "$log" | tail -1 | sed 's/.*(//')
    echo "min size ($min, max size ($max"
    [ -n "$min" ] && [ "$min" = "$max" ] && [ "$min" != "0, 0)" ] \
        || fail "the Wayland window is not of a fixed size (min ($min, max ($max)"
    if [ -n "${DISPLAY:-}" ]; then
        [ -z "$(x11_window "$class")" ] || fail "the game opened an X11 window as well"
    fi
}

# since MARK LOG PATTERN: PATTERN in LOG after its first MARK lines.
since() { tail -n "+$(($1 + 1))" "$2" | grep -E "$3"; }
lines() { wc -l <"$1"; }
configured_size() { grep -oE 'xdg_toplevel[@#][0-9]+\.configure\([1-9][0-9]*, [0-9]+' "$1" | tail -1 | sed 's/.*(//'; }

# focused LOG: the game's window has the keyboard (and is drawn active).
focused() { grep -oE 'wl_keyboard[@#][0-9]+\.(enter|leave)\(' "$1" | tail -1 | grep -q enter; }

# stable_screenshot FILE: a screenshot that the next one matches: the screen
# as it stays.
stable_screenshot() {
    local _
    screenshot "$2" >/dev/null || return
    for _ in $(seq 20); do
        cp "$work/screen.png" "$1"
        screenshot "$2" >/dev/null || return
        cmp -s "$1" "$work/screen.png" && return 0
    done
    fail "the screen did not settle"
    return 1
}

# A double click on Qt's title bar, or its maximize button: mutter maximizes
# the window, the game asks back, and the window is as it was.
check_maximize_answered() {
    local log=$1 mark enter sx sy geometry gx gy gw size x y
    wait_until focused "$log" || { fail "the game's window never got the keyboard"; return; }
    # Where the window is: the pointer, moved in from a corner, enters it at
    # the middle of the screen, where mutter centres it.
    mark=$(lines "$log")
    remote move 1 1 && remote move 512 384 || return
    wait_until since "$mark" "$log" 'wl_pointer[@#][0-9]+\.enter\(' >/dev/null \
        || { fail "the pointer in the middle of the screen is not on the game's window"; return; }
    enter=$(since "$mark" "$log" 'wl_pointer[@#][0-9]+\.enter\(' | tail -1 | sed 's/.*enter(//')
    sx=$(echo "$enter" | cut -d, -f3 | tr -d ' ' | cut -d. -f1)
    sy=$(echo "$enter" | cut -d, -f4 | tr -d ' )' | cut -d. -f1)
    geometry=$(grep -oE 'xdg_surface[@#][0-9]+\.set_window_geometry\([0-9, ]+\)' "$log" | tail -1 | sed 's/.*(//; s/)//')
    gx=$(echo "$geometry" | cut -d, -f1) gy=$(echo "$geometry" | cut -d, -f2 | tr -d ' ')
    gw=$(echo "$geometry" | cut -d, -f3 | tr -d ' ')
    size=$(configured_size "$log")
    [ -n "$gw" ] && [ -n "$size" ] || { fail "the window told no geometry or got no size"; return; }
    if [ -e "$plugins/wayland-decoration-client/libadwaita.so" ]; then
        # Qt's Adwaita title bar, 38 pixels high: a double click on its middle.
        x=$((512 - sx + gx + gw / 2)) y=$((384 - sy + gy + 19))
        echo "Qt's Adwaita title bar: a double click at $x, $y"
        remote move "$x" "$y" && stable_screenshot "$work/before.png" before || return
        mark=$(lines "$log")
        remote double-click "$x" "$y"
    else
        # Qt 6.4's title bar, 30 pixels high: its maximize button, 40 pixels
        # from the right.
        x=$((512 - sx + gx + gw - 40)) y=$((384 - sy + gy + 15))
        echo "Qt's own title bar: its maximize button at $x, $y"
        remote move "$x" "$y" && stable_screenshot "$work/before.png" before || return
        mark=$(lines "$log")
        remote click "$x" "$y"
    fi
    wait_until since "$mark" "$log" 'set_maximized\(\)' >/dev/null \
        || { fail "Qt's title bar did not ask for maximize: the click never reached it, and proves nothing"; return; }
    wait_until since "$mark" "$log" "xdg_toplevel[@#][0-9]+\.configure\(1024, " >/dev/null \
        || fail "mutter did not maximize the window (as it does on Wayland): the check below proves less"
    wait_until since "$mark" "$log" 'unset_maximized\(\)' >/dev/null \
        || { fail "the game did not ask for its normal state back"; return; }
    back() { [ "$(configured_size "$log")" = "$size" ]; }
    wait_until back || { fail "the window did not get its size $size back, but $(configured_size "$log")"; return; }
    local same= _
    for _ in $(seq 30); do
        screenshot after >/dev/null && cmp -s "$work/before.png" "$work/screen.png" && { same=1; break; }
    done
    if [ -n "$same" ]; then
        echo "maximized, asked back and restored: size $size, the screen as before"
    else
        fail "after the maximize the screen is not as before: the window moved or changed"
        if [ -n "${TESSARO_GNOME_SHOTS:-}" ]; then
            cp "$work/before.png" "$TESSARO_GNOME_SHOTS/$slug-before.png"
            cp "$work/screen.png" "$TESSARO_GNOME_SHOTS/$slug-after.png"
        fi
    fi
}

# Super+Up is GNOME's maximize shortcut; then Alt+S opens the game's menu,
# which shows that the keys before it were handled.
check_super_up_native() {
    local log=$1 mark size
    size=$(configured_size "$log")
    mark=$(lines "$log")
    remote keys super+up && remote keys alt+s || return
    wait_until since "$mark" "$log" 'get_popup\(' >/dev/null \
        || { fail "Alt+S opened no menu: the keys never reached the game, and prove nothing"; return; }
    if since "$mark" "$log" 'set_maximized\(\)|xdg_toplevel[@#][0-9]+\.configure\(1024, ' >/dev/null; then
        fail "Super+Up maximized the window"
    else
        echo "Super+Up: the window kept its size $size"
    fi
    remote keys escape
}

case $session in
    "no XWayland")
        echo "== started by the GNOME session (no DISPLAY): natively on Wayland"
        start_game "$work/native.log"
        check_native_wayland "$work/native.log" && {
            check_maximize_answered "$work/native.log"
            check_super_up_native "$work/native.log"
        }
        screenshot session
        end_game
        ;;
    *)
        echo "== started by the GNOME session: through XWayland, framed by GNOME"
        [ -n "${DISPLAY:-}" ] || { fail "the session has no DISPLAY"; finish; }
        start_game "$work/xcb.log"
        if check_framed_by_gnome "$work/xcb.log" && start_control; then
            screenshot session
            check_cannot_grow
        fi
        end_game
        if [ "$session" = "GNOME's title bar buttons" ]; then
            check_double_size_at_200
            echo "== started with QT_QPA_PLATFORM=wayland"
            start_game "$work/user.log" QT_QPA_PLATFORM=wayland
            check_native_wayland "$work/user.log"
            end_game
            echo "== started with XWayland out of reach (DISPLAY names no server): natively on Wayland"
            start_game "$work/unreachable.log" DISPLAY=:9999
            check_native_wayland "$work/unreachable.log"
            end_game
        fi
        ;;
esac
finish
