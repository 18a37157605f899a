#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree and fails on any lintian error or warning,
# on any warning from man while rendering the manual page, and on a changelog or AppStream release that
# does not name the version being packaged.
#   lint-package.sh BUILD_DIR
set -euo pipefail
src=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "$1" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }

# The manual page as installed (version filled in); man prints groff's warnings but still succeeds.
warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$build/packaging/snake.6" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns about snake.6:"$'\n'"$warnings"
echo "man -l snake.6: no warnings"

rm -f "$build"/snake_*.deb
out=$(cd "$build" && cpack -G DEB 2>&1) || fail "cpack failed:"$'\n'"$out"
debs=("$build"/snake_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single snake_*.deb"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
changelog=$(dpkg-parsechangelog -l "$src/changelog" -S Version)
[ "$changelog" = "$version" ] || fail "packaging/changelog starts with $changelog, the package is $version"
grep -q "<release version=\"$version\"" "$src/io.github.snake_game.snake.metainfo.xml" ||
  fail "the AppStream metadata has no release $version"

# Overrides, if any, are in the package itself; a tag they do not cover fails the run.
lintian --fail-on error,warning --display-level '>=warning' "$deb" 2> >(grep -v 'running with root privileges' >&2) ||
  fail "lintian rejects $(basename "$deb")"
echo "lintian $(basename "$deb"): no errors, no warnings"
