// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text.h"

#include <memory>

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace platform {

namespace {

// Code page 932; ICU knows it as windows-31j (ibm-943_P15A-2003). Where ICU's
// table and the system's code page 932 differ, the code page wins, so that
// both builds convert alike: ICU swaps three control codes (IBM's order: byte
// 1A is U+001C, 1C is U+007F, 7F is U+001A) and lacks byte 80 (U+0080); the
// code page writes the private-use U+F8F0..U+F8F3 as bytes A0, FD, FE, FF
// (and does not read those bytes back), and has no U+F86F.
constexpr const char *kShiftJis = "windows-31j";

struct ConverterClose {
    void operator()(UConverter *c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterClose>;

// A converter that reports unmappable input instead of substituting.
Converter strictConverter()
{
    UErrorCode status = U_ZERO_ERROR;
    Converter c(ucnv_open(kShiftJis, &status));
    if (U_FAILURE(status))
        return nullptr;
    ucnv_setFromUCallBack(c.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setToUCallBack(c.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    return U_SUCCESS(status) ? std::move(c) : nullptr;
}

// The converter of this thread, opened once: each conversion resets it
// before every character.
UConverter *sharedConverter()
{
    thread_local const Converter converter = strictConverter();
    return converter.get();
}

// The one-byte codes that go past ICU's table, in both directions.
bool isControlOrC1(UChar32 c) { return c < 0x20 || c == 0x7F || c == 0x80; }

} // namespace

std::optional<std::string> utf8ToShiftJis(std::string_view utf8)
{
    if (!isUtf8(utf8))
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8(nullptr, 0, &length, utf8.data(), static_cast<int32_t>(utf8.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return std::nullopt;
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    status = U_ZERO_ERROR;
    u_strFromUTF8(reinterpret_cast<UChar *>(units.data()), length, nullptr, utf8.data(),
                  static_cast<int32_t>(utf8.size()), &status);
    if (U_FAILURE(status))
        return std::nullopt;
    UConverter *const c = sharedConverter();
    if (!c)
        return std::nullopt;

    // One character at a time: ICU drops an unmappable default-ignorable
    // character (U+200B and the like) without an error, which shows here as
    // no bytes for it.
    std::string out;
    for (int32_t k = 0; k < length;) {
        UChar32 ch;
        const int32_t start = k;
        U16_NEXT(units.data(), k, length, ch);
        if (isControlOrC1(ch)) {
            out.push_back(static_cast<char>(ch));
            continue;
        }
        if (ch >= 0xF8F0 && ch <= 0xF8F3) {
            out.push_back(static_cast<char>("\xA0\xFD\xFE\xFF"[ch - 0xF8F0]));
            continue;
        }
        if (ch == 0xF86F)
            return std::nullopt;
        char bytes[8];
        status = U_ZERO_ERROR;
        ucnv_resetFromUnicode(c);
        const int32_t n = ucnv_fromUChars(c, bytes, sizeof bytes,
                                          reinterpret_cast<const UChar *>(units.data()) + start, k - start, &status);
        if (U_FAILURE(status) || n <= 0)
            return std::nullopt;
        out.append(bytes, static_cast<std::size_t>(n));
    }
    return out;
}

std::optional<std::string> shiftJisToUtf8(std::string_view sjis)
{
    UConverter *const c = sharedConverter();
    if (!c)
        return std::nullopt;
    icu::UnicodeString text;
    for (std::size_t i = 0; i < sjis.size();) {
        const auto b = static_cast<unsigned char>(sjis[i]);
        if (isControlOrC1(b)) {
            text.append(static_cast<UChar>(b));
            ++i;
            continue;
        }
        const std::size_t n = shiftJisCharLength(b);
        if (i + n > sjis.size())
            return std::nullopt;
        UChar units[4];
        UErrorCode status = U_ZERO_ERROR;
        ucnv_resetToUnicode(c);
        const int32_t m = ucnv_toUChars(c, units, 4, sjis.data() + i, static_cast<int32_t>(n), &status);
        if (U_FAILURE(status) || m <= 0)
            return std::nullopt;
        text.append(units, 0, m);
        i += n;
    }
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace platform
