# Sourced (bash) by the checks that start the game and by the measuring scripts. private_home DIR points
# HOME and every XDG folder into DIR (made if need be), so that nothing a run does reaches the player's
# own files: the high scores, Qt's and the desktop's settings, caches, and the session's runtime folder.
# tests/support/PrivateHome.h does the same for the test programs.
private_home() {
  local dir=${1:?private_home needs a folder}
  case $dir in /*) ;; *) echo "private_home: $dir is not an absolute path" >&2; return 1 ;; esac
  mkdir -p "$dir/config" "$dir/data" "$dir/cache" "$dir/state"
  mkdir -p -m 700 "$dir/runtime"
  export HOME=$dir XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data XDG_CACHE_HOME=$dir/cache \
         XDG_STATE_HOME=$dir/state XDG_RUNTIME_DIR=$dir/runtime
}
