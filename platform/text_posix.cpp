#include "platform/text.h"

#include <memory>

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

namespace quorvane {

namespace {

// Code page 932; ICU knows it as windows-31j (ibm-943_P15A-2003).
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

// Whether the text is well-formed UTF-8 (ICU's fromUTF8 would substitute).
bool wellFormedUtf8(std::string_view s)
{
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(nullptr, 0, nullptr, s.data(), static_cast<int32_t>(s.size()), &status);
    return status == U_BUFFER_OVERFLOW_ERROR || status == U_STRING_NOT_TERMINATED_WARNING || U_SUCCESS(status);
}

} // namespace

std::optional<std::string> utf8ToShiftJis(std::string_view utf8)
{
    if (utf8.empty())
        return std::string();
    if (!wellFormedUtf8(utf8))
        return std::nullopt;
    Converter c = strictConverter();
    if (!c)
        return std::nullopt;
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    std::string out(static_cast<std::size_t>(text.length()) * 2 + 1, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = ucnv_fromUChars(c.get(), out.data(), static_cast<int32_t>(out.size()), text.getBuffer(),
                                      text.length(), &status);
    if (U_FAILURE(status))
        return std::nullopt;
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<std::string> shiftJisToUtf8(std::string_view sjis)
{
    if (sjis.empty())
        return std::string();
    Converter c = strictConverter();
    if (!c)
        return std::nullopt;
    std::u16string units(sjis.size() + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = ucnv_toUChars(c.get(), units.data(), static_cast<int32_t>(units.size()), sjis.data(),
                                    static_cast<int32_t>(sjis.size()), &status);
    if (U_FAILURE(status))
        return std::nullopt;
    std::string out;
    icu::UnicodeString(units.data(), n).toUTF8String(out);
    return out;
}

} // namespace quorvane
