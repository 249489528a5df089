#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside a virtual display: starts the editor, waits for its window,
# saves a screenshot and ends the editor. Arguments: PNG path, editor, its arguments.
# An editor that ends before its window appears (another copy already runs
# for this user) ends the run with its exit code and a line saying why.
set -uo pipefail
shot=$1
shift
shooter="$(dirname "$(dirname "$1")")/tools/shot/quorvane-shot"
"$@" &
editor=$!
"$shooter" "$shot" &
shooting=$!
wait -n -p first "$editor" "$shooting"
status=$?
if [ "$first" = "$editor" ]; then
  kill "$shooting" 2>/dev/null
  wait "$shooting" 2>/dev/null
  if [ "$status" -eq 1 ]; then
    echo "The editor did not start: another copy is already running for this user. Close it first." >&2
  else
    echo "The editor ended before its window appeared (exit code $status)." >&2
  fi
  exit "$status"
fi
kill "$editor" 2>/dev/null
wait "$editor" 2>/dev/null
exit "$status"
