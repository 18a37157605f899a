#!/usr/bin/env bash
# The game on GNOME on Wayland, as Debian's default desktop runs it: a private headless mutter with
# Xwayland, the game started with GNOME's session variables (XDG_SESSION_TYPE=wayland,
# XDG_CURRENT_DESKTOP=GNOME, WAYLAND_DISPLAY and DISPLAY set). Without a platform chosen by the player
# the main window must be an X window in the title bar mutter draws (_NET_FRAME_EXTENTS), the arrow keys
# must play a game into the wall and the name prompt, framed by mutter too, must take the typed name. With
# QT_QPA_PLATFORM=wayland, with -platform wayland, and on another desktop than GNOME the game must run on
# Wayland as Qt chooses: its main window configured by the compositor, no X window, the game still up once
# it has drawn. Exit status 0 when all held, 1 when not, 77 (skipped) where mutter, Xwayland, D-Bus or
# Qt's Wayland plugin is missing or mutter cannot start. Everything started here is ended on the way out.
# Usage: tests/xvfb/gnome-title-bar.sh BUILD/shell/snake
set -uo pipefail
bin=$(readlink -f "${1:?usage: $0 path/to/snake}")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../support/mutter.sh"
need_mutter
for tool in xdotool xprop python3; do command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"; done

tmp=$(mktemp -d)
source "$here/../support/private-home.sh"; private_home "$tmp"
source "$here/../support/processes.sh"
trap 'end_processes; rm -rf "$tmp"' EXIT
unset QT_QPA_PLATFORM  # the test runner's offscreen setting: the player here has chosen none
start_mutter "$tmp"
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
game=

# start_game [ARG...]: the game, its output and its side of the Wayland protocol in $tmp/game.log.
start_game() {
  WAYLAND_DEBUG=client "$bin" "$@" >"$tmp/game.log" 2>&1 &
  game=$!; pids+=($game)
}
end_game() {
  kill "$game" 2>/dev/null
  for _ in $(seq 100); do process_alive "$game" || break; sleep 0.1; done
  local p kept=()
  for p in "${pids[@]}"; do [ "$p" = "$game" ] || kept+=("$p"); done
  pids=("${kept[@]}")
}
# Which of Qt's platform plugins the game has loaded, once it has loaded one: xcb, wayland or both.
platform_loaded() {
  local maps xcb wayland
  for _ in $(seq 300); do
    maps=$(cat "/proc/$game/maps" 2>/dev/null)
    xcb=$(grep -c 'platforms/libqxcb\.so' <<<"$maps"); wayland=$(grep -c 'platforms/libqwayland-generic\.so' <<<"$maps")
    [ "$xcb" -gt 0 ] || [ "$wayland" -gt 0 ] && break
    process_alive "$game" || break
    sleep 0.1
  done
  if [ "$xcb" -gt 0 ] && [ "$wayland" -gt 0 ]; then echo both
  elif [ "$xcb" -gt 0 ]; then echo xcb
  elif [ "$wayland" -gt 0 ]; then echo wayland
  else echo none; fi
}
# The id of the visible X window NAME once it shows (nothing after 30 s).
x_window() {
  local id
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}
# The frame mutter has drawn around X window ID (left, right, top, bottom), once it has set one.
frame_of() {
  local extents
  for _ in $(seq 300); do
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p')
    [ -n "$extents" ] && break
    sleep 0.1
  done
  echo "$extents"
}
title_bar() { local top; top=$(cut -d, -f3 <<<"$1" | tr -d ' '); [ -n "$top" ] && [ "$top" -gt 0 ]; }

echo "== GNOME's session variables, no platform chosen"
start_game
platform=$(platform_loaded)
[ "$platform" = xcb ] && echo "ok   Qt's X11 platform, on Xwayland ($DISPLAY)" || fail "platform plugins loaded: $platform"
main=$(x_window Snake)
if [ -z "$main" ]; then
  fail "no X window Snake"; grep -v '^\[' "$tmp/game.log" | tail -5
else
  extents=$(frame_of "$main")
  title_bar "$extents" && echo "ok   the main window is in mutter's frame, a title bar on top (_NET_FRAME_EXTENTS $extents)" ||
    fail "the main window has no title bar of mutter's (_NET_FRAME_EXTENTS '$extents')"
  # A game into the wall: Up starts it upwards, Left steers it into the left wall, and the name prompt
  # takes the window's focus.
  xdotool windowactivate --sync "$main" 2>/dev/null
  xdotool key Up; sleep 0.2; xdotool key Left
  prompt=
  for _ in $(seq 600); do
    active=$(xdotool getactivewindow 2>/dev/null) && [ "$active" != "$main" ] && prompt=$active && break
    sleep 0.1
  done
  if [ -z "$prompt" ]; then
    fail "the keys played no game to its prompt"
  else
    extents=$(frame_of "$prompt")
    title_bar "$extents" && echo "ok   the name prompt is in mutter's frame too (_NET_FRAME_EXTENTS $extents)" ||
      fail "the name prompt has no title bar of mutter's (_NET_FRAME_EXTENTS '$extents')"
    xdotool type --delay 30 Zed; xdotool key Return
    table=$XDG_CONFIG_HOME/Snake/Snake.json name=
    for _ in $(seq 100); do
      name=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["HiName"]["1"])' "$table" 2>/dev/null) &&
        [ -n "$name" ] && break
      sleep 0.1
    done
    [ "$name" = Zed ] && echo "ok   the keys played a game into the wall and the prompt stored the name typed" ||
      fail "the prompt stored '$name', not Zed"
  fi
fi
process_alive "$game" && echo "ok   still running" || fail "the game ended"
end_game

# wayland_window [ARG...]: the game must run on Wayland, drawn in a window the compositor configured,
# with no X window and no protocol error.
wayland_window() {
  start_game "$@"
  local platform toplevel drawn=
  platform=$(platform_loaded)
  [ "$platform" = wayland ] && echo "ok   Qt's Wayland platform" || fail "platform plugins loaded: $platform"
  for _ in $(seq 300); do
    toplevel=$(sed -n 's/.*-> \(xdg_toplevel@[0-9]*\)\.set_title("Snake").*/\1/p' "$tmp/game.log" | head -1)
    [ -n "$toplevel" ] && grep -q "] $toplevel\.configure(" "$tmp/game.log" &&
      grep -q '\.attach(wl_buffer@' "$tmp/game.log" && drawn=1 && break
    process_alive "$game" || break
    sleep 0.1
  done
  [ -n "$drawn" ] && echo "ok   the compositor configured the window Snake ($toplevel) and the game drew in it" ||
    fail "the main window Snake was never configured and drawn on Wayland"
  [ -z "$(xdotool search --name '^Snake$' 2>/dev/null)" ] && echo "ok   no X window" || fail "an X window Snake"
  grep -q 'wl_display@1\.error' "$tmp/game.log" && fail "a protocol error: $(grep -m1 'wl_display@1\.error' "$tmp/game.log")"
  process_alive "$game" && echo "ok   still running" || { fail "the game ended"; grep -v '^\[' "$tmp/game.log" | tail -5; }
  end_game
}

echo "== The same session, QT_QPA_PLATFORM=wayland"
QT_QPA_PLATFORM=wayland wayland_window
echo "== The same session, -platform wayland"
wayland_window -platform wayland
echo "== Another desktop on Wayland (XDG_CURRENT_DESKTOP=KDE): Qt's own choice"
XDG_CURRENT_DESKTOP=KDE XDG_SESSION_DESKTOP=KDE wayland_window

exit $((failures > 0))
