"""Reads the running game's accessibility tree over AT-SPI, as a screen reader would, and drives it with
real keys (xdotool). Prints one line per check; exit status 0 when all passed, 1 otherwise.
Usage: atspi_check.py PID"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=False)
        time.sleep(0.3)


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


def wait_for(lookup, seconds=8):
    end = time.time() + seconds
    while time.time() < end:
        found = lookup()
        if found is not None:
            return found
        time.sleep(0.2)
    return None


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


def every_focusable_named(window, caption):
    unnamed = [n.getRoleName() for n in walk(window)
               if states(n).contains(pyatspi.STATE_FOCUSABLE) and showing(n)
               and n.getRoleName() not in ("list item", "table cell") and not n.name.strip()]
    check(not unnamed, f"{caption}: every focusable control has a name (unnamed: {unnamed})")


def window_now(app, role, name):
    return next((w for w in app if w is not None and w.getRoleName() == role and w.name == name
                 and showing(w)), None)


def top_window(app, role, name):
    return wait_for(lambda: window_now(app, role, name))


def main():
    pid = int(sys.argv[1])
    app = wait_for(lambda: application(pid), 15)
    check(app is not None, "the game is on the accessibility bus")
    if app is None:
        return 1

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
    key("ctrl+o")
    options = top_window(app, "dialog", "Options")
    check(options is not None, "Options is a dialog named Options")
    if options is not None:
        expected = {"Amount of food": (1, 1, 20, 1), "Speed": (26, 1, 200, 1),
                    "Chunk Size": (735, 1, 1999, 15), "Food Size": (255, 6, 1999, 15)}
        for name, figures in expected.items():
            node = find(options, role="slider", name=name)
            check(node is not None, f"Options: a slider named {name!r}")
            if node is not None:
                check(value(node) == figures, f"Options: {name!r} value, least, most, step "
                      f"{value(node)} == {figures}")
        every_focusable_named(options, "Options")
        first = focused(options)
        check(first is not None and first.name == "Amount of food",
              f"Options opens with the focus on 'Amount of food' ({first.name if first else None!r})")
        key("Tab", "Tab", "Tab")
        now = focused(options)
        check(now is not None and now.name == "Chunk Size",
              f"Tab after Back reaches 'Chunk Size' ({now.name if now else None!r})")
        key("Right")
        chunk = find(options, role="slider", name="Chunk Size")
        check(chunk is not None and value(chunk)[0] == 750, "Right makes the chunk 750 twips")
        key("End")
        check(chunk is not None and value(chunk)[0] == 1999, "End makes the chunk 1999 twips")
        key("Tab")
        now = focused(options)
        check(now is not None and now.name == "Food Size",
              f"the next Tab reaches 'Food Size' ({now.name if now else None!r})")
        key("Home", "Page_Up")
        food = find(options, role="slider", name="Food Size")
        check(food is not None and value(food)[0] == 156, "Home then Page Up make the food 156 twips")
        key("Tab")
        now = focused(options)
        check(now is not None and now.name == "Amount of food",
              f"and Tab comes round to 'Amount of food' ({now.name if now else None!r})")
        key("Return")
        time.sleep(1)

    # High Scores: each row read with its rank, name and score.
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
                want = [f"{p}. Quorl, score 0" for p in range(1, 11)]
                check(descriptions == want, f"High Scores {list_name}: every row read whole "
                      f"({descriptions[:2]}...)")
        key("Return")

    key("ctrl+a")
    about = top_window(app, "dialog", "About Coilquest")
    check(about is not None, "About is a dialog named About Coilquest")
    if about is not None:
        every_focusable_named(about, "About")
        ok = focused(about)
        check(ok is not None and ok.getRoleName() == "push button" and ok.name == "OK",
              "About opens with the focus on the OK button")
        key("Escape")

    # The end of a game: a notification shows, which a screen reader speaks wherever the focus is, with
    # the score; after the name prompt when the score enters the ten best.
    heard = []

    def on_showing(event):
        if event.detail1 and event.source is not None and event.source.getRoleName() == "notification":
            heard.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    context = GLib.MainContext.default()
    key("Up", "Up")
    prompted = False
    end = time.time() + 60
    while time.time() < end and not heard:
        while context.pending():
            context.iteration(False)
        if not prompted and window_now(app, "dialog", "Snake") is not None:
            prompted = True
            key("Return")
        time.sleep(0.1)
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    check(len(heard) == 1 and heard[0].startswith("Game over. Score: "),
          f"the end of the game is a notification with its score ({heard})")

    print(f"{len(failures)} of the checks failed" if failures else "every check passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
