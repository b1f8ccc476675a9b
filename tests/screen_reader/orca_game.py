#!/usr/bin/python3
"""Plays a skins game of Teeroll against a computer golfer by keys alone, with Orca
listening, and checks what Orca speaks (its SPEECH OUTPUT lines) for every event of play.

    orca_game.py BUILD_BIN_FOLDER

Run inside desktop_session.sh, which sets DISPLAY, the D-Bus session and ORCA_LOG. Prints
the keys the game took and the time from each roll's key to its announcement on the
AT-SPI bus.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

BIN = sys.argv[1]
LOG = os.environ["ORCA_LOG"]
SPEECH = "SPEECH OUTPUT: '"


class Orca:
    """What Orca has spoken, read from its debug log as it grows."""

    def __init__(self):
        self.lines = []
        self.read = 0
        self.offset = 0

    def poll(self):
        with open(LOG, encoding="utf-8", errors="replace") as log:
            log.seek(self.offset)
            chunk = log.read()
            # Keep a partial last line for the next poll.
            cut = chunk.rfind("\n") + 1
            self.offset += len(chunk[:cut].encode("utf-8", errors="replace"))
            for line in chunk[:cut].splitlines():
                start = line.find(SPEECH)
                if start < 0:
                    continue
                # The text, then its voice: "SPEECH OUTPUT: 'text' {'family': ...}".
                text = line[start + len(SPEECH):]
                ends = [i for i in (text.find("'{"), text.find("' {")) if i >= 0]
                self.lines.append(text[:min(ends)] if ends else text.rstrip("'"))

    def wait_for(self, pattern, timeout=10.0):
        """The first line spoken since the last wait that matches `pattern`."""
        regex = re.compile(pattern)
        end = time.monotonic() + timeout
        while True:
            self.poll()
            for i in range(self.read, len(self.lines)):
                if regex.search(self.lines[i]):
                    self.read = i + 1
                    return self.lines[i]
            if time.monotonic() > end:
                spoken = "\n  ".join(self.lines[self.read:]) or "(nothing)"
                raise AssertionError(f"Orca did not speak /{pattern}/; it spoke:\n  {spoken}")
            time.sleep(0.02)

    def skip(self):
        self.poll()
        self.read = len(self.lines)

    def since(self, mark):
        self.poll()
        return self.lines[mark:]


class BusWatch:
    """Announcements as they reach the AT-SPI bus, timed by dbus-monitor."""

    def __init__(self):
        address = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], capture_output=True, text=True, check=True).stdout.strip()
        self.out = tempfile.NamedTemporaryFile("w+", delete=False)
        self.proc = subprocess.Popen(
            ["dbus-monitor", "--address", address,
             "type='signal',interface='org.a11y.atspi.Event.Object',member='StateChanged'"],
            stdout=self.out, stderr=subprocess.DEVNULL)
        time.sleep(0.3)

    def first_show_after(self, since, timeout=5.0):
        """Epoch time of the first announcement shown after `since`."""
        header = re.compile(r"^signal time=([0-9.]+) .*path=(\S*).*member=StateChanged")
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            with open(self.out.name) as text:
                lines = text.read().splitlines()
            for i, line in enumerate(lines):
                match = header.match(line)
                if not match or float(match.group(1)) < since:
                    continue
                if i + 1 < len(lines) and '"showing"' in lines[i + 1] and i + 2 < len(lines) \
                        and "int32 1" in lines[i + 2]:
                    return float(match.group(1))
            time.sleep(0.02)
        return None

    def stop(self):
        self.proc.terminate()
        self.proc.wait()
        os.unlink(self.out.name)


keys = 0


def key(*names):
    global keys
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        keys += 1


def type_text(text):
    global keys
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)
    keys += len(text)


def main():
    global keys
    folder = tempfile.mkdtemp()
    for name in os.listdir(BIN):
        if name == "teeroll" or name.endswith((".gpf", ".bin", ".wav", ".so", ".HLP")):
            shutil.copy(os.path.join(BIN, name), folder)
    env = {k: v for k, v in os.environ.items()
           if k not in ("QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_QPA_PLATFORM")}
    orca = Orca()
    bus = BusWatch()
    game = subprocess.Popen([os.path.join(folder, "teeroll")], env=env, cwd=folder)
    failures = []
    latencies = []
    started = time.monotonic()

    def check(what, pattern, timeout=10.0):
        try:
            line = orca.wait_for(pattern, timeout)
            print(f"ok   {time.monotonic() - started:5.1f} s  {what}: {line}")
            return line
        except AssertionError as error:
            failures.append(f"{what}: {error}")
            print(f"FAIL {what}: {error}")
            return None

    def claim(what, pattern):
        """Enter on the claim list; a missed hand's message box is closed as a player would."""
        key("Return")
        line = check(what, rf"({pattern})|^alert ")
        if line and line.startswith("alert "):
            key("Return")
            check(what, pattern)

    def roll(pattern, what):
        orca.skip()
        start = time.time()
        key("r")
        line = check(what, pattern)
        shown = bus.first_show_after(start)
        if shown is not None:
            latencies.append((shown - start) * 1000)
        return line

    try:
        # The program appears to the screen reader without any variable set.
        if check("Teeroll found; New Game dialog", r"Player 1 name", 30) is None:
            raise SystemExit(1)
        type_text("Ann")
        key("Tab")
        type_text("Bob")
        key("Tab", "Tab", "Tab", "Tab", "Tab")
        orca.skip()
        key("Right")
        check("skins chosen", r"Skins")
        key("Tab", "Down")
        check("course chosen", r"Heron Creek|Old Quarry|Windmill")
        key("Tab", "Tab")
        check("seat combo", r"Person combo box")
        key("End")
        check("seat combo says its new value", r"^Seat 2 played by Pro\.")
        orca.skip()
        key("Return")
        check("whose turn and which hole", r"Ann to play, hole 1, par \d")

        # A person's turn: roll, mark and unmark, roll again, accept, claim from the list.
        roll(r"^Ann rolled (\d (teal|grey), ){4}\d (teal|grey)\. Rolls Left = 2\. Chance Roll = \d+\.", "first roll")
        key("3")
        check("die marked", r"^Die 3 marked to roll again\.")
        key("3")
        check("die unmarked", r"^Die 3 not marked\.")
        orca.skip()
        key("1", "2")
        check("two dice marked", r"^Die 2 marked to roll again\.")
        roll(r"^Ann rolled (\d (teal|grey), ){4}\d (teal|grey)\. Roll's Left = 1\.", "second roll")
        key("a")
        check("Accept", r"^Ann accepts the dice, for the par\. Choose a Poker hand\.")
        key("c")
        check("claim list", r": (made, par, \d strokes|not made, double bogey, \d strokes)")
        key("Down")
        check("claim list, next", r": (made|not made), ")
        claim("claim, its result and the next turn",
              r"^Ann: [^,]+, (made on the second roll, par|not made, double bogey), \d+ strokes\. "
              r"Bob to play, hole 1, par \d\.$")

        # The computer's turn, step by step, in its name.
        check("computer rolls", r"^Bob rolled (\d (teal|grey), ){4}\d (teal|grey)\.", 15)
        check("computer claims; the skin; back to the person",
              r"^Bob: [^,]+, (made on the (first|second|third) roll, (birdie|par|bogey)|not made, double bogey), "
              r"\d+ strokes\. ((Ann|Bob) wins the skin of hole 1|Nobody wins hole 1 outright: its skin carries over)\. "
              r"Ann to play, hole 2, par \d\.$", 20)
        key("s")
        check("state on demand", r"^Hole 2, par \d, \d+ yards\. Ann to play\. Roll's Left = 3\. Score: \d+ strokes")

        # Focus stands on ROLL DICE after the claim: Space rolls.
        orca.skip()
        key("space")
        check("focus on ROLL DICE after a claim", r"^Ann rolled ")

        # The shortcuts are said with their buttons.
        key("Tab")
        check("Accept says its key", r"^Accept push button\W+A\b")
        key("shift+Tab")
        check("ROLL DICE says its key", r"^ROLL DICE push button\W+R\b")
        # A die is read checked while marked to roll again.
        key("shift+Tab")
        check("die with its key", r"^Die 5: \d, (teal|grey) check box not checked")
        check("die's key", r"^5\.?$")
        key("space")
        check("die's checked state", r"^checked")

        check("a die's mark announced", r"^Die 5 marked to roll again\.")

        # The rest of the game: roll, then claim the list's first hand.
        hole = 2
        while hole <= 18:
            if hole > 2:
                roll(rf"^Ann rolled ", f"roll on hole {hole}")
            key("c")
            check(f"claim list on hole {hole}", r": (made|not made), ")
            claim(f"claim on hole {hole}", r"^Ann: [^,]+, (made on the first roll, birdie|not made, double bogey)")
            if hole < 18:
                check(f"computer's turn on hole {hole}", rf"Ann to play, hole {hole + 1}", 20)
                # Keys given within a moment of the computer's last step count as given
                # while it played, and are dropped; a listener hears the turn first anyway.
                time.sleep(0.3)
            hole += 1
        check("End of Game totals", r"^End of Game: Ann, total \d+, skins \d+; Bob, total \d+, skins \d+", 20)
        person_keys = keys
        key("Return")
        check("new game from End of Game", r"Ann to play, hole 1")
        key("ctrl+b")
        check("Best Scores rows with their column names",
              r"^Best Scores, [^.]+\. 1: Player (Ann|Bob), Score \d+\. 2: Player (Ann|Bob), Score \d+\.")
        key("Return")
        print(f"keys for the whole game, New Game dialog to End of Game: {person_keys}")
        if latencies:
            latencies.sort()
            print("roll key to announcement on the AT-SPI bus: " +
                  ", ".join(f"{ms:.1f}" for ms in latencies) + " ms")
            # Each key waits up to 100 ms in Qt for the screen reader to see it first (Qt
            # forwards every key to AT-SPI's listeners before the window gets it): the
            # slowest rolls carry Orca's own time.
            median = latencies[len(latencies) // 2]
            print(f"median {median:.1f} ms")
            if median >= 50:
                failures.append(f"a roll took {median:.1f} ms to reach the bus (median)")
    finally:
        game.terminate()
        try:
            game.wait(5)
        except subprocess.TimeoutExpired:
            game.kill()
        bus.stop()
        shutil.rmtree(folder, ignore_errors=True)
    if failures:
        print(f"{len(failures)} failures", file=sys.stderr)
        sys.exit(1)


main()
