#!/bin/bash
# The game's resident memory while About or High Scores is opened and closed again and again, as a player
# would: the menu's shortcut opens the window, the window manager's close (Alt+F4) destroys it. Runs the
# real program on a private Xvfb with openbox and prints the resident and anonymous memory every STEP
# cycles, then the growth per cycle over the first and the second half.
# Usage: bench/window-cycles.sh [BUILD_DIR] [CYCLES] [STEP]   (from the repository root; 1000 and 100)
set -eu
build=${1:-build-bench}
cycles=${2:-1000}
step=${3:-100}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/support/x-server.sh"
for tool in xdotool xdpyinfo; do command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 1; }; done
home=$(mktemp -d)
source "$here/../tests/support/private-home.sh"
private_home "$home"   # never the player's own files
unset QT_QPA_PLATFORM
start_x_server
trap 'kill "$game" 2>/dev/null || true; stop_x_server; rm -rf "$home"' EXIT

kib() { awk -v k="$1" '$1 == k ":" {print $2}' "/proc/$game/status"; }
anon() { awk '/^Anonymous:/ {s += $2} END {print s}' "/proc/$game/smaps"; }

for window in About:ctrl+a "High Scores:ctrl+s"; do
  name=${window%%:*}; key=${window##*:}
  "$build/shell/snake" >/dev/null 2>&1 &
  game=$!
  xdotool search --sync --onlyvisible --pid "$game" >/dev/null
  sleep 1
  echo "== $name: cycles, VmRSS KiB, anonymous KiB"
  first=$(kib VmRSS); echo "0 $first $(anon)"
  for ((i = 1; i <= cycles; i++)); do
    xdotool key --clearmodifiers "$key"; sleep 0.08
    xdotool key --clearmodifiers alt+F4; sleep 0.08
    kill -0 "$game" 2>/dev/null || { echo "the game ended at cycle $i" >&2; exit 1; }
    if ((i % step == 0)); then
      rss=$(kib VmRSS); echo "$i $rss $(anon)"
      ((i == cycles / 2)) && half=$rss
    fi
  done
  awk -v a="$first" -v h="${half:-$first}" -v b="$rss" -v n="$cycles" \
    'BEGIN {printf "growth per cycle: %.2f KiB in the first half, %.2f KiB in the second\n", (h - a) / (n / 2), (b - h) / (n / 2)}'
  kill "$game"; wait "$game" 2>/dev/null || true
done
