// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widthmap.h"

#include <memory>
#include <mutex>
#include <stdexcept>

#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace platform {

std::string fullWidthUtf8(std::string_view utf8)
{
    // ICU's Halfwidth-Fullwidth transliteration, made once.
    static std::unique_ptr<icu::Transliterator> transliterator;
    static std::once_flag made;
    // call_once builds the transliterator once, even with several threads. If creation fails, the
    // pointer stays empty and every call throws.
    std::call_once(made, [] {
        UErrorCode status = U_ZERO_ERROR;
        transliterator.reset(icu::Transliterator::createInstance("Halfwidth-Fullwidth", UTRANS_FORWARD, status));
        if (U_FAILURE(status))
            transliterator.reset();
    });
    if (!transliterator)
        throw std::runtime_error("cannot create the full-width mapping");
    // fromUTF8 replaces ill-formed bytes with U+FFFD, so such input comes back changed even where
    // no width mapping applies.
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    transliterator->transliterate(text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace platform
