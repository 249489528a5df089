#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows zip (and, with "nsis", the installer) into a scratch
# folder and checks them: the zip holds one quorvane.exe, beside Qt6Core.dll,
# the licence and the game-text templates; the installer's Start-menu entry
# and the "Run" box of its last page start that program, and its licence page
# shows the licence. The program of the zip, and the one the installer's
# entry names among the files the installer puts in place, each answer
# --version under Wine with nothing of the build on their path.
# Arguments: cpack, build folder, source folder, "nsis" or "zip".
set -uo pipefail
cpack=$1 build=$2 src=$3 kind=$4
source "$src/tools/windows/common.sh"
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

generators=ZIP
[ "$kind" = nsis ] && generators="ZIP;NSIS"
if ! (cd "$build" && "$cpack" -G "$generators" -B "$work/out" >"$work/cpack.log" 2>&1); then
  cat "$work/cpack.log"
  echo "FAIL: cpack -G $generators"
  exit 1
fi

zip=$(find "$work/out" -maxdepth 1 -name '*.zip' -print -quit)
[ -n "$zip" ] || { echo "FAIL: cpack made no zip"; exit 1; }
mkdir "$work/zip"
unzip -q "$zip" -d "$work/zip"
top=$(find "$work/zip" -mindepth 1 -maxdepth 1 -type d -print -quit)
[ -n "$top" ] || { echo "FAIL: the zip has no folder of its own"; exit 1; }

# The one program, in the folder of the Qt libraries.
mapfile -t programs < <(cd "$top" && find . -iname quorvane.exe | sed 's#^\./##')
if [ "${#programs[@]}" -ne 1 ]; then
  fail "the zip holds ${#programs[@]} copies of quorvane.exe: ${programs[*]}"
fi
program=${programs[0]:-}
[ -n "$program" ] && [ -f "$top/$(dirname "$program")/Qt6Core.dll" ] ||
  fail "no Qt6Core.dll beside ${program:-quorvane.exe}"

# The licence, and every template the Debian package carries.
cmp -s "$src/LICENSE" "$top/LICENSE.txt" || fail "the zip holds no LICENSE.txt with the licence text"
templates=0
for template in "$src"/gamedata/*.txt "$src"/gamedata/portraits/img*.png; do
  name=$(basename "$template")
  [ "$name" = CMakeLists.txt ] && continue
  templates=$((templates + 1))
  cmp -s "$template" "$top/gametexts/$name" || fail "the zip holds no gametexts/$name like gamedata's"
done
[ "$templates" -gt 0 ] || fail "no templates found in $src/gamedata"

# "$INSTDIR\a\.\b.exe" as the path below the install folder, a/b.exe.
below_install_folder() {
  local path=$1
  [[ $path == '$INSTDIR\'* ]] || { echo "not in the install folder: $path"; return 1; }
  path=${path#'$INSTDIR\'}
  path=${path//\\//}
  while [[ $path == ./* ]]; do path=${path#./}; done
  while [[ $path == */./* ]]; do path=${path//\/.\//\/}; done
  echo "$path"
}

# Runs the program $1 (a Linux path, or a Windows one as a shortcut holds
# it) with --version from a folder without libraries; $2 names it.
starts() {
  local exe=$1 output status=0
  output=$(cd "$work" && timeout 120 wine "$exe" --version 2>&1) || status=$?
  if [ "$status" -ne 0 ] || [[ $output != *"quorvane "[0-9]* ]]; then
    fail "$2 does not start under Wine (exit code $status): $output"
  else
    echo "$2 under Wine: ${output//$'\r'/}"
  fi
}

[ -n "$program" ] && starts "$top/$program" "the zip's $program"

if [ "$kind" = nsis ]; then
  nsis=$(find "$work/out/_CPack_Packages" -path '*/NSIS/project.nsi' -print -quit)
  [ -n "$nsis" ] || { echo "FAIL: cpack left no NSIS script"; exit 1; }
  [ -n "$(find "$work/out" -maxdepth 1 -name '*.exe' -print -quit)" ] || fail "cpack made no installer"
  # The files the installer puts in place.
  payload=$(sed -n 's/^ *!define INST_DIR "\(.*\)"$/\1/p' "$nsis")
  [ -d "$payload" ] || fail "the NSIS script's INST_DIR is no folder: $payload"
  count=$(cd "$payload" && find . -iname quorvane.exe | wc -l)
  [ "$count" -eq 1 ] || fail "the installer holds $count copies of quorvane.exe"

  targets=()
  while IFS= read -r line; do
    targets+=("Start-menu entry|$line")
  done < <(grep -E '^ *CreateShortCut ' "$nsis" | grep -v 'Uninstall.lnk' | sed -E 's/^ *CreateShortCut +"[^"]*" +"([^"]*)".*/\1/')
  [ "${#targets[@]}" -gt 0 ] || fail "the NSIS script makes no Start-menu entry for the program"
  run=$(sed -n 's/^ *!define MUI_FINISHPAGE_RUN "\(.*\)"$/\1/p' "$nsis")
  [ -n "$run" ] && targets+=("Run box|$run") || fail "the installer's last page has no Run box"
  for entry in "${targets[@]}"; do
    what=${entry%%|*} target=${entry#*|}
    if ! path=$(below_install_folder "$target"); then
      fail "$what: $path"
      continue
    fi
    [ "$path" = "$program" ] || fail "$what starts $target, not the zip's $program"
    if [ -f "$payload/$path" ]; then
      # As the shortcut gives it, "." and all.
      shortcut=${target#'$INSTDIR\'}
      starts "$(dos_path "$payload")\\$shortcut" "the installer's $what ($target)"
    else
      fail "$what starts $target, which the installer does not put in place"
    fi
  done

  licence=$(sed -n 's/^ *!insertmacro MUI_PAGE_LICENSE "\(.*\)"$/\1/p' "$nsis")
  cmp -s "$src/LICENSE" "$licence" || fail "the installer's licence page shows ${licence:-nothing}, not LICENSE"
fi

exit "$failed"
