#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree and fails on any lintian error or warning,
# on any warning from man while rendering the manual page, on a changelog or AppStream release that
# does not name the version being packaged, and on a library the program opens at run time whose package
# the package does not name.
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

# A library the program opens at run time (the bell's, shell/EventSound.cpp) is out of dpkg-shlibdeps'
# sight: the package that has it must be named in Depends or Recommends.
bin="$build/shell/snake"
relations="$(dpkg-deb -f "$deb" Depends), $(dpkg-deb -f "$deb" Recommends)"
needed=$(readelf -d "$bin" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
opened=$(strings "$bin" | grep -E '^lib[A-Za-z0-9_+.-]+\.so\.[0-9]+$' | sort -u | grep -vxF "$needed" || true)
for soname in $opened; do
  package=$(dpkg -S "*/$soname" 2>/dev/null | head -1 | cut -d: -f1)
  [ -n "$package" ] || fail "snake opens $soname at run time, and no installed package has it"
  grep -Eq "(^|, )$package( |,|\$)" <<<"$relations" ||
    fail "snake opens $soname at run time, and the package neither depends on nor recommends $package"
  echo "opened at run time: $soname, from $package, named in the package's relations"
done

# Overrides, if any, are in the package itself; a tag they do not cover fails the run.
lintian --fail-on error,warning --display-level '>=warning' "$deb" 2> >(grep -v 'running with root privileges' >&2) ||
  fail "lintian rejects $(basename "$deb")"
echo "lintian $(basename "$deb"): no errors, no warnings"
