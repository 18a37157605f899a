#!/bin/bash
# CPU of the waits and the pace of the ticks, on offscreen and on Xvfb with openbox.
# Usage: bench/waits.sh [BUILD_DIR] [REPEATS]   (from the repository root; prints medians of REPEATS runs)
set -eu
build=${1:-build-bench}
reps=${2:-3}
harness=$build/bench/wait_harness
source "$(dirname "$0")/../tests/support/private-home.sh"
private_home "$(mktemp -d)"   # never the player's own files

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

# Prints the median CPU percentage of REPEATS runs of the harness with the given arguments.
cpu() {
  local runs="" line i
  for i in $(seq "$reps"); do
    line=$("$harness" "$@" 2>/dev/null)
    runs="$runs $(echo "$line" | sed 's/.*: \([0-9.]*\)%.*/\1/')"
  done
  echo "$line" | sed "s/: [0-9.]*%/: median $(echo $runs | tr ' ' '\n' | median)% (runs:$runs)/"
}

pace() {
  local i
  for i in $(seq "$reps"); do "$harness" pace "$@" 2>/dev/null; done
}

run_all() {
  cpu idle; cpu idle spin
  cpu game 26; cpu game 26 spin
  cpu game 200; cpu game 200 spin
  pace 1 5; pace 26 200; pace 200 200
  pace 200 2000 chunk 15
}

echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== offscreen"
QT_QPA_PLATFORM=offscreen run_all

source "$(dirname "$0")/../tests/support/x-server.sh"
start_x_server
trap stop_x_server EXIT
echo "== xcb on Xvfb $DISPLAY with openbox"
QT_QPA_PLATFORM=xcb run_all
