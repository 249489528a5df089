// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "gamedata/gamedata.h"
#include "grids/gridrules.h"

using namespace quorvane;

// Each case types a text into one cell, turns it into a value with normaliseGridValue and back
// into text with gridCellText; grid 1 row 7 typed "75" shows "50", so the shown text carries the
// row's upper bound. Leading zeros go, as "007" shows "7", and an empty text or a lone minus shows
// "0".
TEST(GridRules, FinishedEditsAreNormalised)
{
    // In the code columns of grids 2 and 3, 255, anything above it and "-7" all show "-", the
    // empty code, while 254 stays a code. Grid 4 caps at 255, and a letter gives "0".
    struct Case { int tag, col, row; const char *typed; const char *shown; } cases[] = {
        {1, 1, 7, "75", "50"},  {1, 1, 3, "007", "7"},  {1, 1, 3, "", "0"},     {1, 1, 1, "1500", "999"},
        {1, 1, 2, "120", "99"}, {1, 1, 6, "251", "250"}, {1, 1, 13, "-5", "0"}, {1, 1, 12, "-", "0"},
        {2, 1, 3, "255", "-"},  {2, 1, 3, "300", "-"},  {2, 1, 12, "-", "-"},   {2, 1, 12, "254", "254"},
        {2, 1, 1, "000", "0"},  {3, 1, 5, "-7", "-"},   {3, 2, 5, "150", "99"}, {3, 2, 5, "", "0"},
        {4, 1, 17, "300", "255"}, {4, 1, 1, "255", "255"}, {4, 1, 1, "x", "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(gridCellText(c.tag, c.col, normaliseGridValue(c.tag, c.col, c.row, cellValue(c.typed))), c.shown)
            << "grid " << c.tag << " col " << c.col << " row " << c.row << " typed '" << c.typed << "'";
}

TEST(GridRules, KeysLimitsAndEditableColumns)
{
    EXPECT_TRUE(gridAcceptsKey(1, 1, U'7'));
    // Grids 1 and 4 refuse the minus key, while the code column of grids 2 and 3 takes it as the
    // empty code.
    for (int tag : {1, 4})
        EXPECT_FALSE(gridAcceptsKey(tag, 1, U'-')) << tag;
    EXPECT_TRUE(gridAcceptsKey(2, 1, U'-'));
    EXPECT_TRUE(gridAcceptsKey(3, 1, U'-'));
    EXPECT_FALSE(gridAcceptsKey(3, 2, U'-'));
    // A full-width digit, a plus, a space, a dot or a letter is refused even in a column that
    // takes "-".
    for (char32_t ch : {U'a', U' ', U'.', U'１', U'+'})
        EXPECT_FALSE(gridAcceptsKey(2, 1, ch));

    // Index 0 is unused, so limits[row] reads by row number: grid 1 rows 1 and 3 to 6 take three
    // characters, rows 2 and 7 to 13 take two.
    const int limits[14] = {0, 3, 2, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2};
    for (int row = 1; row <= 13; ++row)
        EXPECT_EQ(gridTextLimit(1, row), limits[row]) << row;
    for (int tag : {2, 3, 4})
        EXPECT_EQ(gridTextLimit(tag, 5), 3);

    // A name column cannot be edited: column 2 of grid 2 and column 3 of grid 3. The count column
    // 2 of grid 3 can.
    EXPECT_TRUE(gridColumnEditable(2, 1));
    EXPECT_FALSE(gridColumnEditable(2, 2));
    EXPECT_TRUE(gridColumnEditable(3, 2));
    EXPECT_FALSE(gridColumnEditable(3, 3));
}

TEST(GridRules, InventoryCountFollowsTheCode)
{
    // Setting a real code lifts a zero count to 1 and keeps a nonzero count; the empty code forces
    // the count to 0.
    EXPECT_EQ(countAfterCodeChange(12, "0"), "1");
    EXPECT_EQ(countAfterCodeChange(12, "5"), "5");
    EXPECT_EQ(countAfterCodeChange(kEmptyCode, "5"), "0");
}

TEST(GridRules, AlignmentFollowsTheColumnKind)
{
    using enum CellAlign;
    struct Case { int tag; CellAlign cols[4]; } cases[] = {
        {1, {Left, Right}}, {2, {Left, Right, Left}}, {3, {Left, Right, Right, Left}}, {4, {Left, Right}},
    };
    for (const auto &c : cases) {
        // Grid 3 has four columns, grid 2 three, grids 1 and 4 two, so only that many entries of
        // cols are read.
        const int colCount = c.tag == 3 ? 4 : c.tag == 2 ? 3 : 2;
        for (int col = 0; col < colCount; ++col) {
            EXPECT_EQ(gridCellAlignment(c.tag, col, 5), c.cols[col]) << "grid " << c.tag << " col " << col;
            if (col > 0) {
                // Row 0 holds the titles, and every column after the labels centres its title
                // there.
                EXPECT_EQ(gridCellAlignment(c.tag, col, 0), Centre) << "header of grid " << c.tag << " col " << col;
            }
        }
    }
}

TEST(GridRules, CursorIsTheIBeamOverEditableColumnsOnly)
{
    // With a default column width of 65, grid 1 shows the I-beam at x 66 but not at 65; y 16 gives
    // no I-beam at x 90. Grid 2 shows it up to x 105, and grid 3 from 51 to 122.
    struct Case { int tag, x, y, defaultColWidth; bool iBeam; } cases[] = {
        {1, 66, 17, 65, true},   {1, 65, 40, 65, false},  {1, 90, 16, 65, false}, {4, 200, 200, 55, true},
        {4, 55, 30, 55, false},  {2, 105, 17, 65, true},  {2, 106, 17, 65, false}, {2, 60, 30, 65, false},
        {3, 122, 17, 50, true},  {3, 123, 17, 50, false}, {3, 51, 17, 50, true},  {3, 50, 17, 50, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(gridShowsIBeam(c.tag, c.x, c.y, c.defaultColWidth, 16), c.iBeam)
            << "grid " << c.tag << " at " << c.x << "," << c.y;
}

TEST(GridRules, NamesAndPickerEntriesOfCodes)
{
    // Grid 2 names row 8 from the item table and rows 9 and 24 from the marked technique table.
    // For code 230 the marked and unmarked names differ.
    EXPECT_EQ(gridNameOf(2, 8, 12), itemName(12));
    EXPECT_EQ(gridNameOf(2, 9, 12), techniqueName(12, true));
    EXPECT_EQ(gridNameOf(2, 24, 230), techniqueName(230, true));
    EXPECT_NE(gridNameOf(2, 24, 230), techniqueName(230, false));
    EXPECT_EQ(gridNameOf(3, 20, 230), itemName(230));
    for (int tag : {2, 3})
        EXPECT_EQ(gridNameOf(tag, 12, kEmptyCode), "（なし）");

    // Every text that is not a whole number from 0 to 254 maps to entry 255, the picker's empty
    // entry.
    struct Entry { const char *cell; int entry; } entries[] = {
        {"0", 0}, {"12", 12}, {"254", 254}, {"255", 255}, {"-", 255}, {"", 255}, {"300", 255}, {"-5", 255},
    };
    for (const auto &e : entries)
        EXPECT_EQ(codeOfCell(e.cell), e.entry) << "'" << e.cell << "'";
    EXPECT_EQ(codeText(0), "0");
    EXPECT_EQ(codeText(140), "140");
    // Code 255 and negative codes are written as "-".
    EXPECT_EQ(codeText(255), "-");
    EXPECT_EQ(codeText(-1), "-");
}
