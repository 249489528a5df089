// SPDX-License-Identifier: GPL-3.0-or-later
#include "naming/fullwidth.h"

#include <memory>
#include <stdexcept>

#include <unicode/translit.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include "naming/nametables.h"

namespace quorvane {

namespace {

// Code page 932; ICU knows it as windows-31j (ibm-943_P15A-2003).
constexpr const char *kShiftJis = "windows-31j";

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

// The Shift-JIS converter and the Halfwidth-Fullwidth transliterator, made
// once and kept for the life of the program (single user-interface thread).
class FullWidthMapper {
public:
    FullWidthMapper()
    {
        UErrorCode status = U_ZERO_ERROR;
        converter_.reset(ucnv_open(kShiftJis, &status));
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("cannot open the Shift-JIS converter: ") + u_errorName(status));
        // Unencodable characters report an error instead of a substitute.
        ucnv_setFromUCallBack(converter_.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
        transliterator_.reset(icu::Transliterator::createInstance("Halfwidth-Fullwidth", UTRANS_FORWARD, status));
        if (U_FAILURE(status) || !transliterator_)
            throw std::runtime_error(std::string("cannot create the full-width mapping: ") + u_errorName(status));
    }

    std::string map(std::string_view sjis)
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
            // A run of one-byte characters; a lead byte without a trail byte
            // counts as one of them.
            std::size_t end = i + 1;
            while (end < sjis.size() && !twoByteAt(sjis, end))
                ++end;
            appendSingleByteRun(sjis.substr(i, end - i), out);
            i = end;
        }
        return out;
    }

private:
    void appendSingleByteRun(std::string_view run, std::string &out)
    {
        UErrorCode status = U_ZERO_ERROR;
        ucnv_resetToUnicode(converter_.get());
        icu::UnicodeString text(run.data(), static_cast<int32_t>(run.size()), converter_.get(), status);
        if (U_FAILURE(status)) {
            for (std::size_t k = 0; k < run.size(); ++k)
                appendPair(out, kNoGlyph);
            return;
        }
        transliterator_->transliterate(text);
        for (int32_t k = 0; k < text.length(); k = text.moveIndex32(k, 1)) {
            UChar32 c = text.char32At(k);
            // A mark left over after composition: Shift-JIS holds only the
            // spacing forms.
            if (c == 0x3099)
                c = 0x309B;
            else if (c == 0x309A)
                c = 0x309C;
            appendPair(out, encodeTwoByte(c));
        }
    }

    // The Shift-JIS bytes of c when they are exactly two, otherwise "△".
    SjisChar encodeTwoByte(UChar32 c)
    {
        UChar units[2];
        int32_t length = 0;
        UBool error = false;
        U16_APPEND(units, length, 2, c, error);
        if (error)
            return kNoGlyph;
        char bytes[8];
        UErrorCode status = U_ZERO_ERROR;
        ucnv_resetFromUnicode(converter_.get());
        const int32_t n = ucnv_fromUChars(converter_.get(), bytes, sizeof bytes, units, length, &status);
        if (U_FAILURE(status) || n != 2)
            return kNoGlyph;
        return {static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1])};
    }

    struct ConverterClose {
        void operator()(UConverter *c) const { ucnv_close(c); }
    };
    std::unique_ptr<UConverter, ConverterClose> converter_;
    std::unique_ptr<icu::Transliterator> transliterator_;
};

FullWidthMapper &fullWidthMapper()
{
    static FullWidthMapper mapper;
    return mapper;
}

} // namespace

std::string toFullWidth(std::string_view sjis)
{
    return fullWidthMapper().map(sjis);
}

} // namespace quorvane
