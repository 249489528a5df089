#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside a virtual display: starts the editor, waits for its window,
# saves a screenshot and ends the editor. Arguments: PNG path, editor, its arguments.
set -euo pipefail
shot=$1
shift
"$@" &
editor=$!
shooter="$(dirname "$(dirname "$1")")/tools/shot/quorvane-shot"
"$shooter" "$shot"
kill "$editor" 2>/dev/null || true
wait "$editor" 2>/dev/null || true
