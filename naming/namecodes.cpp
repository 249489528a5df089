// SPDX-License-Identifier: GPL-3.0-or-later
#include "naming/namecodes.h"

#include <algorithm>

#include "naming/fullwidth.h"
#include "naming/nametables.h"
#include "savefile/bytefields.h"
#include "savefile/numbertext.h"

namespace quorvane {

namespace {

// Converts between the eight name code bytes of a slot, their two-byte Shift-JIS glyphs and name
// text. nameGlyph and nameCodeOf map single characters through the glyph table and the lookup
// table. codesFromName and nameFromCodes apply them across a whole name, and decodeNameCodes and
// encodeNameCodes move the codes in and out of the slot's name fields.
constexpr int kMaxCode = 255;
// A match at this lookup entry yields the blank code, so nameCodeOf never returns the ideographic
// space code itself.
constexpr std::size_t kIdeographicSpaceEntry = kIdeographicSpaceCode - kFirstGlyphCode; // 149
// Lookup entries from here on lie past the glyph table and take their codes from
// hiraganaStandInCodes.
constexpr std::size_t kFirstStandInEntry = nameGlyphTable.size();                      // 175

std::string toText(const SjisChar &c)
{
    return {static_cast<char>(c[0]), static_cast<char>(c[1])};
}

} // namespace

std::string nameGlyph(int code)
{
    // The blank code shows the same glyph as the ideographic space code.
    if (code == kBlankNameCode)
        code = kIdeographicSpaceCode;
    if (code < kFirstGlyphCode || code > kMaxCode)
        return toText(kNoGlyph);
    return toText(nameGlyphTable[static_cast<std::size_t>(code - kFirstGlyphCode)]);
}

int nameCodeOf(std::string_view sjis)
{
    // No entry holds a zero byte, so a comparison that stops at one can
    // never match.
    if (sjis.size() < 2)
        return kBlankNameCode;
    const SjisChar first{static_cast<std::uint8_t>(sjis[0]), static_cast<std::uint8_t>(sjis[1])};
    const auto it = std::find(nameCodeLookup.begin(), nameCodeLookup.end(), first);
    if (it == nameCodeLookup.end())
        return kBlankNameCode;
    const auto k = static_cast<std::size_t>(it - nameCodeLookup.begin());
    if (k == kIdeographicSpaceEntry)
        return kBlankNameCode;
    if (k >= kFirstStandInEntry)
        return hiraganaStandInCodes[k - kFirstStandInEntry];
    // Lookup entry 0 gives code 81, and entry 10 gives 91.
    return static_cast<int>(k) + kFirstGlyphCode;
}

NameCodeFields codesFromName(std::string_view sjisName)
{
    const std::string s = toFullWidth(sjisName);
    const std::string_view full(s);
    NameCodeFields codes{};
    for (std::size_t k = 0; k < codes.size(); ++k)
        codes[k] = 2 * k < full.size() ? nameCodeOf(full.substr(2 * k, 2)) : kBlankNameCode;
    return codes;
}

std::string nameFromCodes(const NameCodeFields &codes)
{
    std::string text;
    bool met = false;
    // Walking backwards, blanks are skipped only until the first other code, and each glyph is
    // prepended. So codes 81, 80, 81 followed by five 80s give glyph, ideographic space, glyph.
    for (auto it = codes.rbegin(); it != codes.rend(); ++it) {
        if (*it == kBlankNameCode && !met)
            continue;
        text.insert(0, nameGlyph(*it));
        met = true;
    }
    return text;
}

NameCodes decodeNameCodes(ConstSlotBytes slot)
{
    NameCodes codes{};
    for (std::size_t i = 0; i < codes.size(); ++i)
        codes[i] = static_cast<std::uint8_t>(readField(slot, slotlayout::nameCodes.at(i), 1));
    return codes;
}

void encodeNameCodes(const NameCodes &codes, SlotBytes slot)
{
    for (std::size_t i = 0; i < codes.size(); ++i)
        writeField(slot, slotlayout::nameCodes.at(i), 1, codes[i]);
}

std::string loadedNameText(const NameCodes &codes)
{
    std::string text;
    for (const auto c : codes)
        text += nameGlyph(c);
    return text;
}

int codeFieldValue(std::string_view text)
{
    const NumberText n = parseNumberText(text);
    // The magnitude is clamped before the cast, so a huge number cannot overflow int: "300" gives
    // 255 and "-5" gives 0.
    return n.number && !n.negative ? static_cast<int>(std::min<std::uint32_t>(n.magnitude, kMaxCode)) : 0;
}

} // namespace quorvane
