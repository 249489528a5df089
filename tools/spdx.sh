#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every source file its SPDX licence identifier line, or with --check
# lists the files that lack it and fails.
#
#   tools/spdx.sh [--check]
#
# Source files: C++ (*.cpp, *.h), CMake (CMakeLists.txt, *.cmake), shell
# scripts (*.sh and files that start with "#!"), and the desktop entry, MIME,
# resource and AppStream files. The line is the file's first, or its second
# after a "#!" line or an XML declaration. The AppStream metainfo is under
# CC0-1.0, everything else under GPL-3.0-or-later. Data files (game texts,
# images, saves, fuzzing corpus) and documents carry no line.
set -euo pipefail

# The whole script is read before it runs, since it may rewrite itself.
main() {
  root=$(cd "$(dirname "$0")/.." && pwd)
  cd "$root"
  check=false
  case "${1:-}" in
    --check) check=true ;;
    "") ;;
    *) echo "usage: tools/spdx.sh [--check]" >&2; exit 2 ;;
  esac

  # Tracked and new (not ignored) files of a git work tree; outside one, every
  # file but the build folders.
  files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
      git ls-files --cached --others --exclude-standard
    else
      find . \( -name '.git' -o -name 'build*' \) -prune -o -type f -print | sed 's#^\./##'
    fi
  }

  # Sets `kind` to the comment style of source file $1, empty for a file
  # that is not one, and `first` and `second` to its first two lines. No
  # subprocesses: the test suite runs this over the whole tree.
  classify() {
    kind="" first="" second=""
    case "$1" in
      *.txt | *.md | *.png | *.svg | *.srm | *.bin | LICENSE | */copyright | .gitignore)
        case "$1" in CMakeLists.txt | */CMakeLists.txt) ;; *) return ;; esac ;;
    esac
    { IFS= read -r first || true; IFS= read -r second || true; } <"$1"
    case "$1" in
      *.cpp | *.h) kind=cpp ;;
      CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.desktop) kind=hash ;;
      *.xml | *.xml.in | *.qrc) kind=xml ;;
      *) [[ "$first" != '#!'* ]] || kind=hash ;;
    esac
  }

  missing=0
  while IFS= read -r f; do
    [ -f "$f" ] || continue
    classify "$f"
    [ -n "$kind" ] || continue
    case "$f" in
      *.metainfo.xml.in) id="SPDX-License-Identifier: CC0-1.0" ;;
      *) id="SPDX-License-Identifier: GPL-3.0-or-later" ;;
    esac
    case "$kind" in
      cpp) line="// $id" ;;
      hash) line="# $id" ;;
      xml) line="<!-- $id -->" ;;
    esac
    at=1 found=$first
    if [[ "$first" == '#!'* || "$first" == '<?xml'* ]]; then
      at=2 found=$second
    fi
    [ "$found" = "$line" ] && continue
    if $check; then
      echo "$f: line $at is not \"$line\""
      missing=$((missing + 1))
      continue
    fi
    tmp=$(mktemp)
    if [ "$at" -eq 2 ]; then
      { printf '%s\n' "$first" "$line"; tail -n +2 "$f"; } >"$tmp"
    else
      { printf '%s\n' "$line"; cat "$f"; } >"$tmp"
    fi
    cat "$tmp" >"$f" # keeps the file's permissions
    rm -f "$tmp"
    echo "added: $f"
  done < <(files)

  if $check; then
    if [ "$missing" -ne 0 ]; then
      echo "$missing source file(s) without their SPDX line; tools/spdx.sh adds it"
      exit 1
    fi
    echo "every source file has its SPDX line"
  fi
}

main "$@"
exit
