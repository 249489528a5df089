#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translation source is refreshed from the window sources: lupdate run
# on a copy of it, over the same sources and with the same options as the
# update_translations target, changes nothing. A text marked in the sources
# but missing from the .ts (or one the sources no longer have) fails here.
#   translations_current_test.sh LUPDATE FILE.ts SOURCE-LIST ROOT [OPTION...]
set -euo pipefail
lupdate=$1 ts=$2 list=$3 root=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/refreshed.ts"
"$lupdate" -silent "$@" -I "$root" "@$list" -ts "$work/refreshed.ts"
if ! diff -u "$ts" "$work/refreshed.ts"; then
  echo "$(basename "$ts") is not up to date with the sources: build the target update_translations," \
    "translate what it marks unfinished and commit the file." >&2
  exit 1
fi
