#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows zip (and, with NSIS, the installer), unpacks the zip into
# a fresh folder whose name has spaces and Japanese in it, and starts the
# editor from there under Wine in a new, empty Wine prefix (nothing of the
# build on its path) on a virtual display, with a copy of the sample save.
# It saves a screenshot of each of the three tabs and fails when no window
# appears. Screenshots: $QV_SHOT_DIR (default build-windows/shots).
set -euo pipefail
source "$(dirname "$0")/common.sh"

missing=()
for p in xdotool imagemagick unzip; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  as_root apt-get update -q
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -q "${missing[@]}"
fi

"$root/tools/windows/build.sh"
(cd "$win_build" && cpack -G ZIP >/dev/null)
zip="$win_build/quorvane-1.0.0-windows-x64.zip"
echo "Zip: $zip"
if command -v makensis >/dev/null; then
  (cd "$win_build" && cpack -G NSIS >/dev/null)
  echo "Installer: $win_build/quorvane-1.0.0-windows-x64.exe"
fi

work="$(mktemp -d)"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
folder="$work/任意の フォルダ"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder"
app="$(find "$folder" -name quorvane.exe -print -quit)"
cp "$root/samples/sample.srm" "$folder/sample.srm"

# A clean Windows: a new prefix, no WINEPATH, no Qt variables.
export WINEPREFIX="$work/prefix"
unset WINEPATH QT_QPA_PLATFORM QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH
wineboot --init >/dev/null 2>&1 || true
wineserver --wait || true

shots="${QV_SHOT_DIR:-$win_build/shots}"
mkdir -p "$shots"
export app shots folder
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  cd "$(dirname "$app")"
  wine "$app" "$(winepath -w "$folder/sample.srm")" &
  editor=$!
  window=""
  for _ in $(seq 120); do
    window="$(xdotool search --name "Quorvane" 2>/dev/null | head -n1 || true)"
    [ -n "$window" ] && break
    sleep 0.5
  done
  [ -n "$window" ] || { echo "The editor window did not appear" >&2; exit 1; }
  sleep 3
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  for tab in 1 2 3; do
    import -window root "$shots/raw-$tab.png"
    convert "$shots/raw-$tab.png" -trim +repage "$shots/tab$tab.png"
    rm -f "$shots/raw-$tab.png"
    xdotool key --window "$window" ctrl+Tab
    sleep 1.5
  done
  xdotool key --window "$window" alt+F4 || true
  sleep 2
  kill "$editor" 2>/dev/null || true
'
convert "$shots/tab1.png" "$shots/tab2.png" "$shots/tab3.png" -background white -splice 8x0 +append -chop 8x0 \
  "$shots/three-tabs.png"
echo "Screenshots: $shots/tab1.png $shots/tab2.png $shots/tab3.png, side by side in $shots/three-tabs.png"
