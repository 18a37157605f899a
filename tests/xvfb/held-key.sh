#!/usr/bin/env bash
# A player steering into the wall holds the arrow through the name prompt, on a private X server with a
# window manager: GAMES times (3 by default) a launch, Up, then Left held down (it starts the game
# upwards) for 1.5 s after the prompt appears, "Zed" typed, Left let go, Enter. Passes when every game
# stored exactly "Zed"; exits 77 (skipped) where no X server can start.
# Usage: tests/xvfb/held-key.sh BUILD/shell/snake [GAMES]
set -uo pipefail
games=${2:-3}
source "$(dirname "$0")/../support/x-game.sh"
x_game_start "${1:?usage: $0 path/to/snake [games]}" python3

failures=0
for ((n = 1; n <= games; n++)); do
  rm -rf "$tmp/config"
  launch_game
  main=$(main_window); sleep 0.7
  xdotool key Up; sleep 0.2
  xdotool keydown Left
  for _ in $(seq 150); do
    active=$(xdotool getactivewindow 2>/dev/null) && [ "$active" != "$main" ] && break
    sleep 0.1
  done
  sleep 1.5  # the held arrow repeats meanwhile
  xdotool type --delay 30 Zed; xdotool keyup Left; xdotool key Return
  table=$tmp/config/Snake/Snake.json
  for _ in $(seq 50); do [ -s "$table" ] && break; sleep 0.1; done
  name=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["HiName"]["1"])' "$table" 2>/dev/null)
  echo "game $n: stored '$name'"
  [ "$name" = Zed ] || failures=$((failures + 1))
  quit_game
done
[ "$failures" -eq 0 ] && echo passed || { echo "FAILED: $failures of $games games stored another name"; exit 1; }
