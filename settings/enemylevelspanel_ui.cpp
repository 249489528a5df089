// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/enemylevelspanel_ui.h"

#include "controls/changes_ui.h"
#include "controls/designed_ui.h"
#include "controls/stringgrid_ui.h"
#include "gamedata/showntexts_ui.h"
#include "gamedata/windowlists.h"
#include "savefile/numbertext.h"
#include "settings/enemylevels.h"
#include "settings/settingsgrids.h"

using namespace quorvane;
using namespace designed;

TEnemyLevelsPanel::TEnemyLevelsPanel(QWidget *page, TGridEdits &grids)
    : TSetAllGridPanel(page, grids, enemyLevelGrid(),
                       {"enemyLevelsPanel", "sGrid4", enemylevels::categoryCount + 1, QRect(10, 13, 118, 191), "grp7",
                        QRect(10, 210, 119, 52), tr("全敵LV"), "lblSt15", QPoint(41, 24),
                        tr("LVに"), "btnSetLevel", 9})
{
}

void TEnemyLevelsPanel::showSlot(ConstSlotBytes slot)
{
    const EnemyLevelsView v = decodeEnemyLevels(slot);
    for (int r = 1; r <= enemylevels::categoryCount; ++r)
        m_grid->setCell(1, r, QString::number(v.levels[static_cast<std::size_t>(r - 1)]));
}

void TEnemyLevelsPanel::collectSlot(SlotBytes slot)
{
    EnemyLevelsView v;
    for (int r = 1; r <= enemylevels::categoryCount; ++r)
        v.levels[static_cast<std::size_t>(r - 1)] = numberOfCell(m_grid->cell(1, r).toStdString());
    encodeEnemyLevels(v, slot);
}

void TEnemyLevelsPanel::setAll(const QString &level)
{
    // numericEdit 9 is already 0..255.
    for (int r = 1; r <= enemylevels::categoryCount; ++r)
        m_grid->setCell(1, r, level);
}

void TEnemyLevelsPanel::resetToEmpty()
{
    resetGroup();
    m_grid->setCell(1, 0, tr("敵LV"));
    const auto categories = enemyCategories();
    for (int r = 1; r <= enemylevels::categoryCount; ++r) {
        m_grid->setCell(0, r, QStringLiteral(" ") + shownGameText(categories[static_cast<std::size_t>(r - 1)]));
        m_grid->setCell(1, r, QStringLiteral("0"));
    }
}

void TEnemyLevelsPanel::setAccessibleNames() { nameControls(tr("敵LV")); }

void TEnemyLevelsPanel::describeChanges(TChangeList &changes) const
{
    const EnemyLevelsView a = decodeEnemyLevels(changes.before());
    const EnemyLevelsView b = decodeEnemyLevels(changes.after());
    for (int r = 1; r <= enemylevels::categoryCount; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        if (changes.differs({slotlayout::enemyLevels.at(i), 1}))
            changes.value(m_grid->cell(1, 0) + u' ' + m_grid->cell(0, r).trimmed(), QString::number(a.levels[i]),
                          QString::number(b.levels[i]), {slotlayout::enemyLevels.at(i), 1});
    }
}
