#!/usr/bin/env python3
# play_by_ear.py TESSARO
# Plays a round of Tessaro from the keyboard beside a running Orca (see
# with-orca.sh) and checks what Orca says after each key: the brick just
# typed and its cell, the result of the row and the row that comes next, the
# explanation of a result, the board read with the arrow keys, Tab, the hint
# box, and the win. Every guess is chosen from the results Orca spoke alone, scored by this
# script's own count, until the win is spoken.
import itertools
import os
import re
import subprocess
import sys
import time

BRICKS = ["empty tile", "red", "blue", "green", "yellow", "black", "white", "magenta"]
ROWS = 16
WAIT = 30.0  # seconds at most for Orca to say what a key brought, on a busy machine
# Orca 43 says "push button", Orca 48 "button".
BUTTON = r"(push )?button"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class Orca:
    """What Orca says, read from its debug log as it is written."""

    SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*\{", re.S)

    def __init__(self, log):
        self.log = log
        self.offset = 0
        self.pending = ""
        self.heard = []
        self.marked = time.monotonic()

    def _listen(self):
        with open(self.log, "rb") as f:
            f.seek(self.offset)
            data = f.read()
        self.offset += len(data)
        self.pending += data.decode("utf-8", "replace")
        end = 0
        for m in self.SPOKEN.finditer(self.pending):
            self.heard.append(" ".join(m.group(1).split()))
            end = m.end()
        self.pending = self.pending[end:]
        # Keep only what may still start a line of speech.
        start = self.pending.rfind("SPEECH OUTPUT:")
        self.pending = self.pending[start:] if start >= 0 else self.pending[-32:]

    def mark(self):
        self._listen()
        self.marked = time.monotonic()
        return len(self.heard)

    def expect(self, pattern, since, what):
        """The first thing said since the mark that matches; fails after WAIT."""
        deadline = time.monotonic() + WAIT
        while True:
            self._listen()
            # One utterance, or several in a row (a description comes apart).
            for start in range(since, len(self.heard)):
                said = " ".join(self.heard[start:])
                m = re.search(pattern, said)
                if m:
                    print("  Orca (%.2f s): %s" % (time.monotonic() - self.marked, " | ".join(self.heard[start:])))
                    return m
            if time.monotonic() > deadline:
                fail("after %s Orca did not say /%s/; it said: %r" % (what, pattern, self.heard[since:]))
            time.sleep(0.05)


class Game:
    def __init__(self, exe, orca):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen([exe], env=env)
        self.orca = orca
        found = subprocess.run(["timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--class", "Tessaro"],
                               capture_output=True, text=True)
        if found.returncode != 0:
            fail("the Tessaro window did not appear")
        self.window = found.stdout.split()[0]

    def activate(self):
        # There is no window manager on the private display: give the
        # window the keyboard as a window manager would, also once a box
        # over it has closed.
        subprocess.run(["xdotool", "windowactivate", "--sync", self.window], capture_output=True)
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], check=True)

    def send(self, key):
        print("key " + key)
        subprocess.run(["xdotool", "key", key], check=True)

    def key(self, key, expect, what=None):
        since = self.orca.mark()
        print("key " + key)
        subprocess.run(["xdotool", "key", key], check=True)
        return self.orca.expect(expect, since, what or "key " + key)

    def close_box(self, expect):
        """Closes the message box with Return; what is spoken back in the window."""
        since = self.orca.mark()
        self.send("Return")
        # Wait for the box to go before handing the window the keyboard.
        deadline = time.monotonic() + WAIT
        while subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "Tessaro"],
                             capture_output=True, text=True).stdout.split() != [self.window]:
            if time.monotonic() > deadline:
                fail("the message box did not close")
            time.sleep(0.05)
        self.activate()
        return self.orca.expect(expect, since, "closing the box")

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            fail("Tessaro did not end")


def counted(guess, code):
    """Bricks in place, and more bricks of a right colour elsewhere."""
    placed = sum(g == c for g, c in zip(guess, code))
    common = sum(min(guess.count(k), code.count(k)) for k in range(len(BRICKS)))
    return placed, common - placed


def player_row(tries):
    """The row the n-th try (from 1) is typed in, counted from 1 at the bottom."""
    return (tries - 1) % ROWS + 1


def main():
    orca = Orca(os.environ["TESSARO_ORCA_LOG"])
    since = orca.mark()
    game = Game(sys.argv[1], orca)
    try:
        game.activate()
        orca.expect(r"^O\.K\. " + BUTTON, since, "the start")
        play(game)
    finally:
        game.stop()


def play(game):
    # The round is on Easy: five different bricks.
    candidates = list(itertools.permutations(range(len(BRICKS)), 5))
    tries = 0
    while True:
        guess = candidates[0]
        tries += 1
        row = player_row(tries)
        for cell, brick in enumerate(guess):
            game.key(str(brick), r"^row %d, cell %d: %s\b" % (row, cell + 1, BRICKS[brick]))
        if tries == 1:
            # Backspace steps back to the cell the next brick goes to, and a
            # brick typed over one in focus is spoken too.
            # (The first goes back to the cell in focus: nothing new to say.)
            game.send("BackSpace")
            game.key("BackSpace", r"^row 1, cell 4: %s\b" % BRICKS[guess[3]])
            other = next(b for b in range(len(BRICKS)) if b not in guess)
            game.key(str(other), r"^row 1, cell 4: %s\b" % BRICKS[other])
            game.key("BackSpace", r"^row 1, cell 4: %s\b" % BRICKS[other])
            game.key(str(guess[3]), r"^row 1, cell 4: %s\b" % BRICKS[guess[3]])
            game.key(str(guess[4]), r"^row 1, cell 5: %s\b" % BRICKS[guess[4]])
        scored = r"^(\d)p (\d)c\b.*result of row %d, next row %d" % (row, player_row(tries + 1))
        # The win opens its box at once; the result is read once it closes.
        result = game.key("Return", scored + r"|^alert Right\. You guessed right in (\d+) tries")
        if result.group(3):
            if int(result.group(3)) != tries:
                fail("the win box counts %s tries, not %d" % (result.group(3), tries))
            result = game.close_box(scored)
            if result.group(0)[:5] != "5p 0c":
                fail("the winning row reads " + result.group(0))
            break
        heard = (int(result.group(1)), int(result.group(2)))
        candidates = [code for code in candidates if counted(guess, code) == heard]
        if not candidates:
            fail("no code fits the results Orca spoke")
        if tries == 1:
            look_around(game, heard, candidates)
    won(game, tries)


def look_around(game, heard, candidates):
    caption = "%dp %dc" % heard
    # The explanation of the result in focus, and back.
    game.key("space", r"What does it mean : %s\. There is %d correct Placed bricks" % (caption, heard[0]))
    game.close_box(r"^%s\b" % caption)
    # O.K. is off and so is New Game: Tab goes to where play goes on.
    game.key("Tab", r"^row 2, cell 1: empty tile\b")
    # The board, read with the arrow keys.
    game.key("Down", r"^row 1, cell 1: ")
    for cell in range(2, 6):
        game.key("Right", r"^row 1, cell %d: " % cell)
    game.key("Right", r"^%s\b.*result of row 1\b" % caption)
    game.key("Up", r"^Next\b.*row 2, in play")
    game.key("Up", r"^0p 0c\b.*row 3, not played yet")
    game.key("Tab", r"^row 2, cell 1: empty tile\b")
    # The hint box, read as it opens: as many rows as fit what Orca said, and one of them.
    hint = game.key("h", r"Hint\. (\d+) hidden rows? fits? every result of this round\. "
                         r"One of them: ([0-7]) ([0-7]) ([0-7]) ([0-7]) ([0-7]) \(")
    if int(hint.group(1)) != len(candidates):
        fail("the hint counts %s rows; %d fit what Orca said" % (hint.group(1), len(candidates)))
    if tuple(int(hint.group(k)) for k in range(2, 7)) not in candidates:
        fail("the hint names a row that does not fit: " + hint.group(0))
    game.close_box(r"^row 2, cell 1: empty tile\b")


def won(game, tries):
    # After the win, Tab reaches New Game; with a brick typed, O.K. first.
    game.key("Tab", r"^New Game " + BUTTON)
    row = player_row(tries + 1)
    game.key("3", r"^row %d, cell 1: green\b" % row)
    game.key("Tab", r"^O\.K\. " + BUTTON)
    game.key("Tab", r"^New Game " + BUTTON)
    game.key("space", r"^row 1, cell 1: empty tile\b", "New Game")
    print("won in %d tries, by ear" % tries)


if __name__ == "__main__":
    main()
