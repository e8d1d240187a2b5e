#!/usr/bin/env bash
# wm_class.sh DESKTOP_ENTRY PROGRAM...
# Each program's window on an X server carries the class that the desktop
# entry names as StartupWMClass, so that docks and task switchers find the
# game's icon and launcher for it.
set -uo pipefail
entry=$1; shift
source "$(dirname "$0")/../package/common.sh"
need Xvfb xwininfo xprop

class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$class" ] || { echo "FAIL: the desktop entry names no StartupWMClass" >&2; exit 1; }
# The real X11 platform, not the offscreen one a test run may have set.
unset QT_QPA_PLATFORM

for program in "$@"; do
    # Waits up to a minute for the window: ample on a busy machine.
    seen=$(bash "$(dirname "$0")/with-xvfb.sh" bash -c '
        "$1" >/dev/null 2>&1 &
        pid=$!
        id=
        until [ -n "$id" ] || [ "$SECONDS" -ge 60 ] || ! kill -0 "$pid" 2>/dev/null; do
            sleep 0.1
            id=$(xwininfo -root -tree | awk "/\"Tessaro\": \\(\"/ {print \$1; exit}")
        done
        [ -n "$id" ] && xprop -id "$id" WM_CLASS
        kill "$pid"; wait "$pid" 2>/dev/null
        exit 0' _ "$program")
    echo "$(basename "$program"): $seen"
    # WM_CLASS holds the instance name, then the class.
    [[ $seen =~ ^WM_CLASS\(STRING\)\ =\ \"[^\"]+\",\ \"([^\"]+)\"$ ]] \
        || { fail "$(basename "$program") showed no window with a class"; continue; }
    [ "${BASH_REMATCH[1]}" = "$class" ] \
        || fail "$(basename "$program")'s window class is '${BASH_REMATCH[1]}', the entry's StartupWMClass '$class'"
done
finish
