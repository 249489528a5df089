// SPDX-License-Identifier: GPL-3.0-or-later
#include "grids/gridrules.h"

#include <algorithm>

#include "gamedata/gamedata.h"

namespace quorvane {

using Kind = GridDescription::Kind;

// Data columns are numbered from 1 because column 0 is the label column, so the found index is
// shifted by one. For example, columns {Code, Count, Name} give the Name column 3, and a kind the
// grid lacks gives 0.
int GridDescription::columnOf(Kind k) const
{
    const auto found = std::find(columns.begin(), columns.end(), k);
    return found == columns.end() ? 0 : static_cast<int>(found - columns.begin()) + 1;
}

// The name column alone is sized from nameRoom, shrunk by the scroll bar. With nameRoom 120 and a
// 16-pixel bar it is 104 wide; every other column reads widths, where index 0 is the label column.
int GridDescription::columnWidth(int col, int scrollBar) const
{
    if (const int name = nameColumn(); name != 0 && col == name)
        return nameRoom - scrollBar;
    return widths.at(static_cast<std::size_t>(col));
}

// Sums the designed widths of the columns left of the name column. Without a name column the loop
// never runs and the result is 0.
int GridDescription::nameColumnLeft() const
{
    const int name = nameColumn();
    int left = 0;
    for (int col = 0; col < name; ++col)
        left += widths.at(static_cast<std::size_t>(col));
    return left;
}

bool gridColumnEditable(const GridDescription &grid, int col) { return col >= 1 && grid.kind(col) != Kind::Name; }

// Per the header, a code keeps at most 254, one below the empty code. A name cell keeps nothing,
// so it gives 0.
int gridValueLimit(const GridDescription &grid, int col, int row)
{
    switch (grid.kind(col)) {
    case Kind::Code: return kEmptyCode - 1;
    case Kind::Count: return grid.countLimit;
    case Kind::Number: return grid.rowLimit ? grid.rowLimit(row) : grid.numberLimit;
    case Kind::Name: break;
    }
    return 0;
}

// The limit is the digit count of the largest limit among the row's editable cells. A Code column
// (254) beside a Count column (99) gives 254, so 3 characters; a row with no editable cell gives
// "0", so 1.
int gridTextLimit(const GridDescription &grid, int row)
{
    int limit = 0;
    for (int col = 1; col < grid.columnCount(); ++col)
        if (gridColumnEditable(grid, col))
            limit = std::max(limit, gridValueLimit(grid, col, row));
    return static_cast<int>(std::to_string(limit).size());
}

// The first ten characters are the digits alone, so only a code column takes the dash.
std::string_view gridColumnKeys(const GridDescription &grid, int col)
{
    constexpr std::string_view withDash = "0123456789-";
    switch (grid.kind(col)) {
    case Kind::Code: return withDash;
    case Kind::Name: return {};
    default: return withDash.substr(0, 10);
    }
}

bool gridAcceptsKey(const GridDescription &grid, int col, char32_t ch)
{
    // The range check comes before the narrowing cast, so a wide character cannot be cut down to
    // an accepted ASCII byte. A name column's empty key set finds nothing.
    return ch < 0x80 && gridColumnKeys(grid, col).find(static_cast<char>(ch)) != std::string_view::npos;
}

int normaliseGridValue(const GridDescription &grid, int col, int row, std::optional<int> value)
{
    const int max = gridValueLimit(grid, col, row);
    if (grid.kind(col) == Kind::Code)
        return !value || *value < 0 || *value > max ? kEmptyCode : *value;
    // With a limit of 99, 150 becomes 99 and -3 becomes 0.
    return !value || *value < 0 ? 0 : (*value > max ? max : *value);
}

std::string gridCellText(const GridDescription &grid, int col, int value)
{
    return grid.kind(col) == Kind::Code ? codeText(value) : numberText(value);
}

std::string countAfterCodeChange(int code, std::string_view count)
{
    // An empty code leaves nothing to count. A real code whose count read "0" is given 1, so the
    // row holds at least one.
    if (code == kEmptyCode)
        return "0";
    if (count == "0")
        return "1";
    return std::string(count);
}

CellAlign gridCellAlignment(const GridDescription &grid, int col, int row)
{
    // The header row is checked first, so the header cell of the label column is centred too.
    if (row == 0)
        return CellAlign::Centre;
    if (col == 0 || grid.kind(col) == Kind::Name)
        return CellAlign::Left;
    return CellAlign::Right;
}

bool gridShowsIBeam(const GridDescription &grid, int x, int y, int defaultColWidth, int defaultRowHeight)
{
    // The bounds are inclusive: a pointer exactly on the label column's or header row's edge still
    // shows the arrow.
    if (x <= defaultColWidth || y <= defaultRowHeight)
        return false;
    return grid.nameColumn() == 0 || x <= grid.nameColumnLeft();
}

bool gridRowNamesTechnique(const GridDescription &grid, int row)
{
    // A firstTechniqueRow of 0 means no row names a technique, even row 0.
    return grid.firstTechniqueRow != 0 && row >= grid.firstTechniqueRow;
}

std::string_view gridNameOf(const GridDescription &grid, int row, int code)
{
    return gridRowNamesTechnique(grid, row) ? techniqueName(code, true) : itemName(code);
}

} // namespace quorvane
