#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a scratch root as a package would (prefix /usr) and
# checks the desktop integration: every file in place, the icons at their
# sizes, the desktop entry and the metainfo valid, one id and one MIME type
# throughout, the *.srm glob matching in any letter case, the licence
# files and the game-text templates; then builds the Debian package and
# checks that it carries them too, with the release history and the manual
# page, and that lintian finds nothing to fix in it.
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
  # One main category: the package holds no game.
  grep -qx 'Categories=Utility;' "$desktop" || fail "desktop entry: Categories is not Utility alone"
fi
if [ -s "$metainfo" ]; then
  # Validated as a software centre would, network and all: the metainfo
  # names no web address for it to fetch.
  appstreamcli validate "$metainfo" || fail "appstreamcli validate"
  ! grep -q '://' "$metainfo" || fail "metainfo: names a web address: $(grep -o '[a-z]*://[^<"]*' "$metainfo" | head -n1)"
  grep -q "<id>$id</id>" "$metainfo" || fail "metainfo: id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo: launchable"
  grep -q "<mediatype>$mime</mediatype>" "$metainfo" || fail "metainfo: provided MIME type"
  [ "$(sed -n 's#.*<category>\(.*\)</category>.*#\1#p' "$metainfo" | xargs)" = Utility ] ||
    fail "metainfo: categories are not Utility alone"
  # The screenshots stay in the source tree.
  for shot in status techniques-items events; do
    [ -s "$(dirname "$0")/screenshots/$shot.png" ] || fail "deploy/screenshots/$shot.png missing"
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

# Release history: the Debian changelog, compressed with gzip -9n (no name,
# no time stamp), and the metainfo listing the same releases, newest first,
# each with the day of its changelog entry.
entries=""
changelog=$share/doc/quorvane/changelog.gz
if [ ! -s "$changelog" ]; then
  fail "${changelog#"$root"/} missing"
else
  # gzip header: flags byte 3 without FNAME (8), time stamp bytes 4..7 zero.
  read -r flags t0 t1 t2 t3 < <(od -An -tu1 -j3 -N5 "$changelog")
  (( (flags & 8) == 0 && t0 + t1 + t2 + t3 == 0 )) || fail "changelog.gz carries a file name or time stamp"
  entries=$(gzip -dc "$changelog" | awk '
    /^quorvane \(/ { v = $2; gsub(/[()]/, "", v) }
    /^ -- / { sub(/^.*>  /, ""); cmd = "date -u -d \"" $0 "\" +%F"; cmd | getline d; close(cmd); print v, d }')
  [ -n "$entries" ] || fail "changelog: no entries"
  if [ -s "$metainfo" ]; then
    releases=$(sed -n 's#.*<release version="\([^"]*\)" date="\([^"]*\)".*#\1 \2#p' "$metainfo")
    [ "$entries" = "$releases" ] || fail "changelog ($(echo $entries)) and metainfo releases ($(echo $releases)) differ"
  fi
fi

# Manual page: gzipped, and it formats without a warning.
manpage=$root/usr/share/man/man1/quorvane.1.gz
if [ ! -s "$manpage" ]; then
  fail "${manpage#"$root"/} missing"
else
  groff_out=$(gzip -dc "$manpage" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1) || fail "manual page: groff failed"
  [ -z "$groff_out" ] || fail "manual page: $groff_out"
  for option in '\\-\\-help' '\\-\\-version' 'another copy is already running for this user'; do
    gzip -dc "$manpage" | grep -q -- "$option" || fail "manual page: no $option"
  done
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

# lintian on the package: no error, and no warning but the ones listed here,
# each as "tag: why it stays". None at present; what lintian still notes is
# information alone: the .comment section of the binary, and the game-text
# templates in /usr/share/quorvane/gametexts/, which are data the editor's
# users copy, not documentation.
allowed_warnings=(
)
lint_package() {
  if ! command -v lintian >/dev/null; then
    echo "SKIP: lintian is not installed (tools/setup.sh installs it): the package is not linted"
    return
  fi
  local report tags status=0
  report=$(lintian --tag-display-limit 0 "$1" 2>&1) || status=$?
  # 1: it found an error, listed below; more: it did not run through.
  [ "$status" -le 1 ] || fail "lintian exited with $status"
  [ -z "$report" ] || echo "$report"
  # Lines "E: package: tag ..." and "W: package: tag ...".
  tags=$(awk '/^[EW]: / { print $1 $3 }' <<<"$report" | sort -u)
  for tag in $tags; do
    case "$tag" in
      E:*) fail "lintian error: ${tag#E:}" ;;
      W:*)
        local ok=false allowed
        for allowed in "${allowed_warnings[@]}"; do
          [ "${tag#W:}" = "${allowed%%:*}" ] && ok=true
        done
        $ok || fail "lintian warning: ${tag#W:}"
        ;;
    esac
  done
}

# The Debian package built from the same rules carries the same files.
cpack=$(dirname "$cmake")/cpack
if [ -x "$cpack" ] && command -v dpkg-deb >/dev/null; then
  "$cpack" --config "$build/CPackConfig.cmake" -B "$root/deb" >"$root/cpack.log" 2>&1 || { cat "$root/cpack.log"; fail "cpack"; }
  deb=$(ls "$root"/deb/quorvane_*.deb 2>/dev/null | head -n1)
  if [ -z "$deb" ]; then
    fail "no .deb built"
  else
    contents=$(dpkg-deb --contents "$deb" | awk '{ print $NF }')
    for path in ./usr/share/doc/quorvane/copyright ./usr/share/doc/quorvane/changelog.gz \
      ./usr/share/man/man1/quorvane.1.gz ./usr/share/quorvane/gametexts/items.txt \
      ./usr/share/quorvane/gametexts/event_captions.txt ./usr/share/quorvane/gametexts/img07.png; do
      grep -qx "$path" <<<"$contents" || fail "package: $path missing"
    done
    [ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "package: section is $(dpkg-deb -f "$deb" Section), not utils"
    [ "$(dpkg-deb -f "$deb" Version)" = "${entries%% *}" ] ||
      fail "package: version $(dpkg-deb -f "$deb" Version) is not the changelog's ${entries%% *}"
    lint_package "$deb"
  fi
else
  fail "cpack or dpkg-deb not found"
fi

if [ "$failed" -ne 0 ]; then
  echo "$failed check(s) failed"
  exit 1
fi
echo "installed files and desktop metadata are complete and valid"
