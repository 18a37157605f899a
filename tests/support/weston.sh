# Sourced (bash) by the Wayland checks, after private-home.sh and processes.sh.
# need_wayland: skips the check (77) where weston or Qt's Wayland plugin is missing.
# start_weston DIR: a private headless weston, its socket in the private runtime folder, WAYLAND_DISPLAY
# naming it and DISPLAY unset; skips the check when it does not start within the wait limit
# (wait-for.sh). Its log is DIR/weston.log.
source "$(dirname "${BASH_SOURCE[0]}")/wait-for.sh"
skip() { echo "SKIP: $*"; exit 77; }

need_wayland() {
  command -v weston >/dev/null 2>&1 || skip "weston is not installed"
  local plugins
  plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
  [ -e "$plugins/platforms/libqwayland-generic.so" ] || skip "Qt's Wayland plugin (qt6-wayland) is not installed"
}

weston_socket() { [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; }
weston_socket_or_gone() { weston_socket || ! process_alive "$1"; }
start_weston() {
  local dir=${1:?start_weston needs a folder}
  export WAYLAND_DISPLAY=wayland-snake-$$
  unset DISPLAY
  weston --backend=headless-backend.so --no-config --idle-time=0 --socket="$WAYLAND_DISPLAY" \
    >"$dir/weston.log" 2>&1 & pids+=($!)
  wait_until weston_socket_or_gone "$!"
  weston_socket && return 0
  cat "$dir/weston.log"
  skip "weston did not start"
}
