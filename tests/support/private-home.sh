# Sourced (bash) by the checks that start the game and by the measuring scripts. private_home DIR points
# HOME and every XDG folder into DIR (made if need be), so that nothing a run does reaches the player's
# own files: the high scores, Qt's and the desktop's settings, caches, and the session's runtime folder.
# When DIR or one of its folders cannot be made, the script stops there (status 1), before anything runs
# with the player's HOME. new_private_home does the same in a fresh folder it makes, `$tmp`, which
# remove_private_home removes on the way out, and nothing else.
# tests/support/PrivateHome.h does the same for the test programs.

source "$(dirname "${BASH_SOURCE[0]}")/absolute-tmpdir.sh"
# Python writes no bytecode beside the checks' sources.
export PYTHONDONTWRITEBYTECODE=1

private_home() {
  local dir=${1:-} sub
  if [[ $dir != /?* ]]; then
    echo "FAIL: private_home: '$dir' is not an absolute path; stopping before anything uses the real HOME" >&2
    exit 1
  fi
  for sub in config data cache state; do
    mkdir -p -- "$dir/$sub" 2>/dev/null || {
      echo "FAIL: private_home: $dir/$sub could not be made; stopping before anything uses the real HOME" >&2
      exit 1
    }
  done
  mkdir -p -m 700 -- "$dir/runtime" 2>/dev/null && chmod 700 "$dir/runtime" || {
    echo "FAIL: private_home: $dir/runtime could not be made; stopping before anything uses the real HOME" >&2
    exit 1
  }
  export HOME=$dir XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data XDG_CACHE_HOME=$dir/cache \
         XDG_STATE_HOME=$dir/state XDG_RUNTIME_DIR=$dir/runtime
}

private_made=
new_private_home() {
  tmp=$(mktemp -d) && [[ $tmp == /?* ]] || {
    echo "FAIL: no folder of the run's own could be made in ${TMPDIR:-/tmp}" >&2
    exit 1
  }
  private_made=$tmp
  private_home "$tmp"
}

remove_private_home() {
  if [[ $private_made == /?* ]]; then rm -rf -- "$private_made"; fi
  private_made=
}
