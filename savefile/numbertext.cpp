// SPDX-License-Identifier: GPL-3.0-or-later
#include "savefile/numbertext.h"

#include <algorithm>
#include <climits>

namespace quorvane {

NumberText parseNumberText(std::string_view text)
{
    NumberText n;
    // A lone sign is taken as a sign and then hits the empty check below, so "-" gives sign and
    // negative set but number false; codeOfCell relies on this to treat "-" as the empty code.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        n.sign = true;
        n.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return n;
    std::uint64_t value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9')
            return n;
        // Clamping at every digit keeps value * 10 + 9 within 64 bits, so a long run such as
        // "99999999999" ends at 4294967295 instead of wrapping.
        value = std::min<std::uint64_t>(value * 10 + static_cast<std::uint64_t>(ch - '0'), UINT32_MAX);
    }
    n.number = true;
    n.magnitude = static_cast<std::uint32_t>(value);
    return n;
}

std::optional<int> cellValue(std::string_view text)
{
    const NumberText n = parseNumberText(text);
    // A negative number may reach 2147483648, so "-2147483648" fits while "2147483648" is refused.
    const std::uint32_t largest = n.negative ? std::uint32_t{INT_MAX} + 1 : std::uint32_t{INT_MAX};
    if (!n.number || n.magnitude > largest)
        return std::nullopt;
    // Negating in 64 bits lets a magnitude of 2147483648 become INT_MAX's negative neighbour
    // without leaving the int range.
    return n.negative ? static_cast<int>(-static_cast<std::int64_t>(n.magnitude)) : static_cast<int>(n.magnitude);
}

// "-5", "abc" and "" all give 0.
int numberOfCell(std::string_view text) { return std::max(cellValue(text).value_or(0), 0); }

int codeOfCell(std::string_view text)
{
    const int code = cellValue(text).value_or(kEmptyCode);
    // "300" and "-1" both give kEmptyCode, as does "-", which cellValue rejects.
    return code < 0 || code >= kEmptyCode ? kEmptyCode : code;
}

std::uint32_t editValue(std::string_view text)
{
    const NumberText n = parseNumberText(text);
    // A sign makes the edit 0, so "+5" gives 0.
    return n.number && !n.sign ? n.magnitude : 0;
}

std::string numberText(std::int64_t value) { return std::to_string(value); }

std::string codeText(int code)
{
    return code < 0 || code >= kEmptyCode ? std::string(kEmptyCodeText) : std::to_string(code);
}

} // namespace quorvane
