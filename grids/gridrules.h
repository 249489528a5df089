// SPDX-License-Identifier: GPL-3.0-or-later
// Rules of the four value grids: which cells edit, which keys they take, how
// many characters, and how a finished edit is normalised. Grids are told
// apart by their tag: 1 status values, 2 equipment/techniques/spells,
// 3 inventory, 4 enemy levels.
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

inline constexpr int kEmptyCode = -1; // a code cell showing "-" (code 255)

// In-place editing for the current column of a grid.
bool gridColumnEditable(int tag, int col);

// Most characters the in-place editor takes for a cell.
int gridTextLimit(int tag, int row);

// The printable characters a column's cells take: the digits, and "-" in
// the code columns (every column of sGrid2, the first of sGrid3).
std::string_view gridColumnKeys(int tag, int col);

// Whether a typed printable character reaches the cell.
bool gridAcceptsKey(int tag, int col, char32_t ch);

// A cell text as a decimal integer; -1 when it is not a number.
int parseCellNumber(std::string_view text);

// The value an edited cell keeps: clamped to the row's range, or
// kEmptyCode for a code that is negative or above 254.
int normaliseGridValue(int tag, int col, int row, int value);

// "-" for an empty code, otherwise the decimal text.
std::string cellTextOf(int value);

// The inventory count after its row's code changed: "0" for an empty code,
// "1" where the count read "0", else the count as it was.
std::string countAfterCodeChange(int code, std::string_view count);

// Horizontal alignment of a cell's text: headers centred, labels left,
// numbers right, names left.
enum class CellAlign { Left, Centre, Right };
CellAlign gridCellAlignment(int tag, int col, int row);

// Whether the pointer at (x, y) of the grid's client area shows the I-beam:
// past the label column and the header row, and over an editable column
// (sGrid2 up to x 105, sGrid3 up to x 122). Elsewhere the arrow.
bool gridShowsIBeam(int tag, int x, int y, int defaultColWidth, int defaultRowHeight);

// The name column a code picker covers: 2 in sGrid2, 3 in sGrid3, 0 in the
// grids without one.
int gridNameColumn(int tag);

// Whether a row's name comes from the technique table: sGrid2 rows 9..24
// (techniques and spells); sGrid2 rows 1..8 and every sGrid3 row name items.
bool gridRowNamesTechnique(int tag, int row);

// The name shown next to a code (kEmptyCode gives "（なし）"); technique
// names carry the mark of codes 220..254.
std::string_view gridNameOf(int tag, int row, int code);

// The picker entry standing for a code cell's text: the code itself, 255
// (the empty entry) for "-" or any text that is not a code 0..255.
int pickerEntryOf(std::string_view codeText);

// The code cell text of a picker entry: "-" for entry 255 (or no entry).
std::string codeTextOfEntry(int entry);

} // namespace quorvane
