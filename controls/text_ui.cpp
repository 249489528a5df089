// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/text_ui.h"

#include <algorithm>

#include "platform/text.h"

// Passing the size explicitly means the view need not end in a NUL, and any NUL bytes inside it
// are kept.
QString u8(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

qsizetype characterLength(QStringView text, qsizetype at)
{
    // The check of at + 1 against the size keeps a high surrogate in the last unit from reading
    // past the text. A lone high or low surrogate counts as one unit.
    return at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

std::string toShiftJis(QStringView text)
{
    std::string out;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = characterLength(text, i);
        // A lone surrogate is no character; encoded, it is U+FFFD, which
        // Shift-JIS lacks.
        const char32_t code = n == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        out += platform::shiftJisOfChar(code);
        i += n;
    }
    return out;
}

// The length is found by encoding the whole text, so each character counts as many bytes as
// shiftJisOfChar gives it.
int shiftJisLength(QStringView text) { return static_cast<int>(toShiftJis(text).size()); }

QString fromShiftJis(std::string_view sjis)
{
    // The whole byte string is decoded in one call first; the per-character walk below runs only
    // when that call fails.
    if (const auto utf8 = platform::shiftJisToUtf8(sjis))
        return u8(*utf8);
    QString out;
    for (std::size_t i = 0; i < sjis.size();) {
        const auto lead = static_cast<unsigned char>(sjis[i]);
        // std::min keeps a lead byte at the very end from reaching past the input. For example, a
        // two-byte lead as the last byte gives n = 1, so substr stays inside sjis.
        const std::size_t n = std::min(platform::shiftJisCharLength(lead), sjis.size() - i);
        const auto one = platform::shiftJisToUtf8(sjis.substr(i, n));
        // A character that fails to decode gives exactly one U+FFFD, whatever its byte count, and
        // the walk goes on at the next lead byte.
        out += one ? u8(*one) : QString(QChar::ReplacementCharacter);
        i += n;
    }
    return out;
}
