# SPDX-License-Identifier: GPL-3.0-or-later
# Shared settings of the Windows scripts; sourced, not run.
# Everything built for Windows lives outside the checkout, in one cache folder
# that later runs reuse.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cache="${QV_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvane-windows}"
qt_prefix="$cache/qt6"
gtest_prefix="$cache/googletest"
qt_stamp="$qt_prefix/.built"
gtest_stamp="$gtest_prefix/.built"
host_qt_cmake=/usr/lib/x86_64-linux-gnu/cmake
# Qt records its toolchain file in its own build and installed config, so
# it gets a copy in the cache: the cached Qt outlives the checkout it was
# built from.
toolchain_file="$root/cmake/windows-mingw.cmake"
cached_toolchain_file="$cache/windows-mingw.cmake"
win_build="${WIN_BUILD_DIR:-$root/build-windows}"
jobs="${JOBS:-2}"

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The rules and their tests need the compiler, GoogleTest and Wine; the
# window, the editor and the window tests need Qt as well.
rules_toolchain_ready() {
  [ -f "$gtest_stamp" ] && command -v x86_64-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null
}
toolchain_ready() {
  rules_toolchain_ready && [ -f "$qt_stamp" ]
}

# Wine: a prefix of its own in the cache; the Qt libraries and the compiler's
# runtime are found through WINEPATH, so build-folder programs run as built.
export WINEPREFIX="${WINEPREFIX:-$cache/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

dos_path() { local p="${1//\//\\}"; echo "Z:$p"; }

wine_path() {
  local runtime
  runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
  echo "$(dos_path "$qt_prefix/bin");$(dos_path "$runtime");$(dos_path /usr/x86_64-w64-mingw32/lib)"
}

wine_prepare() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "== Creating the Wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || true
    wineserver --wait || true
  fi
  # A bare prefix has no Japanese font at all. It gets the IPA Gothic fonts,
  # the last of the window's font chain, as a Windows system that has only
  # those would; so does Qt's own font folder, the only one the offscreen
  # platform reads on Windows.
  local fonts f
  for fonts in "$WINEPREFIX/drive_c/windows/Fonts" "$qt_prefix/lib/fonts"; do
    mkdir -p "$fonts"
    for f in /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf; do
      if [ -f "$f" ] && [ ! -f "$fonts/$(basename "$f")" ]; then cp "$f" "$fonts/"; fi
    done
  done
  # Qt's Japanese texts where the build folder's programs look for them, as
  # the package ships them beside the program.
  local qm=/usr/share/qt6/translations/qtbase_ja.qm
  mkdir -p "$qt_prefix/translations"
  if [ -f "$qm" ] && [ ! -f "$qt_prefix/translations/qtbase_ja.qm" ]; then cp "$qm" "$qt_prefix/translations/"; fi
  WINEPATH="$(wine_path)"
  export WINEPATH
}
