#!/bin/bash
# Start-up side by side with an empty Qt window (a menu bar and the same painted area): from the launch to
# the first paint of the client area, in alternating rounds, on offscreen and on Xvfb with openbox; the
# resident memory of both 2.5 s after start and the shared libraries the game maps then that the empty
# window does not; and the resident memory and heap of the game after start, with 1,000 and with 100,000
# segments.
# Usage: bench/startup.sh [BUILD_DIR] [ROUNDS]   (from the repository root; 15 rounds unless given)
set -eu
build=${1:-build-bench}
rounds=${2:-15}
source "$(dirname "$0")/../tests/support/private-home.sh"
private_home "$(mktemp -d)"   # never the player's own files

median() { tr ' ' '\n' | sed '/^$/d' | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
field() { sed -n "s/$1/\\1/p" | head -1; }

out=$(mktemp)
# launch PROBE: prints the milliseconds from the launch to the first paint (to 0.1 ms); the probe's own
# output stays in $out
launch() {
  local start painted
  start=$(date +%s%N)
  "$1" >"$out" 2>/dev/null
  painted=$(field 'first paint at \([0-9]*\) ns' <"$out")
  awk -v a="$start" -v b="$painted" 'BEGIN {printf "%.1f", (b - a) / 1e6}'
}

measure() {
  local game="" empty="" rss="" heap="" rss1k="" heap1k="" rss100k="" heap100k="" i
  local late="" emptyLate="" emptyout
  for i in $(seq "$rounds"); do
    # Alternate which goes first, so neither always finds the caches warmer.
    if [ $((i % 2)) -eq 1 ]; then
      game="$game $(launch "$build/bench/startup_probe")"; gameout=$(cat "$out")
      empty="$empty $(launch "$build/bench/empty_window_probe")"; emptyout=$(cat "$out")
    else
      empty="$empty $(launch "$build/bench/empty_window_probe")"; emptyout=$(cat "$out")
      game="$game $(launch "$build/bench/startup_probe")"; gameout=$(cat "$out")
    fi
    late="$late $(echo "$gameout" | field '2.5 s after start: VmRSS \([0-9]*\) KiB')"
    emptyLate="$emptyLate $(echo "$emptyout" | field '2.5 s after start: VmRSS \([0-9]*\) KiB')"
    rss="$rss $(echo "$gameout" | field 'VmRSS after start: \([0-9]*\) KiB.*')"
    heap="$heap $(echo "$gameout" | field 'VmRSS after start: .*heap \([0-9]*\) B')"
    rss1k="$rss1k $(echo "$gameout" | field 'with 1000 segments painted: VmRSS \([0-9]*\) KiB.*')"
    heap1k="$heap1k $(echo "$gameout" | field 'with 1000 segments painted: .*heap \([0-9]*\) B')"
    rss100k="$rss100k $(echo "$gameout" | field 'with 100000 segments painted: VmRSS \([0-9]*\) KiB.*')"
    heap100k="$heap100k $(echo "$gameout" | field 'with 100000 segments painted: .*heap \([0-9]*\) B')"
  done
  local g e extra
  g=$(echo $game | median); e=$(echo $empty | median)
  echo "$1: launch to first paint, median of $rounds alternating rounds: game $g ms, empty window $e ms," \
       "ratio $(awk -v g="$g" -v e="$e" 'BEGIN {printf "%.2f", g / e}')"
  echo "  game runs (ms):$game"
  echo "  empty window runs (ms):$empty"
  echo "  game memory, medians: after start VmRSS $(echo $rss | median) KiB, heap $(echo $heap | median) B;" \
       "1000 segments VmRSS $(echo $rss1k | median) KiB, heap $(echo $heap1k | median) B;" \
       "100000 segments VmRSS $(echo $rss100k | median) KiB, heap $(echo $heap100k | median) B"
  g=$(echo $late | median); e=$(echo $emptyLate | median)
  echo "  2.5 s after start, medians: game VmRSS $g KiB, empty window $e KiB, difference $((g - e)) KiB"
  echo "  game runs (KiB):$late"
  echo "  empty window runs (KiB):$emptyLate"
  # The last round's: what the game maps beyond what Qt's widgets and platform map for the empty window.
  extra=$(comm -23 <(echo "$gameout" | field 'libraries mapped: \(.*\)' | tr ' ' '\n' | sort) \
                   <(echo "$emptyout" | field 'libraries mapped: \(.*\)' | tr ' ' '\n' | sort))
  echo "  libraries the game maps 2.5 s after start and the empty window does not: $(echo "$extra" | grep -c .)"
  echo "$extra" | sed '/^$/d; s/^/    /'
}

echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
QT_QPA_PLATFORM=offscreen measure offscreen

source "$(dirname "$0")/../tests/support/x-server.sh"
start_x_server
trap stop_x_server EXIT
QT_QPA_PLATFORM=xcb measure "xcb on Xvfb $DISPLAY with openbox"
echo "load afterwards $(cut -d' ' -f1-3 /proc/loadavg)"
