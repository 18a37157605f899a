#!/usr/bin/env bash
# The game on Wayland: a private headless weston, the game started with QT_QPA_PLATFORM=wayland; it must
# connect (the compositor answers its main window "Snake" with a configure), stay up for a few seconds
# with no protocol error, and end when told. Exit status 0 when it did, 1 when not, 77 (skipped) where
# weston or Qt's Wayland plugin is missing or the compositor cannot start. Everything started here is
# ended on the way out. Usage: tests/xvfb/wayland-smoke.sh BUILD/shell/snake
set -uo pipefail
bin=$(readlink -f "${1:?usage: $0 path/to/snake}")

source "$(dirname "$0")/../support/weston.sh"
need_wayland

tmp=$(mktemp -d)
source "$(dirname "$0")/../support/private-home.sh"; private_home "$tmp"
source "$(dirname "$0")/../support/processes.sh"
trap 'end_processes; rm -rf "$tmp"' EXIT

# A runtime folder of its own: the compositor's socket lives there, away from any real session.
start_weston "$tmp"

# The client's side of the protocol, logged: what the compositor answered is there to read.
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
  "$bin" >"$tmp/game.log" 2>&1 & game=$!; pids+=($game)

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
toplevel=
for _ in $(seq 100); do
  toplevel=$(sed -n 's/.*-> \(xdg_toplevel@[0-9]*\)\.set_title("Snake").*/\1/p' "$tmp/game.log" | head -1)
  [ -n "$toplevel" ] && grep -q "] $toplevel\.configure(" "$tmp/game.log" && break
  sleep 0.1
done
if [ -n "$toplevel" ] && grep -q "] $toplevel\.configure(" "$tmp/game.log"; then
  echo "ok   connected: the compositor configured the window Snake ($toplevel)"
else
  fail "the main window Snake was never configured by the compositor"
fi
sleep 3
if kill -0 "$game" 2>/dev/null; then echo "ok   still running after 3 s"; else fail "the game ended by itself"; fi
if grep -q 'wl_display@1\.error' "$tmp/game.log"; then fail "a protocol error: $(grep -m1 'wl_display@1\.error' "$tmp/game.log")"; fi

kill "$game" 2>/dev/null
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then fail "the game did not end when told"; else echo "ok   ended when told"; fi
[ "$failures" -eq 0 ] || { echo "--- the game's output (last lines)"; grep -v '^\[' "$tmp/game.log" | tail -20; }
exit $((failures > 0))
