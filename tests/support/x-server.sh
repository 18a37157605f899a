# Sourced (bash) by the tests that play on a private X server and by the measuring scripts.
# start_x_server [WIDTHxHEIGHT] starts Xvfb (1280x1024 unless given) with openbox on the first display number that is free when it
# runs, within SNAKE_X_DISPLAYS ("FIRST-LAST", 100-199 unless set), and exports DISPLAY and X_SERVER_PID;
# it returns once openbox has started on it, or 1 when no server could start or openbox did not finish
# starting within the wait limit (tests/support/wait-for.sh). stop_x_server stops what it started.
source "$(dirname "${BASH_SOURCE[0]}")/wait-for.sh"
x_started=()

# The server of display N is process PID's (its lock file names it: another check may have taken the
# number first) and answers.
x_server_ours() {
  [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock")" = "$2" ] && xdpyinfo -display ":$1" >/dev/null 2>&1
}
# Running, not merely waiting to be reaped.
x_alive() { [ -r "/proc/$1/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }
x_server_ours_or_gone() { x_server_ours "$1" "$2" || ! x_alive "$2"; }
# openbox (process PID) has finished starting, or has ended. It names itself on the root window early in
# its start, but a window shown before it reaches its event loop is taken over without the keyboard: its
# start-up command, run just before that loop, writes the file STARTED.
window_manager_ready_or_gone() { [ -e "$2" ] || ! x_alive "$1"; }

start_x_server() {
  local size=${1:-1280x1024} range=${SNAKE_X_DISPLAYS:-100-199} n
  local first=${range%-*} last=${range#*-}
  for ((n = first; n <= last; n++)); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    # No reset when its last client leaves: the probes below come and go before openbox connects.
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    local pid=$!
    wait_until x_server_ours_or_gone "$n" "$pid" || true
    if ! x_server_ours "$n" "$pid"; then
      kill "$pid" 2>/dev/null || true   # lost a race for the number, or failed: try the next
      continue
    fi
    export DISPLAY=":$n" X_SERVER_PID=$pid
    x_started=("$pid")
    local started status=0
    started=$(mktemp -u "${XDG_RUNTIME_DIR:-${TMPDIR:-/tmp}}/openbox-started.XXXXXX")
    openbox --startup "touch '$started'" >/dev/null 2>&1 &
    local wm=$!
    x_started+=("$wm")
    wait_until window_manager_ready_or_gone "$wm" "$started" || true
    if [ -e "$started" ]; then rm -f -- "$started"; return 0; fi
    if x_alive "$wm"; then echo "openbox did not finish starting on :$n within $wait_seconds s" >&2
    else wait "$wm" || status=$?; echo "openbox ended (status $status) before it finished starting on :$n" >&2; fi
    stop_x_server
    return 1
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
