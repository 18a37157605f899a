# Shared by the play and test commands: installs what a fresh Debian 12 machine lacks, then configures.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tests/support/absolute-tmpdir.sh"

# Build tools, Qt 6 Widgets and Qt's translations of its own texts, Qt's Linguist tools that build the
# game's, libcanberra (with its PulseAudio backend) and dconf for the bell where Qt has none, GoogleTest,
# Google Benchmark, a font metric-compatible with Arial, the CJK fonts the screen checks of Japanese and
# Chinese need, the C library's translations of its error texts and its locales (for the check of a
# message in one language), the validators of the desktop entry and the AppStream metadata that the
# install test runs, and what building and checking the Debian package needs (dpkg-shlibdeps, lintian, man). libxkbcommon-dev
# only quiets configure: Qt's CMake files look for it for Qt's private Gui module, which the game does not use,
# and print "Could NOT find XKB" without it.
packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libcanberra-dev
          libcanberra-pulse libdconf-dev libxkbcommon-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation qt6-l10n-tools qt6-tools-dev fonts-noto-cjk libc-l10n locales desktop-file-utils appstream
          dpkg-dev lintian man-db)

ensure_packages() {
  local missing=()
  for p in "${packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing (a few minutes on a fresh machine): ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

# configure BUILD_DIR [cmake options...]
configure() {
  local dir=$1; shift
  echo "== Configuring $dir"
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

# build BUILD_DIR [cmake --build options...]: ninja prints each step it finishes as [done/total].
build() {
  local dir=$1; shift
  echo "== Building in $dir: the first build takes minutes, later ones only what changed"
  cmake --build "$dir" "$@"
}
