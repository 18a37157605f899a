"""Reads the running game's accessibility tree over AT-SPI, as a screen reader would, and drives it with
real keys (xdotool); checks what Orca said meanwhile, from its speech log. Prints one line per check;
exit status 0 when all passed, 1 otherwise. Each check waits for what it reads, up to SNAKE_WAIT_SECONDS
(90 unless set), enough on a busy machine: a key's effect is polled for, never assumed after a pause.
SNAKE_VERSION is the version About shows, SNAKE_MAIN_WINDOW the main window's X id.
Usage: atspi_check.py PID ORCA_SPEECH_LOG HIGH_SCORE_TABLE"""
import json
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []
LIMIT = float(os.environ.get("SNAKE_WAIT_SECONDS", "90"))


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def key(*names):
    # The X server hands the keys over in order: each is handled before the next.
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=False)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def states(node):
    return node.getState()


def showing(node):
    return states(node).contains(pyatspi.STATE_SHOWING)


def find(root, role=None, name=None, visible=True):
    for node in walk(root):
        if role is not None and node.getRoleName() != role:
            continue
        if name is not None and node.name != name:
            continue
        if visible and not showing(node):
            continue
        return node
    return None


def wait_for(lookup, seconds=LIMIT):
    end = time.time() + seconds
    while time.time() < end:
        found = lookup()
        if found is not None:
            return found
        time.sleep(0.2)
    return None


def settled(read, ok):
    """What read() gives once ok() holds for it, or its last reading when the limit has passed."""
    end = time.time() + LIMIT
    while True:
        got = read()
        if ok(got) or time.time() > end:
            return got
        time.sleep(0.2)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def focused(root):
    for node in walk(root):
        if states(node).contains(pyatspi.STATE_FOCUSED) and showing(node):
            return node
    return None


def value(node):
    v = node.queryValue()
    return (v.currentValue, v.minimumValue, v.maximumValue, v.minimumIncrement)


class Speech:
    """What Orca said, from its speech log: each utterance with its lines joined."""

    def __init__(self, log):
        self.log = log

    def mark(self):
        return os.path.getsize(self.log)

    def since(self, mark):
        with open(self.log, "rb") as f:
            f.seek(mark)
            text = f.read().decode("utf-8", "replace")
        # One record a line, but an utterance may hold line breaks of its own.
        records = ("\n" + text).split("\nSPEECH OUTPUT: ")[1:]
        return [" ".join(r.strip().strip("'").split()) for r in records]

    def wait_for(self, mark, wanted, seconds=LIMIT):
        """The utterances since mark once they hold wanted (or all of them when time is up)."""
        end = time.time() + seconds
        while True:
            said = self.since(mark)
            if spoken(said, wanted) or time.time() > end:
                return said
            time.sleep(0.2)


def spoken(said, wanted):
    """wanted was said, in one utterance or over several in a row: on a busy machine Orca may speak a
    field's text and its state apart ("Quorl", then "selected")."""
    return wanted in " ".join(u.rstrip(".") for u in said)


def heard_said(speech, mark, wanted, what):
    said = speech.wait_for(mark, wanted)
    check(spoken(said, wanted), f"Orca says {wanted!r} {what} (said {said[-4:]})")


def every_focusable_named(window, caption):
    unnamed = [n.getRoleName() for n in walk(window)
               if states(n).contains(pyatspi.STATE_FOCUSABLE) and showing(n)
               and n.getRoleName() not in ("list item", "table cell") and not n.name.strip()]
    check(not unnamed, f"{caption}: every focusable control has a name (unnamed: {unnamed})")


def window_now(app, role, name):
    def matches(w):
        try:
            return w is not None and w.getRoleName() == role and w.name == name and showing(w)
        except GLib.GError:  # a window that went while it was looked at is not there
            return False
    return next((w for w in app if matches(w)), None)


def top_window(app, role, name):
    return wait_for(lambda: window_now(app, role, name))


def active(window):
    return window is not None and states(window).contains(pyatspi.STATE_ACTIVE)


def back_to(app, game, role, name, what):
    """The window ROLE NAME has gone and the main window has the keyboard again: the next shortcut reaches it."""
    back = wait_for(lambda: True if window_now(app, role, name) is None and active(game) else None)
    check(back is not None, f"{what} closes {name} and the main window takes the keys again")


def named(node):
    return node.name if node is not None else None


def main():
    pid = int(sys.argv[1])
    speech = Speech(sys.argv[2])
    table = sys.argv[3]
    app = wait_for(lambda: application(pid))
    check(app is not None, "the game is on the accessibility bus")
    if app is None:
        return 1

    field = None
    game = top_window(app, "frame", "Snake")
    check(game is not None, "the main window is a frame named Snake")
    if game is not None:
        field = find(game, name="Play field")
        check(field is not None, "the play field is named")
        label = find(field, role="label") if field is not None else None
        check(field is not None and label is not None and field.description == label.name
              and bool(label.name), f"the play field is described by the score line "
              f"({field.description if field else None!r} / {label.name if label else None!r})")

    # Options: the old controls first, then the two size editors, all by keyboard.
    mark = speech.mark()
    key("ctrl+o")
    options = top_window(app, "dialog", "Options")
    check(options is not None, "Options is a dialog named Options")
    if options is not None:
        # Keys pressed before Orca has caught up with the new window reach controls it then never names.
        heard_said(speech, mark, "Options dialog", "when Options opens")
        # The sizes in whole pixels of 1/96 inch, 15 twips each: 1 and 6 to 1999 twips.
        expected = {"Amount of food": (1, 1, 20, 1), "Speed": (26, 1, 200, 1),
                    "Chunk Size in pixels": (49, 0, 133, 1),
                    "Food Size in pixels": (17, 0, 133, 1)}
        for name, figures in expected.items():
            node = find(options, role="slider", name=name)
            check(node is not None, f"Options: a slider named {name!r}")
            if node is not None:
                check(all(abs(a - b) < 1e-6 for a, b in zip(value(node), figures)),
                      f"Options: {name!r} value, least, most, step {value(node)} == {figures}")
        every_focusable_named(options, "Options")
        first = settled(lambda: focused(options), lambda n: named(n) == "Amount of food")
        check(named(first) == "Amount of food", f"Options opens with the focus on 'Amount of food' ({named(first)!r})")
        # Each Tab once Orca has named the control the one before reached.
        speech.wait_for(mark, "Amount of food")
        now = first
        for _ in range(3):
            before, mark = named(now), speech.mark()
            key("Tab")
            now = settled(lambda: focused(options), lambda n: named(n) not in (None, before))
            if named(now) != "Chunk Size in pixels":
                speech.wait_for(mark, str(named(now)))
        check(named(now) == "Chunk Size in pixels", f"Tab after Back reaches 'Chunk Size in pixels' ({named(now)!r})")
        heard_said(speech, mark, "Chunk Size in pixels slider 49", "when the chunk's editor takes the focus")
        mark = speech.mark()
        key("Right")
        chunk = find(options, role="slider", name="Chunk Size in pixels")
        size = settled(lambda: value(chunk)[0] if chunk else None, lambda v: v == 50)
        check(size == 50, f"Right makes the chunk 50 pixels ({size})")
        heard_said(speech, mark, "50", "after Right")
        key("End")
        size = settled(lambda: value(chunk)[0] if chunk else None, lambda v: v == 133)
        check(size == 133, f"End makes the chunk 1999 twips, 133 pixels ({size})")
        key("Tab")
        now = settled(lambda: focused(options), lambda n: named(n) == "Food Size in pixels")
        check(named(now) == "Food Size in pixels", f"the next Tab reaches 'Food Size in pixels' ({named(now)!r})")
        key("Home", "Page_Up")
        food = find(options, role="slider", name="Food Size in pixels")
        size = settled(lambda: value(food)[0] if food else None, lambda v: v == 10)
        check(size == 10, f"Home then Page Up make the food 156 twips, 10 pixels ({size})")
        key("Tab")
        now = settled(lambda: focused(options), lambda n: named(n) == "Amount of food")
        check(named(now) == "Amount of food", f"and Tab comes round to 'Amount of food' ({named(now)!r})")
        key("Return")
        back_to(app, game, "dialog", "Options", "Enter")

    # High Scores (the table atspi.sh wrote): each row read with its rank, name and score, an empty name
    # as such, and the best row first when the names list takes the focus.
    mark = speech.mark()
    key("ctrl+s")
    scores = top_window(app, "frame", "High Scores")
    check(scores is not None, "High Scores is a window (frame) named High Scores")
    if scores is not None:
        every_focusable_named(scores, "High Scores")
        for list_name in ("Names", "Scores"):
            rows = find(scores, role="list", name=list_name)
            check(rows is not None, f"High Scores: a list named {list_name!r}")
            if rows is not None:
                descriptions = [row.description for row in rows if row is not None]
                want = ["1. Ann, score 9", "2. (no name), score 8"] + [f"{p}. Quorl, score {10 - p}"
                                                                      for p in range(3, 11)]
                check(descriptions == want, f"High Scores {list_name}: every row read whole "
                      f"({descriptions[:3]}...)")
        back = settled(lambda: focused(scores), lambda n: named(n) == "Back")
        check(named(back) == "Back", f"High Scores opens with the focus on Back ({named(back)!r})")
        speech.wait_for(mark, "Back")
        mark = speech.mark()
        key("Tab")
        row = settled(lambda: next((n for n in walk(scores) if n.getRoleName() == "list item"
                                    and states(n).contains(pyatspi.STATE_FOCUSED)), None),
                      lambda n: named(n) == "Ann")
        check(named(row) == "Ann", f"Tab into the names list: the best row has the focus ({named(row)!r})")
        heard_said(speech, mark, "Names List with 10 items Ann", "when the names list takes the focus: then its best row")
        key("shift+Tab")
        now = settled(lambda: focused(scores), lambda n: named(n) == "Back")
        key("Return")
        back_to(app, game, "frame", "High Scores", "Enter")

    mark = speech.mark()
    key("ctrl+a")
    about = top_window(app, "dialog", "About Coilquest")
    check(about is not None, "About is a dialog named About Coilquest")
    if about is not None:
        heard_said(speech, mark, os.environ["SNAKE_VERSION"], "when About opens: its version")
        every_focusable_named(about, "About")
        ok = settled(lambda: focused(about), lambda n: n is not None and n.getRoleName() == "push button")
        check(ok is not None and ok.getRoleName() == "push button" and ok.name == "OK",
              f"About opens with the focus on the OK button ({named(ok)!r})")
        key("Escape")
        back_to(app, game, "dialog", "About Coilquest", "Escape")

    # The end of a game: a notification shows, which a screen reader speaks wherever the focus is, with
    # the score; after the name prompt, whose default Orca reads whole, when the score enters the ten
    # best. Then a game whose score cannot enter (the table raised meanwhile): no prompt, the same word.
    heard = []

    def on_showing(event):
        if event.detail1 and event.source is not None and event.source.getRoleName() == "notification":
            heard.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    context = GLib.MainContext.default()
    for game_number, enters in ((1, True), (2, False)):
        heard.clear()
        mark = speech.mark()
        key("Up", "Up")
        prompted = False
        end = time.time() + LIMIT
        while time.time() < end and not heard:
            while context.pending():
                context.iteration(False)
            if not prompted and window_now(app, "dialog", "Snake") is not None:
                prompted = True
                heard_said(speech, mark, "Quorl selected", "at the name prompt, its default whole")
                key("Return")
                gone = wait_for(lambda: None if window_now(app, "dialog", "Snake") else True)
                check(gone is not None, f"game {game_number}: the first Return answers the prompt")
                if gone is None:
                    key("Return")
            time.sleep(0.1)
        check(prompted == enters, f"game {game_number}: a name prompt {'shows' if enters else 'does not show'}")
        check(len(heard) == 1 and heard[0].startswith("Game over. Score: "),
              f"game {game_number}: its end is a notification with its score ({heard})")
        if heard:
            heard_said(speech, mark, heard[0], f"at the end of game {game_number}")
        if enters:
            if not os.path.exists(table):
                check(False, f"game {game_number}: its score was saved ({table})")
                break
            with open(table) as f:
                scores = json.load(f)
            scores["HiNumber"] = {rank: "99999999" for rank in scores["HiNumber"]}
            with open(table, "w") as f:
                json.dump(scores, f)
            # A key after the end of a game starts the next, once the main window has the keys again.
            ready = wait_for(lambda: True if active(game) else None)
            check(ready is not None, f"game {game_number}: the main window takes the keys again after the prompt")
            key("space")

    # A game whose snake never moved: Options (one more food item, so that its score is not the last
    # game's) starts it standing still, and a main window made too small for the head ends it. Its end
    # tells the score the game ranked, while the score line still shows the last game's.
    if os.path.exists(table) and field is not None:
        with open(table) as f:
            scores = json.load(f)
        scores["HiNumber"] = {rank: "0" for rank in scores["HiNumber"]}
        with open(table, "w") as f:
            json.dump(scores, f)
        wait_for(lambda: True if active(game) else None)
        key("ctrl+o")
        options = top_window(app, "dialog", "Options")
        amount = find(options, role="slider", name="Amount of food") if options is not None else None
        settled(lambda: focused(options) if options else None, lambda n: named(n) == "Amount of food")
        key("Up")
        got = settled(lambda: value(amount)[0] if amount else None, lambda v: v == 2)
        check(got == 2, f"game 3: Up in Options makes the amount of food 2 ({got})")
        key("Return")
        back_to(app, game, "dialog", "Options", "Enter")
        line = field.description
        heard.clear()
        mark = speech.mark()
        subprocess.run(["xdotool", "windowsize", os.environ["SNAKE_MAIN_WINDOW"], "300", "60"], check=False)
        prompted = False
        end = time.time() + LIMIT
        while time.time() < end and not heard:
            while context.pending():
                context.iteration(False)
            if not prompted and window_now(app, "dialog", "Snake") is not None:
                prompted = True
                key("Return")
            time.sleep(0.1)
        check(prompted, "game 3: its score enters the emptied table: a name prompt shows")
        with open(table) as f:
            stored = json.load(f)["HiNumber"]["1"]
        check(heard == [f"Game over. Score: {stored}"],
              f"game 3, never moved: its end tells the score the table ranked, {stored} ({heard})")
        check(line != f"Score: {stored}", f"game 3: the score line shows another game's score ({line!r})")
        if heard:
            heard_said(speech, mark, heard[0], "at the end of game 3")
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")

    print(f"{len(failures)} of the checks failed" if failures else "every check passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
