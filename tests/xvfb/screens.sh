#!/usr/bin/env bash
# Every window on small screens at more DPI and with larger desktop fonts, on a private X server with a
# window manager: the game at Xft.dpi 120, 144 and 192 on 1366x768 and 1920x1080, at a scale factor of 2
# on 1366x768, and with a desktop font of 14 and 18 points (a KDE desktop's kdeglobals, which Qt
# reads itself). The main window, Options, High Scores and About, each opened by its keys, must lie
# wholly on the screen, the window manager's frame included; at each DPI the window tests of
# test_screens_gui.cpp run on the same X server too (every window inside the screen, no text larger than
# its control, at desktop fonts of 8, 14 and 18 points). Exit status 0 when everything fitted, 1 when
# not, 77 (skipped) where no X server can start. With SNAKE_SCREENSHOTS set to a folder, the screen is
# saved there as each window is checked, for a person to look at.
# Usage: tests/xvfb/screens.sh BUILD/shell/snake BUILD/tests/screens_gui_tests
set -uo pipefail
bin=$(readlink -f "${1:?usage: $0 path/to/snake path/to/screens_gui_tests}")
window_tests=$(readlink -f "${2:?usage: $0 path/to/snake path/to/screens_gui_tests}")
here=$(dirname "$0")
source "$here/../support/x-game.sh"
for tool in Xvfb openbox xdotool xdpyinfo xwininfo xprop xrdb; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
unset QT_QPA_PLATFORM  # the test runner's offscreen setting: these windows show on the X server
new_private_home
game=
trap 'end_processes; stop_x_server; remove_private_home' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Every window of the game now on screen lies inside WIDTHxHEIGHT with its frame.
check_windows() {
  local width=$1 height=$2 what=$3 w x y ww wh left right top bottom name seen=0
  for w in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null); do
    seen=$((seen + 1))
    read -r x y ww wh < <(client_geometry "$w")
    read -r left right top bottom < <(frame_extents "$w")
    name=$(xdotool getwindowname "$w")
    if ((x - ${left:-0} < 0 || y - ${top:-0} < 0 || x + ww + ${right:-0} > width || y + wh + ${bottom:-0} > height)); then
      fail "$what: \"$name\" at $x,$y, ${ww}x$wh, frame ${left:-?} ${right:-?} ${top:-?} ${bottom:-?}, off the ${width}x$height screen"
    else
      echo "ok   $what: \"$name\" ${ww}x$wh at $x,$y"
    fi
  done
  ((seen > 0)) || fail "$what: no window of the game on the screen"
  if [ -n "${SNAKE_SCREENSHOTS:-}" ]; then
    import -window root "$SNAKE_SCREENSHOTS/$(echo "$what" | tr -c 'A-Za-z0-9\n' - | tr -s -).png"
  fi
}

# A desktop of KDE's kind with its font at POINTS, or none (0). The file is written in the run's own
# folder, and only a file written here is removed.
kdeglobals=$tmp/config/kdeglobals
desktop_font() {
  [ "$XDG_CONFIG_HOME" = "$tmp/config" ] || { echo "FAIL: the settings folder is not the run's own"; exit 1; }
  [ -z "${font_written:-}" ] || rm -f -- "$kdeglobals"
  font_written=
  if [ "$1" -eq 0 ]; then unset XDG_CURRENT_DESKTOP KDE_SESSION_VERSION; return; fi
  export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
  local font="DejaVu Sans,$1,-1,5,50,0,0,0,0,0"
  printf '[General]\nfont=%s\nmenuFont=%s\ntoolBarFont=%s\n' "$font" "$font" "$font" >"$kdeglobals" && font_written=1
}

# The game's window called NAME, shown, framed and with the keyboard: keys typed now reach it.
game_window_ready() {
  found=$(xdotool search --all --onlyvisible --pid "$game" --name "^$1\$" 2>/dev/null | head -1)
  [ -n "$found" ] && framed "$found" && has_keyboard "$found"
}
game_window() { local found=; wait_until game_window_ready "$1" && echo "$found"; }

plain_height=
for case in "1366x768 96 1 0" "1366x768 120 1 0" "1366x768 144 1 0" "1366x768 192 1 0" "1366x768 96 2 0" \
            "1920x1080 120 1 0" "1920x1080 144 1 0" "1920x1080 192 1 0" \
            "1366x768 96 1 14" "1366x768 96 1 18" "1366x768 144 1 18"; do
  read -r size dpi scale points <<<"$case"
  what="$size at $dpi DPI, scale $scale, desktop font ${points/#0/plain}"
  start_x_server "$size" || skip "no X server"
  printf 'Xft.dpi: %s\n' "$dpi" | xrdb -nocpp -merge
  desktop_font "$points"
  QT_SCALE_FACTOR=$scale "$bin" >"$tmp/game.log" 2>&1 & game=$!; pids+=($game)
  main=$(game_window Snake)
  if [ -z "$main" ]; then
    fail "$what, main: no window of the game on the screen with the keyboard within $wait_seconds s"
  else
    check_windows "${size%x*}" "${size#*x}" "$what, main"
    # The desktop's font reaches the menu bar: the main window grows with it.
    read -r _ _ _ height < <(client_geometry "$main")
    if [ "$size $dpi $scale $points" = "1366x768 96 1 0" ]; then plain_height=$height
    elif [ "$dpi $scale" = "96 1" ] && ! ((height > plain_height)); then
      fail "$what: the main window is ${height} px tall, no taller than with the plain font ($plain_height)"
    fi
    for keys in "ctrl+o:Return:Options" "ctrl+s:Return:High Scores" "ctrl+a:Escape:About Coilquest"; do
      IFS=: read -r open close name <<<"$keys"
      xdotool key --clearmodifiers "$open"
      if [ -z "$(game_window "$name")" ]; then
        fail "$what, $open: $name never showed with the keyboard within $wait_seconds s"; break
      fi
      check_windows "${size%x*}" "${size#*x}" "$what, $open"
      xdotool key --clearmodifiers "$close"
      if ! wait_back "$name" "$main"; then
        fail "$what, $close: $name stayed, or the main window did not get the keyboard back, within $wait_seconds s"; break
      fi
    done
  fi
  kill "$game" 2>/dev/null; wait "$game" 2>/dev/null
  if [ "$points" -eq 0 ]; then
    if QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$window_tests" --gtest_filter='EveryScreen.*' \
         >"$tmp/window-tests.log" 2>&1; then
      echo "ok   $what: the window tests pass on this X server"
    else
      grep -E "Failure|Expected|Which is|FAILED" "$tmp/window-tests.log" | head -20
      fail "$what: the window tests fail on this X server"
    fi
  fi
  stop_x_server
done
exit $((failures > 0))
