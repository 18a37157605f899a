# Sourced (bash) by the checks. A check waits for what it needs (a window shown or gone, a picture
# changed, a file written) by polling for it, up to a limit that a machine busy with other work still
# meets: SNAKE_WAIT_SECONDS, 90 unless set. A wait that runs out is the check's failure, told as such.
wait_seconds=${SNAKE_WAIT_SECONDS:-90}

# wait_until COMMAND [ARG...]: runs COMMAND (in this shell: a function may set variables) until it
# succeeds (status 0), or fails once the limit has passed (status 1).
wait_until() {
  local end=$((SECONDS + wait_seconds))
  until "$@"; do
    ((SECONDS <= end)) || return 1
    sleep 0.1
  done
}
