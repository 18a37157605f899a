#!/usr/bin/env bash
# The Options preview as a player sees it, on a private X server with a window manager: OPENINGS times
# (40 by default) Ctrl+O, then SHOTS pictures (5) of the Options window a quarter of a second apart, then
# Enter (Back) and a new game. An opening whose pictures are all the same shows a preview that stopped
# being drawn. BUSY (0) processes spin on the cores meanwhile, as a build beside the game would.
# Prints one line per opening that did not move and a summary; exit status 0 when the preview moved in
# every opening, 1 otherwise, 77 when no X server could be started (the check is then skipped).
# Usage: tests/xvfb/options-preview.sh BUILD/shell/snake [OPENINGS] [BUSY] [SHOTS]
set -uo pipefail
openings=${2:-40}; busy=${3:-0}; shots=${4:-5}
source "$(dirname "$0")/../support/x-game.sh"
x_game_start "${1:?usage: $0 path/to/snake [openings] [busy] [shots]}" import md5sum

for ((b = 0; b < busy; b++)); do
  (while :; do :; done) & pids+=($!)
done

launch_game
window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
wait_for() {  # NAME: until that window is shown and has the keyboard
  local id
  for _ in $(seq 100); do
    id=$(window "$1")
    [ -n "$id" ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ] && return 0
    sleep 0.1
  done
  return 1
}
wait_for Snake || { echo "FAIL: the main window never showed"; exit 1; }
sleep 0.5

still=0
for ((n = 1; n <= openings; n++)); do
  xdotool key ctrl+o
  wait_for Options || { echo "FAIL: opening $n: Options never had the keyboard"; exit 1; }
  opts=$(window Options)
  sleep 0.3
  for ((s = 0; s < shots; s++)); do
    import -window "$opts" -depth 8 ppm:- 2>/dev/null | md5sum
    sleep 0.25
  done >"$tmp/sums"
  if [ "$(sort -u "$tmp/sums" | wc -l)" -lt 2 ]; then
    echo "STILL: opening $n: $shots pictures over $(python3 -c "print($shots * 0.25)") s are the same"
    still=$((still + 1))
  fi
  xdotool key Return
  wait_for Snake || { echo "FAIL: opening $n: Back never gave the main window the keyboard"; exit 1; }
  sleep 0.2
done
echo "the preview moved in $((openings - still)) of $openings openings ($busy busy processes)"
[ "$still" -eq 0 ]
