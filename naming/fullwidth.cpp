// SPDX-License-Identifier: GPL-3.0-or-later
#include "naming/fullwidth.h"

#include <cstdint>

#include "naming/nametables.h"
#include "platform/text.h"
#include "platform/widthmap.h"

namespace quorvane {

namespace {

bool isLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool isTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// Whether a two-byte character starts at byte i.
bool twoByteAt(std::string_view s, std::size_t i)
{
    return i + 1 < s.size() && isLeadByte(static_cast<unsigned char>(s[i]))
        && isTrailByte(static_cast<unsigned char>(s[i + 1]));
}

void appendPair(std::string &out, const SjisChar &c)
{
    out.push_back(static_cast<char>(c[0]));
    out.push_back(static_cast<char>(c[1]));
}

// Stands in for a byte that is no character of its own; the mapping keeps it
// and it has no Shift-JIS form, so it comes out as "△".
constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The code point that starts at byte i of well-formed UTF-8, and its length.
char32_t utf8At(std::string_view s, std::size_t i, std::size_t &length)
{
    const auto b = static_cast<unsigned char>(s[i]);
    length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    if (i + length > s.size()) {
        length = s.size() - i;
        return 0xFFFD;
    }
    char32_t c = length == 1 ? b : b & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return c;
}

// The Shift-JIS bytes of one character when they are exactly two, else "△".
SjisChar encodeTwoByte(char32_t c)
{
    std::string utf8;
    appendUtf8(utf8, c);
    const auto bytes = platform::utf8ToShiftJis(utf8);
    if (!bytes || bytes->size() != 2)
        return kNoGlyph;
    return {static_cast<std::uint8_t>((*bytes)[0]), static_cast<std::uint8_t>((*bytes)[1])};
}

// A run of one-byte characters (a lead byte without its trail byte among
// them) through the system's full-width mapping, two bytes per character out.
void appendSingleByteRun(std::string_view run, std::string &out)
{
    // Decoded one byte at a time: a byte that is no character on its own
    // keeps its place, so it can neither vanish nor join its neighbours.
    std::string text;
    for (const char b : run) {
        const auto decoded = isLeadByte(static_cast<unsigned char>(b)) ? std::nullopt
                                                                         : platform::shiftJisToUtf8(std::string_view(&b, 1));
        text += decoded && !decoded->empty() ? *decoded : std::string(kReplacement);
    }
    const std::string mapped = platform::fullWidthUtf8(text);
    for (std::size_t i = 0, n = 0; i < mapped.size(); i += n) {
        char32_t c = utf8At(mapped, i, n);
        // A mark left over after composition: Shift-JIS holds only the
        // spacing forms.
        if (c == 0x3099)
            c = 0x309B;
        else if (c == 0x309A)
            c = 0x309C;
        appendPair(out, encodeTwoByte(c));
    }
}

} // namespace

std::string toFullWidth(std::string_view sjis)
{
    if (const auto zero = sjis.find('\0'); zero != std::string_view::npos)
        sjis = sjis.substr(0, zero);
    std::string out;
    std::size_t i = 0;
    while (i < sjis.size()) {
        // Two-byte characters are already full-width. They are copied, not
        // decoded: a round trip through Unicode would move code page 932's
        // duplicate codes (the NEC and IBM rows) to their preferred form.
        if (twoByteAt(sjis, i)) {
            out.append(sjis.substr(i, 2));
            i += 2;
            continue;
        }
        std::size_t end = i + 1;
        while (end < sjis.size() && !twoByteAt(sjis, end))
            ++end;
        appendSingleByteRun(sjis.substr(i, end - i), out);
        i = end;
    }
    return out;
}

} // namespace quorvane
