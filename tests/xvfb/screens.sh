#!/usr/bin/env bash
# Every window on small screens at more DPI, on a private X server with a window manager: the game at
# Xft.dpi 120, 144 and 192 and at a scale factor of 2 on 1366x768, and at Xft.dpi 192 on 1920x1080. The
# main window, Options, High Scores and About, each opened by its keys, must lie wholly on the screen,
# the window manager's frame included. Exit status 0 when every window fitted, 1 when not, 77 (skipped)
# where no X server can start. Usage: tests/xvfb/screens.sh BUILD/shell/snake
set -uo pipefail
bin=$(readlink -f "${1:?usage: $0 path/to/snake}")
here=$(dirname "$0")
source "$here/../support/x-server.sh"
source "$here/../support/private-home.sh"
source "$here/../support/processes.sh"
tmp=$(mktemp -d)
private_home "$tmp"
trap 'end_processes; stop_x_server; rm -rf "$tmp"' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Every window of the game now on screen lies inside WIDTHxHEIGHT with its frame.
check_windows() {
  local width=$1 height=$2 what=$3 w x y ww wh left right top bottom
  for w in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    x=$X y=$Y ww=$WIDTH wh=$HEIGHT
    read -r left right top bottom < <(xprop -id "$w" _NET_FRAME_EXTENTS | sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)/\1 \2 \3 \4/p')
    local name; name=$(xdotool getwindowname "$w")
    if ((x - ${left:-0} < 0 || y - ${top:-0} < 0 || x + ww + ${right:-0} > width || y + wh + ${bottom:-0} > height)); then
      fail "$what: \"$name\" at $x,$y, ${ww}x$wh, frame ${left:-?} ${right:-?} ${top:-?} ${bottom:-?}, off the ${width}x$height screen"
    else
      echo "ok   $what: \"$name\" ${ww}x$wh at $x,$y"
    fi
  done
}

for case in "1366x768 120 1" "1366x768 144 1" "1366x768 192 1" "1366x768 96 2" "1920x1080 192 1"; do
  read -r size dpi scale <<<"$case"
  what="$size at $dpi DPI, scale $scale"
  start_x_server "$size" || { echo "SKIP: no X server"; exit 77; }
  printf 'Xft.dpi: %s\n' "$dpi" | xrdb -nocpp -merge
  QT_SCALE_FACTOR=$scale "$bin" >"$tmp/game.log" 2>&1 & game=$!; pids+=($game)
  for _ in $(seq 100); do xdotool search --onlyvisible --pid "$game" >/dev/null 2>&1 && break; sleep 0.1; done
  sleep 1
  check_windows "${size%x*}" "${size#*x}" "$what, main"
  for keys in "ctrl+o:Return" "ctrl+s:Return" "ctrl+a:Escape"; do
    xdotool key --clearmodifiers "${keys%:*}"; sleep 1.5
    check_windows "${size%x*}" "${size#*x}" "$what, ${keys%:*}"
    xdotool key --clearmodifiers "${keys#*:}"; sleep 0.8
  done
  kill "$game" 2>/dev/null; wait "$game" 2>/dev/null
  stop_x_server
done
exit $((failures > 0))
