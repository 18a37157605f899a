#!/bin/bash
# Builds side by side on the real window (Xvfb + openbox), in alternating runs: the fastest setting
# (chunk 15, speed 200: 375 us ticks) with 1 and 10,000 segments on a quiet machine and with both cores
# busy (stress-ng --cpu 2, started and stopped around each run), then CPU and overshoot at speeds 1, 26,
# 100 and 200 (chunk 735, one segment).
# The game and the load run in one session of their own, as a build started from the shell that started
# the game would; the X server stays in another, as a display manager or a compositor keeps it. With
# SHARE_X_SESSION=1 they all share the script's session, so the busy loops are grouped with the X server;
# with LOAD_APART=1 the load gets a session of its own, as a build started from another terminal would.
# Usage: bench/busy.sh REPEATS SECONDS BUILD_DIR...   (from the repository root)
set -eu
reps=${1:?usage: $0 REPEATS SECONDS BUILD_DIR...}
seconds=$2
shift 2
command -v stress-ng >/dev/null || { echo "stress-ng is not installed"; exit 1; }
source "$(dirname "$0")/../tests/support/private-home.sh"
private_home "$(mktemp -d)"   # never the player's own files
source "$(dirname "$0")/../tests/support/x-server.sh"
start_x_server
trap 'stop_x_server' EXIT
export QT_QPA_PLATFORM=xcb
session=setsid where="the game and the load in a session of their own"
[ "${SHARE_X_SESSION:-}" = 1 ] && session= where="the game, the load and the X server in one session"
load_session=
[ "${LOAD_APART:-}" = 1 ] && load_session=setsid where="the game, the load and the X server in three sessions"
export load_session
echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)," \
     "X server $DISPLAY, $where"

# growth_probe ARGS, with both cores kept busy around it when the first argument is "busy".
run() {
  local load=$1 stress= status=0
  shift
  if [ "$load" = busy ]; then $load_session stress-ng --cpu 2 --timeout $((seconds + 30))s >/dev/null 2>&1 & stress=$!; sleep 1; fi
  timeout $((seconds + 60)) "$@" seconds "$seconds" 2>/dev/null || status=$?
  if [ -n "$stress" ]; then kill "$stress" 2>/dev/null; wait "$stress" 2>/dev/null || true; fi
  return $status
}
export -f run
export seconds

probe() {
  local build=$1 load=$2 line
  shift 2
  line=$($session bash -c 'run "$@"' run "$load" "$build/bench/growth_probe" "$@" || echo "growth_probe $* failed")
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
