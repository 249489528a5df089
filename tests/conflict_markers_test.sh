#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# No text file of the source holds a merge-conflict marker. A marker is a line
# that starts with seven '<', '|' or '>' followed by a space or the line's
# end, and, in a file that has one of those, a line of exactly seven '='. A
# line of '=' alone is Markdown's underline of a heading, not a marker.
# The files are those git tracks when the source is a git checkout, else
# every file outside .git and the build folders; binary files are skipped.
# The check first runs over a small fixture of its own, so that it cannot
# pass by finding nothing.
# Argument: the source folder.
set -euo pipefail
src=${1:?usage: conflict_markers_test.sh SOURCE_FOLDER}

sides='^(<{7}|[|]{7}|>{7})( |$)'

# The files of the folder $1, NUL-separated, relative to it.
files() {
  local listed=""
  if command -v git >/dev/null && git -C "$1" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    listed=$(git -C "$1" ls-files -z | tr '\0' '\n')
  fi
  if [ -n "$listed" ]; then
    tr '\n' '\0' <<<"$listed"
  else
    (cd "$1" && find . \( -name .git -o -name 'build*' \) -prune -o -type f -print0)
  fi
}

# Prints "file:line:text" for every marker in the folder $1; a file that
# cannot be read ends the check.
markers() (
  cd "$1"
  files . | while IFS= read -r -d '' f; do
    f=${f#./}
    { [ -f "$f" ] && [ ! -L "$f" ]; } || continue
    status=0
    grep -IqE -- "$sides" "$f" || status=$?
    case $status in
      0) grep -HnE -- "$sides|^={7}\$" "$f" ;;
      1) ;;
      *) echo "cannot read $1/$f" >&2; exit 2 ;;
    esac
  done
)

# The fixture: a file with a conflict, a Markdown heading underlined with
# seven '=', and a binary file whose bytes hold a marker line.
fixture=$(mktemp -d)
trap 'rm -rf "$fixture"' EXIT
left=$(printf '<%.0s' 1 2 3 4 5 6 7) equals=$(printf '=%.0s' 1 2 3 4 5 6 7) right=$(printf '>%.0s' 1 2 3 4 5 6 7)
printf 'kept\n%s ours\na\n%s\nb\n%s theirs\n' "$left" "$equals" "$right" >"$fixture/conflict.md"
printf 'Heading\n%s\n\ntext\n' "$equals" >"$fixture/heading.md"
printf 'PNG\0\n%s x\n' "$left" >"$fixture/picture.png"
expected=$(printf 'conflict.md:2:%s ours\nconflict.md:4:%s\nconflict.md:6:%s theirs' "$left" "$equals" "$right")
found=$(markers "$fixture")
if [ "$found" != "$expected" ]; then
  echo "the check itself is wrong: over its fixture it reports" >&2
  echo "${found:-nothing}" >&2
  echo "instead of" >&2
  echo "$expected" >&2
  exit 2
fi

found=$(markers "$src")
if [ -n "$found" ]; then
  echo "$found"
  echo "merge-conflict markers left in the files above" >&2
  exit 1
fi
echo "no merge-conflict markers in $(files "$src" | tr -cd '\0' | wc -c) files"
