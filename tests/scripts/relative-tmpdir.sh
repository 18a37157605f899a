#!/usr/bin/env bash
# The commands' handling of a relative TMPDIR (tests/support/absolute-tmpdir.sh): one that names a folder
# becomes that folder's absolute path, from the folder the command started in; one that names no folder
# stops with status 1 before anything is made; an absolute one is left as it is.
set -uo pipefail
snippet=$(readlink -f "$(dirname "$0")/../support/absolute-tmpdir.sh")
work=$(mktemp -d) || exit 1
[[ $work == /?* ]] || { echo "FAIL: no absolute work folder"; exit 1; }
trap 'rm -rf -- "$work"' EXIT
mkdir "$work/start" "$work/start/rel"
failures=0
check() {  # name, expected status, expected TMPDIR (or a pattern of the message), TMPDIR to give
  local name=$1 status=$2 expected=$3 given=$4 out err rc
  out=$(cd "$work/start" && TMPDIR=$given bash -c 'source "$1"; printf %s "$TMPDIR"' check "$snippet" 2>"$work/err")
  rc=$?
  err=$(cat "$work/err")
  if [ "$rc" != "$status" ]; then
    echo "FAIL: $name: status $rc, expected $status ($err)"; failures=$((failures + 1))
  elif [ "$status" = 0 ] && [ "$out" != "$expected" ]; then
    echo "FAIL: $name: TMPDIR '$out', expected '$expected'"; failures=$((failures + 1))
  elif [ "$status" != 0 ] && [[ $err != *"$expected"* ]]; then
    echo "FAIL: $name: said '$err', expected it to name '$expected'"; failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}
check "a relative folder becomes absolute" 0 "$work/start/rel" rel
check "./ and a trailing slash" 0 "$work/start/rel" ./rel/
check "an absolute folder stays" 0 "$work/start/rel" "$work/start/rel"
check "a relative name of no folder stops the command" 1 "TMPDIR=missing is relative and names no folder under $work/start" missing
[ ! -e "$work/start/missing" ] || { echo "FAIL: the missing folder was made"; failures=$((failures + 1)); }
exit $((failures > 0))
