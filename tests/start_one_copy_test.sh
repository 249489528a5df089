#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The start command's screenshot run, while another copy of the editor runs
# for the same user: it ends with exit code 1 and says why, at once.
# Arguments: the editor, the screenshot runner. Runs on an X display.
set -uo pipefail
editor=$1
runner=$2
runtime=$(mktemp -d)
trap 'kill "$first" 2>/dev/null; wait "$first" 2>/dev/null; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
QT_QPA_PLATFORM=offscreen "$editor" &
first=$!
for _ in $(seq 200); do
  grep -q " $first " /proc/locks && break
  sleep 0.1
done
grep -q " $first " /proc/locks || { echo "the first copy did not take the guard"; exit 1; }

start=$SECONDS
errors=$(QT_QPA_PLATFORM=xcb timeout 60 "$runner" "$runtime/shot.png" "$editor" 2>&1 >/dev/null)
status=$?
echo "$errors"
[ "$status" -eq 1 ] || { echo "exit code $status, not 1"; exit 1; }
grep -qx "Quorvane: another copy is already running for this user." <<<"$errors" || { echo "no line from the editor"; exit 1; }
grep -q "another copy is already running for this user. Close it first." <<<"$errors" || { echo "no line from the runner"; exit 1; }
[ $((SECONDS - start)) -lt 30 ] || { echo "the runner waited for a window that could not come"; exit 1; }
kill -0 "$first" || { echo "the first copy ended"; exit 1; }
