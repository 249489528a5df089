// SPDX-License-Identifier: GPL-3.0-or-later
// The game-data texts and the fixed window lists as the window shows them.
// The compiled-in texts are the Japanese window's; in another language their
// systematic placeholders read in its words ("道具００７" as "Item 007", the
// number in ASCII digits) and the editor's fixed texts come from the
// translation (context GameTexts). Rows of a table the player supplied are
// shown as the player wrote them.
#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <string_view>

// `text` as handed out by a lookup of gamedata.h or windowlists.h. An entry
// "NNN : name" keeps its number, a marked technique its mark in front.
QString shownGameText(std::string_view text);
QStringList shownGameTexts(std::span<const std::string_view> rows);
// The favourite weapon list, whose narrow box has short words of its own.
QStringList shownWeaponEntries();
