#!/bin/bash
# Wake-ups and CPU of the real program on Xvfb with openbox, counted from outside so that any build can
# be measured the same way: context switches of all the game's threads (from /proc/PID/task/*/status)
# and their CPU time (/proc/PID/task/*/schedstat) over SECONDS of wall time. A wake-up is a voluntary
# switch (a thread went to sleep and something woke it); the times a thread was switched out while it
# could still run (nonvoluntary) are counted apart, as they wake nothing.
#   waiting, first game   the program as started: the first game waits for a key
#   waiting, new game     a game played into the wall, the name prompt answered, a key: the new game waits
#   in play               growth_probe with one segment at the default options (chunk 735, speed 26)
# Usage: bench/wakeups.sh SECONDS BUILD_DIR...   (from the repository root; each BUILD_DIR holds shell/snake
# and bench/growth_probe)
set -eu
seconds=${1:?usage: $0 SECONDS BUILD_DIR...}
shift
source "$(dirname "$0")/../tests/support/x-server.sh"
start_x_server
tmp=$(mktemp -d)
source "$(dirname "$0")/../tests/support/private-home.sh"
private_home "$tmp"   # never the player's own files; each launch has a table folder of its own
trap 'stop_x_server; rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS
echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)," \
     "X server $DISPLAY"

switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk -v kind="^$2_ctxt_switches" '$1 ~ kind {s += $2} END {print s}'; }
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d", s}'; }
# Prints wake-ups a second and CPU of a core over the measuring time, and per tick when ticks a second is given.
measure() {
  local pid=$1 what=$2 rate=${3:-} s0 n0 c0 t0 s1 n1 c1 t1
  s0=$(switches "$pid" voluntary) n0=$(switches "$pid" nonvoluntary) c0=$(cpu_ns "$pid") t0=$(date +%s.%N)
  sleep "$seconds"
  s1=$(switches "$pid" voluntary) n1=$(switches "$pid" nonvoluntary) c1=$(cpu_ns "$pid") t1=$(date +%s.%N)
  awk -v what="$what" -v s="$((s1 - s0))" -v n="$((n1 - n0))" -v c="$((c1 - c0))" -v t0="$t0" -v t1="$t1" \
    -v rate="$rate" -v threads="$(ls /proc/"$pid"/task | wc -l)" 'BEGIN {
      wall = t1 - t0; cpu = c / 1e9
      printf "  %s: %.2f wake-ups a second (and %.2f switched out), %.3f%% of a core (%d threads, %.1f s)", what, s / wall, n / wall, 100 * cpu / wall, threads, wall
      if (rate != "") printf "; per tick: %.2f wake-ups (%.2f switched out), %.0f us of CPU", s / wall / rate, n / wall / rate, 1e6 * cpu / wall / rate
      printf "\n" }'
}
window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name '^Snake$' 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "no main window" >&2; return 1
}

for build in "$@"; do
  echo "== $build ($(git -C "$build" rev-parse --short HEAD 2>/dev/null || echo ?))"
  rm -rf "$tmp"/config-*
  XDG_CONFIG_HOME=$tmp/config-$RANDOM "$build/shell/snake" 2>/dev/null &
  game=$!
  id=$(window)
  sleep 2
  measure "$game" "waiting, first game"
  # Two keys start the first game to the right; the wall ends it in about two seconds and the empty
  # table asks for a name; Return takes it, and the next key starts a new game that waits.
  xdotool windowactivate --sync "$id"
  sleep 0.5
  xdotool key Right
  sleep 0.3
  xdotool key Right
  sleep 4
  xdotool key Return
  sleep 1
  [ -n "$(find "$tmp"/config-* -type f 2>/dev/null)" ] || echo "  (no score was stored: the first game did not end as planned)"
  xdotool windowactivate --sync "$id" key Left
  sleep 2
  echo "  windows shown: $(xdotool search --onlyvisible --pid "$game" 2>/dev/null | wc -l) (1: the main window, no prompt)"
  measure "$game" "waiting, new game"
  kill "$game"; wait "$game" 2>/dev/null || true
  XDG_CONFIG_HOME=$tmp/config-$RANDOM "$build/bench/growth_probe" 1 chunk 735 speed 26 seconds $((seconds + 4)) \
    >"$tmp/probe" 2>/dev/null &
  probe=$!
  sleep 3
  measure "$probe" "in play, speed 26" 7.0748
  wait "$probe" || true
  sed 's/^/    growth_probe: /' "$tmp/probe"
done
echo "load afterwards $(cut -d' ' -f1-3 /proc/loadavg)"
