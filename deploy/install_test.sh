#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a scratch root as a package would (prefix /usr) and
# checks the desktop integration: every file in place, the icons at their
# sizes, the desktop entry and the metainfo valid, one id and one MIME type
# throughout, the *.srm glob matching in any letter case, the licence
# files and the game-text templates; then builds the Debian package and
# checks that it carries them too.
# Arguments: cmake, build directory, application id, MIME type.
set -euo pipefail
cmake=$1 build=$2 id=$3 mime=$4

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root "$cmake" --install "$build" --prefix /usr >/dev/null
share=$root/usr/share

failed=0
fail() {
  echo "FAIL: $*"
  failed=$((failed + 1))
}

[ -x "$root/usr/bin/quorvane" ] || fail "usr/bin/quorvane missing or not executable"
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
mimexml=$share/mime/packages/$id.xml
for f in "$desktop" "$metainfo" "$mimexml" "$share/icons/hicolor/scalable/apps/$id.svg"; do
  [ -s "$f" ] || fail "${f#"$root"/} missing"
done

# PNG width and height: big-endian 32-bit values at bytes 16 and 20.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}
for size in 16 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$id.png
  if [ ! -s "$png" ]; then
    fail "${png#"$root"/} missing"
  elif [ "$(png_size "$png")" != "${size}x${size}" ]; then
    fail "${png#"$root"/} is $(png_size "$png")"
  fi
done

if [ -s "$desktop" ]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
  grep -qx "Icon=$id" "$desktop" || fail "desktop entry: Icon is not $id"
  grep -qx "MimeType=$mime;" "$desktop" || fail "desktop entry: MimeType is not $mime"
  grep -q '^Exec=quorvane %f$' "$desktop" || fail "desktop entry: Exec does not pass the file"
fi
if [ -s "$metainfo" ]; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
  grep -q "<id>$id</id>" "$metainfo" || fail "metainfo: id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo: launchable"
  grep -q "<mediatype>$mime</mediatype>" "$metainfo" || fail "metainfo: provided MIME type"
  # Each screenshot named in the metainfo is one of the committed PNGs.
  shots=$(sed -n 's#.*<image>.*/\([^/<]*\)</image>.*#\1#p' "$metainfo")
  [ -n "$shots" ] || fail "metainfo: no screenshots"
  for shot in $shots; do
    [ -s "$(dirname "$0")/screenshots/$shot" ] || fail "metainfo: screenshot $shot is not in deploy/screenshots/"
  done
fi
if [ -s "$mimexml" ]; then
  # The database built from the package file: *.srm without the
  # case-sensitive flag, so that a.SRM is a save file too.
  update-mime-database "$share/mime" >/dev/null 2>&1 || fail "update-mime-database"
  globs=$(grep ":$mime:" "$share/mime/globs2" || true)
  if ! grep -qx "[0-9]*:$mime:\*\.srm" <<<"$globs" || grep -q ':cs$' <<<"$globs"; then
    fail "MIME database: no case-insensitive *.srm glob for $mime"
  fi
fi

# Licence: the project and metadata licences in the metainfo, and a
# machine-readable Debian copyright file whose every licence has its text.
if [ -s "$metainfo" ]; then
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "metainfo: project_license"
  grep -q '<metadata_license>CC0-1.0</metadata_license>' "$metainfo" || fail "metainfo: metadata_license"
fi
copyright=$share/doc/quorvane/copyright
if [ ! -s "$copyright" ]; then
  fail "${copyright#"$root"/} missing"
else
  head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "copyright: not in the machine-readable format"
  grep -q '^Files: \*$' "$copyright" || fail "copyright: no paragraph for all files"
  # Licences named in a Files paragraph, each defined by a stand-alone
  # License paragraph (one that follows a blank line).
  used=$(awk '/^Files:/ { f = 1 } /^$/ { f = 0 } f && /^License:/ { print $2 }' "$copyright" | sort -u)
  defined=$(awk 'prev == "" && /^License:/ { print $2 } { prev = $0 }' "$copyright" | sort -u)
  [ "$used" = "$(printf 'CC0-1.0\nGPL-3+')" ] || fail "copyright: licences used: $(echo $used)"
  [ "$used" = "$defined" ] || fail "copyright: licences without their text: $(comm -23 <(echo "$used") <(echo "$defined") | xargs)"
fi

# Game-text templates: each table file with its row count, and the eight
# portraits as PNGs.
templates=$share/quorvane/gametexts
for entry in items:255 techniques:255 chara_names:256 appearances:160 protagonists:8 places:55 event_captions:18; do
  file=$templates/${entry%%:*}.txt rows=${entry##*:}
  if [ ! -s "$file" ]; then
    fail "${file#"$root"/} missing"
  elif [ "$(wc -l <"$file")" -ne "$rows" ]; then
    fail "${file#"$root"/} has $(wc -l <"$file") rows, not $rows"
  fi
done
for k in 0 1 2 3 4 5 6 7; do
  png=$templates/img0$k.png
  [ "$(od -An -tx1 -N8 "$png" 2>/dev/null | tr -d ' ')" = 89504e470d0a1a0a ] || fail "${png#"$root"/} missing or not a PNG"
done
[ "$(ls "$templates" | wc -l)" -eq 15 ] || fail "gametexts: $(ls "$templates" | wc -l) files, expected 15"

# The Debian package built from the same rules carries the same files.
cpack=$(dirname "$cmake")/cpack
if [ -x "$cpack" ] && command -v dpkg-deb >/dev/null; then
  "$cpack" --config "$build/CPackConfig.cmake" -B "$root/deb" >"$root/cpack.log" 2>&1 || { cat "$root/cpack.log"; fail "cpack"; }
  deb=$(ls "$root"/deb/quorvane_*.deb 2>/dev/null | head -n1)
  if [ -z "$deb" ]; then
    fail "no .deb built"
  else
    contents=$(dpkg-deb --contents "$deb" | awk '{ print $NF }')
    for path in ./usr/share/doc/quorvane/copyright ./usr/share/quorvane/gametexts/items.txt \
      ./usr/share/quorvane/gametexts/event_captions.txt ./usr/share/quorvane/gametexts/img07.png; do
      grep -qx "$path" <<<"$contents" || fail "package: $path missing"
    done
  fi
else
  fail "cpack or dpkg-deb not found"
fi

if [ "$failed" -ne 0 ]; then
  echo "$failed check(s) failed"
  exit 1
fi
echo "installed files and desktop metadata are complete and valid"
