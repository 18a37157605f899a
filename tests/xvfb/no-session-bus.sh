#!/usr/bin/env bash
# Started where no session bus is set (a bare X server, CI), the game leaves nothing behind once it has
# quit: no bus that libdbus started for it (dbus-launch's autolaunch), nor anything else. Exit status 0
# when nothing is left, 1 when something is, 77 when no X server could start or nothing could autolaunch
# a bus here (skipped).
# Usage: tests/xvfb/no-session-bus.sh BUILD/shell/snake
set -uo pipefail
bin=$(readlink -f "${1:?usage: $0 path/to/snake}")
skip() { echo "SKIP: $*"; exit 77; }
for tool in Xvfb openbox xdotool xdpyinfo dbus-launch dbus-daemon; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
unset QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
source "$(dirname "$0")/../support/x-server.sh"
tmp=$(mktemp -d); game=
source "$(dirname "$0")/../support/private-home.sh"
# Every process started with this home: the game and whatever it started, directly or not.
ours() {
  local p
  for p in /proc/[0-9]*; do
    grep -qzx "HOME=$tmp" "$p/environ" 2>/dev/null && echo "${p#/proc/} $(tr '\0' ' ' <"$p/cmdline" 2>/dev/null)"
  done
}
trap 'ours | while read -r p _; do kill "$p" 2>/dev/null; done; stop_x_server; rm -rf "$tmp"' EXIT
start_x_server || skip "no X server could start"

# A home and runtime folder of its own, taken after the X server started so that only the game and what
# it starts carry it: no user bus to be found there, and autolaunch's files stay in it.
private_home "$tmp"
"$bin" >"$tmp/log" 2>&1 &
game=$!
for _ in $(seq 100); do xdotool search --onlyvisible --name '^Snake$' >/dev/null 2>&1 && break; sleep 0.1; done
id=$(xdotool search --onlyvisible --name '^Snake$' | head -1)
[ -n "$id" ] || { echo "FAIL: no main window"; cat "$tmp/log"; exit 1; }
sleep 2  # accessibility and the desktop services look for the bus in the first moments
xdotool windowactivate --sync "$id" key --clearmodifiers ctrl+q 2>/dev/null
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && { echo "FAIL: Ctrl+Q did not end the game"; exit 1; }
sleep 0.5
left=$(ours)
if [ -n "$left" ]; then
  echo "FAIL: left behind after the game quit:"; echo "$left"; cat "$tmp/log"; exit 1
fi
echo "PASS: nothing outlived the game"
