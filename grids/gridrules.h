// SPDX-License-Identifier: GPL-3.0-or-later
// Rules of the four value grids: which cells edit, which keys they take, how
// many characters, and how a finished edit is normalised. Grids are told
// apart by their tag: 1 status values, 2 equipment/techniques/spells,
// 3 inventory, 4 enemy levels.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "savefile/numbertext.h"

namespace quorvane {

// In-place editing for the current column of a grid.
bool gridColumnEditable(int tag, int col);

// Whether a column holds codes (sGrid2's codes, sGrid3's first column),
// which show the empty code as "-".
bool gridColumnHoldsCodes(int tag, int col);

// The largest value a cell keeps: a status row's limit (statusLimit), 254
// for a code, 99 for an inventory count, 255 for an enemy level.
int gridValueLimit(int tag, int col, int row);

// Most characters the in-place editor takes for a cell of `row`: the digits
// of a status row's limit; 3 in the other grids (a code, a count, a level).
int gridTextLimit(int tag, int row);

// The printable characters a column's cells take: the digits, and "-" in
// the code columns (every column of sGrid2, the first of sGrid3).
std::string_view gridColumnKeys(int tag, int col);

// Whether a typed printable character reaches the cell.
bool gridAcceptsKey(int tag, int col, char32_t ch);

// The value an edited cell keeps, from the value of its text (cellValue):
// clamped to 0..gridValueLimit, or kEmptyCode for a code that is no number,
// negative or above 254; a number cell without a number keeps 0.
int normaliseGridValue(int tag, int col, int row, std::optional<int> value);

// The text a cell shows for a value: codeText in a code column, numberText
// elsewhere.
std::string gridCellText(int tag, int col, int value);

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

// A code picker's entry index is the code (entry 255 the empty code): the
// entry of a code cell is codeOfCell of its text, and an entry's code cell
// text is codeText of the entry.

} // namespace quorvane
