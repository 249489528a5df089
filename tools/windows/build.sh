#!/usr/bin/env bash
# Builds the editor and its tests for Windows into build-windows/ (or the
# folder in WIN_BUILD_DIR) with the cached cross toolchain.
set -euo pipefail
source "$(dirname "$0")/common.sh"
if ! toolchain_ready; then
  echo "The Windows toolchain is not built yet: run tools/windows/toolchain.sh first." >&2
  exit 2
fi
cmake -S "$root" -B "$win_build" -G Ninja \
  -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" \
  -DQV_WINDOWS_PREFIXES="$qt_prefix;$gtest_prefix" \
  -DCMAKE_PREFIX_PATH="$qt_prefix;$gtest_prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_qt_cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tools/windows/wine-run.sh" \
  "$@" >/dev/null
cmake --build "$win_build" -j"$jobs"
