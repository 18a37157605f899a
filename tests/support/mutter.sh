# Sourced (bash) by the checks on GNOME's compositor, after private-home.sh and processes.sh.
# need_mutter: skips the check (77) where mutter, Xwayland, D-Bus or Qt's Wayland plugin is missing.
# start_mutter DIR: a private D-Bus session bus and a headless mutter on it with one virtual monitor and
# Xwayland, as GNOME runs on Wayland, their sockets in the private runtime folder; exports
# DBUS_SESSION_BUS_ADDRESS, WAYLAND_DISPLAY, DISPLAY and XAUTHORITY once Xwayland answers, and skips the
# check when mutter does not start. Its log is DIR/mutter.log.
skip() { echo "SKIP: $*"; exit 77; }

need_mutter() {
  local tool plugins
  for tool in mutter Xwayland dbus-daemon xdpyinfo; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
  done
  plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
  [ -e "$plugins/platforms/libqwayland-generic.so" ] || skip "Qt's Wayland plugin (qt6-wayland) is not installed"
}

start_mutter() {
  local dir=${1:?start_mutter needs a folder} display
  unset DISPLAY WAYLAND_DISPLAY XAUTHORITY
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$dir/bus-address" >/dev/null 2>&1 & pids+=($!)
  for _ in $(seq 100); do [ -s "$dir/bus-address" ] && break; sleep 0.1; done
  [ -s "$dir/bus-address" ] || skip "the D-Bus session bus did not start"
  export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$dir/bus-address")
  mutter --headless --wayland --virtual-monitor 1024x768 --wayland-display="wayland-snake-$$" \
    >"$dir/mutter.log" 2>&1 & pids+=($!)
  # mutter takes the first free X display numbers for Xwayland and names the one for clients.
  for _ in $(seq 300); do
    display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$dir/mutter.log")
    [ -n "$display" ] && [ -S "$XDG_RUNTIME_DIR/wayland-snake-$$" ] && break
    sleep 0.1
  done
  [ -n "$display" ] || { tail -5 "$dir/mutter.log"; skip "mutter did not start with Xwayland"; }
  export WAYLAND_DISPLAY=wayland-snake-$$ DISPLAY=$display
  XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)
  export XAUTHORITY
  for _ in $(seq 300); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  tail -5 "$dir/mutter.log"
  skip "Xwayland did not answer on $DISPLAY"
}
