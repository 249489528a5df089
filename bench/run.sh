#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release mode in their own build folder and prints
# one table of every figure with its target.
#
#   bench/run.sh [runs]    runs: start-ups of each program (default 20)
#
# The start-up figures compare the editor with a bare Qt Widgets window; a
# third program, the bare window with one line of Japanese text, shows how
# much of the difference any window that shows text pays. The first visits
# of pages 2 and 3 and the first save, each in a fresh process as a player
# meets them, compare the editor with a plain-Qt replica of its window
# (bench/replica.h), which a check keeps pixel-identical outside the grids.
# The window figures are warm: one process, fonts and styles loaded.
#
# BUILD_DIR overrides the build folder (default build-bench/ in the work
# tree); JOBS the parallel build jobs (default: the number of cores);
# CALLGRIND_RUNS the runs under callgrind of each first-visit program whose
# median is its count (default 3). Where and why the first visits' counts
# go: bench/profile.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
runs=${1:-20}
callgrind_runs=${CALLGRIND_RUNS:-3}
jobs=${JOBS:-$(nproc)}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target qv_bench >/dev/null

export QT_QPA_PLATFORM=offscreen
export LANGUAGE=ja # the Japanese window, whatever the machine's languages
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
echo "Comparing the replica's pages with the editor's..." >&2
"$build/bench/qv_replica_check" "$root/samples/sample.srm" 2>>"$log" >>"$results" || true
echo "Starting the editor and the replica for each first visit $runs times each..." >&2
"$build/bench/qv_firstvisit_runner" "$build/bench/qv_firstvisit_editor" "$build/bench/qv_replica" \
  "$root/samples/sample.srm" "$runs" 2>>"$log" >>"$results" || true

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
    printf "RESULT|start-up instructions: ratio editor with file / text|%.2f|-|-|-|-\n", f / t
    printf "RESULT|start-up instructions: ratio empty editor / text|%.2f|-|-|-|-\n", e / t
  }' >>"$results"

  # The first visits in a fresh process, the editor against its replica:
  # each run's instructions less those of the start-up alone are the
  # visit's (its page built, shown and painted, and destroyed at the exit).
  # A count varies by about 0.1 % from run to run (hash seeds, addresses):
  # each is the median of CALLGRIND_RUNS runs.
  echo "Counting the first visits' instructions under callgrind ($callgrind_runs runs each)..." >&2
  visit_dir=$(mktemp -d)
  trap 'rm -f "$results"; rm -rf "$visit_dir"' EXIT
  mkdir "$visit_dir/data"
  one_run() { # editor|replica start|page2|page3|save; prints 0 for a run that failed
    cp "$root/samples/sample.srm" "$visit_dir/visit.srm" # the save writes it
    chmod 600 "$visit_dir/visit.srm"
    if [ "$1" = editor ]; then
      XDG_RUNTIME_DIR=$visit_dir XDG_DATA_HOME=$visit_dir/data \
        instructions "$build/bench/qv_firstvisit_editor" "$2" "$visit_dir/visit.srm" || echo 0
    else
      XDG_RUNTIME_DIR=$visit_dir XDG_DATA_HOME=$visit_dir/data instructions "$build/bench/qv_replica" "$2" || echo 0
    fi
  }
  # The median of the numbers given, and their spread in per cent of it;
  # nothing where a run failed.
  median_spread() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END {
      m = v[int((NR + 1) / 2)]; if (v[1] > 0) printf "%s %.2f\n", m, 100 * (v[NR] - v[1]) / m }'
  }
  declare -A count spread
  for visit in start page2 page3 save; do
    # Interleaved, so that a change in the machine's load meets both.
    editor_runs=() replica_runs=()
    for ((i = 0; i < callgrind_runs; i++)); do
      editor_runs+=("$(one_run editor "$visit")")
      replica_runs+=("$(one_run replica "$visit")")
    done
    read -r count[editor-$visit] spread[editor-$visit] < <(median_spread "${editor_runs[@]}") || true
    read -r count[replica-$visit] spread[replica-$visit] < <(median_spread "${replica_runs[@]}") || true
  done
  awk -v es="${count[editor-start]}" -v rs="${count[replica-start]}" \
    -v e2="${count[editor-page2]}" -v r2="${count[replica-page2]}" \
    -v e3="${count[editor-page3]}" -v r3="${count[replica-page3]}" \
    -v ev="${count[editor-save]}" -v rv="${count[replica-save]}" \
    -v sse="${spread[editor-start]}" -v ssr="${spread[replica-start]}" '
    function ok(met) { return met ? "met" : "MISSED" }
    BEGIN {
      if (!es || !rs || !e2 || !r2 || !e3 || !r3 || !ev || !rv) {
        print "RESULT|first-visit instructions|-|-|-|-|FAILED: a run under callgrind did not end normally"
        exit
      }
      printf "RESULT|fresh start-up instructions: editor with file|%.1f M|-|-|-|-\n", es / 1e6
      printf "RESULT|fresh start-up instructions: replica|%.1f M|-|-|-|-\n", rs / 1e6
      printf "RESULT|fresh start-up instructions: ratio editor / replica|%.4f|-|-|<= 1.005|%s\n", es / rs, ok(es / rs <= 1.005)
      printf "RESULT|fresh start-up instructions: spread of the runs, editor / replica|%s %% / %s %%|-|-|-|-\n", sse, ssr
      n = split("page 2|page 3", pages, "|")
      ed[1] = e2 - es; rd[1] = r2 - rs; ed[2] = e3 - es; rd[2] = r3 - rs
      for (i = 1; i <= n; i++) {
        printf "RESULT|first visit of %s instructions: editor|%.1f M|-|-|-|-\n", pages[i], ed[i] / 1e6
        printf "RESULT|first visit of %s instructions: replica|%.1f M|-|-|-|-\n", pages[i], rd[i] / 1e6
        printf "RESULT|first visit of %s instructions: ratio editor / replica|%.3f|-|-|<= 1|%s\n", pages[i], ed[i] / rd[i], ok(ed[i] <= rd[i])
      }
      printf "RESULT|first save instructions: editor (save and question)|%.1f M|-|-|-|-\n", (ev - es) / 1e6
      printf "RESULT|first save instructions: replica (question box)|%.1f M|-|-|-|-\n", (rv - rs) / 1e6
      added = (ev - es) - (rv - rs)
      printf "RESULT|first save instructions: added over the question box|%.1f M|-|-|<= 10 M|%s\n", added / 1e6, ok(added <= 10e6)
    }' >>"$results"
else
  echo "valgrind not found: no instruction counts" >&2
fi

# Columns: wall-clock median and 95th percentile, CPU-time median. The rules
# figures are judged on their CPU time (Google Benchmark's usual measure for
# code that never waits), the window and start-up figures on the wall clock,
# what the user waits for; memory on its own figure.
grep '^RESULT|' "$results" | awk -F'|' '
  BEGIN { printf "%-64s %11s %11s %11s %11s  %s\n", "figure", "median", "p95", "cpu median", "target", "result"
          printf "%-64s %11s %11s %11s %11s  %s\n", "------", "------", "---", "----------", "------", "------" }
  { printf "%-64s %11s %11s %11s %11s  %s\n", $2, $3, $4, $5, $6, $7 }'
echo
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $(awk '/MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo) memory, load average $(cut -d" " -f1-3 /proc/loadavg)"
echo "details: $log"
# Missed targets are figures, not failures; a command that did not work is.
! grep -q '^RESULT|.*|FAILED' "$results"
