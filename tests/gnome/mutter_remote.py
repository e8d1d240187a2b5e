#!/usr/bin/python3
"""Input and screenshots in a GNOME session, through mutter's own remote
desktop and screen cast interfaces on the session bus, as a remote desktop
client uses them: what the compositor does with the input is what it does
with a player's. Run it inside with-mutter.sh (it needs the session's PipeWire).

  mutter_remote.py screenshot FILE.png     the whole screen, without the pointer
  mutter_remote.py move X Y                the pointer to X, Y on the screen
  mutter_remote.py click X Y               there, a left click
  mutter_remote.py double-click X Y        there, a left double click
  mutter_remote.py right-click X Y         there, a right click
  mutter_remote.py keys KEY[+KEY...]       held down in turn, let go in reverse:
                                           super+up, alt+f10, escape, ...
  mutter_remote.py hold                    plugs in a keyboard and a pointer and
                                           keeps them, until stopped: prints
                                           "ready" once they are there

A headless mutter has no keyboard or pointer of its own, and each command's
devices come and go with it: programs see a seat without a pointer, take one
when the devices come and lose it again, too late for the command's events.
with-mutter.sh therefore holds a keyboard and a pointer for the whole session,
as a desktop has them, and programs started in it have them from the start.

Positions are the screen's pixels. Exits 0 when mutter took the input, or the
picture was written; otherwise says why and exits 1.
"""

import signal
import subprocess
import sys
import time

from gi.repository import Gio, GLib

REMOTE = "org.gnome.Mutter.RemoteDesktop"
CAST = "org.gnome.Mutter.ScreenCast"
TIMEOUT_S = 30  # a bound on waits for mutter and PipeWire, generous for a busy machine
# A click at a person's pace: the button held a moment, and a double click's
# second click well within the desktop's double-click time (GNOME's 400 ms).
# Clicks much faster than a hand's race the window's own answer to the press
# (a title bar starts a window move with it) and are not clicks a person makes.
HELD_S = 0.05
BETWEEN_CLICKS_S = 0.12

# Linux input event codes (linux/input-event-codes.h): what a keyboard and a
# mouse send.
BUTTONS = {"left": 0x110, "right": 0x111}
KEYS = {
    "escape": 1, "tab": 15, "return": 28, "enter": 28, "ctrl": 29, "shift": 42, "alt": 56,
    "space": 57, "super": 125, "up": 103, "left": 105, "right": 106, "down": 108,
    "home": 102, "end": 107, "pageup": 104, "pagedown": 109, "delete": 111,
    **{f"f{n}": 58 + n for n in range(1, 11)}, "f11": 87, "f12": 88,
    **{str(n): 1 + n for n in range(1, 10)}, "0": 11,
    **{c: code for row, first in (("qwertyuiop", 16), ("asdfghjkl", 30), ("zxcvbnm", 44))
       for code, c in enumerate(row, first)},
}


class Failure(Exception):
    pass


class Mutter:
    def __init__(self):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)

    def call(self, service, path, interface, method, args=None, reply=None):
        try:
            result = self.bus.call_sync(service, path, interface, method, args,
                                        GLib.VariantType(reply) if reply else None,
                                        Gio.DBusCallFlags.NONE, TIMEOUT_S * 1000, None)
        except GLib.Error as error:
            raise Failure(f"mutter refused {interface}.{method}: {error.message}") from None
        return result.unpack() if result is not None else ()

    def start_cast(self, session, start, cursor_mode):
        """Records the monitor in a screen cast session, starts it with start(),
        and returns the stream's path and PipeWire node once mutter has added it."""
        stream = self.call(CAST, session, CAST + ".Session", "RecordMonitor",
                           GLib.Variant("(sa{sv})", ("", {"cursor-mode": GLib.Variant("u", cursor_mode)})),
                           "(o)")[0]
        loop = GLib.MainLoop()
        nodes = []

        def added(_connection, _sender, _path, _interface, _signal, parameters):
            nodes.append(parameters.unpack()[0])
            loop.quit()

        watch = self.bus.signal_subscribe(CAST, CAST + ".Stream", "PipeWireStreamAdded", stream, None,
                                          Gio.DBusSignalFlags.NONE, added)
        start()
        timer = GLib.timeout_add_seconds(TIMEOUT_S, lambda: loop.quit() or GLib.SOURCE_REMOVE)
        loop.run()
        if nodes:
            GLib.source_remove(timer)
        self.bus.signal_unsubscribe(watch)
        if not nodes:
            raise Failure("mutter's screen cast gave no PipeWire stream (is the session's PipeWire running?)")
        return stream, nodes[0]


class Input:
    """A remote desktop session: a virtual keyboard and pointer. Absolute
    pointer positions are given on a screen cast stream of the monitor, which
    the session records along with it."""

    def __init__(self, mutter):
        self.mutter = mutter
        self.session = mutter.call(REMOTE, "/org/gnome/Mutter/RemoteDesktop", REMOTE, "CreateSession",
                                   reply="(o)")[0]
        session_id = mutter.call(REMOTE, self.session, "org.freedesktop.DBus.Properties", "Get",
                                 GLib.Variant("(ss)", (REMOTE + ".Session", "SessionId")), "(v)")[0]
        cast = mutter.call(CAST, "/org/gnome/Mutter/ScreenCast", CAST, "CreateSession",
                           GLib.Variant("(a{sv})", ({"remote-desktop-session-id": GLib.Variant("s", session_id)},)),
                           "(o)")[0]
        self.stream, _ = mutter.start_cast(cast, lambda: self.notify("Start"), cursor_mode=1)

    def notify(self, method, signature=None, *args):
        self.mutter.call(REMOTE, self.session, REMOTE + ".Session", method,
                         GLib.Variant(signature, args) if signature else None)

    def move(self, x, y):
        self.notify("NotifyPointerMotionAbsolute", "(sdd)", self.stream, float(x), float(y))

    def button(self, name, pressed):
        self.notify("NotifyPointerButton", "(ib)", BUTTONS[name], pressed)

    def key(self, code, pressed):
        self.notify("NotifyKeyboardKeycode", "(ub)", code, pressed)

    def close(self):
        self.notify("Stop")


def hold(mutter):
    session = mutter.call(REMOTE, "/org/gnome/Mutter/RemoteDesktop", REMOTE, "CreateSession", reply="(o)")[0]
    mutter.call(REMOTE, session, REMOTE + ".Session", "Start")
    # Mutter plugs a session's devices in at their first use: a pointer that
    # stays where it is, a Shift that nothing is typed with.
    for method, signature, args in (("NotifyPointerMotionRelative", "(dd)", (0.0, 0.0)),
                                    ("NotifyKeyboardKeycode", "(ub)", (KEYS["shift"], True)),
                                    ("NotifyKeyboardKeycode", "(ub)", (KEYS["shift"], False))):
        mutter.call(REMOTE, session, REMOTE + ".Session", method, GLib.Variant(signature, args))
    print("ready", flush=True)
    loop = GLib.MainLoop()
    for number in (signal.SIGTERM, signal.SIGINT):
        GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, number, loop.quit)
    mutter.bus.signal_subscribe(REMOTE, REMOTE + ".Session", "Closed", session, None, Gio.DBusSignalFlags.NONE,
                                lambda *_: loop.quit())
    loop.run()


def screenshot(mutter, path):
    session = mutter.call(CAST, "/org/gnome/Mutter/ScreenCast", CAST, "CreateSession",
                          GLib.Variant("(a{sv})", ({},)), "(o)")[0]
    _, node = mutter.start_cast(session, lambda: mutter.call(CAST, session, CAST + ".Session", "Start"),
                                cursor_mode=0)
    try:
        # One frame of the stream, as PNG. WirePlumber links the two.
        done = subprocess.run(["gst-launch-1.0", "-q", "pipewiresrc", f"path={node}", "num-buffers=1", "!",
                               "videoconvert", "!", "pngenc", "!", "filesink", f"location={path}"],
                              timeout=TIMEOUT_S, capture_output=True, text=True)
    except subprocess.TimeoutExpired:
        raise Failure(f"no frame from mutter's screen cast within {TIMEOUT_S} s (is WirePlumber running?)") from None
    finally:
        mutter.call(CAST, session, CAST + ".Session", "Stop")
    if done.returncode != 0:
        raise Failure(f"GStreamer could not take the frame: {done.stderr.strip()}")


def main(argv):
    if len(argv) < 2:
        raise SystemExit(__doc__)
    command, args = argv[1], argv[2:]
    mutter = Mutter()
    if command == "hold" and not args:
        hold(mutter)
        return
    if command == "screenshot" and len(args) == 1:
        screenshot(mutter, args[0])
        return
    if command in ("move", "click", "double-click", "right-click") and len(args) == 2:
        x, y = (float(a) for a in args)
        clicks = {"move": 0, "click": 1, "double-click": 2, "right-click": 1}[command]
        button = "right" if command == "right-click" else "left"
        device = Input(mutter)
        device.move(x, y)
        for click in range(clicks):
            if click:
                time.sleep(BETWEEN_CLICKS_S)
            device.button(button, True)
            time.sleep(HELD_S)
            device.button(button, False)
        device.close()
        return
    if command == "keys" and len(args) == 1:
        names = args[0].lower().split("+")
        unknown = [n for n in names if n not in KEYS]
        if unknown:
            raise Failure(f"unknown key {', '.join(unknown)}; known: {', '.join(sorted(KEYS))}")
        device = Input(mutter)
        for name in names:
            device.key(KEYS[name], True)
        for name in reversed(names):
            device.key(KEYS[name], False)
        device.close()
        return
    raise SystemExit(__doc__)


if __name__ == "__main__":
    try:
        main(sys.argv)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
