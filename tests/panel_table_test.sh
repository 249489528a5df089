#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window names its panels in one place: the table of
# TFrmMain::buildPanels (and the includes it needs). Every other line of
# app/ speaks of panels only through the panel contract (TSlotPanel).
set -euo pipefail
app=${1:?usage: panel_table_test.sh APP_FOLDER}
found=0
for file in "$app"/*_ui.cpp "$app"/*_ui.h; do
  # Drop the body of buildPanels and the include lines, then look for panel classes.
  hits=$(awk '
    /^void TFrmMain::buildPanels\(\)/ { skip = 1 }
    skip && /^}/ { skip = 0; next }
    !skip && !/^#include/ { print FILENAME ":" FNR ": " $0 }' "$file" |
    grep -E '\bT[A-Za-z]+Panel\b' | grep -vE '\bT(Slot|Page)Panel\b' || true)
  if [[ -n $hits ]]; then
    echo "$hits"
    found=1
  fi
done
if ((found)); then
  echo "panels named outside TFrmMain::buildPanels" >&2
  exit 1
fi
echo "panels are named only in TFrmMain::buildPanels"
