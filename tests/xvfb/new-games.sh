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
x_game_start "${1:?usage: $0 path/to/snake [launches] [round-trips]}" import python3

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

visible_snakes() { xdotool search --onlyvisible --name '^Snake$' 2>/dev/null | wc -l; }
no_prompt() { [ "$(visible_snakes)" -le 1 ]; }

# The verdict of tests/xvfb/field_check.py on the first of two pictures of the main window in a row that
# are the same and show the field (a game waiting for its first key is still).
field_shown() {
  same_twice "$1" "$tmp/shot.ppm" || return 1
  verdict=$(python3 "$here/field_check.py" <"$tmp/shot.ppm")
  [[ $verdict != none* ]]
}
check_field() {
  local verdict=
  rm -f -- "$tmp/shot.ppm"
  wait_until field_shown "$1" && echo "$verdict" ||
    echo "bad: no still picture of the play field within $wait_seconds s ($verdict)"
}

# Waits for the frame of window ID to be centred; prints how far off it is when the wait runs out.
check_centred() { wait_until centred "$1" || { frame_offset "$1"; return 1; }; }

for k in $(seq "$launches"); do
  reset_config || { fail "the private settings folder could not be emptied"; break; }
  launch_game
  id=$(main_window)
  [ -n "$id" ] || { fail "launch $k: no main window with the keyboard within $wait_seconds s"; quit_game; continue; }
  result=$(check_field "$id")
  offset=$(check_centred "$id") && centre=ok || centre="off by $offset px"
  echo "launch $k: $result; frame centre $centre"
  case $result in ok*) ;; *) fail "launch $k: $result" ;; esac
  [ "$centre" = ok ] || fail "launch $k: main window not centred ($offset)"
  if [ "$k" -eq 1 ]; then
    label=$(echo "$result" | sed -n 's/.*score line \([0-9-]*\).*/\1/p')
    for t in $(seq "$trips"); do
      xdotool key ctrl+o
      opts=$(wait_window Options)
      if [ -z "$opts" ]; then fail "round trip $t: Ctrl+O opened no Options within $wait_seconds s"; break; fi
      offset=$(check_centred "$opts") && centre=ok || centre="off by $offset px"
      xdotool key Return
      wait_back Options "$id" || { fail "round trip $t: Back left Options open or the main window without the keyboard"; break; }
      # The time a game started with no key is given to end by itself (its name prompt would show).
      sleep 1.5
      result=$(check_field "$id")
      prompts=$(($(visible_snakes) - 1))
      now=$(echo "$result" | sed -n 's/.*score line \([0-9-]*\).*/\1/p')
      echo "  round trip $t: $result; prompts $prompts; Options frame centre $centre"
      [ "$prompts" -eq 0 ] || fail "round trip $t: the game ended by itself (a name prompt is open)"
      case $result in ok*) ;; *) fail "round trip $t: $result" ;; esac
      [ "$now" = "$label" ] || [ "$now" = "-1" ] || [ "$label" = "-1" ] || fail "round trip $t: score line moved from $label to $now"
      [ "$centre" = ok ] || fail "round trip $t: Options not centred ($offset)"
      if [ "$prompts" -ne 0 ]; then
        xdotool key Escape
        wait_until no_prompt && wait_until has_keyboard "$id" || { fail "round trip $t: Escape left the name prompt open"; break; }
      fi
    done
  fi
  quit_game
done
echo "launches $launches, round trips $trips: $failures failed checks"
[ "$failures" -eq 0 ]
