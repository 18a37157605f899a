# Sourced (bash) by the tests that play on a private X server and by the measuring scripts.
# start_x_server [WIDTHxHEIGHT] starts Xvfb (1280x1024 unless given) with openbox on the first display number that is free when it
# runs, within SNAKE_X_DISPLAYS ("FIRST-LAST", 100-199 unless set), and exports DISPLAY and X_SERVER_PID;
# it returns 1 when none could start. stop_x_server stops what it started.
x_started=()
start_x_server() {
  local size=${1:-1280x1024} range=${SNAKE_X_DISPLAYS:-100-199} n
  local first=${range%-*} last=${range#*-}
  for ((n = first; n <= last; n++)); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    local pid=$! tries
    for ((tries = 0; tries < 50; tries++)); do
      xdpyinfo -display ":$n" >/dev/null 2>&1 && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if ! xdpyinfo -display ":$n" >/dev/null 2>&1; then
      kill "$pid" 2>/dev/null || true   # lost a race for the number, or failed: try the next
      continue
    fi
    export DISPLAY=":$n" X_SERVER_PID=$pid
    x_started=("$pid")
    openbox >/dev/null 2>&1 &
    x_started+=($!)
    sleep 1
    return 0
  done
  echo "no free X display between :$first and :$last" >&2
  return 1
}
stop_x_server() {
  local p
  for p in "${x_started[@]}"; do kill "$p" 2>/dev/null || true; done
  x_started=()
  unset X_SERVER_PID
}
