#!/usr/bin/env bash
# Plays the Options round trip as a player would, on a private X server: Ctrl+O, drag the chunk sample to
# 300 twips, Enter, then a game into a wall with the name prompt answered "Tester". Passes when the store
# holds Tester first with a score worked out for a 300-twip chunk; exits 77 (skipped) where no X server
# can start. Usage: tests/xvfb/options-300.sh BUILD/shell/snake [OUT_DIR for screenshots]
# The display is the first free one of SNAKE_X_DISPLAYS (tests/support/x-server.sh).
set -euo pipefail
bin=$(readlink -f "$1"); out=${2:-}
skip() { echo "skipped: $*"; exit 77; }
for tool in Xvfb openbox xdotool xdpyinfo; do command -v "$tool" >/dev/null || skip "no $tool"; done
shot() { if [ -n "$out" ] && command -v import >/dev/null; then import -window root "$out/$1"; fi; }
[ -z "$out" ] || mkdir -p "$out"

unset QT_QPA_PLATFORM  # the test runner's offscreen setting: this game shows on the X server
source "$(dirname "$0")/../support/x-server.sh"
tmp=$(mktemp -d); pids=()
source "$(dirname "$0")/../support/private-home.sh"; private_home "$tmp"
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; stop_x_server; rm -rf "$tmp"' EXIT
start_x_server || skip "no X server could start"
"$bin" >"$tmp/log" 2>&1 & game=$!; pids+=($game)
for _ in $(seq 100); do xdotool search --onlyvisible --name '^Snake$' >/dev/null 2>&1 && break; sleep 0.1; done
main=$(xdotool search --onlyvisible --name '^Snake$' | head -1)
sleep 0.7
xdotool key ctrl+o
opts=
for _ in $(seq 100); do
  opts=$(xdotool search --onlyvisible --name '^Options$' 2>/dev/null | head -1) && [ -n "$opts" ] && break
  sleep 0.1
done
[ -n "$opts" ] || { echo "FAILED: Options never showed after Ctrl+O"; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$opts")"   # X, Y of the client area
# The chunk frame is at 240,360 twips and its sample's left edge 360 twips inside it: 16+24=40 px, 24+24=48 px.
# 300 twips = 20 px to the right of that edge.
xdotool mousemove $((X + 16 + 24 + 10)) $((Y + 24 + 24 + 10)) mousedown 1
xdotool mousemove $((X + 16 + 24 + 20)) $((Y + 24 + 24 + 20)); sleep 0.2
xdotool mousemove $((X + 16 + 24 + 20)) $((Y + 24 + 24 + 21)) mouseup 1; sleep 0.3
shot options.png
xdotool key Return; sleep 1
shot after-back.png
xdotool key Right; sleep 0.3; xdotool key Down; sleep 0.2
# The name prompt is the other window called Snake; type only once it has the keyboard.
prompt_active() {
  local active; active=$(xdotool getactivewindow 2>/dev/null) || return 1
  [ "$active" != "$main" ] && [ "$(xdotool getwindowname "$active")" = Snake ]
}
for _ in $(seq 150); do prompt_active && break; sleep 0.1; done
sleep 0.3
shot prompt.png
xdotool key ctrl+a; xdotool type --delay 30 "Tester"; xdotool key Return
conf=$tmp/config/Snake/Snake.json
for _ in $(seq 50); do grep -q '"1": "Tester"' "$conf" 2>/dev/null && break; sleep 0.1; done
shot end.png
cat "$conf" 2>/dev/null || { echo "FAILED: nothing stored"; cat "$tmp/log"; exit 1; }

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
