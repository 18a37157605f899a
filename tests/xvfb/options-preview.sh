#!/usr/bin/env bash
# The Options preview as a player sees it, on a private X server with a window manager: OPENINGS times
# (40 by default) Ctrl+O, then pictures of the preview's strip of the Options window until it has changed
# CHANGES times (3 by default) in a row of pictures, then Enter (Back) and a new game. An opening whose
# strip stays the same up to the wait limit (tests/support/wait-for.sh) shows a preview that stopped being
# drawn; the window's first paint alone changes it at most twice. BUSY (0) processes spin on the cores
# meanwhile, as a build beside the game would. Prints one line per opening that did not move and a
# summary; exit status 0 when the preview moved in every opening, 1 otherwise, 77 when no X server could
# be started (the check is then skipped).
# Usage: tests/xvfb/options-preview.sh BUILD/shell/snake [OPENINGS] [BUSY] [CHANGES]
set -uo pipefail
openings=${2:-40}; busy=${3:-0}; changes=${4:-3}
source "$(dirname "$0")/../support/x-game.sh"
x_game_start "${1:?usage: $0 path/to/snake [openings] [busy] [changes]}" import md5sum

for ((b = 0; b < busy; b++)); do
  (while :; do :; done) & pids+=($!)
done

# The strip the preview's segment runs along, inside the Speed frame (240,3000 twips, 5775 wide) and above
# its slider: no control there takes the focus.
strip() { import -window "$1" -crop 380x160+18+216 -depth 8 ppm:- 2>/dev/null | md5sum; }
seen=0 last=
moved() {
  local now; now=$(strip "$1")
  if [ -n "$last" ] && [ "$now" != "$last" ]; then seen=$((seen + 1)); fi
  last=$now
  ((seen >= changes))
}

launch_game
main=$(main_window)
[ -n "$main" ] || { echo "FAIL: the main window never had the keyboard"; exit 1; }

still=0
for ((n = 1; n <= openings; n++)); do
  xdotool key ctrl+o
  opts=$(wait_window Options)
  [ -n "$opts" ] || { echo "FAIL: opening $n: Options never had the keyboard"; exit 1; }
  seen=0 last=
  if ! wait_until moved "$opts"; then
    echo "STILL: opening $n: the preview changed $seen times in $wait_seconds s"
    still=$((still + 1))
  fi
  xdotool key Return
  wait_back Options "$main" || { echo "FAIL: opening $n: Back never gave the main window the keyboard"; exit 1; }
done
echo "the preview moved in $((openings - still)) of $openings openings ($busy busy processes)"
[ "$still" -eq 0 ]
