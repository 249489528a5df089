// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/enemylevelspanel_ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "controls/changes_ui.h"
#include "controls/designed_ui.h"
#include "controls/stringgrid_ui.h"
#include "gamedata/windowlists.h"
#include "grids/gridedits_ui.h"
#include "savefile/numbertext.h"
#include "settings/enemylevels.h"
#include "settings/numericedit_ui.h"
#include "settings/settingsgrids.h"

using namespace quorvane;
using namespace designed;

TEnemyLevelsPanel::TEnemyLevelsPanel(QWidget *page, TGridEdits &grids) : TPagePanel(page)
{
    setObjectName(QStringLiteral("enemyLevelsPanel"));
    const GridDescription &d = enemyLevelGrid();
    m_sGrid4 = grid(this, "sGrid4", d.columnCount(), enemylevels::categoryCount + 1, 10, 13, 118, 191, {d.widths[0]});
    m_grp7 = group(this, "grp7", 10, 210, 119, 52, QStringLiteral("全敵LV"));
    m_lblSt15 = label(m_grp7, "lblSt15", 41, 24, QStringLiteral("LVに"));
    m_btnSetLevel = button(m_grp7, "btnSetLevel", 69, 18, 40, 23, QStringLiteral("設定"));
    m_numericEdit9 = new TNumericEdit(9, m_grp7, 8, 20, 30);
    coverControls();
    connect(m_btnSetLevel, &QPushButton::clicked, this, [this] { btnSetLevelClick(); });
    grids.attach(m_sGrid4, d);
}

void TEnemyLevelsPanel::showSlot(ConstSlotBytes slot)
{
    const EnemyLevelsView v = decodeEnemyLevels(slot);
    for (int r = 1; r <= enemylevels::categoryCount; ++r)
        m_sGrid4->setCell(1, r, QString::number(v.levels[static_cast<std::size_t>(r - 1)]));
}

void TEnemyLevelsPanel::collectSlot(SlotBytes slot)
{
    EnemyLevelsView v;
    for (int r = 1; r <= enemylevels::categoryCount; ++r)
        v.levels[static_cast<std::size_t>(r - 1)] = numberOfCell(m_sGrid4->cell(1, r).toStdString());
    encodeEnemyLevels(v, slot);
}

void TEnemyLevelsPanel::btnSetLevelClick()
{
    // numericEdit 9 is already 0..255.
    const QString level = m_numericEdit9->text();
    for (int r = 1; r <= enemylevels::categoryCount; ++r)
        m_sGrid4->setCell(1, r, level);
}

void TEnemyLevelsPanel::resetToEmpty()
{
    m_btnSetLevel->setEnabled(false);
    m_numericEdit9->setText(QStringLiteral("0"));
    m_sGrid4->setCell(1, 0, QStringLiteral("敵LV"));
    const auto categories = enemyCategories();
    for (int r = 1; r <= enemylevels::categoryCount; ++r) {
        m_sGrid4->setCell(0, r, QStringLiteral(" ") + u8(categories[static_cast<std::size_t>(r - 1)]));
        m_sGrid4->setCell(1, r, QStringLiteral("0"));
    }
}

void TEnemyLevelsPanel::enableForFile() { m_btnSetLevel->setEnabled(true); }

void TEnemyLevelsPanel::setAccessibleNames()
{
    m_numericEdit9->setAccessibleName(plainCaption(m_grp7->title()));
    m_sGrid4->setAccessibleName(QStringLiteral("敵LV"));
}

void TEnemyLevelsPanel::describeChanges(TChangeList &changes) const
{
    const EnemyLevelsView a = decodeEnemyLevels(changes.before());
    const EnemyLevelsView b = decodeEnemyLevels(changes.after());
    for (int r = 1; r <= enemylevels::categoryCount; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        if (changes.differs({slotlayout::enemyLevels.at(i), 1}))
            changes.value(m_sGrid4->cell(1, 0) + u' ' + m_sGrid4->cell(0, r).trimmed(), QString::number(a.levels[i]),
                      QString::number(b.levels[i]), {slotlayout::enemyLevels.at(i), 1});
    }
}
