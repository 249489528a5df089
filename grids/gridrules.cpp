// SPDX-License-Identifier: GPL-3.0-or-later
#include "grids/gridrules.h"

#include <charconv>

#include "gamedata/gamedata.h"

namespace quorvane {

bool gridColumnEditable(int tag, int col)
{
    switch (tag) {
    case 2: return col == 1;
    case 3: return col == 1 || col == 2;
    default: return true;
    }
}

int gridTextLimit(int tag, int row)
{
    if (tag == 1 && (row == 2 || row >= 7))
        return 2;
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

int parseCellNumber(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || err != std::errc() || end != text.data() + text.size())
        return -1;
    return value;
}

int normaliseGridValue(int tag, int col, int row, int value)
{
    const auto clamp = [](int v, int max) { return v < 0 ? 0 : (v > max ? max : v); };
    switch (tag) {
    case 1: {
        const int max = row == 1 ? 999 : row == 2 ? 99 : row <= 6 ? 250 : 50;
        return clamp(value, max);
    }
    case 2:
        return value < 0 || value > 254 ? kEmptyCode : value;
    case 3:
        if (col == 1)
            return value < 0 || value > 254 ? kEmptyCode : value;
        return clamp(value, 99);
    default:
        return clamp(value, 255);
    }
}

std::string cellTextOf(int value)
{
    return value == kEmptyCode ? std::string("-") : std::to_string(value);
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

int pickerEntryOf(std::string_view codeText)
{
    const int code = parseCellNumber(codeText);
    return code < 0 || code > 255 ? 255 : code;
}

std::string codeTextOfEntry(int entry)
{
    return cellTextOf(entry < 0 || entry > 254 ? kEmptyCode : entry);
}

} // namespace quorvane
