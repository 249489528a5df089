// SPDX-License-Identifier: GPL-3.0-or-later
// The boundary between the window's texts and the values of the save data:
// the one parser and the formatters of the numbers that cells, edits and
// code fields show. Values are numbers everywhere else; the empty code's
// "-" exists only here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// The empty value of every code field (items, equipment, techniques,
// spells): stored as 255, shown as "-".
inline constexpr int kEmptyCode = 255;
inline constexpr std::string_view kEmptyCodeText = "-";

// A text read as a decimal number.
struct NumberText {
    bool number = false;         // an optional '+' or '-', then one or more digits 0..9, and nothing else
    bool sign = false;           // it starts with '+' or '-'
    bool negative = false;       // it starts with '-'
    std::uint32_t magnitude = 0; // the digits' value; 4294967295 for any larger one
};
NumberText parseNumberText(std::string_view text);

// A cell's text as an integer: a number with or without sign that fits an
// int. Nothing for "-", an empty cell, blanks or any other text.
std::optional<int> cellValue(std::string_view text);
// A number cell's value (statistics, counts, levels): 0 where cellValue
// gives nothing or a negative number.
int numberOfCell(std::string_view text);
// A code cell's code: 0..254 as written, kEmptyCode for "-" and for every
// text that is not a code 0..254.
int codeOfCell(std::string_view text);
// A numeric edit's value: a run of digits alone (no sign, no blank); any
// other text counts as 0.
std::uint32_t editValue(std::string_view text);

// The text of a number.
std::string numberText(std::int64_t value);
// The text of a code: "-" for kEmptyCode and for anything outside 0..254.
std::string codeText(int code);

} // namespace quorvane
