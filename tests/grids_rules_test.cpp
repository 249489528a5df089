#include <gtest/gtest.h>

#include "grids/gridrules.h"

using namespace quorvane;

TEST(GridRules, FinishedEditsAreNormalised)
{
    struct Case { int tag, col, row; const char *typed; const char *shown; } cases[] = {
        {1, 1, 7, "75", "50"},  {1, 1, 3, "007", "7"},  {1, 1, 3, "", "0"},     {1, 1, 1, "1500", "999"},
        {1, 1, 2, "120", "99"}, {1, 1, 6, "251", "250"}, {1, 1, 13, "-5", "0"}, {1, 1, 12, "-", "0"},
        {2, 1, 3, "255", "-"},  {2, 1, 3, "300", "-"},  {2, 1, 12, "-", "-"},   {2, 1, 12, "254", "254"},
        {2, 1, 1, "000", "0"},  {3, 1, 5, "-7", "-"},   {3, 2, 5, "150", "99"}, {3, 2, 5, "", "0"},
        {4, 1, 17, "300", "255"}, {4, 1, 1, "255", "255"}, {4, 1, 1, "x", "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cellTextOf(normaliseGridValue(c.tag, c.col, c.row, parseCellNumber(c.typed))), c.shown)
            << "grid " << c.tag << " col " << c.col << " row " << c.row << " typed '" << c.typed << "'";
}

TEST(GridRules, KeysLimitsAndEditableColumns)
{
    EXPECT_TRUE(gridAcceptsKey(1, 1, U'7'));
    for (int tag : {1, 4})
        EXPECT_FALSE(gridAcceptsKey(tag, 1, U'-')) << tag;
    EXPECT_TRUE(gridAcceptsKey(2, 1, U'-'));
    EXPECT_TRUE(gridAcceptsKey(3, 1, U'-'));
    EXPECT_FALSE(gridAcceptsKey(3, 2, U'-'));
    for (char32_t ch : {U'a', U' ', U'.', U'１', U'+'})
        EXPECT_FALSE(gridAcceptsKey(2, 1, ch));

    const int limits[14] = {0, 3, 2, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2};
    for (int row = 1; row <= 13; ++row)
        EXPECT_EQ(gridTextLimit(1, row), limits[row]) << row;
    for (int tag : {2, 3, 4})
        EXPECT_EQ(gridTextLimit(tag, 5), 3);

    EXPECT_TRUE(gridColumnEditable(2, 1));
    EXPECT_FALSE(gridColumnEditable(2, 2));
    EXPECT_TRUE(gridColumnEditable(3, 2));
    EXPECT_FALSE(gridColumnEditable(3, 3));
}

TEST(GridRules, InventoryCountFollowsTheCode)
{
    EXPECT_EQ(countAfterCodeChange(12, "0"), "1");
    EXPECT_EQ(countAfterCodeChange(12, "5"), "5");
    EXPECT_EQ(countAfterCodeChange(kEmptyCode, "5"), "0");
}
