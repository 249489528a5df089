#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test headless.
# With --sanitize the suite runs once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-sanitize/. Either way a compiler
# warning fails the build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
export QT_QPA_PLATFORM=offscreen
if [ "${1:-}" = "--sanitize" ]; then
  export BUILD_DIR="$root/build-sanitize" BUILD_TYPE=Debug
  # Qt and the system libraries are not instrumented; their one-time
  # allocations would show up as leaks.
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  "$root/tools/build.sh" -DQV_SANITIZE=ON -DQV_WERROR=ON
else
  "$root/tools/build.sh" -DQV_WERROR=ON
fi
ctest --test-dir "${BUILD_DIR:-$root/build}" --output-on-failure -j"$(nproc)"
