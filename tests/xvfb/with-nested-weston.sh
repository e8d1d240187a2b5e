#!/usr/bin/env bash
# with-nested-weston.sh COMMAND...
# On the X server in DISPLAY, starts Weston as an X client: one window that is
# its screen, taking the X server's keyboard and mouse as its seat. Runs
# COMMAND with TESSARO_GAME_WAYLAND_DISPLAY naming the Wayland socket for the
# game, then stops Weston and removes its private runtime directory. Keys sent
# to Weston's window reach the focused Wayland client as a player's keys do.
set -uo pipefail
source "$(dirname "$0")/../wayland/weston.sh"
socket=tessaro-nested
start_weston "$socket" --backend=x11-backend.so --use-pixman --width=640 --height=600 || exit 1

XDG_RUNTIME_DIR=$runtime TESSARO_GAME_WAYLAND_DISPLAY=$socket TESSARO_WESTON_LOG=$weston_log "$@"
