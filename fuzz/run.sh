#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a libFuzzer target with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it for a bounded time.
#
#   fuzz/run.sh [seconds] [target] [libFuzzer options...]
#
# seconds: default 60. target: fuzz_load (the save file, the default) or
# fuzz_gametexts (the user's game-text files). Further options go to the
# fuzzer as they are, e.g. -jobs=2 -workers=2.
#
# Seeds come from fuzz/corpus/ (fuzz_load) or fuzz/corpus-gametexts/
# (fuzz_gametexts); the new inputs the fuzzer finds are kept in
# build-fuzz/corpus/ or build-fuzz/corpus-gametexts/ (kept between runs) and
# a failing input is written to build-fuzz/artifacts/ or
# build-fuzz/artifacts-gametexts/. Add an input to the seed folder by hand
# once the fault it shows is fixed, so the test suite's corpus replay keeps
# it. BUILD_DIR overrides the build folder; JOBS the parallel build jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-fuzz}
seconds=${1:-60}
target=${2:-fuzz_load}
shift $(($# < 2 ? $# : 2))
jobs=${JOBS:-$(nproc)}
cxx=$(command -v clang++-14 || command -v clang++)
sanitize="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

case "$target" in
  # Inputs up to 16385 bytes reach both accepted sizes and the first refused one.
  fuzz_load) seeds=corpus kept=corpus artifacts=artifacts max_len=16385 ;;
  # The compiled-in tables take at most 4 KB; 256 rows of 16 half-width kana
  # (three UTF-8 bytes each), the most a table can hold, take 12.5 KB.
  fuzz_gametexts) seeds=corpus-gametexts kept=corpus-gametexts artifacts=artifacts-gametexts max_len=16384 ;;
  *) echo "fuzz/run.sh: no fuzz target \"$target\" (fuzz_load, fuzz_gametexts)" >&2; exit 2 ;;
esac

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_CXX_FLAGS="$sanitize" -DQV_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target "$target" >/dev/null

mkdir -p "$build/$kept" "$build/$artifacts"
"$build/fuzz/$target" -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
  -artifact_prefix="$build/$artifacts/" "$@" "$build/$kept" "$root/fuzz/$seeds"
