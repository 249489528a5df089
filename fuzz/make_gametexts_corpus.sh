#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the seed corpus of fuzz_gametexts into fuzz/corpus-gametexts/ (or
# the folder given): each input is the table's byte (its number in
# GameTextTable; 0x80 added to replace the table by its own rows first)
# followed by a file's bytes, made from the compiled-in tables in gamedata/;
# or, with 0x40 added, by a row's byte and that row's new text. Every table
# passes once; the other inputs each break one rule, mostly in the small
# tables or as an edit of one row, so that the corpus stays small.
#
#   fuzz/make_gametexts_corpus.sh [folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/fuzz/corpus-gametexts}
data=$root/gamedata
mkdir -p "$out"

# seed <name> <table byte, two hex digits> : file bytes on standard input
seed() { { printf "\\x$2"; cat; } >"$out/$1.bin"; }
# edit <name> <table byte> <row index> <text>: an edit of one row
edit() { { printf "\\x$2\\x$(printf %02x "$3")%s" "$4"; } >"$out/$1.bin"; }
# row <file stem> <row index> <text>: the table with that row replaced
row() { awk -v n="$2" -v t="$3" 'NR == n + 1 { print t; next } { print }' "$data/$1.txt"; }
crlf() { sed 's/$/\r/'; }

# Each table as compiled in.
seed items 00 <"$data/items.txt"
seed techniques 01 <"$data/techniques.txt"
seed chara-names 02 <"$data/chara_names.txt"
seed appearances 03 <"$data/appearances.txt"
seed protagonists 04 <"$data/protagonists.txt"
seed places 05 <"$data/places.txt"
seed event-captions 06 <"$data/event_captions.txt"

# Line ends, the byte order mark, the end of the file; over a table the
# user supplied.
crlf <"$data/protagonists.txt" | seed protagonists-crlf-over-own 84
{ printf '\xEF\xBB\xBF'; cat "$data/event_captions.txt"; } | seed event-captions-bom 06
{ printf '\xEF\xBB\xBF'; crlf <"$data/places.txt"; printf '\r\n'; } | seed places-bom-crlf-empty-line-over-own 85
head -c -1 "$data/protagonists.txt" | seed protagonists-no-final-lf 04
tr '\n' '\r' <"$data/protagonists.txt" | seed protagonists-cr-ends 04
{ cat "$data/protagonists.txt"; printf '\n\n'; } | seed protagonists-two-empty-lines 04
head -n 7 "$data/protagonists.txt" | seed protagonists-too-few 04
head -n 1 "$data/protagonists.txt" | seed protagonists-one-row 04
seed protagonists-empty 04 </dev/null
{ cat "$data/protagonists.txt"; echo 主人公９; } | seed protagonists-too-many 04

# One row that breaks a rule.
row protagonists 2 'あいうえおかきくけ' | seed protagonists-over-limit 04
row protagonists 7 'ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀ' | seed protagonists-half-width-limit 84
row protagonists 3 "$(printf '\x93\xB9\x8B\xEF')" | seed protagonists-shift-jis-bytes 04
row protagonists 4 "$(printf 'A\xC0\xAF')" | seed protagonists-overlong-utf8 04
row protagonists 4 "$(printf 'A\xE0\x80\xAF')" | seed protagonists-overlong-utf8-3 04
row protagonists 4 "$(printf 'A\xF5\x80\x80\x80')" | seed protagonists-utf8-lead-f5 04
row protagonists 5 "$(printf 'あ\tB')" | seed protagonists-tab 04
row protagonists 1 "$(printf 'A\xF0\x9F\x98\x80')" | seed protagonists-four-byte-utf8 04
row protagonists 2 "$(printf 'A\xED\xA0\x80')" | seed protagonists-surrogate 04
row protagonists 3 "$(printf 'A\xF4\x90\x80\x80')" | seed protagonists-above-10ffff 04
row protagonists 4 "$(printf '\x80A')" | seed protagonists-stray-continuation 04
row protagonists 6 "$(printf 'A\xE3\x81A')" | seed protagonists-utf8-cut-by-a-byte 04
{ head -n 7 "$data/protagonists.txt"; printf 'A\xE3\x81'; } | seed protagonists-utf8-cut-by-the-end 04
row protagonists 6 "$(printf 'A\xC2\x80')" | seed protagonists-c1-control 04
row protagonists 1 "$(printf 'A\rB')" | seed protagonists-cr-in-row 04
row protagonists 0 ' 　 ' | seed protagonists-blank 04
row protagonists 3 '' | seed protagonists-empty-row 04
row protagonists 0 'café' | seed protagonists-no-shift-jis 04
row protagonists 6 "$(printf 'A\xEF\xA1\xAF')" | seed protagonists-no-shift-jis-f86f 04
row protagonists 7 "$(printf 'A\xE2\x80\x8B')" | seed protagonists-zero-width-space 04
# U+F8F0..U+F8F3: one byte each (A0, FD, FE, FF), accepted
row protagonists 5 "$(printf '\xEF\xA3\xB0\xEF\xA3\xB1\xEF\xA3\xB2\xEF\xA3\xB3')" | seed protagonists-private-use 04
row places 0 '地図' | seed places-fixed-changed 05
row places 54 'あいうえおかきくけこさ' | seed places-at-limit 05
row event_captions 11 '鍵' | seed event-captions-no-suffix 06
row event_captions 13 '　戦闘可' | seed event-captions-naming-nothing 86
row event_captions 12 '竜未入手' | seed event-captions-other-suffix 06
# The first of two faults, after a byte order mark, with CR LF line ends.
{ printf '\xEF\xBB\xBF'; awk 'NR == 12 { print "鍵"; next } NR == 15 { print "竜"; next } { print }' \
  "$data/event_captions.txt" | crlf; } | seed event-captions-two-faults-bom-crlf 06

# Edits of one row.
edit items-edit 40 7 '品'
edit protagonists-edit-blanks-kept 44 0 ' 甲 乙　'
seed protagonists-edit-of-nothing 44 </dev/null
edit items-fixed-changed c0 246 'アイテム'
edit techniques-edit-marked-range 41 223 '技'
edit techniques-mark-written 41 220 '！技'
edit techniques-mark-below-the-range 41 215 '！技'
edit chara-names-fixed-changed 42 52 '名前'
edit appearances-fixed-changed c3 154 '姿'
edit event-captions-edit-suffix 46 17 '竜戦闘可'
