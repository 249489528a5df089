// SPDX-License-Identifier: GPL-3.0-or-later
// Rules of the value grids: which cells edit, which keys they take, how many
// characters, and how a finished edit is normalised. Each grid is described
// by the panel that owns it (GridDescription); the rules read nothing else.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "savefile/numbertext.h"

namespace quorvane {

// A value grid: one label column (column 0) and a header row (row 0), then
// data columns of four kinds. At most one column of each kind but Number.
struct GridDescription {
    enum class Kind {
        Number, // a value 0..numberLimit (or rowLimit of the row)
        Code,   // an item or technique code 0..254; 255 is empty and shows "-"
        Count,  // the count of the row's code, 0..countLimit
        Name,   // the name of the row's code, chosen with a code picker
    };
    // Data columns 1.., left to right.
    std::vector<Kind> columns;
    int numberLimit = 255;
    // The limit of a Number cell by row, in place of numberLimit.
    int (*rowLimit)(int row) = nullptr;
    int countLimit = 99;
    // Rows from this one on name techniques, the rows above it items; 0: every
    // row names an item.
    int firstTechniqueRow = 0;
    // Column widths from the label column on. The name column's width is what
    // the vertical scroll bar leaves of nameRoom.
    std::vector<int> widths;
    int nameRoom = 0;

    int columnCount() const { return static_cast<int>(columns.size()) + 1; }
    Kind kind(int col) const { return columns.at(static_cast<std::size_t>(col - 1)); }
    // The column of a kind; 0 when the grid has none.
    int columnOf(Kind k) const;
    int codeColumn() const { return columnOf(Kind::Code); }
    int countColumn() const { return columnOf(Kind::Count); }
    int nameColumn() const { return columnOf(Kind::Name); }
    // Width of column `col` for a vertical scroll bar `scrollBar` pixels wide.
    int columnWidth(int col, int scrollBar) const;
    // Where the name column begins in the grid's client area; 0 without one.
    int nameColumnLeft() const;
};

// In-place editing for the current column of a grid: every column but the name.
bool gridColumnEditable(const GridDescription &grid, int col);

// The largest value a cell keeps: the row's or the column's number limit,
// 254 for a code, countLimit for a count.
int gridValueLimit(const GridDescription &grid, int col, int row);

// Most characters the in-place editor takes for a cell of `row`: the digits
// of the largest value an editable cell of the row keeps.
int gridTextLimit(const GridDescription &grid, int row);

// The printable characters a column's cells take: the digits, and "-" in a
// code column; a name column takes none.
std::string_view gridColumnKeys(const GridDescription &grid, int col);

// Whether a character a key types reaches a cell of column `col`: one of
// gridColumnKeys, never a control, format or other invisible character.
bool gridAcceptsKey(const GridDescription &grid, int col, char32_t ch);

// The value an edited cell keeps, from the value of its text (cellValue):
// clamped to 0..gridValueLimit, or kEmptyCode for a code that is no number,
// negative or above 254; a number cell without a number keeps 0.
int normaliseGridValue(const GridDescription &grid, int col, int row, std::optional<int> value);

// The text a cell shows for a value: codeText in a code column, numberText
// elsewhere.
std::string gridCellText(const GridDescription &grid, int col, int value);

// The count after its row's code changed: "0" for an empty code, "1" where
// the count read "0", else the count as it was.
std::string countAfterCodeChange(int code, std::string_view count);

// Horizontal alignment of a cell's text: headers centred, labels left,
// numbers right, names left.
enum class CellAlign { Left, Centre, Right };
CellAlign gridCellAlignment(const GridDescription &grid, int col, int row);

// Whether the pointer at (x, y) of the grid's client area shows the I-beam:
// past the label column and the header row, and left of the name column.
// Elsewhere the arrow.
bool gridShowsIBeam(const GridDescription &grid, int x, int y, int defaultColWidth, int defaultRowHeight);

// Whether a row's name comes from the technique table.
bool gridRowNamesTechnique(const GridDescription &grid, int row);

// The name shown next to a code (kEmptyCode gives "（なし）"); technique
// names carry the mark of codes 220..254.
std::string_view gridNameOf(const GridDescription &grid, int row, int code);

// A code picker's entry index is the code (entry 255 the empty code): the
// entry of a code cell is codeOfCell of its text, and an entry's code cell
// text is codeText of the entry.

} // namespace quorvane
