#!/usr/bin/env bash
# A player steering into the wall holds the arrow through the name prompt, on a private X server with a
# window manager: GAMES times (3 by default) a launch, Up, then Left held down (it starts the game upwards)
# until twenty of its repeats have reached the prompt, "Zed" typed, Left let go, Enter. Passes when every game stored
# exactly "Zed"; exits 77 (skipped) where no X server can start.
# Usage: tests/xvfb/held-key.sh BUILD/shell/snake [GAMES]
set -uo pipefail
games=${2:-3}
source "$(dirname "$0")/../support/x-game.sh"
x_game_start "${1:?usage: $0 path/to/snake [games]}" xev python3

# The name prompt is the other window called Snake; it has the keyboard.
prompt_has_keyboard() {
  local active; active=$(xdotool getactivewindow 2>/dev/null) || return 1
  [ "$active" != "$main" ] && [ "$(xdotool getwindowname "$active" 2>/dev/null)" = Snake ]
}
table=$XDG_CONFIG_HOME/Snake/Snake.json
first_name() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["HiName"]["1"])' "$table" 2>/dev/null; }
name_stored() { [ -n "$(first_name)" ]; }

failures=0
for ((n = 1; n <= games; n++)); do
  reset_config || { echo "FAIL: the private settings folder could not be emptied"; exit 1; }
  launch_game
  main=$(main_window)
  if [ -z "$main" ]; then
    echo "game $n: FAIL: no main window with the keyboard within $wait_seconds s"; failures=$((failures + 1)); quit_game; continue
  fi
  # The first arrow chooses the direction and the second starts the first game: nothing shows between.
  xdotool key Up; xdotool keydown Left
  if ! wait_until prompt_has_keyboard; then
    xdotool keyup Left
    echo "game $n: FAIL: no name prompt with the keyboard within $wait_seconds s"; failures=$((failures + 1)); quit_game; continue
  fi
  # The held arrow's repeats reach the prompt: twenty, as 1.5 s of the X server's autorepeat gives (25 a
  # second after 660 ms) on a quiet machine; xev, watching the prompt, counts them.
  prompt=$(xdotool getactivewindow)
  xev -id "$prompt" -event keyboard >"$tmp/xev-$n.log" 2>&1 & watch=$!; pids+=($watch)
  repeats_seen() { [ "$(grep -A2 '^KeyPress' "$tmp/xev-$n.log" 2>/dev/null | grep -c 'keysym 0xff51, Left')" -ge 20 ]; }
  if ! wait_until repeats_seen; then
    xdotool keyup Left
    echo "game $n: FAIL: the held arrow's repeats did not reach the prompt within $wait_seconds s"; failures=$((failures + 1)); quit_game; continue
  fi
  kill "$watch" 2>/dev/null
  xdotool type --delay 30 Zed; xdotool keyup Left; xdotool key Return
  wait_until name_stored
  name=$(first_name)
  echo "game $n: stored '$name'"
  [ "$name" = Zed ] || failures=$((failures + 1))
  quit_game
done
[ "$failures" -eq 0 ] && echo passed || { echo "FAILED: $failures of $games games stored another name or none"; exit 1; }
