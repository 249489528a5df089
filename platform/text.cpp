// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text.h"

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

} // namespace

std::string utf8Encode(char32_t code)
{
    // Surrogates and values past U+10FFFF are swapped for U+FFFD first, so the branches below only
    // see valid scalar values; 0xD800, for example, comes out as EF BF BD.
    if (isSurrogate(code) || code > 0x10FFFF)
        code = kReplacement;
    std::string out;
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        // For example, U+3042 gives E3 81 82: 0xE0 | 0x3, then 0x80 | 0x01 from bits 6..11, then
        // 0x80 | 0x02 from bits 0..5.
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    return out;
}

std::optional<Utf8Char> utf8Decode(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length;
    char32_t code;
    char32_t shortest; // the least code point that needs `length` bytes
    if (lead < 0x80)
        return Utf8Char{lead, 1};
    if ((lead & 0xE0) == 0xC0)
        length = 2, code = lead & 0x1F, shortest = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, code = lead & 0x0F, shortest = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, code = lead & 0x07, shortest = 0x10000;
    else
        return std::nullopt; // a continuation byte, or F8..FF
    // The check subtracts rather than adding, so `at + length` cannot wrap; at < text.size() keeps
    // the difference from underflowing.
    if (length > text.size() - at)
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (byte(at + k) & 0x3F);
    }
    // This rejects overlong forms: C0 80 decodes to 0, which is below the two-byte minimum of
    // 0x80.
    if (code < shortest || code > 0x10FFFF || isSurrogate(code))
        return std::nullopt;
    return Utf8Char{code, length};
}

std::string shiftJisOfChar(char32_t code)
{
    const auto bytes = utf8ToShiftJis(utf8Encode(code));
    return bytes && !bytes->empty() ? *bytes : std::string(kShiftJisStandIn);
}

bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto c = utf8Decode(text, i);
        if (!c)
            return false;
        // Stepping by the decoded length keeps i on the start of a sequence. The first malformed
        // byte ends the scan, and empty text counts as UTF-8.
        i += c->length;
    }
    return true;
}

} // namespace platform
