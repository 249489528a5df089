#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows cross toolchain and caches it outside the checkout:
#   - Debian's mingw-w64 compiler (posix threads), Wine and NSIS;
#   - Qt from Debian's own qt6-base source package, for the mingw target, with
#     only what the editor uses (Core, Gui, Widgets, Test; the windows and
#     offscreen platform plugins); moc, rcc and uic come from the host Qt;
#   - GoogleTest from the sources Debian ships.
# A second run finds the cache and does nothing.
#   --rules             stop before Qt: enough for the save-data rules and
#                       their tests (a few minutes)
#   --from-archive FILE take Qt and GoogleTest from a prebuilt archive instead
#                       of building them: FILE is checked against the MANIFEST
#                       beside it (checksum, Qt source version, the Qt options
#                       of qt-options.txt, the toolchain file) and unpacked
#                       into the cache; a stale archive is refused
#   --archive FILE      pack a built cache into FILE and write its MANIFEST
#                       beside it, for --from-archive elsewhere
# Set QV_WINDOWS_CACHE to put the cache elsewhere and JOBS to change the build
# parallelism (default 2).
set -euo pipefail
source "$(dirname "$0")/common.sh"

packages=(
  cmake ninja-build dpkg-dev zip unzip
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n googletest
  qt6-tools-dev qt6-l10n-tools # the host's lrelease compiles the translations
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

options_file="$root/tools/windows/qt-options.txt"

# The options as written in qt-options.txt, one a line.
qt_options_raw() {
  grep -v -e '^#' -e '^[[:space:]]*$' "$options_file"
}

# The same options with the cache paths put in, into the array qt_configure.
qt_options() {
  local line rest name
  qt_configure=()
  while IFS= read -r line; do
    rest="$line"
    for name in cached_toolchain_file qt_prefix host_qt_cmake; do rest="${rest//\"\$$name\"/}"; done
    case "$rest" in
      *'$'* | *'"'* | *[[:space:]]*) echo "qt-options.txt: not one option with a known name: $line" >&2; exit 1 ;;
    esac
    line="${line//\"\$cached_toolchain_file\"/$cached_toolchain_file}"
    line="${line//\"\$qt_prefix\"/$qt_prefix}"
    line="${line//\"\$host_qt_cmake\"/$host_qt_cmake}"
    qt_configure+=("$line")
  done < <(qt_options_raw)
}

# The cross-built Qt must be the host Qt's version (moc, rcc and uic come
# from the host), and apt-get source fetches the source of that package.
qt_source_version() {
  dpkg-query -W -f='${Version}' qt6-base-dev
}

package_version() {
  dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo "not installed"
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
  qt_options
  echo "== Configuring Qt for Windows ($qt_src)"
  cmake -S "$qt_src" -B "$build" -G Ninja "${qt_configure[@]}"
  echo "== Building Qt for Windows (-j$jobs)"
  local start=$SECONDS
  cmake --build "$build" -j"$jobs"
  cmake --install "$build"
  echo "== Qt for Windows built in $(( (SECONDS - start) / 60 )) min $(( (SECONDS - start) % 60 )) s"
  qt_options_raw >"$qt_prefix/.options"
  qt_source_version >"$qt_prefix/.source-version"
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

# A MANIFEST field: the text after "key: " on its line.
manifest_field() {
  sed -n "s/^$2: //p" "$1" | head -n1
}

# The options of a MANIFEST's "Qt configure options" section, one a line.
manifest_options() {
  sed -n '/^## Qt configure options/,/^## /p' "$1" | tr -s ' \\' '\n\n' | grep -e '^-D'
}

manifest_version() {
  sed -n "s/^- $2 //p" "$1" | head -n1
}

stale() {
  echo "The Windows toolchain archive $archive is stale: $*" >&2
  echo "Make a new one from a cache built by this checkout: tools/windows/toolchain.sh, then tools/windows/toolchain.sh --archive FILE" >&2
  exit 3
}

from_archive() {
  archive="$(realpath "$1")"
  local manifest stamp sum recorded
  manifest="$(dirname "$archive")/MANIFEST"
  stamp="$cache/.archive-sha256"
  [ -f "$archive" ] || { echo "No such archive: $archive" >&2; exit 2; }
  [ -f "$manifest" ] || { echo "No MANIFEST beside $archive" >&2; exit 2; }
  echo "== Checking $archive against $manifest"
  sum="$(sha256sum "$archive" | cut -d' ' -f1)"
  [ "$sum" = "$(manifest_field "$manifest" sha256)" ] ||
    { echo "The archive's sha256 $sum is not the one its MANIFEST gives" >&2; exit 3; }
  if ! diff <(manifest_options "$manifest") <(qt_options_raw) >/dev/null; then
    diff <(manifest_options "$manifest") <(qt_options_raw) | sed 's/^/    /' >&2 || true
    stale "its Qt was configured with other options than tools/windows/qt-options.txt (< archive, > checkout)"
  fi
  recorded="$(sed -n 's/^- Qt source: qt6-base \([^ ]*\).*/\1/p' "$manifest")"
  [ "$recorded" = "$(qt_source_version)" ] ||
    stale "its Qt is qt6-base ${recorded:-of no stated version}, the host Qt is $(qt_source_version)"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$sum" ] && toolchain_ready &&
     cmp -s "$toolchain_file" "$cached_toolchain_file"; then
    echo "== Windows toolchain: unpacked from this archive before, in $cache"
    return
  fi
  # global: the EXIT trap removes it when a check fails
  tmp="$(mktemp -d "$cache/.unpack.XXXXXX")"
  trap 'rm -rf "$tmp"' EXIT
  tar -xJf "$archive" -C "$tmp"
  cmp -s "$tmp/windows-mingw.cmake" "$toolchain_file" ||
    stale "its Qt was configured with another cmake/windows-mingw.cmake than this checkout's"
  # The installed Qt records the absolute path of its toolchain file.
  recorded="$(grep -o '[^"]*/windows-mingw\.cmake' "$tmp/qt6/lib/cmake/Qt6/qt.toolchain.cmake" | head -n1)"
  [ "$recorded" = "$cached_toolchain_file" ] || {
    echo "The archive's Qt records its cache as $(dirname "$recorded"); it works only there, not in $cache (set QV_WINDOWS_CACHE or HOME to match)" >&2
    exit 3
  }
  [ -f "$tmp/qt6/.built" ] && [ -f "$tmp/googletest/.built" ] ||
    { echo "The archive holds no finished Qt and GoogleTest (.built stamps)" >&2; exit 3; }
  local p want have
  for p in g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine64; do
    want="$(manifest_version "$manifest" "$p")"
    have="$(package_version "$p")"
    [ "$want" = "$have" ] || echo "== Note: the archive was made with $p $want, this machine has $have"
  done
  rm -f "$stamp"
  rm -rf "$qt_prefix" "$gtest_prefix"
  mv "$tmp/qt6" "$qt_prefix"
  mv "$tmp/googletest" "$gtest_prefix"
  cp "$tmp/windows-mingw.cmake" "$cached_toolchain_file"
  echo "$sum" >"$stamp"
  rm -rf "$tmp"
  trap - EXIT
  echo "== Windows toolchain unpacked from $archive into $cache"
}

make_archive() {
  local out dir name manifest options version
  out="$(realpath -m "$1")"
  dir="$(dirname "$out")"
  name="$(basename "$out")"
  manifest="$dir/MANIFEST"
  toolchain_ready || { echo "No built toolchain in $cache: run tools/windows/toolchain.sh first" >&2; exit 2; }
  mkdir -p "$dir"
  # The fonts the test runs copy into Qt's font folder are not part of Qt.
  echo "== Packing $cache into $out"
  tar -C "$cache" --exclude=qt6/lib/fonts --sort=name --owner=0 --group=0 --numeric-owner \
    -cf - qt6 googletest windows-mingw.cmake | xz -6 >"$out.part"
  mv "$out.part" "$out"
  options="$qt_prefix/.options"
  [ -f "$options" ] || options=/dev/null
  version="$(cat "$qt_prefix/.source-version" 2>/dev/null || qt_source_version)"
  {
    echo "# Prebuilt Windows cross toolchain for the editor"
    echo
    echo "archive: $name"
    echo "sha256: $(sha256sum "$out" | cut -d' ' -f1)"
    echo "bytes: $(stat -c %s "$out")"
    echo "made by: tools/windows/toolchain.sh --archive of $(git -C "$root" rev-parse HEAD 2>/dev/null || echo 'a checkout outside git'), from the cache $cache"
    echo "unpack into: the cache folder, $cache; the installed Qt records that absolute path"
    echo "contents: qt6/ (Qt installed for x86_64-w64-mingw32, with .built), googletest/ (with .built), windows-mingw.cmake (the toolchain file Qt was configured with)"
    echo "sha256 of tools/windows/toolchain.sh at that commit: $(sha256sum "$root/tools/windows/toolchain.sh" | cut -d' ' -f1)"
    echo "sha256 of cmake/windows-mingw.cmake at that commit: $(sha256sum "$cached_toolchain_file" | cut -d' ' -f1)"
    echo
    echo "## Versions (Debian 12 packages)"
    local p
    for p in g++-mingw-w64-x86-64-posix googletest mingw-w64-x86-64-dev qt6-base-dev wine64; do
      echo "- $p $(package_version "$p")"
    done
    echo "- Qt source: qt6-base $version (apt-get source qt6-base)"
    echo
    echo "## Qt configure options (as tools/windows/toolchain.sh passes them)"
    echo '    cmake -S "$qt_src" -B "$build" -G Ninja'
    if [ "$options" = /dev/null ]; then qt_options_raw; else cat "$options"; fi | sed 's/^/    /'
  } >"$manifest"
  [ "$options" != /dev/null ] || echo "== Note: this Qt records no options of its own; the MANIFEST gives those of qt-options.txt"
  echo "== Wrote $out and $manifest"
}

start=$SECONDS
mode="${1:-}"
case "$mode" in
  "" | --rules) ;;
  --from-archive | --archive) [ $# -eq 2 ] || { echo "$mode needs the archive's file name" >&2; exit 2; } ;;
  *) echo "usage: $0 [--rules | --from-archive FILE | --archive FILE]" >&2; exit 2 ;;
esac
mkdir -p "$cache"
if [ "$mode" = --archive ]; then
  make_archive "$2"
  exit 0
fi
install_packages
if [ "$mode" = --from-archive ]; then
  from_archive "$2"
  echo "== Windows toolchain ready in $cache ($(( SECONDS - start )) s)"
  exit 0
fi
cmp -s "$toolchain_file" "$cached_toolchain_file" || cp "$toolchain_file" "$cached_toolchain_file"
build_gtest
if [ "$mode" = "--rules" ]; then
  echo "== Windows toolchain for the rules ready in $cache"
  exit 0
fi
build_qt
echo "== Windows toolchain ready in $cache ($(( (SECONDS - start) / 60 )) min total)"
