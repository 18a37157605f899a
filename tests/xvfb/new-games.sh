#!/usr/bin/env bash
# New games as a player sees them, on a private X server with a window manager: in each of LAUNCHES
# launches (24 by default) the new snake and its food must lie whole inside the visible play field, the
# frame of the main window must be centred, and ROUND_TRIPS (8) trips through Options and Back, with no
# key pressed, must each start a game that neither ends by itself nor leaves the field or moves the score
# line. Prints one line per check and a summary; exit status 0 when every check passed, 1 when one failed,
# 77 when no X server could be started (the check is then skipped).
# Usage: tests/xvfb/new-games.sh BUILD/shell/snake [LAUNCHES] [ROUND_TRIPS]
set -uo pipefail
launches=${2:-24}; trips=${3:-8}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x-game.sh"
x_game_start "${1:?usage: $0 path/to/snake [launches] [round-trips]}" xwininfo xprop import python3

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

visible_snakes() { xdotool search --onlyvisible --name '^Snake$' 2>/dev/null | wc -l; }

# Prints "dx dy": how far the centre of the window's outer frame lies from the screen's centre.
frame_offset() {
  local id=$1 x y w h l r t b
  x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
  w=$(xwininfo -id "$id" | awk '/Width:/ {print $2}')
  h=$(xwininfo -id "$id" | awk '/Height:/ {print $2}')
  IFS=', ' read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //')
  python3 -c "print(($x - $l) * 2 + $l + $w + $r - 1280, ($y - $t) * 2 + $t + $h + $b - 1024)" \
    | awk '{printf "%.1f %.1f\n", $1 / 2, $2 / 2}'
}

# Checks the picture of the main window: prints "ok ..." or "bad ...". A paint may reach the X server as
# several requests, so a picture taken while one is under way shows part of the window old: the check
# reads the first of two pictures in a row that are the same (a game waiting for its first key is still).
check_field() {
  local i
  import -window "$1" -depth 8 ppm:"$tmp/shot.ppm" 2>/dev/null
  for i in $(seq 20); do
    sleep 0.3
    mv "$tmp/shot.ppm" "$tmp/before.ppm"
    import -window "$1" -depth 8 ppm:"$tmp/shot.ppm" 2>/dev/null
    cmp -s "$tmp/shot.ppm" "$tmp/before.ppm" && break
  done
  python3 "$here/field_check.py" <"$tmp/shot.ppm"
}

launch() {
  rm -rf "$tmp/config"
  launch_game
  id=$(main_window)
  sleep 1.0
}

worst_centre=0
for k in $(seq "$launches"); do
  launch
  [ -n "$id" ] || { fail "launch $k: no main window"; quit_game; continue; }
  result=$(check_field "$id")
  offset=$(frame_offset "$id")
  echo "launch $k: $result; frame centre off by $offset px"
  case $result in ok*) ;; *) fail "launch $k: $result" ;; esac
  read -r dx dy <<<"$offset"
  python3 -c "import sys; sys.exit(abs($dx) <= 1 and abs($dy) <= 1)" && fail "launch $k: main window not centred ($offset)"
  if [ "$k" -eq 1 ]; then
    label=$(echo "$result" | sed -n 's/.*score line \([0-9-]*\).*/\1/p')
    for t in $(seq "$trips"); do
      xdotool key ctrl+o; sleep 0.8
      opts=$(xdotool search --onlyvisible --name '^Options$' 2>/dev/null | head -1)
      [ -n "$opts" ] && offset=$(frame_offset "$opts") || offset="?"
      xdotool key Return; sleep 1.5
      prompts=$(($(visible_snakes) - 1))
      result=$(check_field "$id")
      now=$(echo "$result" | sed -n 's/.*score line \([0-9-]*\).*/\1/p')
      echo "  round trip $t: $result; prompts $prompts; Options frame centre off by $offset px"
      [ "$prompts" -eq 0 ] || fail "round trip $t: the game ended by itself (a name prompt is open)"
      case $result in ok*) ;; *) fail "round trip $t: $result" ;; esac
      [ "$now" = "$label" ] || [ "$now" = "-1" ] || [ "$label" = "-1" ] || fail "round trip $t: score line moved from $label to $now"
      read -r dx dy <<<"$offset"
      python3 -c "import sys; sys.exit(abs($dx) <= 1 and abs($dy) <= 1)" && fail "round trip $t: Options not centred ($offset)"
      [ "$prompts" -eq 0 ] || { xdotool key Escape; sleep 0.3; }
    done
  fi
  quit_game
done
echo "launches $launches, round trips $trips: $failures failed checks"
[ "$failures" -eq 0 ]
