#!/bin/sh
# From the launch to the play field's first paint, and resident memory, on offscreen and on Xvfb.
# Usage: bench/startup.sh [BUILD_DIR] [REPEATS]   (from the repository root)
set -eu
build=${1:-build-bench}
reps=${2:-5}
probe=$build/bench/startup_probe
export XDG_CONFIG_HOME="$(mktemp -d)"

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

measure() {
  ms=""; rss=""; grown=""
  for i in $(seq "$reps"); do
    launch=$(date +%s%N)
    out=$("$probe" 2>/dev/null)
    painted=$(echo "$out" | sed -n 's/first paint at \([0-9]*\) ns/\1/p')
    ms="$ms $(( (painted - launch) / 1000000 ))"
    rss="$rss $(echo "$out" | sed -n 's/VmRSS after start: \([0-9]*\) KiB/\1/p')"
    grown="$grown $(echo "$out" | sed -n 's/VmRSS with a 1000-segment snake painted: \([0-9]*\) KiB/\1/p')"
  done
  echo "$1: launch to first paint median $(echo $ms | tr ' ' '\n' | median) ms (runs:$ms);" \
       "VmRSS after start median $(echo $rss | tr ' ' '\n' | median) KiB;" \
       "with 1000 segments median $(echo $grown | tr ' ' '\n' | median) KiB"
}

QT_QPA_PLATFORM=offscreen measure offscreen

source "$(dirname "$0")/x-server.sh"
start_x_server
DISPLAY=:97 QT_QPA_PLATFORM=xcb measure "xcb on Xvfb with openbox"
stop_x_server
