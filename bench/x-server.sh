# Sourced by the measuring scripts: start_x_server makes sure an X server with a window manager answers on
# :97, starting Xvfb and openbox if none does; stop_x_server stops only what start_x_server started.
started=""
start_x_server() {
  if ! xdpyinfo -display :97 >/dev/null 2>&1; then
    Xvfb :97 -screen 0 1280x1024x24 >/dev/null 2>&1 & started="$started $!"
    sleep 1
    DISPLAY=:97 openbox >/dev/null 2>&1 & started="$started $!"
    sleep 1
  fi
}
stop_x_server() {
  for p in $started; do kill "$p"; done
  started=""
}
