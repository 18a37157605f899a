#!/usr/bin/env bash
# Plays the Options round trip as a player would, on a private X server: Ctrl+O, drag the chunk sample to
# 300 twips, Enter, then a game into a wall with the name prompt answered "Tester". Passes when the store
# holds Tester first with a score worked out for a 300-twip chunk; exits 77 (skipped) where no X server
# can start. Usage: tests/xvfb/options-300.sh BUILD/shell/snake [OUT_DIR for screenshots]
# The display is the first free one of SNAKE_X_DISPLAYS (tests/support/x-server.sh).
set -uo pipefail
out=${2:-}
source "$(dirname "$0")/../support/x-game.sh"
x_game_start "${1:?usage: $0 path/to/snake [out-dir]}" python3
shot() { if [ -n "$out" ] && command -v import >/dev/null; then import -window root "$out/$1"; fi; }
[ -z "$out" ] || mkdir -p "$out"
failed() { echo "FAILED: $*"; cat "$tmp/log"; exit 1; }

launch_game
main=$(main_window)
[ -n "$main" ] || failed "no main window with the keyboard within $wait_seconds s"
xdotool key ctrl+o
opts=$(wait_window Options)
[ -n "$opts" ] || failed "Options never showed with the keyboard after Ctrl+O"
# Where its controls are: the game centres the window once the window manager has framed it.
wait_until centred "$opts" || failed "Options never came to the centre of the screen ($(frame_offset "$opts"))"
read -r X Y _ < <(client_geometry "$opts")
# The chunk frame is at 240,360 twips and its sample's left edge 360 twips inside it: 16+24=40 px, 24+24=48 px.
# 300 twips = 20 px to the right of that edge. The pointer's events reach the window before the key after them.
xdotool mousemove $((X + 16 + 24 + 10)) $((Y + 24 + 24 + 10)) mousedown 1
xdotool mousemove $((X + 16 + 24 + 20)) $((Y + 24 + 24 + 20))
xdotool mousemove $((X + 16 + 24 + 20)) $((Y + 24 + 24 + 21)) mouseup 1
shot options.png
xdotool key Return
wait_back Options "$main" || failed "Enter left Options open or the main window without the keyboard"
shot after-back.png
# The first arrow chooses the direction, the second starts the game: down into the bottom wall.
xdotool key Right; xdotool key Down
# The name prompt is the other window called Snake; type only once it has the keyboard.
prompt_has_keyboard() {
  local active; active=$(xdotool getactivewindow 2>/dev/null) || return 1
  [ "$active" != "$main" ] && [ "$(xdotool getwindowname "$active" 2>/dev/null)" = Snake ]
}
wait_until prompt_has_keyboard || failed "no name prompt with the keyboard within $wait_seconds s"
shot prompt.png
xdotool key ctrl+a; xdotool type --delay 30 "Tester"; xdotool key Return
conf=$XDG_CONFIG_HOME/Snake/Snake.json
stored() { grep -q '"1": "Tester"' "$conf" 2>/dev/null; }
wait_until stored
shot end.png
cat "$conf" 2>/dev/null || failed "nothing stored"

# Food 1, speed 26, chunk 300, food size 255: a snake of n segments scores n x (2 x 300 + 300 x 26 - 2 x 255)
# / (60 x 1 + 200) rounded, 30 for one segment; it may have eaten on its way to the wall. The default chunk
# of 735 would score 34, 67, 101, ...
name=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["HiName"]["1"])' "$conf")
score=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["HiNumber"]["1"])' "$conf")
expected=$(for s in 1 2 3 4 5 6; do echo $(((s * 7890 + 130) / 260)); done)
echo "first place: '$name' with $score; a 300-twip chunk scores one of:" $expected
[ "$name" = Tester ] || { echo "FAILED: the first place is not Tester's"; exit 1; }
grep -qx -- "$score" <<<"$expected" || { echo "FAILED: the score is not one a 300-twip chunk gives"; exit 1; }
echo "passed"
