# Sourced by the tests that start servers: remembers what they start and ends all of it, and everything
# it started in turn, on the way out. Add each process started in the background with `pids+=($!)`.
pids=()

# A process and everything it started, children first.
process_tree() { local c; for c in $(pgrep -P "$1" 2>/dev/null); do process_tree "$c"; done; echo "$1"; }

# Running, not merely waiting to be reaped.
process_alive() { [ -r "/proc/$1/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }

end_processes() {
  local p i all=() left
  for p in "${pids[@]}"; do all+=($(process_tree "$p")); done
  # The last started first, each before its children, so a server can end its own clients and reap
  # them; whatever is still running after three seconds is killed.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  for _ in $(seq 30); do
    left=0; for p in "${all[@]}"; do process_alive "$p" && left=1; done
    [ "$left" -eq 0 ] && break; sleep 0.1
  done
  for p in "${all[@]}"; do process_alive "$p" && kill -9 "$p" 2>/dev/null; done
  return 0
}
