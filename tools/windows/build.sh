#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the editor and its tests for Windows into build-windows/ (or the
# folder in WIN_BUILD_DIR) with the cached cross toolchain. With --rules only
# the save-data rules and their tests, without Qt, into build-windows-rules/.
# As on Linux, a compiler warning fails the build.
set -euo pipefail
source "$(dirname "$0")/common.sh"
options=()
if [ "${1:-}" = "--rules" ]; then
  shift
  win_build="${WIN_BUILD_DIR:-$root/build-windows-rules}"
  options+=(-DQV_WINDOW=OFF)
  if ! rules_toolchain_ready; then
    echo "The Windows toolchain is not built yet: run tools/windows/toolchain.sh --rules first." >&2
    exit 2
  fi
elif ! toolchain_ready; then
  echo "The Windows toolchain is not built yet: run tools/windows/toolchain.sh first." >&2
  exit 2
fi
cmake -S "$root" -B "$win_build" -G Ninja -DQV_WERROR=ON "${options[@]}" \
  -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" \
  -DQV_WINDOWS_PREFIXES="$qt_prefix;$gtest_prefix" \
  -DCMAKE_PREFIX_PATH="$qt_prefix;$gtest_prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_qt_cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tools/windows/wine-run.sh" \
  "$@" >/dev/null
cmake --build "$win_build" -j"$jobs"
