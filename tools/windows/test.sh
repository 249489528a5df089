#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the editor and its tests for Windows and runs the whole suite as
# Windows programs under Wine, the window tests on Qt's offscreen platform.
# With --rules only the save-data rules and their tests (no Qt needed).
# Further arguments go to ctest (e.g. -R naming).
set -euo pipefail
source "$(dirname "$0")/common.sh"
if [ "${1:-}" = "--rules" ]; then
  shift
  win_build="${WIN_BUILD_DIR:-$root/build-windows-rules}"
  "$root/tools/windows/build.sh" --rules
else
  "$root/tools/windows/build.sh"
fi
wine_prepare
export QT_QPA_PLATFORM=offscreen
# One Wine server for the whole run instead of one per test.
wineserver --persistent=60 2>/dev/null || true
ctest --test-dir "$win_build" --output-on-failure -j"$jobs" "$@"
