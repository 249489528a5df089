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

# Instructions of one start-up each (repeatable where times are not): the
# editor with the sample save, the editor's empty window, and the text window.
instructions() {
  local out
  out=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null) || return 1
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' <<<"$out"
}
if command -v valgrind >/dev/null; then
  echo "Counting the start-up instructions under callgrind..." >&2
  with_file=$(instructions "$build/bench/qv_startup_editor" "$root/samples/sample.srm")
  empty=$(instructions "$build/bench/qv_startup_editor")
  text=$(instructions "$build/bench/qv_startup_text")
  awk -v f="$with_file" -v e="$empty" -v t="$text" 'BEGIN {
    printf "RESULT|start-up instructions: editor with file|%.1f M|-|-|-|-\n", f / 1e6
    printf "RESULT|start-up instructions: empty editor|%.1f M|-|-|-|-\n", e / 1e6
    printf "RESULT|start-up instructions: one line of text|%.1f M|-|-|-|-\n", t / 1e6
    printf "RESULT|start-up instructions: ratio editor with file / text|%.2f|-|-|<= 1.4|%s\n", f / t, f / t <= 1.4 ? "met" : "MISSED"
    printf "RESULT|start-up instructions: ratio empty editor / text|%.2f|-|-|<= 1.4|%s\n", e / t, e / t <= 1.4 ? "met" : "MISSED"
  }' >>"$results"
else
  echo "valgrind not found: no instruction counts" >&2
fi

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
