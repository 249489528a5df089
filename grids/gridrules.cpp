// SPDX-License-Identifier: GPL-3.0-or-later
#include "grids/gridrules.h"

#include "gamedata/gamedata.h"
#include "party/charrecord.h"

namespace quorvane {

bool gridColumnEditable(int tag, int col)
{
    switch (tag) {
    case 2: return col == 1;
    case 3: return col == 1 || col == 2;
    default: return true;
    }
}

bool gridColumnHoldsCodes(int tag, int col) { return col == 1 && (tag == 2 || tag == 3); }

int gridValueLimit(int tag, int col, int row)
{
    if (tag == 1)
        return statusLimit(row);
    if (gridColumnHoldsCodes(tag, col))
        return kEmptyCode - 1;
    return tag == 3 ? 99 : 255;
}

int gridTextLimit(int tag, int row)
{
    if (tag == 1)
        return static_cast<int>(std::to_string(gridValueLimit(tag, 1, row)).size());
    return 3;
}

std::string_view gridColumnKeys(int tag, int col)
{
    constexpr std::string_view withDash = "0123456789-";
    return tag == 2 || (tag == 3 && col == 1) ? withDash : withDash.substr(0, 10);
}

bool gridAcceptsKey(int tag, int col, char32_t ch)
{
    return ch < 0x80 && gridColumnKeys(tag, col).find(static_cast<char>(ch)) != std::string_view::npos;
}

int normaliseGridValue(int tag, int col, int row, std::optional<int> value)
{
    const int max = gridValueLimit(tag, col, row);
    if (gridColumnHoldsCodes(tag, col))
        return !value || *value < 0 || *value > max ? kEmptyCode : *value;
    return !value || *value < 0 ? 0 : (*value > max ? max : *value);
}

std::string gridCellText(int tag, int col, int value)
{
    return gridColumnHoldsCodes(tag, col) ? codeText(value) : numberText(value);
}

std::string countAfterCodeChange(int code, std::string_view count)
{
    if (code == kEmptyCode)
        return "0";
    if (count == "0")
        return "1";
    return std::string(count);
}

CellAlign gridCellAlignment(int tag, int col, int row)
{
    if (row == 0)
        return CellAlign::Centre;
    if (col == 0 || col == gridNameColumn(tag))
        return CellAlign::Left;
    return CellAlign::Right;
}

bool gridShowsIBeam(int tag, int x, int y, int defaultColWidth, int defaultRowHeight)
{
    if (x <= defaultColWidth || y <= defaultRowHeight)
        return false;
    switch (tag) {
    case 2: return x <= 105;
    case 3: return x <= 122;
    default: return true;
    }
}

int gridNameColumn(int tag)
{
    switch (tag) {
    case 2: return 2;
    case 3: return 3;
    default: return 0;
    }
}

bool gridRowNamesTechnique(int tag, int row) { return tag == 2 && row >= 9; }

std::string_view gridNameOf(int tag, int row, int code)
{
    return gridRowNamesTechnique(tag, row) ? techniqueName(code, true) : itemName(code);
}

} // namespace quorvane
