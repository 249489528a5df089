#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the editor. Without a file
# argument it opens a copy of the bundled sample save. Without a display it
# runs the editor on a virtual display, saves a screenshot of the filled
# window and prints where it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
# Only what starting needs, in the configuration the test command uses, so
# that the tests reuse what is built here.
targets=(quorvane)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  targets+=(quorvane-shot)
fi
BUILD_TARGETS="${targets[*]}" "$root/tools/build.sh" -DQV_WERROR=ON
editor="$root/build/app/quorvane"

args=("$@")
if [ ${#args[@]} -eq 0 ]; then
  # The copy's folder goes when this command ends, with the editor or by Ctrl+C.
  copies="$(mktemp -d)"
  trap 'rm -rf "$copies"' EXIT
  copy="$copies/sample.srm"
  cp "$root/samples/sample.srm" "$copy"
  echo "Opening a copy of the sample save (removed when the editor ends): $copy"
  args=("$copy")
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  status=0
  "$editor" "${args[@]}" || status=$?
  exit "$status"
fi

shot="${QV_SCREENSHOT:-$root/build/quorvane-screenshot.png}"
if ! xvfb-run -a -s "-screen 0 800x600x24" "$root/tools/shot/run-and-shoot.sh" "$shot" "$editor" "${args[@]}"; then
  exit 1
fi
echo "No display found: the editor ran on a virtual display. Screenshot: $shot"
