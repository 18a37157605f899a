#!/bin/bash
# The real window on Xvfb with openbox: ticks a second against the set rate, overshoot, and CPU of the
# game and of the X server, at the shortest tick (chunk 15 twips, speed 200: 375 µs) for a snake of 1,
# 1,000, 10,000 and 100,000 segments, and at the default options (chunk 735, speed 26) for one segment.
# Usage: bench/growth.sh [BUILD_DIR] [REPEATS] [SECONDS] [extra growth_probe arguments, e.g. shm]
# (from the repository root; 3 repeats of 10 s unless given)
set -eu
build=${1:-build-bench}
reps=${2:-3}
seconds=${3:-10}
extra=("${@:4}")
source "$(dirname "$0")/../tests/support/private-home.sh"
private_home "$(mktemp -d)"   # never the player's own files

source "$(dirname "$0")/../tests/support/x-server.sh"
start_x_server
trap stop_x_server EXIT
export QT_QPA_PLATFORM=xcb
echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)," \
     "X server $DISPLAY"

errors=$(mktemp)
run() {
  local i status
  for i in $(seq "$reps"); do
    status=0
    timeout $((seconds + 60)) "$build/bench/growth_probe" "$@" seconds "$seconds" "${extra[@]}" 2>"$errors" || status=$?
    if [ "$status" -ne 0 ]; then
      echo "growth_probe $* failed ($status):"
      grep -v XDG_RUNTIME_DIR "$errors" | sed 's/^/  /'
    fi
  done
}

for n in 1 1000 10000 100000; do run "$n"; done
run 1 chunk 735 speed 26
echo "load afterwards $(cut -d' ' -f1-3 /proc/loadavg)"
