# Sourced (bash) by the checks that play the game on a private X server with a window manager.
# x_game_start BIN TOOL...: skips the check (77) unless Xvfb, openbox, xdotool, xdpyinfo and each TOOL are
# installed; points HOME into a fresh folder `$tmp`, starts the X server (skips when none can start) and,
# on the way out, ends the processes the check started (`pids`: processes.sh), the X server and `$tmp`.
# launch_game [ARG...] starts BIN with its output in `$tmp/log`, as `$game`; quit_game ends it;
# main_window prints the main window's id once it shows (nothing after 10 s).
support_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$support_dir/x-server.sh"
source "$support_dir/private-home.sh"
source "$support_dir/processes.sh"

skip() { echo "SKIP: $*"; exit 77; }

x_game_start() {
  bin=$(readlink -f "$1"); shift
  local tool
  for tool in Xvfb openbox xdotool xdpyinfo "$@"; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
  done
  unset QT_QPA_PLATFORM  # the test runner's offscreen setting: this game shows on the X server
  tmp=$(mktemp -d) || exit 1
  private_home "$tmp"
  game=
  trap 'end_processes; stop_x_server; rm -rf "$tmp"' EXIT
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

main_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name '^Snake$' 2>/dev/null | head -1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}
