#!/usr/bin/env bash
# Installs a build into a scratch root as a package would (prefix /usr) and
# checks the desktop integration: every file in place, the icons at their
# sizes, the desktop entry and the metainfo valid, one id and one MIME type
# throughout, and the *.srm glob matching in any letter case.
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

if [ "$failed" -ne 0 ]; then
  echo "$failed check(s) failed"
  exit 1
fi
echo "installed files and desktop metadata are complete and valid"
