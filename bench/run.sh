#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release mode in their own build folder and prints
# one table of every figure with its target.
#
#   bench/run.sh [runs]    runs: start-ups of each program (default 20)
#
# The start-up figures compare the editor with a bare Qt Widgets window; a
# third program, the bare window with one line of Japanese text, shows how
# much of the difference any window that shows text pays.
#
# BUILD_DIR overrides the build folder (default build-bench/ in the work
# tree); JOBS the parallel build jobs (default: the number of cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
runs=${1:-20}
jobs=${JOBS:-$(nproc)}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target qv_bench >/dev/null

export QT_QPA_PLATFORM=offscreen
results=$(mktemp)
trap 'rm -f "$results"' EXIT
log=$build/bench/last-run.log # the programs' own reports
: >"$log"
echo "Running the rules benchmarks..." >&2
"$build/bench/qv_bench_rules" 2>>"$log" >>"$results"
echo "Running the window commands..." >&2
"$build/bench/qv_bench_window" 2>>"$log" >>"$results" || true
echo "Starting the editor, the bare window and the text window $runs times each..." >&2
"$build/bench/qv_startup_runner" "$build/bench/qv_startup_editor" "$build/bench/qv_startup_bare" \
  "$root/samples/sample.srm" "$runs" "$build/bench/qv_startup_text" 2>>"$log" >>"$results"

# Columns: wall-clock median and 95th percentile, CPU-time median. The rules
# figures are judged on their CPU time (Google Benchmark's usual measure for
# code that never waits), the window and start-up figures on the wall clock,
# what the user waits for; memory on its own figure.
grep '^RESULT|' "$results" | awk -F'|' '
  BEGIN { printf "%-56s %11s %11s %11s %11s  %s\n", "figure", "median", "p95", "cpu median", "target", "result"
          printf "%-56s %11s %11s %11s %11s  %s\n", "------", "------", "---", "----------", "------", "------" }
  { printf "%-56s %11s %11s %11s %11s  %s\n", $2, $3, $4, $5, $6, $7 }'
echo
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $(awk '/MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo) memory, load average $(cut -d" " -f1-3 /proc/loadavg)"
echo "details: $log"
# Missed targets are figures, not failures; a command that did not work is.
! grep -q '^RESULT|.*|FAILED' "$results"
