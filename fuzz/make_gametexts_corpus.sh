#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the seed corpus of fuzz_gametexts into fuzz/corpus-gametexts/ (or
# the folder given): each input is the table's byte (its number in
# GameTextTable; 0x80 added to replace the table by its own rows first)
# followed by a file's bytes, made from the compiled-in tables in gamedata/.
# Every table passes once; the other inputs each break one rule, mostly in
# the small tables so that the corpus stays small.
#
#   fuzz/make_gametexts_corpus.sh [folder]
#
# Inputs the fuzzer found and that are kept are not made here: they are
# the files whose names start with "found-".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/fuzz/corpus-gametexts}
data=$root/gamedata
mkdir -p "$out"

# seed <name> <table byte, two hex digits> : file bytes on standard input
seed() { { printf "\\x$2"; cat; } >"$out/$1.bin"; }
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
row protagonists 5 "$(printf 'A\tB')" | seed protagonists-tab 04
row protagonists 6 "$(printf 'A\xC2\x80')" | seed protagonists-c1-control 04
row protagonists 1 "$(printf 'A\rB')" | seed protagonists-cr-in-row 04
row protagonists 0 ' 　 ' | seed protagonists-blank 04
row protagonists 0 'café' | seed protagonists-no-shift-jis 04
row places 0 '地図' | seed places-fixed-changed 05
row places 54 'あいうえおかきくけこさ' | seed places-at-limit 05
row event_captions 11 '鍵' | seed event-captions-no-suffix 06
row event_captions 13 '　戦闘可' | seed event-captions-naming-nothing 86
row event_captions 12 '竜未入手' | seed event-captions-other-suffix 06
row techniques 220 '！技' | seed techniques-mark-written 01
row chara_names 52 '名前' | seed chara-names-fixed-changed 02
row appearances 154 '姿' | seed appearances-fixed-changed 83
row items 246 'アイテム' | seed items-fixed-changed 80
