// SPDX-License-Identifier: GPL-3.0-or-later
// The grid rules over the settings pages' grids: sGrid3 (inventory) and
// sGrid4 (enemy levels).
#include <gtest/gtest.h>

#include "gamedata/gamedata.h"
#include "settings/settingsgrids.h"

using namespace quorvane;

namespace {

// Checks the grid rules that the settings pages share. They cover how a finished edit is cut back
// to a column's range and shown, which keys a column accepts, the text limit and which columns can
// be edited. They also cover cell alignment, where the I-beam cursor shows, and the width and text
// of the name column. Each rule is a free function over a GridDescription, so the inventory grid
// (sGrid3) and the enemy level grid (sGrid4) differ only in their descriptions. In the inventory
// grid, column 1 holds the code, which may be shown as "-", column 2 holds a count cut to 99, and
// column 3 holds the item name, which cannot be edited. The enemy level grid has no name column
// and cuts its levels to 255. The helper picks a description by grid number, and any number other
// than 3 gives the enemy levels.
const GridDescription &grid(int n) { return n == 3 ? inventoryGrid() : enemyLevelGrid(); }

} // namespace

TEST(SettingsGrids, FinishedEditsAreNormalised)
{
    struct Case { int grid, col, row; const char *typed; const char *shown; } cases[] = {
        {3, 1, 5, "-7", "-"},     {3, 1, 5, "254", "254"},  {3, 2, 5, "150", "99"}, {3, 2, 5, "", "0"},
        {4, 1, 17, "300", "255"}, {4, 1, 1, "255", "255"}, {4, 1, 1, "x", "0"},
    };
    for (const auto &c : cases) {
        const GridDescription &g = grid(c.grid);
        EXPECT_EQ(gridCellText(g, c.col, normaliseGridValue(g, c.col, c.row, cellValue(c.typed))), c.shown)
            << "grid " << c.grid << " col " << c.col << " row " << c.row << " typed '" << c.typed << "'";
    }
}

TEST(SettingsGrids, KeysLimitsAndEditableColumns)
{
    EXPECT_FALSE(gridAcceptsKey(enemyLevelGrid(), 1, U'-'));
    EXPECT_TRUE(gridAcceptsKey(inventoryGrid(), 1, U'-'));
    EXPECT_FALSE(gridAcceptsKey(inventoryGrid(), 2, U'-'));
    EXPECT_TRUE(gridAcceptsKey(inventoryGrid(), 2, U'9'));
    for (int n : {3, 4})
        EXPECT_EQ(gridTextLimit(grid(n), 5), 3) << n;

    EXPECT_TRUE(gridColumnEditable(inventoryGrid(), 1));
    EXPECT_TRUE(gridColumnEditable(inventoryGrid(), 2));
    EXPECT_FALSE(gridColumnEditable(inventoryGrid(), 3));
    EXPECT_EQ(inventoryGrid().nameColumn(), 3);
    EXPECT_EQ(inventoryGrid().countColumn(), 2);
    EXPECT_EQ(enemyLevelGrid().nameColumn(), 0);
}

TEST(SettingsGrids, InventoryCountFollowsTheCode)
{
    EXPECT_EQ(countAfterCodeChange(12, "0"), "1");
    EXPECT_EQ(countAfterCodeChange(12, "5"), "5");
    EXPECT_EQ(countAfterCodeChange(kEmptyCode, "5"), "0");
}

TEST(SettingsGrids, AlignmentFollowsTheColumnKind)
{
    using enum CellAlign;
    const CellAlign inventory[4] = {Left, Right, Right, Left};
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(gridCellAlignment(inventoryGrid(), col, 5), inventory[col]) << col;
    EXPECT_EQ(gridCellAlignment(enemyLevelGrid(), 1, 5), Right);
    EXPECT_EQ(gridCellAlignment(inventoryGrid(), 3, 0), Centre);
}

TEST(SettingsGrids, CursorIsTheIBeamOverEditableColumnsOnly)
{
    struct Case { int grid, x, y, defaultColWidth; bool iBeam; } cases[] = {
        {4, 200, 200, 55, true}, {4, 55, 30, 55, false}, {3, 122, 17, 50, true},
        {3, 123, 17, 50, false}, {3, 51, 17, 50, true},  {3, 50, 17, 50, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(gridShowsIBeam(grid(c.grid), c.x, c.y, c.defaultColWidth, 16), c.iBeam)
            << "grid " << c.grid << " at " << c.x << "," << c.y;
}

TEST(SettingsGrids, InventoryRowsNameItems)
{
    EXPECT_EQ(gridNameOf(inventoryGrid(), 20, 230), itemName(230));
    EXPECT_EQ(gridNameOf(inventoryGrid(), 12, kEmptyCode), "（なし）");
    EXPECT_EQ(inventoryGrid().columnWidth(3, 16), 124);
}

TEST(SettingsGrids, AGridWithoutNamesKeepsItsWidths)
{
    EXPECT_EQ(enemyLevelGrid().columnWidth(0, 16), 55);
    EXPECT_EQ(enemyLevelGrid().columnWidth(1, 16), 40);
    EXPECT_EQ(enemyLevelGrid().nameColumnLeft(), 0);
}
