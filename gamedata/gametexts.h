// SPDX-License-Identifier: GPL-3.0-or-later
// Game texts the user supplies: one UTF-8 text file per table, one row per
// code in code order, laid out like the compiled-in table it replaces. A file
// is checked against its table's rules and replaces the table only when it
// passes them all; the compiled-in rows stay otherwise.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

enum class GameTextTable {
    items,          // item name table, codes 0..254
    techniques,     // technique name table, codes 0..254
    charaNames,     // the name list, name bytes 0..255
    appearances,    // the appearance list, entries 0..159
    protagonists,   // the dialogue-type list, types 0..7
    places,         // items 0..54 of the place-flag list
    eventCaptions,  // captions of event boxes 01..18
};
inline constexpr int kGameTextTableCount = 7;

struct GameTextRules {
    GameTextTable table;
    std::string_view fileName; // the same name as the compiled-in data file
    int rowCount;
    std::size_t byteLimit; // Shift-JIS bytes of one row
};

// The rules of every table, in the order of GameTextTable.
std::span<const GameTextRules> gameTextRules();
const GameTextRules &gameTextRules(GameTextTable table);

enum class GameTextFault {
    none,
    notUtf8,          // the line is not well-formed UTF-8
    crLineEnds,       // lines end in a carriage return alone; `line` is 1
    controlCharacter, // a tab or another control character (C0, DEL, C1) in the line
    emptyRow,
    noShiftJis,       // a character without a Shift-JIS form
    overByteLimit,    // more Shift-JIS bytes than the table allows
    fixedRowChanged,  // a row whose text is fixed holds another text; `expected` is the fixed text
    markWritten,      // a row of the marked technique range starts with the mark, which is added when shown
    suffixMissing,    // an event caption does not end in its suffix or names nothing; `expected` is the suffix
    tooFewRows,       // `line` is the first missing line; `rowsFound` the rows there are
    tooManyRows,      // `line` is the first line beyond the table; `rowsFound` the rows there are
};

struct GameTextCheck {
    GameTextFault fault = GameTextFault::none;
    int line = 0; // 1-based line of the file
    std::string_view expected;
    int rowsFound = 0; // for a wrong row count
    bool ok() const { return fault == GameTextFault::none; }
};

// Checks the bytes of a whole file. Lines end with a line feed; a carriage
// return before it, a final line feed, one empty line after the last row and
// a UTF-8 byte order mark at the start are allowed. A file whose first line
// ends in a carriage return alone has CR line ends and is refused as such.
// A wrong row count comes next, before any fault of a row: a row missing or
// added shifts every row after it, so that a fixed row further on seems
// changed. Otherwise the first fault in line order is reported. On success
// `rows` (when given) receives the rows.
GameTextCheck checkGameTextFile(GameTextTable table, std::string_view bytes, std::vector<std::string> *rows = nullptr);

// Checks a file and, when it passes, replaces the table with its rows. Texts
// handed out by the lookups before a replacement must not be used after it;
// the editor replaces tables before its window reads them.
GameTextCheck replaceGameTexts(GameTextTable table, std::string_view bytes);

// Replaces a table with rows that passed checkGameTextFile.
void setGameTextRows(GameTextTable table, std::vector<std::string> rows);

// Back to the compiled-in rows of every table.
void restoreBuiltInGameTexts();

} // namespace quorvane
