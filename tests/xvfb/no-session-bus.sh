#!/usr/bin/env bash
# Started where no session bus is set (a bare X server, CI), the game leaves nothing behind once it has
# quit: no bus that libdbus started for it (dbus-launch's autolaunch), nor anything else. Exit status 0
# when nothing is left, 1 when something is, 77 when no X server could start (skipped).
# Usage: tests/xvfb/no-session-bus.sh BUILD/shell/snake
set -uo pipefail
source "$(dirname "$0")/../support/x-game.sh"
for tool in Xvfb openbox xdotool xdpyinfo xprop dbus-launch dbus-daemon; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
bin=$(readlink -f "${1:?usage: $0 path/to/snake}")
unset QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# The X server and its window manager get a home of their own first; the game gets another, taken after
# the server started so that only the game and what it starts carry it: no user bus to be found there,
# and autolaunch's files stay in it.
new_private_home
trap 'ours | while read -r p _; do kill "$p" 2>/dev/null; done; stop_x_server; remove_private_home' EXIT
home=$tmp/game
private_home "$tmp/server"
# Every process started with the game's home: the game and whatever it started, directly or not.
ours() {
  local p
  for p in /proc/[0-9]*; do
    grep -qzx "HOME=$home" "$p/environ" 2>/dev/null && echo "${p#/proc/} $(tr '\0' ' ' <"$p/cmdline" 2>/dev/null)"
  done
}
nothing_ours() { [ -z "$(ours)" ]; }
game_gone() { ! process_alive "$game"; }
start_x_server || skip "no X server could start"

private_home "$home"
"$bin" >"$tmp/log" 2>&1 &
game=$!
id=$(main_window)
[ -n "$id" ] || { echo "FAIL: no main window with the keyboard within $wait_seconds s"; cat "$tmp/log"; exit 1; }
# Qt has looked for the session bus (its D-Bus thread runs); accessibility and the desktop services look
# for it in the first moments of a run, and a bus started then is given that long to show.
qt_looked_for_bus() { grep -qx QDBusConnection /proc/"$game"/task/*/comm 2>/dev/null; }
wait_until qt_looked_for_bus || { echo "FAIL: the game never looked for a session bus (no QDBusConnection thread)"; exit 1; }
sleep 2
xdotool key --clearmodifiers ctrl+q
wait_until game_gone || { echo "FAIL: Ctrl+Q did not end the game within $wait_seconds s"; exit 1; }
if ! wait_until nothing_ours; then
  echo "FAIL: left behind $wait_seconds s after the game quit:"; ours; cat "$tmp/log"; exit 1
fi
echo "PASS: nothing outlived the game"
