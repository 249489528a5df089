#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows cross toolchain once and caches it outside the checkout:
#   - Debian's mingw-w64 compiler (posix threads), Wine and NSIS;
#   - Qt from Debian's own qt6-base source package, for the mingw target, with
#     only what the editor uses (Core, Gui, Widgets, Test; the windows and
#     offscreen platform plugins); moc, rcc and uic come from the host Qt;
#   - GoogleTest from the sources Debian ships.
# A second run finds the cache and does nothing. With --rules it stops before
# Qt: enough for the save-data rules and their tests (a few minutes).
# Set QV_WINDOWS_CACHE to put the cache elsewhere and JOBS to change the build
# parallelism (default 2).
set -euo pipefail
source "$(dirname "$0")/common.sh"

packages=(
  cmake ninja-build dpkg-dev zip unzip
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n googletest
  wine wine64 nsis xvfb xauth librsvg2-bin icoutils fonts-ipafont-gothic
)

install_packages() {
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "== Installing: ${missing[*]}"
    as_root apt-get update -q
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -q "${missing[@]}"
  fi
}

# apt-get source needs deb-src entries. They mirror the binary entries this
# machine already uses, so the source comes from the same registry.
add_source_entries() {
  local list=/etc/apt/sources.list.d/quorvane-src.sources
  if apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
    return
  fi
  echo "== Adding deb-src entries ($list)"
  local out
  out="$(mktemp)"
  if compgen -G '/etc/apt/sources.list.d/*.sources' >/dev/null; then
    # deb822: copy each "Types: deb" stanza of the Debian entries as deb-src.
    awk '
      function flush() { if (deb && stanza != "") printf "%s\n", stanza; stanza = ""; deb = 0 }
      /^[[:space:]]*$/ { flush(); next }
      /^#/ { next }
      /^Types:/ { if ($0 ~ /(^|[ \t])deb([ \t]|$)/) deb = 1; stanza = stanza "Types: deb-src\n"; next }
      { stanza = stanza $0 "\n" }
      END { flush() }
    ' $(grep -l -i '^URIs:.*debian' /etc/apt/sources.list.d/*.sources) >"$out"
  fi
  if [ ! -s "$out" ] && [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list >"$out"
    list=/etc/apt/sources.list.d/quorvane-src.list
  fi
  [ -s "$out" ] || { echo "No Debian apt entries found to mirror as deb-src" >&2; exit 1; }
  as_root install -m 644 "$out" "$list"
  rm -f "$out"
  as_root apt-get update -q
}

fetch_qt_source() {
  local src_parent="$cache/src"
  mkdir -p "$src_parent"
  qt_src="$(find "$src_parent" -maxdepth 1 -type d -name 'qt6-base-*' 2>/dev/null | sort | tail -n1)"
  if [ -n "$qt_src" ] && [ -f "$qt_src/CMakeLists.txt" ]; then return; fi
  add_source_entries
  echo "== Fetching the qt6-base source package"
  (cd "$src_parent" && apt-get source -q qt6-base)
  qt_src="$(find "$src_parent" -maxdepth 1 -type d -name 'qt6-base-*' | sort | tail -n1)"
  [ -f "$qt_src/CMakeLists.txt" ] || { echo "qt6-base source did not unpack" >&2; exit 1; }
}

build_qt() {
  [ -f "$qt_stamp" ] && { echo "== Qt for Windows: cached in $qt_prefix"; return; }
  fetch_qt_source
  local build="$cache/qt6-build"
  # Tablet events are off: the editor takes none, and Debian's source package
  # leaves out the Wintab headers the Windows platform plugin needs for them.
  # Without Direct2D, Qt 6.4 does not build its DirectWrite 3 font database
  # but the platform plugin still refers to it, so that is off as well: the
  # plugin uses its GDI font database, its default anyway.
  echo "== Configuring Qt for Windows ($qt_src)"
  cmake -S "$qt_src" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$cached_toolchain_file" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="$host_qt_cmake" \
    -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_icu=OFF -DFEATURE_direct2d=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_directwrite3=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF \
    -DFEATURE_system_md4c=OFF
  echo "== Building Qt for Windows (-j$jobs)"
  local start=$SECONDS
  cmake --build "$build" -j"$jobs"
  cmake --install "$build"
  echo "== Qt for Windows built in $(( (SECONDS - start) / 60 )) min $(( (SECONDS - start) % 60 )) s"
  touch "$qt_stamp"
}

build_gtest() {
  [ -f "$gtest_stamp" ] && { echo "== GoogleTest for Windows: cached in $gtest_prefix"; return; }
  local build="$cache/googletest-build"
  echo "== Building GoogleTest for Windows"
  cmake -S /usr/src/googletest -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$cached_toolchain_file" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$gtest_prefix" \
    -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=OFF
  cmake --build "$build" -j"$jobs"
  cmake --install "$build"
  touch "$gtest_stamp"
}

start=$SECONDS
mkdir -p "$cache"
cmp -s "$toolchain_file" "$cached_toolchain_file" || cp "$toolchain_file" "$cached_toolchain_file"
install_packages
build_gtest
if [ "${1:-}" = "--rules" ]; then
  echo "== Windows toolchain for the rules ready in $cache"
  exit 0
fi
build_qt
echo "== Windows toolchain ready in $cache ($(( (SECONDS - start) / 60 )) min total)"
