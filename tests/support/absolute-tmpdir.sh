# Sourced (bash) by the play, test and fuzz commands and by private-home.sh. A relative TMPDIR names
# another folder in each step that runs elsewhere (ctest runs the test programs in the build folder), so it
# is taken once from the folder the command started in and made absolute; one that names no folder there
# stops the command before anything is made.
if [ -n "${TMPDIR:-}" ] && [[ $TMPDIR != /* ]]; then
  absolute_tmpdir=$(cd -- "$TMPDIR" 2>/dev/null && pwd) || {
    echo "FAIL: TMPDIR=$TMPDIR is relative and names no folder under $PWD" >&2
    exit 1
  }
  export TMPDIR=$absolute_tmpdir
fi
