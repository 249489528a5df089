// SPDX-License-Identifier: GPL-3.0-or-later
// Shift-JIS conversion through ICU's "windows-31j" converter, the mapping of
// code page 932.
#include "platform/text.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <memory>

namespace {

using Converter = std::unique_ptr<UConverter, decltype(&ucnv_close)>;

// One converter per thread, opened on first use; a failed open is retried on
// the next call.
UConverter *shiftJisConverter()
{
    thread_local Converter cnv(nullptr, &ucnv_close);
    if (!cnv) {
        UErrorCode status = U_ZERO_ERROR;
        cnv.reset(ucnv_open("windows-31j", &status));
        if (U_FAILURE(status)) {
            cnv.reset();
            return nullptr;
        }
        // A character without a mapping stops the conversion instead of
        // becoming a substitute byte.
        ucnv_setFromUCallBack(cnv.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
        if (U_FAILURE(status)) {
            cnv.reset();
            return nullptr;
        }
    }
    return cnv.get();
}

} // namespace

std::optional<std::string> utf8ToShiftJis(std::string_view utf8)
{
    if (utf8.empty())
        return std::string();
    UConverter *cnv = shiftJisConverter();
    if (!cnv)
        return std::nullopt;

    // UTF-8 never needs more UTF-16 units than bytes, and no UTF-16 unit
    // more than two Shift-JIS bytes.
    UErrorCode status = U_ZERO_ERROR;
    std::u16string utf16(utf8.size(), u'\0');
    int32_t utf16Length = 0;
    u_strFromUTF8(reinterpret_cast<UChar *>(utf16.data()), static_cast<int32_t>(utf16.size()), &utf16Length,
                  utf8.data(), static_cast<int32_t>(utf8.size()), &status);
    if (U_FAILURE(status))
        return std::nullopt;

    std::string sjis(static_cast<std::size_t>(utf16Length) * 2, '\0');
    ucnv_resetFromUnicode(cnv);
    const int32_t n = ucnv_fromUChars(cnv, sjis.data(), static_cast<int32_t>(sjis.size()),
                                      reinterpret_cast<const UChar *>(utf16.data()), utf16Length, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    sjis.resize(static_cast<std::size_t>(n));
    return sjis;
}
