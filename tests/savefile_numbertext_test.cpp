// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "savefile/numbertext.h"

using namespace quorvane;

// The table pins parseNumberText's fields. number holds only for an optional single sign followed
// by ASCII digits and nothing else. sign and negative still report a leading sign when the rest
// fails, as "-" and "+-5" show. An 11-digit value saturates at 4294967295 instead of wrapping.
TEST(NumberText, ParserTellsSignsDigitsAndEverythingElseApart)
{
    struct Case { const char *text; bool number, sign, negative; std::uint32_t magnitude; } cases[] = {
        {"0", true, false, false, 0},           {"007", true, false, false, 7},
        {"+12", true, true, false, 12},         {"-12", true, true, true, 12},
        {"-0", true, true, true, 0},            {"4294967295", true, false, false, 4294967295u},
        {"99999999999", true, false, false, 4294967295u},
        {"", false, false, false, 0},           {"-", false, true, true, 0},
        {"+", false, true, false, 0},           {" 5", false, false, false, 0},
        {"5 ", false, false, false, 0},         {"+-5", false, true, false, 0},
        {"12a", false, false, false, 0},        {"１２", false, false, false, 0},
    };
    for (const Case &c : cases) {
        const NumberText n = parseNumberText(c.text);
        EXPECT_EQ(n.number, c.number) << '"' << c.text << '"';
        EXPECT_EQ(n.sign, c.sign) << '"' << c.text << '"';
        EXPECT_EQ(n.negative, c.negative) << '"' << c.text << '"';
        // Magnitude is checked only for texts that parse; the zeros in the failing rows are
        // placeholders and are never compared.
        if (c.number) {
            EXPECT_EQ(n.magnitude, c.magnitude) << '"' << c.text << '"';
        }
    }
}

// cellValue returns any signed text that fits an int and nullopt otherwise, so "2147483648" is
// rejected although it parses. numberOfCell turns negatives and unparsable text into 0. codeOfCell
// accepts only 0..254 and maps 255, negatives and unparsable text alike to kEmptyCode.
TEST(NumberText, CellsTakeSignedNumbersWithinAnInt)
{
    struct Case { const char *text; std::optional<int> value; int number, code; } cases[] = {
        {"0", 0, 0, 0},       {"+7", 7, 7, 7},          {"254", 254, 254, 254},
        {"255", 255, 255, kEmptyCode}, {"300", 300, 300, kEmptyCode},
        {"-0", 0, 0, 0},      {"-5", -5, 0, kEmptyCode},
        {"-", std::nullopt, 0, kEmptyCode},  {"", std::nullopt, 0, kEmptyCode},
        {" 7", std::nullopt, 0, kEmptyCode}, {"x", std::nullopt, 0, kEmptyCode},
        {"2147483647", INT_MAX, INT_MAX, kEmptyCode}, {"-2147483648", INT_MIN, 0, kEmptyCode},
        {"2147483648", std::nullopt, 0, kEmptyCode},  {"99999999999", std::nullopt, 0, kEmptyCode},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(cellValue(c.text), c.value) << '"' << c.text << '"';
        EXPECT_EQ(numberOfCell(c.text), c.number) << '"' << c.text << '"';
        EXPECT_EQ(codeOfCell(c.text), c.code) << '"' << c.text << '"';
    }
}

// editValue takes bare digits only. Any sign, even "-0" or "+5", and any space give 0, while
// overflow saturates at 4294967295 as the parser does.
TEST(NumberText, EditsTakeDigitsAlone)
{
    struct Case { const char *text; std::uint32_t value; } cases[] = {
        {"12", 12}, {"007", 7}, {"+5", 0}, {"-5", 0}, {"-0", 0}, {" 5", 0}, {"", 0}, {"99999999999", 4294967295u},
    };
    for (const Case &c : cases)
        EXPECT_EQ(editValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, TextsOfNumbersAndCodesReadBack)
{
    // codeText and codeOfCell invert each other across 0..254, the whole range a cell code may
    // hold.
    for (int code : {0, 1, 140, 254})
        EXPECT_EQ(codeOfCell(codeText(code)), code);
    // Codes outside 0..254 print as "-", and that dash reads back as kEmptyCode on the next line.
    for (int code : {255, 256, -1})
        EXPECT_EQ(codeText(code), "-") << code;
    EXPECT_EQ(codeOfCell(codeText(kEmptyCode)), kEmptyCode);
    // numberText round trips through numberOfCell up to 2100000000, and the next check shows the
    // full unsigned maximum is printed without truncation.
    for (std::int64_t n : {0, 7, 999, 65535, 2100000000})
        EXPECT_EQ(numberOfCell(numberText(n)), n);
    EXPECT_EQ(numberText(4294967295u), "4294967295");
}
