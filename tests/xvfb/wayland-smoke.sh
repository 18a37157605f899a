#!/usr/bin/env bash
# The game on Wayland: a private headless weston, the game started with QT_QPA_PLATFORM=wayland; it must
# connect (the compositor answers its main window "Snake" with a configure and the game draws it), stay
# up for a few seconds with no protocol error, and end when told. Exit status 0 when it did, 1 when not, 77 (skipped) where
# weston or Qt's Wayland plugin is missing or the compositor cannot start. Everything started here is
# ended on the way out. Usage: tests/xvfb/wayland-smoke.sh BUILD/shell/snake
set -uo pipefail
bin=$(readlink -f "${1:?usage: $0 path/to/snake}")

source "$(dirname "$0")/../support/weston.sh"
need_wayland

source "$(dirname "$0")/../support/private-home.sh"
source "$(dirname "$0")/../support/processes.sh"
new_private_home
trap 'end_processes; remove_private_home' EXIT

# A runtime folder of its own: the compositor's socket lives there, away from any real session.
start_weston "$tmp"

# The client's side of the protocol, logged: what the compositor answered is there to read.
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
  "$bin" >"$tmp/game.log" 2>&1 & game=$!; pids+=($game)

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# The compositor configured the main window Snake and the game then drew a picture into a surface.
toplevel=
configured_and_drawn() {
  toplevel=$(sed -n 's/.*-> \(xdg_toplevel@[0-9]*\)\.set_title("Snake").*/\1/p' "$tmp/game.log" | head -1)
  [ -n "$toplevel" ] && sed -n "/] $toplevel\.configure(/,\$p" "$tmp/game.log" | grep -q -- '-> wl_surface@[0-9]*\.attach(wl_buffer@'
}
if wait_until configured_and_drawn; then
  echo "ok   connected: the compositor configured the window Snake ($toplevel) and the game drew it"
else
  fail "the main window Snake was never configured by the compositor and drawn within $wait_seconds s"
fi
# The time the game is given to fall over on its own once it has drawn its window.
sleep 3
if process_alive "$game"; then echo "ok   still running 3 s after it drew its window"; else fail "the game ended by itself"; fi
if grep -q 'wl_display@1\.error' "$tmp/game.log"; then fail "a protocol error: $(grep -m1 'wl_display@1\.error' "$tmp/game.log")"; fi

kill "$game" 2>/dev/null
game_gone() { ! process_alive "$game"; }
if wait_until game_gone; then echo "ok   ended when told"; else fail "the game did not end within $wait_seconds s of being told"; fi
[ "$failures" -eq 0 ] || { echo "--- the game's output (last lines)"; grep -v '^\[' "$tmp/game.log" | tail -20; }
exit $((failures > 0))
