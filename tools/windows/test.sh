#!/usr/bin/env bash
# Builds the editor and its tests for Windows and runs the whole suite as
# Windows programs under Wine, the window tests on Qt's offscreen platform.
# Extra arguments go to ctest (e.g. -R naming).
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$root/tools/windows/build.sh"
wine_prepare
export QT_QPA_PLATFORM=offscreen
# One Wine server for the whole run instead of one per test.
wineserver --persistent=60 2>/dev/null || true
ctest --test-dir "$win_build" --output-on-failure -j"$jobs" "$@"
