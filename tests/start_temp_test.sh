#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The start command without a display and without a file, twice: each run
# opens a copy of the sample save on a virtual display, saves the screenshot,
# exits 0 and leaves nothing behind in the temporary folder. The start
# command runs from a scratch tree that has its own set-up and build steps
# (which do nothing) and this build as its build folder.
# Arguments: the source folder, the build folder.
set -uo pipefail
src=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir -p "$tree/tools/shot" "$tree/samples" "$work/tmp"
mkdir -m 700 "$work/runtime"
cp "$src/tools/start.sh" "$tree/tools/"
cp "$src/tools/shot/run-and-shoot.sh" "$tree/tools/shot/"
cp "$src/samples/sample.srm" "$tree/samples/"
for step in setup build; do
  printf '#!/bin/sh\nexit 0\n' >"$tree/tools/$step.sh"
  chmod +x "$tree/tools/$step.sh"
done
ln -s "$build" "$tree/build"

failed=0
for run in 1 2; do
  shot=$work/shot-$run.png
  # A runtime folder of its own: the single-instance guard of this run
  # meets no other copy of the editor.
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime" \
    QV_SCREENSHOT="$shot" timeout 50 "$tree/tools/start.sh" 2>&1)
  status=$?
  echo "$output"
  [ "$status" -eq 0 ] || { echo "run $run: exit code $status, not 0"; failed=1; }
  [ -s "$shot" ] || { echo "run $run: no screenshot"; failed=1; }
  grep -q "Opening a copy of the sample save.*: $work/tmp/" <<<"$output" ||
    { echo "run $run: the copy was not made in the temporary folder"; failed=1; }
  left=$(cd "$work/tmp" && find . -mindepth 1)
  [ -z "$left" ] || { echo "run $run: left in the temporary folder:"; echo "$left"; failed=1; }
done
exit "$failed"
