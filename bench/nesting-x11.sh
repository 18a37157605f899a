#!/bin/bash
# The nesting probe with real X key presses: xdotool types the pairs into the main window on Xvfb.
# Usage: bench/nesting-x11.sh [BUILD_DIR]   (from the repository root)
set -eu
build=${1:-build-bench}
export ASAN_OPTIONS=detect_leaks=0
source "$(dirname "$0")/../tests/support/private-home.sh"
private_home "$(mktemp -d)"   # never the player's own files
source "$(dirname "$0")/../tests/support/x-server.sh"
start_x_server
trap stop_x_server EXIT
export QT_QPA_PLATFORM=xcb
out=$(mktemp)
"$build/bench/nesting_probe" x11 >"$out" 2>/dev/null & probe=$!
while ! grep -q ready "$out"; do sleep 0.1; done
keys=""
for i in $(seq 105); do keys="$keys Right Right Down Down Left Left Up Up"; done
xdotool search --sync --name '^Snake$' windowactivate --sync
xdotool key --delay 1 $keys
wait "$probe" || true
grep -v ready "$out"
