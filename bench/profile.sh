#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the instructions of a player's first visit go: the editor's
# first-visit program (bench/firstvisit.h) under callgrind, collecting the
# visit alone, from choosing the tab or the save until the page is painted
# or the save done; the replica's the same way beside it. Prints both
# totals and the editor's own functions by their inclusive count.
#
#   bench/profile.sh [page2|page3|save] [lines]    (default page2, 30 lines)
#
# Uses the Release build of bench/run.sh (build-bench/, BUILD_DIR
# overrides) and builds it first; the profiles stay in its bench/ folder
# (profile-VISIT-editor.out, profile-VISIT-replica.out) for
# callgrind_annotate.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
visit=${1:-page2}
lines=${2:-30}
case $visit in page2 | page3 | save) ;; *) echo "usage: bench/profile.sh [page2|page3|save] [lines]" >&2; exit 2 ;; esac
command -v valgrind >/dev/null || { echo "bench/profile.sh needs valgrind (tools/setup.sh installs it)" >&2; exit 2; }

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target qv_bench >/dev/null

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/data"
cp "$root/samples/sample.srm" "$tmp/visit.srm"
chmod 600 "$tmp/visit.srm"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$tmp XDG_DATA_HOME=$tmp/data QV_PROFILE_VISIT=1
export LANGUAGE=ja # the Japanese window, whatever the machine's languages
out=$build/bench/profile-$visit
collected() { sed -n 's/.*Collected : \([0-9]*\).*/\1/p'; }
editor=$(valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out-editor.out" \
  "$build/bench/qv_firstvisit_editor" "$visit" "$tmp/visit.srm" 2>&1 >/dev/null | collected)
replica=$(valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out-replica.out" \
  "$build/bench/qv_replica" "$visit" 2>&1 >/dev/null | collected)
awk -v v="$visit" -v e="$editor" -v r="$replica" 'BEGIN {
  printf "%s, the visit alone: editor %.1f M instructions, replica %.1f M (ratio %.3f)\n", v, e / 1e6, r / 1e6, e / r }'
echo "The editor's own functions, inclusive:"
callgrind_annotate --inclusive=yes --threshold=100 "$out-editor.out" 2>/dev/null |
  grep 'qv_firstvisit_editor\]' |
  grep -v -e '(below main)' -e '???:main ' -e 'runEditor(' -e 'TApplication::notify' -e 'firstvisit::' \
    -e 'non-virtual thunk' -e 'QFunctorSlotObject' -e '_Function_handler' -e 'eventFilter(' |
  sed -e 's/ *\[[^]]*\]$//' -e 's/???://' | head -n "$lines"
