#!/usr/bin/env bash
# What a screen reader finds, on a private X server with a window manager and a private D-Bus session
# carrying the AT-SPI bus: every window named as a window or dialog, every focusable control named with
# its value, range and step, the two size editors reached by Tab and changed by keys, each High Scores
# row read whole and the best one when a list takes the focus, About's version, the play field described
# by the score line, the end of a game a notification with its score, also of a game whose snake never
# moved; and what Orca says of them, from its speech log (tests/xvfb/atspi_check.py). Exit status 0 when every check passed, 1 when one failed, 77
# (skipped) where the X server, the bus or Orca cannot start. Everything started here is ended on the way out,
# the bus daemons included.
# Usage: tests/xvfb/atspi.sh BUILD/shell/snake
set -uo pipefail
bin=$(readlink -f "${1:?usage: $0 path/to/snake}")
here=$(cd "$(dirname "$0")" && pwd)
# Debian's own Python: pyatspi is a Debian package, not one of another interpreter on the PATH.
py=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher

source "$here/../support/x-game.sh"
for tool in Xvfb openbox xdpyinfo xprop xdotool dbus-daemon orca; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
[ -x "$launcher" ] || skip "at-spi2-core is not installed"
"$py" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"

unset QT_QPA_PLATFORM  # the test runner's offscreen setting: this game shows on the X server
new_private_home
game=
trap 'end_processes; stop_x_server; remove_private_home' EXIT
start_x_server || skip "no X server could start"

# The session bus, then the accessibility bus beside it; the registry is started on demand there.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$tmp/address" >/dev/null 2>&1 & pids+=($!)
bus_address_written() { [ -s "$tmp/address" ]; }
wait_until bus_address_written || skip "the D-Bus session bus did not start"
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$tmp/address")
"$launcher" --launch-immediately >/dev/null 2>&1 & pids+=($!)
accessibility_bus_up() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
wait_until accessibility_bus_up || skip "the AT-SPI bus did not start"

# Orca with preferences of its own and no speech server: it says nothing aloud, and what it would say
# goes to its "speech" log, which Python's start-up hook here copies to a file line by line.
mkdir -p "$tmp/orca" "$tmp/python"
cat >"$tmp/orca/user-settings.conf" <<'SETTINGS'
{"general": {"speechServerFactory": "none", "speechFactoryModules": [],
             "startingProfile": ["Default", "default"], "activeProfile": ["Default", "default"]},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {},
                          "speechServerFactory": "none", "speechFactoryModules": []}},
 "pronunciations": {}, "keybindings": {}}
SETTINGS
cat >"$tmp/python/sitecustomize.py" <<'HOOK'
import logging, os
handler = logging.FileHandler(os.environ["SNAKE_SPEECH_LOG"])
handler.setFormatter(logging.Formatter("%(message)s"))
logging.getLogger("speech").addHandler(handler)
logging.getLogger("speech").setLevel(logging.INFO)
HOOK
speech="$tmp/speech.log"
SNAKE_SPEECH_LOG="$speech" PYTHONPATH="$tmp/python" orca --user-prefs "$tmp/orca" --replace \
  >"$tmp/orca.out" 2>&1 </dev/null & pids+=($!)
orca_on() { grep -aq "SPEECH OUTPUT: 'Screen reader on" "$speech" 2>/dev/null; }
wait_until orca_on || skip "Orca did not start: $(tail -3 "$tmp/orca.out")"

# A table of its own: a best row with a name of its own, an empty name below it, scores any game beats.
mkdir -p "$XDG_CONFIG_HOME/Snake"
cat >"$XDG_CONFIG_HOME/Snake/Snake.json" <<'TABLE'
{"HiName": {"1": "Ann", "2": "", "3": "Quorl", "4": "Quorl", "5": "Quorl", "6": "Quorl", "7": "Quorl",
            "8": "Quorl", "9": "Quorl", "10": "Quorl"},
 "HiNumber": {"1": "9", "2": "8", "3": "7", "4": "6", "5": "5", "6": "4", "7": "3", "8": "2", "9": "1", "10": "0"}}
TABLE
version=$("$bin" --version | grep -o '[0-9]\+\.[0-9]\+\.[0-9]\+' | head -1)

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
  "$bin" >"$tmp/log" 2>&1 & game=$!; pids+=($game)
# The check finds the game on the accessibility bus itself; its keys need the main window to have them.
window=$(main_window)
[ -n "$window" ] || { echo "FAIL: no main window with the keyboard within $wait_seconds s"; cat "$tmp/log"; exit 1; }

SNAKE_WAIT_SECONDS=$wait_seconds SNAKE_VERSION=$version SNAKE_MAIN_WINDOW=$window \
  "$py" "$here/atspi_check.py" "$game" "$speech" "$XDG_CONFIG_HOME/Snake/Snake.json"
status=$?
process_alive "$game" || { echo "FAIL: the game ended; its output:"; cat "$tmp/log"; status=1; }
exit $status
