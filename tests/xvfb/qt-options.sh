#!/usr/bin/env bash
# Qt's X11 options reach Qt: started with -name, the main window carries that instance name in WM_CLASS
# and the game runs. Exit status 0 when it did, 1 when not, 77 when no X server could start (skipped).
# Usage: tests/xvfb/qt-options.sh BUILD/shell/snake
set -uo pipefail
bin=$(readlink -f "${1:?usage: $0 path/to/snake}")
skip() { echo "SKIP: $*"; exit 77; }
for tool in Xvfb openbox xdotool xprop xdpyinfo; do command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"; done
unset QT_QPA_PLATFORM  # the test runner's offscreen setting: this game shows on the X server
source "$(dirname "$0")/../support/x-server.sh"
tmp=$(mktemp -d); game=
source "$(dirname "$0")/../support/private-home.sh"; private_home "$tmp"
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; stop_x_server; rm -rf "$tmp"' EXIT
start_x_server || skip "no X server could start"

"$bin" -name snake-probe -nograb -visual TrueColor >"$tmp/log" 2>&1 &
game=$!
for _ in $(seq 100); do xdotool search --onlyvisible --name '^Snake$' >/dev/null 2>&1 && break; sleep 0.1; done
id=$(xdotool search --onlyvisible --name '^Snake$' | head -1)
[ -n "$id" ] || { echo "FAIL: no main window"; cat "$tmp/log"; exit 1; }
class=$(xprop -id "$id" WM_CLASS)
echo "$class"
kill -0 "$game" 2>/dev/null || { echo "FAIL: the game ended"; exit 1; }
case $class in
  *'"snake-probe"'*) echo "PASS: -name reached Qt"; exit 0 ;;
  *) echo "FAIL: WM_CLASS does not carry the name given with -name"; exit 1 ;;
esac
