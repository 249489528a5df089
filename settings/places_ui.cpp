// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: the enemy levels in sGrid4 with the set-all-levels command, and
// the place-name flags in clstPlace with select all / clear all.
#include <QCheckBox>

#include "app/uniQuorvane.h"
#include "controls/checklist.h"
#include "controls/myedit.h"
#include "controls/stringgrid.h"
#include "settings/enemylevels.h"
#include "settings/placeflags.h"
#include "settings/settings_ui.h"

using namespace quorvane;
using settingsui::cellInteger;

namespace {

// The list's checks laid over `checks`; an item the list lacks keeps its entry.
PlaceChecks withListChecks(const TCheckListBox &list, PlaceChecks checks)
{
    for (int i = 0; i < kPlaceItemCount && i < list.itemCount(); ++i)
        checks[static_cast<std::size_t>(i)] = list.checked(i);
    return checks;
}

void showChecks(TCheckListBox &list, const PlaceChecks &checks)
{
    for (int i = 0; i < kPlaceItemCount && i < list.itemCount(); ++i)
        list.setChecked(i, checks[static_cast<std::size_t>(i)]);
}

} // namespace

void TFrmMain::readEnemyLevels()
{
    const EnemyLevelsView v = decodeEnemyLevels(slot());
    for (int r = 1; r <= enemylevels::categoryCount; ++r)
        sGrid4->setCell(1, r, QString::number(v.levels[static_cast<std::size_t>(r - 1)]));
}

void TFrmMain::writeEnemyLevels()
{
    EnemyLevelsView v;
    for (int r = 1; r <= enemylevels::categoryCount; ++r)
        v.levels[static_cast<std::size_t>(r - 1)] = cellInteger(sGrid4->cell(1, r), 0);
    encodeEnemyLevels(v, slot());
}

void TFrmMain::btnSetLevelClick()
{
    // numericEdit 9 is already 0..255.
    const QString level = numericEdit[9]->text();
    for (int r = 1; r <= enemylevels::categoryCount; ++r)
        sGrid4->setCell(1, r, level);
}

void TFrmMain::syncPlaceFlags(int mode)
{
    // 1: bits to checks; 2: checks to bits (only the named bits change).
    if (mode == 1)
        showChecks(*clstPlace, decodePlaceFlags(slot()));
    else if (mode == 2)
        encodePlaceFlags(withListChecks(*clstPlace, decodePlaceFlags(slot())), slot());
}

void TFrmMain::btnSelPlaceClick(QObject *sender)
{
    PlaceChecks checks = withListChecks(*clstPlace, {});
    selectAllPlaces(checks, tagOf(sender) == 1, chkPlace->isChecked());
    showChecks(*clstPlace, checks);
    clstPlace->setItemIndex(0);
}
