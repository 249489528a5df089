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

} // namespace quorvane
