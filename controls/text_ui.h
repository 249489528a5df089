// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts as QStrings: the tree's UTF-8 texts, and the Shift-JIS
// (code page 932) bytes of the save and the game, one character at a time.
#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

// UTF-8 text as a QString.
QString u8(std::string_view utf8);

// The UTF-16 units of the character that starts at unit `at` of `text`: 2
// for a surrogate pair, else 1.
qsizetype characterLength(QStringView text, qsizetype at);

// Shift-JIS bytes of `text`, encoded one character at a time: a character
// that Shift-JIS cannot encode becomes "△" (81 A2), so it keeps its own
// two-byte step and has no name code.
std::string toShiftJis(QStringView text);
// Length of toShiftJis(text) in bytes.
int shiftJisLength(QStringView text);

// The text of Shift-JIS bytes. Bytes that are not Shift-JIS as a whole are
// read one character at a time (a lead byte with the byte after it), each
// character that does not decode shown as U+FFFD.
QString fromShiftJis(std::string_view sjis);
