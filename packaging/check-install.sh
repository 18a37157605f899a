#!/usr/bin/env bash
# Installs the build into a temporary folder and checks what a desktop needs is there and valid.
#   check-install.sh BUILD_DIR ICON_SIZE...
# Exit status 77 (skipped) when the validators are missing, after the files themselves were checked.
set -euo pipefail
build=$1; shift
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null
usr=$dest/usr
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -x "$usr/games/snake" ] || fail "no executable games/snake"
desktop=$usr/share/applications/snake.desktop
metainfo=$usr/share/metainfo/io.github.snake_game.snake.metainfo.xml
[ -f "$desktop" ] || fail "no share/applications/snake.desktop"
[ -f "$metainfo" ] || fail "no metainfo file"
for key in "Exec=/usr/games/snake" "Icon=snake" "Name=Snake" "StartupWMClass=Snake"; do
  grep -qx "$key" "$desktop" || fail "snake.desktop lacks $key"
done
# The languages the menu entry and the metadata are translated into: each has its keys, its name and
# summary, and every paragraph of the description, so a translation lost on the way fails here.
languages=(de fr es it pt_BR pl nl ru ja zh_CN)
paragraphs=$(grep -c '<p>' "$metainfo" || true)
[ "$paragraphs" -gt 0 ] || fail "the metainfo has no description"
for lang in "${languages[@]}"; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=." "$desktop" || fail "snake.desktop lacks $key[$lang]"
  done
  for tag in name summary; do
    grep -q "<$tag xml:lang=\"$lang\">" "$metainfo" || fail "the metainfo has no <$tag xml:lang=\"$lang\">"
  done
  n=$(grep -c "<p xml:lang=\"$lang\">" "$metainfo" || true)
  [ "$n" -eq "$paragraphs" ] || fail "the metainfo has $n paragraphs in $lang, $paragraphs in English"
done
[ -f "$usr/share/man/man6/snake.6.gz" ] || fail "no manual page man6/snake.6.gz"
for doc in copyright changelog.gz; do
  [ -f "$usr/share/doc/snake/$doc" ] || fail "no share/doc/snake/$doc"
done
for size in "$@"; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/snake.png
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  # The PNG signature, then the header's width and height as big-endian numbers.
  read -r -a b < <(od -An -tu1 -w24 -N24 "$png")
  [ "${b[1]} ${b[2]} ${b[3]}" = "80 78 71" ] || fail "${size}x${size}/apps/snake.png is no PNG"
  w=$(( (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19] ))
  h=$(( (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23] ))
  [ "$w $h" = "$size $size" ] || fail "${size}x${size}/apps/snake.png is $w x $h"
done
svg=$usr/share/icons/hicolor/scalable/apps/snake.svg
grep -q '<svg ' "$svg" 2>/dev/null || fail "no scalable/apps/snake.svg"
echo "installed files present: games/snake, snake.desktop and metainfo (translated into ${#languages[@]} languages), manual page, copyright, changelog, $# icon sizes and the SVG"

missing=0
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects snake.desktop"
  echo "desktop-file-validate: ok"
else
  echo "desktop-file-validate not installed (package desktop-file-utils)"; missing=1
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --no-color "$metainfo" || fail "appstreamcli rejects the metainfo"
  # The whole tree: the launchable desktop file and the icon must be found where the metadata says.
  appstreamcli validate-tree --no-net --no-color "$dest/usr" || fail "appstreamcli rejects the installed tree"
else
  echo "appstreamcli not installed (package appstream)"; missing=1
fi
[ $missing -eq 0 ] || exit 77
