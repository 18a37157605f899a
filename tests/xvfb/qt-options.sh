#!/usr/bin/env bash
# Qt's X11 options reach Qt: started with -name, the main window carries that instance name in WM_CLASS
# and the game runs. Exit status 0 when it did, 1 when not, 77 when no X server could start (skipped).
# Usage: tests/xvfb/qt-options.sh BUILD/shell/snake
set -uo pipefail
source "$(dirname "$0")/../support/x-game.sh"
x_game_start "${1:?usage: $0 path/to/snake}" xprop

launch_game -name snake-probe -nograb -visual TrueColor
id=$(main_window)
[ -n "$id" ] || { echo "FAIL: no main window with the keyboard within $wait_seconds s"; cat "$tmp/log"; exit 1; }
class=$(xprop -id "$id" WM_CLASS)
echo "$class"
process_alive "$game" || { echo "FAIL: the game ended"; exit 1; }
case $class in
  *'"snake-probe"'*) echo "PASS: -name reached Qt"; exit 0 ;;
  *) echo "FAIL: WM_CLASS does not carry the name given with -name"; exit 1 ;;
esac
