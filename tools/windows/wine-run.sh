#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the build under Wine (the test runner's emulator).
# Every test program writes a line as soon as it runs; one that ends with a
# failure and has written nothing at all was never started by Wine (which
# happens now and then while many start at once), and is started once more.
# A program that ran and failed keeps its failure.
set -euo pipefail
source "$(dirname "$0")/common.sh"
wine_prepare
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for attempt in 1 2; do
  rc=0
  wine "$@" >"$out" 2>"$err" || rc=$?
  if [ "$rc" -eq 0 ] || [ -s "$out" ] || [ -s "$err" ] || [ "$attempt" -eq 2 ]; then
    break
  fi
  echo "wine-run: $1 ended with $rc before writing anything; starting it once more" >&2
done
cat "$out"
cat "$err" >&2
exit "$rc"
