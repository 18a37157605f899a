#!/usr/bin/env bash
# Plays the Options round trip as a player would, on a private X server: Ctrl+O, drag the chunk sample to
# 300 twips, Enter, then a game into a wall with the name prompt answered. Prints what the store holds
# and saves screenshots beside it. Usage: tests/xvfb/options-300.sh BUILD/shell/snake OUT_DIR
set -euo pipefail
bin=$(readlink -f "$1"); out=$2; mkdir -p "$out"
n=93; while [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
export DISPLAY=:$n
tmp=$(mktemp -d); pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$tmp"' EXIT
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 & pids+=($!); sleep 0.8
HOME=$tmp XDG_CONFIG_HOME=$tmp/config "$bin" >"$tmp/log" 2>&1 & game=$!; pids+=($game)
for _ in $(seq 100); do xdotool search --onlyvisible --name '^Snake$' >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.7
xdotool key ctrl+o; sleep 1
opts=$(xdotool search --onlyvisible --name '^Options$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$opts")"   # X, Y of the client area
# The chunk frame is at 240,360 twips and its sample's left edge 360 twips inside it: 16+24=40 px, 24+24=48 px.
# 300 twips = 20 px to the right of that edge.
xdotool mousemove $((X + 16 + 24 + 10)) $((Y + 24 + 24 + 10)) mousedown 1
xdotool mousemove $((X + 16 + 24 + 20)) $((Y + 24 + 24 + 20)); sleep 0.2
xdotool mousemove $((X + 16 + 24 + 20)) $((Y + 24 + 24 + 21)) mouseup 1; sleep 0.3
import -window root "$out/options.png"
xdotool key Return; sleep 1
import -window root "$out/after-back.png"
xdotool key Right; sleep 0.3; xdotool key Down; sleep 0.2
for _ in $(seq 150); do xdotool search --onlyvisible --name '^Snake$' | wc -l | grep -q 2 && break; sleep 0.1; done
import -window root "$out/prompt.png"
xdotool type --delay 30 "Tester"; xdotool key Return; sleep 0.5
import -window root "$out/end.png"
cat "$tmp/config/Snake/Snake.conf"
