// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the window handlers of the slot-wide settings.
#pragma once

#include <QString>
#include <string_view>

namespace quorvane::settingsui {

inline QString u8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A grid cell's text as a decimal integer; `fallback` when it does not
// convert ("-" in a code cell, an empty cell).
inline int cellInteger(const QString &text, int fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : fallback;
}

} // namespace quorvane::settingsui
