# Sourced (bash) by the checks that play the game on a private X server with a window manager.
# x_game_start BIN TOOL...: skips the check (77) unless Xvfb, openbox, xdotool, the X utilities and each
# TOOL are installed; points HOME into a fresh folder `$tmp`, starts the X server (skips when none can
# start) and, on the way out, ends the processes the check started (`pids`: processes.sh), the X server
# and `$tmp`. launch_game [ARG...] starts BIN with its output in `$tmp/log`, as `$game`; quit_game ends it.
# Every wait below polls up to the limit of tests/support/wait-for.sh and fails (status 1) after it.
support_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$support_dir/private-home.sh"
source "$support_dir/wait-for.sh"
source "$support_dir/x-server.sh"
source "$support_dir/processes.sh"

skip() { echo "SKIP: $*"; exit 77; }

x_game_start() {
  bin=$(readlink -f "$1"); shift
  local tool
  for tool in Xvfb openbox xdotool xdpyinfo xwininfo xprop "$@"; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
  done
  unset QT_QPA_PLATFORM  # the test runner's offscreen setting: this game shows on the X server
  new_private_home
  game=
  trap 'end_processes; stop_x_server; remove_private_home' EXIT
  start_x_server || skip "no X server could start"
}

launch_game() {
  "$bin" "$@" >"$tmp/log" 2>&1 &
  game=$!
  pids+=("$game")
}

quit_game() {
  [ -n "$game" ] || return 0
  kill "$game" 2>/dev/null; wait "$game" 2>/dev/null
  local p kept=()
  for p in "${pids[@]}"; do [ "$p" = "$game" ] || kept+=("$p"); done
  pids=("${kept[@]}")
  game=
}

# The game's settings and high scores as a fresh install has them: the folder private_home made, emptied.
reset_config() {
  [[ $XDG_CONFIG_HOME == "$private_made"/config && $private_made == /?* ]] || return 1
  rm -rf -- "$XDG_CONFIG_HOME" && mkdir -p -- "$XDG_CONFIG_HOME"
}

# The id of a window now shown with exactly the title NAME (the first of them), or nothing.
shown_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
window_shown() { [ -n "$(shown_window "$1")" ]; }
window_gone() { ! window_shown "$1"; }
# The window ID has the keyboard.
has_keyboard() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# The window manager has framed the window ID (it tells the frame's size).
framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= '; }

# wait_window NAME: prints the id of the window called NAME once it is shown, framed and has the
# keyboard: keys typed now reach it. Prints nothing, status 1, when that does not come.
shown_with_keyboard() {
  found=$(shown_window "$1")
  [ -n "$found" ] && framed "$found" && has_keyboard "$found"
}
wait_window() {
  local found=
  wait_until shown_with_keyboard "$1" && echo "$found"
}

# main_window: the game's main window (called Snake, as its name prompt is), once it can take keys.
main_window() { wait_window Snake; }

# wait_back NAME ID: the window NAME has gone and the window ID has the keyboard again.
back_to() { window_gone "$1" && has_keyboard "$2"; }
wait_back() { wait_until back_to "$1" "$2"; }

# Prints "x y width height" of the window ID's client area on the screen (xdotool's geometry counts the
# frame's borders in twice under openbox).
client_geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {if (h != "") print x, y, w, h; else exit 1}'
}
# Prints "left right top bottom": the window manager's frame round the window ID.
frame_extents() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p' | tr -d ,; }

# Prints "dx dy": how far the centre of the window's outer frame lies from the centre of the screen.
frame_offset() {
  local id=$1 screen x y w h l r t b
  screen=$(xdpyinfo | awk '/dimensions:/ {print $2}')
  read -r x y w h < <(client_geometry "$id") || return 1
  read -r l r t b < <(frame_extents "$id") || return 1
  awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v l="$l" -v r="$r" -v t="$t" -v b="$b" \
      -v sw="${screen%x*}" -v sh="${screen#*x}" \
      'BEGIN {printf "%.1f %.1f\n", ((x - l) * 2 + l + w + r - sw) / 2, ((y - t) * 2 + t + h + b - sh) / 2}'
}
# The window ID's frame is centred on the screen, to a pixel: the game centres it once it is framed.
centred() {
  local dx dy
  read -r dx dy < <(frame_offset "$1") || return 1
  awk -v dx="$dx" -v dy="$dy" 'BEGIN {exit !(dx <= 1 && dx >= -1 && dy <= 1 && dy >= -1)}'
}

# picture ID FILE: the window's picture, as PPM.
picture() { import -window "$1" -depth 8 ppm:"$2" 2>/dev/null; }
# same_twice ID FILE: takes a picture of the window and keeps it in FILE; true when it is the same as the
# one FILE held. Waited for, it gives a window that is still: a paint may reach the X server as several
# requests, and a picture taken while one is under way shows part of the window old.
same_twice() {
  picture "$1" "$2.next" || return 1
  if cmp -s "$2.next" "$2"; then rm -f -- "$2.next"; return 0; fi
  mv -f -- "$2.next" "$2"; return 1
}
