#!/bin/bash
# Builds side by side on the real window (Xvfb + openbox), in alternating runs: the fastest setting
# (chunk 15, speed 200: 375 us ticks) with 1 and 10,000 segments on a quiet machine and with both cores
# busy (stress-ng --cpu 2, started and stopped around each run), then CPU and overshoot at speeds 1, 26,
# 100 and 200 (chunk 735, one segment).
# Usage: bench/busy.sh REPEATS SECONDS BUILD_DIR...   (from the repository root)
set -eu
reps=${1:?usage: $0 REPEATS SECONDS BUILD_DIR...}
seconds=$2
shift 2
command -v stress-ng >/dev/null || { echo "stress-ng is not installed"; exit 1; }
export XDG_CONFIG_HOME="$(mktemp -d)"   # never the player's own high scores
source "$(dirname "$0")/../tests/support/x-server.sh"
start_x_server
stress=
trap '[ -n "$stress" ] && kill "$stress" 2>/dev/null; stop_x_server' EXIT
export QT_QPA_PLATFORM=xcb
echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)," \
     "X server $DISPLAY"

probe() {
  local build=$1 load=$2 line
  shift 2
  if [ "$load" = busy ]; then stress-ng --cpu 2 --timeout $((seconds + 30))s >/dev/null 2>&1 & stress=$!; sleep 1; fi
  line=$(timeout $((seconds + 60)) "$build/bench/growth_probe" "$@" seconds "$seconds" 2>/dev/null || echo "growth_probe $* failed")
  if [ -n "$stress" ]; then kill "$stress" 2>/dev/null; wait "$stress" 2>/dev/null || true; stress=; fi
  echo "  [$build, $load, load $(cut -d' ' -f1 /proc/loadavg)] ${line%%; heap*}"
}

for segments in 1 10000; do
  for load in quiet busy; do
    echo "== 375 us ticks, $segments segments, $load"
    for i in $(seq "$reps"); do for build in "$@"; do probe "$build" "$load" "$segments" chunk 15 speed 200; done; done
  done
done
echo "== chunk 735, one segment, by speed"
for speed in 1 26 100 200; do
  s=$seconds; [ "$speed" = 1 ] && s=$((seconds * 3))   # a few ticks of 3.675 s
  for build in "$@"; do seconds=$s probe "$build" quiet 1 chunk 735 speed "$speed"; done
done
echo "load afterwards $(cut -d' ' -f1-3 /proc/loadavg)"
