#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer target with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it for a bounded time.
#
#   fuzz/run.sh [seconds]    default 60
#
# Seeds come from fuzz/corpus/; the new inputs the fuzzer finds are kept in
# build-fuzz/corpus/ (kept between runs) and a failing input is written to
# build-fuzz/artifacts/. Add an input to fuzz/corpus/ by hand once the fault
# it shows is fixed, so the test suite's corpus replay keeps it.
# BUILD_DIR overrides the build folder; JOBS the parallel build jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-fuzz}
seconds=${1:-60}
jobs=${JOBS:-$(nproc)}
cxx=$(command -v clang++-14 || command -v clang++)
sanitize="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_CXX_FLAGS="$sanitize" -DQV_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_load >/dev/null

mkdir -p "$build/corpus" "$build/artifacts"
# Inputs up to 16385 bytes reach both accepted sizes and the first refused one.
"$build/fuzz/fuzz_load" -max_total_time="$seconds" -max_len=16385 -print_final_stats=1 \
  -artifact_prefix="$build/artifacts/" "$build/corpus" "$root/fuzz/corpus"
