// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text.h"

#include <windows.h>

namespace platform {

namespace {

constexpr UINT kShiftJis = 932;

std::optional<std::wstring> toWide(UINT codePage, std::string_view bytes)
{
    const int in = static_cast<int>(bytes.size());
    // MB_ERR_INVALID_CHARS makes a malformed byte fail the call instead of becoming U+FFFD. This
    // first call has no buffer, so it only measures. A zero count, which empty input also gives,
    // is taken as failure, so the callers handle empty text before they get here.
    const int n = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), in, nullptr, 0);
    if (n <= 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    // The filling call must write exactly the measured number of units; any other count is treated
    // as failure.
    if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), in, wide.data(), n) != n)
        return std::nullopt;
    return wide;
}

// Code page 932 without best-fit guesses: a character with no Shift-JIS form
// fails instead of turning into a look-alike or "?".
std::optional<std::string> wideToShiftJis(const std::wstring &wide)
{
    const int in = static_cast<int>(wide.size());
    BOOL usedDefault = FALSE;
    // usedDefault is set when some character had no code page 932 form and got the default
    // character instead. That counts as failure, as does a zero count.
    const int n = WideCharToMultiByte(kShiftJis, WC_NO_BEST_FIT_CHARS, wide.data(), in, nullptr, 0, nullptr, &usedDefault);
    if (n <= 0 || usedDefault)
        return std::nullopt;
    std::string out(static_cast<std::size_t>(n), '\0');
    if (WideCharToMultiByte(kShiftJis, WC_NO_BEST_FIT_CHARS, wide.data(), in, out.data(), n, nullptr, &usedDefault) != n
        || usedDefault)
        return std::nullopt;
    return out;
}

std::optional<std::string> wideToUtf8(const std::wstring &wide)
{
    const int in = static_cast<int>(wide.size());
    // WC_ERR_INVALID_CHARS makes an unpaired surrogate fail the call rather than become U+FFFD.
    const int n = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), in, nullptr, 0, nullptr, nullptr);
    if (n <= 0)
        return std::nullopt;
    std::string out(static_cast<std::size_t>(n), '\0');
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), in, out.data(), n, nullptr, nullptr) != n)
        return std::nullopt;
    return out;
}

} // namespace

std::optional<std::string> utf8ToShiftJis(std::string_view utf8)
{
    // The same UTF-8 check as the ICU build, so both builds reject the same input before the
    // system sees it.
    if (!isUtf8(utf8))
        return std::nullopt;
    // Empty text converts to empty text; toWide would take its zero count for failure.
    if (utf8.empty())
        return std::string();
    const auto wide = toWide(CP_UTF8, utf8);
    if (!wide)
        return std::nullopt;
    return wideToShiftJis(*wide);
}

std::optional<std::string> shiftJisToUtf8(std::string_view sjis)
{
    // As in utf8ToShiftJis, empty input is handled here because toWide fails on a zero count.
    if (sjis.empty())
        return std::string();
    const auto wide = toWide(kShiftJis, sjis);
    if (!wide)
        return std::nullopt;
    return wideToUtf8(*wide);
}

} // namespace platform
