// SPDX-License-Identifier: GPL-3.0-or-later
// The grid rules over the status page's grids: sGrid1 (values) and sGrid2
// (codes and names).
#include <gtest/gtest.h>

#include "gamedata/gamedata.h"
#include "party/partygrids.h"

using namespace quorvane;

namespace {

// Case number 1 selects the status grid and any other number the equipment grid, so the cases
// below use 2 for the equipment grid.
const GridDescription &grid(int n) { return n == 1 ? statusGrid() : equipmentGrid(); }

} // namespace

// Each case types text into a cell and checks what the cell shows after the edit is finished, for
// example "75" in status row 7 becomes "50", "007" loses its leading zeros, and equipment codes of
// 255 or more show "-".
TEST(PartyGrids, FinishedEditsAreNormalised)
{
    struct Case { int grid, col, row; const char *typed; const char *shown; } cases[] = {
        {1, 1, 7, "75", "50"},  {1, 1, 3, "007", "7"},  {1, 1, 3, "", "0"},     {1, 1, 1, "1500", "999"},
        {1, 1, 2, "120", "99"}, {1, 1, 6, "251", "250"}, {1, 1, 13, "-5", "0"}, {1, 1, 12, "-", "0"},
        {2, 1, 3, "255", "-"},  {2, 1, 3, "300", "-"},  {2, 1, 12, "-", "-"},   {2, 1, 12, "254", "254"},
        {2, 1, 1, "000", "0"},
    };
    for (const auto &c : cases) {
        const GridDescription &g = grid(c.grid);
        // The typed text goes through cellValue, then normaliseGridValue for that column and row,
        // then gridCellText, just as a finished edit would.
        EXPECT_EQ(gridCellText(g, c.col, normaliseGridValue(g, c.col, c.row, cellValue(c.typed))), c.shown)
            << "grid " << c.grid << " col " << c.col << " row " << c.row << " typed '" << c.typed << "'";
    }
}

TEST(PartyGrids, KeysLimitsAndEditableColumns)
{
    EXPECT_TRUE(gridAcceptsKey(statusGrid(), 1, U'7'));
    // The status grid refuses '-', but the equipment grid accepts it as a typed key, since "-" is
    // how that grid shows an empty code.
    EXPECT_FALSE(gridAcceptsKey(statusGrid(), 1, U'-'));
    EXPECT_TRUE(gridAcceptsKey(equipmentGrid(), 1, U'-'));
    for (char32_t ch : {U'a', U' ', U'.', U'１', U'+'})
        EXPECT_FALSE(gridAcceptsKey(equipmentGrid(), 1, ch));

    // Index 0 is a placeholder so that a row number indexes its limit directly; rows 1 to 13 take
    // three or two characters.
    const int limits[14] = {0, 3, 2, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2};
    for (int row = 1; row <= 13; ++row)
        EXPECT_EQ(gridTextLimit(statusGrid(), row), limits[row]) << row;
    EXPECT_EQ(gridTextLimit(equipmentGrid(), 5), 3);

    EXPECT_TRUE(gridColumnEditable(equipmentGrid(), 1));
    EXPECT_FALSE(gridColumnEditable(equipmentGrid(), 2));
    EXPECT_EQ(equipmentGrid().nameColumn(), 2);
    EXPECT_EQ(statusGrid().nameColumn(), 0);
}

// Column 0 of the status grid is left aligned, value columns are right aligned, and the equipment
// name column is left aligned; row 0 is centred in both equipment columns.
TEST(PartyGrids, AlignmentFollowsTheColumnKind)
{
    using enum CellAlign;
    EXPECT_EQ(gridCellAlignment(statusGrid(), 0, 5), Left);
    EXPECT_EQ(gridCellAlignment(statusGrid(), 1, 5), Right);
    EXPECT_EQ(gridCellAlignment(equipmentGrid(), 1, 5), Right);
    EXPECT_EQ(gridCellAlignment(equipmentGrid(), 2, 5), Left);
    for (int col : {1, 2})
        EXPECT_EQ(gridCellAlignment(equipmentGrid(), col, 0), Centre) << col;
}

TEST(PartyGrids, CursorIsTheIBeamOverEditableColumnsOnly)
{
    // The cases sit one pixel either side of boundaries: x 65 against 66 and 105 against 106, and
    // y 16 against 17.
    struct Case { int grid, x, y; bool iBeam; } cases[] = {
        {1, 66, 17, true},  {1, 65, 40, false},  {1, 90, 16, false},
        {2, 105, 17, true}, {2, 106, 17, false}, {2, 60, 30, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(gridShowsIBeam(grid(c.grid), c.x, c.y, 65, 16), c.iBeam) << "grid " << c.grid << " at " << c.x << "," << c.y;
}

TEST(PartyGrids, NameColumnTakesWhatTheScrollBarLeaves)
{
    // The code column keeps 40 pixels, and the name column takes the rest: 142 + 16 and 146 + 12
    // both come to 158.
    EXPECT_EQ(equipmentGrid().columnWidth(1, 16), 40);
    EXPECT_EQ(equipmentGrid().columnWidth(2, 16), 142);
    EXPECT_EQ(equipmentGrid().columnWidth(2, 12), 146);
    EXPECT_EQ(equipmentGrid().nameColumnLeft(), 105);
}

TEST(PartyGrids, NamesAndPickerEntriesOfCodes)
{
    // Row 8 names its code with itemName, while rows 9 and 24 use techniqueName with the flag set
    // to true.
    EXPECT_EQ(gridNameOf(equipmentGrid(), 8, 12), itemName(12));
    EXPECT_EQ(gridNameOf(equipmentGrid(), 9, 12), techniqueName(12, true));
    EXPECT_EQ(gridNameOf(equipmentGrid(), 24, 230), techniqueName(230, true));
    EXPECT_NE(gridNameOf(equipmentGrid(), 24, 230), techniqueName(230, false));
    EXPECT_EQ(gridNameOf(equipmentGrid(), 12, kEmptyCode), "（なし）");

    // Any cell that is not a number from 0 to 254 (a dash, empty, too large or negative) maps to
    // picker entry 255.
    struct Entry { const char *cell; int entry; } entries[] = {
        {"0", 0}, {"12", 12}, {"254", 254}, {"255", 255}, {"-", 255}, {"", 255}, {"300", 255}, {"-5", 255},
    };
    for (const auto &e : entries)
        EXPECT_EQ(codeOfCell(e.cell), e.entry) << "'" << e.cell << "'";
    EXPECT_EQ(codeText(0), "0");
    EXPECT_EQ(codeText(140), "140");
    EXPECT_EQ(codeText(255), "-");
    EXPECT_EQ(codeText(-1), "-");
}
