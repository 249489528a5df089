// SPDX-License-Identifier: GPL-3.0-or-later
#include "naming/fullwidth.h"

#include <cstdint>

#include "naming/nametables.h"
#include "platform/text.h"
#include "platform/widthmap.h"

namespace quorvane {

namespace {

bool isLeadByte(unsigned char b) { return platform::shiftJisCharLength(b) == 2; }

// Whether a two-byte character starts at byte i.
bool twoByteAt(std::string_view s, std::size_t i)
{
    return i + 1 < s.size() && isLeadByte(static_cast<unsigned char>(s[i]))
        && platform::isShiftJisTrailByte(static_cast<unsigned char>(s[i + 1]));
}

void appendPair(std::string &out, const SjisChar &c)
{
    out.push_back(static_cast<char>(c[0]));
    out.push_back(static_cast<char>(c[1]));
}

// Stands in for a byte that is no character of its own; the mapping keeps it
// and it has no Shift-JIS form, so it comes out as "△".
constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// The Shift-JIS bytes of one character when they are exactly two, else "△".
SjisChar encodeTwoByte(char32_t c)
{
    const std::string bytes = platform::shiftJisOfChar(c);
    if (bytes.size() != 2)
        return kNoGlyph;
    return {static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1])};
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
    for (std::size_t i = 0; i < mapped.size();) {
        const auto decoded = platform::utf8Decode(mapped, i);
        char32_t c = decoded ? decoded->code : 0xFFFD;
        i += decoded ? decoded->length : 1;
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
