#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays two skins games of Teeroll against a "Pro" computer golfer by keys alone, the second
with the computer playing at once, with Orca listening and both cores kept busy, and
checks what Orca speaks (its SPEECH OUTPUT lines) for every event of play. Every
announcement the game made (its teeroll.announce log) must have been spoken whole and in
order; Orca's flood guard must never have tripped; no window may have cut off speech the
player did not cut off with a key.

    orca_game.py BUILD_BIN_FOLDER

Run inside desktop_session.sh, which sets DISPLAY, the D-Bus session and ORCA_LOG. Prints
what was heard of what was announced, the keys each game took, and the time from each
roll's key to its announcement on the AT-SPI bus and to Orca's speech.
TEEROLL_QUIET_MACHINE=1 leaves the load generator out.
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


def day_seconds(stamp):
    try:
        h, m, rest = stamp.split(":")
        return int(h) * 3600 + int(m) * 60 + float(rest.split()[0])
    except ValueError:
        return None


class Orca:
    """What Orca has spoken, read from its debug log as it grows."""

    def __init__(self):
        self.lines = []
        self.times = []  # seconds of the day, as Orca's log stamps them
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
                self.times.append(day_seconds(line[:15]))

    def wait_for(self, pattern, timeout=10.0):
        """The first line spoken since the last wait that matches `pattern`."""
        regex = re.compile(pattern)
        end = time.monotonic() + timeout
        while True:
            self.poll()
            for i in range(self.read, len(self.lines)):
                if regex.search(self.lines[i]):
                    self.read = i + 1
                    self.last_time = self.times[i]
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


ANNOUNCED = "teeroll.announce: "
FLOOD_LIMIT = 50       # Orca 43 drops events once more than this many wait
BURST_ALLOWED = 35     # what one step may queue, with room under that limit


def analyse(game_log, failures):
    """Checks Orca's log against what the game announced; prints the figures."""
    with open(game_log, encoding="utf-8", errors="replace") as text:
        announced = [line[len(ANNOUNCED):].rstrip("\n") for line in text if line.startswith(ANNOUNCED)]
    orca = Orca()
    orca.poll()
    spoken = orca.lines
    heard, missed, at = [], [], 0
    for text in announced:
        # Orca ends a sentence the text left open.
        found = next((i for i in range(at, len(spoken)) if spoken[i].rstrip(".") == text.rstrip(".")), None)
        if found is None:
            missed.append(text)
        else:
            heard.append(text)
            at = found + 1
    for text in missed:
        failures.append(f"announced but not spoken whole, in order: {text}")

    def count(texts, pattern):
        return sum(len(re.findall(pattern, t)) for t in texts)

    for what, pattern in (("Ann's own results", r"(^|\. )Ann: [^.]*\d+ strokes?\."),
                          ("turn changes", r"\w+ to play, hole \d+"),
                          ("the computer's rolls", r"Bob rolled "),
                          ("the computer's other steps", r"Bob: "),
                          ("all announcements", r"^")):
        print(f"heard/announced, {what}: {count(heard, pattern)}/{count(announced, pattern)}")

    with open(LOG, encoding="utf-8", errors="replace") as text:
        log = text.read().splitlines()
    floods = [line for line in log if "FLOOD?" in line or "events pruned" in line]
    if floods:
        failures.append(f"Orca's flood guard tripped {len(floods)} times, first: {floods[0]}")
    # Events Orca queued, in bursts a step apart, from the first turn on (typing in the New
    # Game dialog is the test's own keys, quicker than any player's).
    first_turn = next((i for i, line in enumerate(log) if "SPEECH OUTPUT: 'Ann to play, hole 1" in line), 0)
    bursts, last, size = [], None, 0
    for line in log[first_turn:]:
        if "EVENT MANAGER: Queueing object:" not in line:
            continue
        when = day_seconds(line[:15])
        if last is not None and when is not None and when - last > 0.15:
            bursts.append(size)
            size = 0
        size += 1
        last = when
    bursts.append(size)
    bursts.sort()
    print(f"events queued for Orca a step: median {bursts[len(bursts) // 2]}, most {bursts[-1]} "
          f"(flood limit {FLOOD_LIMIT})")
    if bursts[-1] > BURST_ALLOWED:
        failures.append(f"a step queued {bursts[-1]} events for Orca, over {BURST_ALLOWED}")
    # Speech Orca cut off because a window changed, not because the player pressed a key.
    last_key, cut = None, []
    for i, line in enumerate(log):
        if line.startswith("vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT"):
            last_key = next((t for t in (day_seconds(l[:15]) for l in log[i + 1:i + 20]) if t is not None), last_key)
        elif "Interrupting presentation" in line:
            when = day_seconds(line[:15])
            cause = next((log[j] for j in range(i - 1, max(0, i - 400), -1)
                          if "OBJECT EVENT: window:deactivate" in log[j] or "PROCESS ATSPI_KEY" in log[j]), "")
            if "window:deactivate" in cause and (last_key is None or when is None or when - last_key > 1.5):
                cut.append(line[:15])
    if cut:
        failures.append(f"a window cut off speech {len(cut)} times, not after a key: at {', '.join(cut[:5])}")


def main():
    global keys
    folder = tempfile.mkdtemp()
    for name in os.listdir(BIN):
        if name == "teeroll" or name.endswith((".gpf", ".bin", ".wav", ".so", ".HLP")):
            shutil.copy(os.path.join(BIN, name), folder)
    env = {k: v for k, v in os.environ.items()
           if k not in ("QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_QPA_PLATFORM")}
    env["QT_LOGGING_RULES"] = "teeroll.announce.info=true"
    env["QT_MESSAGE_PATTERN"] = "%{category}: %{message}"
    load = None
    if os.environ.get("TEEROLL_QUIET_MACHINE") != "1" and shutil.which("stress-ng"):
        load = subprocess.Popen(["stress-ng", "--cpu", str(os.cpu_count() or 2), "--quiet"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    orca = Orca()
    bus = BusWatch()
    game_log = os.path.join(folder, "game.log")
    game = subprocess.Popen([os.path.join(folder, "teeroll")], env=env, cwd=folder,
                            stderr=open(game_log, "w"))
    failures = []
    latencies = []
    spoken_after = []
    started = time.monotonic()

    def check(what, pattern, timeout=30.0):
        try:
            line = orca.wait_for(pattern, timeout)
            print(f"ok   {time.monotonic() - started:5.1f} s  {what}: {line}")
            return line
        except AssertionError as error:
            failures.append(f"{what}: {error}")
            print(f"FAIL {what}: {error}")
            return None

    def claim(what, pattern):
        """Enter on the claim list; a missed hand's message box is closed as a player would.
        Returns the line with the claim's result."""
        key("Return")
        line = check(what, rf"({pattern})|\balert\b")
        if line and re.search(r"\balert\b", line) and not re.search(pattern, line):
            key("Return")
            line = check(what, pattern)
        return line or ""

    def roll(pattern, what):
        orca.skip()
        start = time.time()
        key("r")
        line = check(what, pattern)
        shown = bus.first_show_after(start)
        if shown is not None:
            latencies.append((shown - start) * 1000)
        if line is not None and orca.last_time is not None:
            spoken_after.append((orca.last_time - start % 86400) * 1000)
        return line

    def rest_of_game(first_hole, computer_wait):
        hole = first_hole
        while hole <= 18:
            if hole > first_hole or first_hole == 1:
                roll(r"Ann rolled ", f"roll on hole {hole}")
            key("c")
            check(f"claim list on hole {hole}", r": (made|not made), ", 8)
            result = claim(f"claim on hole {hole}", r"Ann: [^,]+, (made on the first roll, birdie|not made, double bogey)")
            # A computer playing at once is told in the same breath as the claim.
            if hole < 18 and f"Ann to play, hole {hole + 1}," not in result:
                check(f"computer's turn on hole {hole}", rf"Ann to play, hole {hole + 1}", computer_wait)
                # Keys given within a moment of the computer's last step count as given
                # while it played, and are dropped; a listener hears the turn first anyway.
                time.sleep(0.3)
            hole += 1
        check("End of Game totals", r"^End of Game: Ann, total \d+, skins \d+; Bob, total \d+, skins \d+", 60)

    try:
        # The program appears to the screen reader without any variable set.
        if check("Teeroll found; New Game dialog", r"Player 1 name", 60) is None:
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
        mark = len(orca.lines)
        key("Return")
        check("whose turn and which hole", r"Ann to play, hole 1, par \d")
        # The keyboard starts on ROLL DICE, not on the toolbar button that opened the dialog.
        if not any(line.startswith("ROLL DICE push button") for line in orca.since(mark)):
            failures.append("the focus was not on ROLL DICE after New Game: " + " | ".join(orca.since(mark)))

        # A person's turn: roll, mark and unmark, roll again, accept, claim from the list.
        roll(r"^Ann rolled (\d (teal|grey), ){4}\d (teal|grey)\. Rolls Left = 2\. Chance Roll = \d+\.", "first roll")
        key("3")
        check("die marked", r"Die 3 marked to roll again\.")
        key("3")
        check("die unmarked", r"Die 3 not marked\.")
        orca.skip()
        key("1", "2")
        check("two dice marked", r"Die 2 marked to roll again\.")
        roll(r"^Ann rolled (\d (teal|grey), ){4}\d (teal|grey)\. Roll's Left = 1\.", "second roll")
        key("a")
        check("Accept", r"^Ann accepts the dice, for the par\. Choose a Poker hand\.")
        key("c")
        check("claim list", r": (made, par, \d strokes|not made, double bogey, \d strokes)", 8)
        key("Down")
        check("claim list, next", r": (made|not made), ")
        claim("claim, its result and the next turn",
              r"^Ann: [^,]+, (made on the second roll, par|not made, double bogey), \d+ strokes\. "
              r"Bob to play, hole 1, par \d\.$")

        # The computer's turn, step by step, in its name.
        check("computer rolls", r"^Bob rolled (\d (teal|grey), ){4}\d (teal|grey)\.")
        check("computer claims; the skin; back to the person",
              r"^Bob: [^,]+, (made on the (first|second|third) roll, (birdie|par|bogey)|not made, double bogey), "
              r"\d+ strokes\. ((Ann|Bob) wins the skin of hole 1|Nobody wins hole 1 outright: its skin carries over)\. "
              r"Ann to play, hole 2, par \d\.$")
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
        check("a die's mark announced", r"Die 5 marked to roll again\.")

        rest_of_game(2, 30)
        first_game_keys = keys

        # The same game again from End of Game, the computer playing at once.
        key("Return")
        check("new game from End of Game", r"Ann to play, hole 1")
        key("ctrl+shift+c")
        time.sleep(0.5)
        keys_before = keys
        rest_of_game(1, 30)
        second_game_keys = keys - keys_before

        key("Return")
        check("new game from End of Game", r"Ann to play, hole 1")
        key("ctrl+b")
        check("Best Scores rows with their column names",
              r"^Best Scores, [^.]+\. 1: Player (Ann|Bob), Score \d+\. 2: Player (Ann|Bob), Score \d+\.")
        key("Return")
        print(f"keys for a whole game, New Game dialog to End of Game: {first_game_keys}; "
              f"the game at once: {second_game_keys}")
        for what, figures in (("on the AT-SPI bus", latencies), ("to Orca's speech", spoken_after)):
            if figures:
                figures.sort()
                print(f"roll key to announcement {what}: median {figures[len(figures) // 2]:.1f} ms, "
                      f"90th percentile {figures[int(len(figures) * 0.9)]:.1f} ms, of {len(figures)}")
    finally:
        game.terminate()
        try:
            game.wait(5)
        except subprocess.TimeoutExpired:
            game.kill()
        bus.stop()
        if load:
            load.terminate()
            load.wait()
    analyse(game_log, failures)
    shutil.rmtree(folder, ignore_errors=True)
    if failures:
        print(f"{len(failures)} failures", file=sys.stderr)
        for failure in failures:
            print(f"  {failure}", file=sys.stderr)
        sys.exit(1)


main()
