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
toolchain_file="$root/cmake/windows-mingw.cmake"
win_build="${WIN_BUILD_DIR:-$root/build-windows}"
jobs="${JOBS:-2}"

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

toolchain_ready() {
  [ -f "$qt_stamp" ] && [ -f "$gtest_stamp" ] && command -v x86_64-w64-mingw32-g++-posix >/dev/null
}
