// SPDX-License-Identifier: GPL-3.0-or-later
#include "techniques/techpanel_ui.h"

#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "controls/changes_ui.h"
#include "controls/checklist_ui.h"
#include "controls/designed_ui.h"
#include "gamedata/gamedata.h"
#include "gamedata/showntexts_ui.h"
#include "gamedata/windowlists.h"
#include "techniques/tecflags.h"

using namespace quorvane;
using namespace designed;

TTechniquesPanel::TTechniquesPanel(QWidget *page, SelectedSlot &slot)
    : QGroupBox(tr("極意習得した技"), page), m_slot(slot)
{
    place(this, "grp6", 137, 7, 271, 148);
    m_clstTec = place(new TCheckListBox(this), "clstTec", 87, 14, 174, 124);
    const auto captions = tecModeCaptions();
    // Builds rdTec1..3 for modes 1..3, stacked 20 pixels apart from y = 22, each caption taken
    // from tecModeCaptions in mode order.
    for (int k = 1; k <= kTecModeCount; ++k) {
        auto *rd = new QRadioButton(shownGameText(captions[static_cast<std::size_t>(k - 1)]), this);
        const QByteArray name = "rdTec" + QByteArray::number(k);
        place(rd, name.constData(), 14, 22 + 20 * (k - 1), 60, 17);
        m_rdTec[static_cast<std::size_t>(k - 1)] = rd;
    }
    // Mode 1 is ticked before the toggled signals are connected below, so building the panel runs
    // no rdTecClick.
    m_rdTec[0]->setChecked(true);
    m_btnSelWaz1 = button(this, "btnSelWaz1", 12, 89, 62, 23, tr("全選択"));
    m_btnSelWaz2 = button(this, "btnSelWaz2", 12, 112, 62, 23, tr("全解除"));

    for (int k = 1; k <= kTecModeCount; ++k)
        connect(m_rdTec[static_cast<std::size_t>(k - 1)], &QRadioButton::toggled, this, [this, k](bool on) {
            // toggled fires for the button going off as well as the one going on; only the latter
            // switches, so each switch runs once.
            if (on)
                rdTecClick(k);
        });
    // Button 1 ticks every item, button 2 clears them; neither touches the slot until the ticks
    // are collected.
    connect(m_btnSelWaz1, &QPushButton::clicked, this, [this] { btnSelWazClick(true); });
    connect(m_btnSelWaz2, &QPushButton::clicked, this, [this] { btnSelWazClick(false); });
}

void TTechniquesPanel::fillTecList(int mode)
{
    m_clstTec->clearItems();
    for (const int t : tecItems(mode))
        m_clstTec->addCheckItem(shownGameText(techniqueName(t, false)));
    for (int k = 0; k < m_clstTec->itemCount(); ++k)
        m_clstTec->setChecked(k, false);
    m_clstTec->setItemIndex(0);
}

void TTechniquesPanel::showSlot(ConstSlotBytes slot)
{
    const std::vector<bool> checks = decodeTecChecks(slot, m_mode);
    // The smaller count bounds the loop, so a list and mode of different lengths never read past
    // either; extra items keep their ticks.
    const int n = std::min(m_clstTec->itemCount(), static_cast<int>(checks.size()));
    for (int k = 0; k < n; ++k)
        m_clstTec->setChecked(k, checks[static_cast<std::size_t>(k)]);
    m_clstTec->setItemIndex(0);
}

void TTechniquesPanel::collectSlot(SlotBytes slot)
{
    // Only the flags of the listed items change; every other bit of bytes
    // 653..684 keeps its value.
    std::vector<bool> checks(static_cast<std::size_t>(m_clstTec->itemCount()));
    for (std::size_t k = 0; k < checks.size(); ++k)
        checks[k] = m_clstTec->checked(static_cast<int>(k));
    // The checks are written under m_mode, so the list must still show that mode's items when this
    // runs.
    encodeTecChecks(checks, m_mode, slot);
}

void TTechniquesPanel::rdTecClick(int mode)
{
    if (mode == m_mode || mode < 1 || mode > kTecModeCount)
        return;
    // Switching from mode 1 to 2, the 115 ticks reach their own flags here; with m_mode changed
    // first, the first 35 of them would land on techniques 220..254 instead.
    collectSlot(m_slot.slot()); // commit under the old mode
    m_mode = mode;
    fillTecList(mode);
    // The new list was filled unticked, so its ticks now come from the slot, which already holds
    // the old mode's ticks.
    showSlot(m_slot.slot());
    m_clstTec->setItemIndex(0);
}

void TTechniquesPanel::btnSelWazClick(bool select)
{
    for (int k = 0; k < m_clstTec->itemCount(); ++k)
        m_clstTec->setChecked(k, select);
    m_clstTec->setItemIndex(0);
}

void TTechniquesPanel::enableFileControls(bool on)
{
    // The checklist itself stays enabled; only the buttons depend on a file.
    for (QWidget *w : std::initializer_list<QWidget *>{m_btnSelWaz1, m_btnSelWaz2, m_rdTec[0], m_rdTec[1], m_rdTec[2]})
        w->setEnabled(on);
}

void TTechniquesPanel::resetToEmpty()
{
    // The mode first, so that checking mode 1 below stores nothing.
    m_mode = 1;
    enableFileControls(false);
    m_rdTec[0]->setChecked(true);
    fillTecList(1);
    for (int i = 0; i < m_clstTec->itemCount(); ++i)
        m_clstTec->setChecked(i, false);
    m_clstTec->setItemIndex(0);
}

void TTechniquesPanel::enableForFile() { enableFileControls(true); }

void TTechniquesPanel::setAccessibleNames() { m_clstTec->setAccessibleName(plainCaption(title())); }

void TTechniquesPanel::describeChanges(TChangeList &changes) const
{
    // Every technique of the three lists, in number order: the flags of one
    // byte come one after another.
    std::vector<int> listed;
    // The three lists do not overlap, so this gathers 115 + 35 + 38 = 188 distinct numbers.
    for (int mode = 1; mode <= kTecModeCount; ++mode)
        for (const int t : tecItems(mode))
            listed.push_back(t);
    std::sort(listed.begin(), listed.end());
    const auto shown = [](bool on) { return on ? tr("オン") : tr("オフ"); };
    // The range given to differs is the whole byte holding t, while the two values shown are t's
    // own bit before and after; t = 15, for instance, is bit 0 of byte 654.
    for (const int t : listed)
        if (changes.differs({tecFlagByte(t), 1}))
            changes.value(plainCaption(title()) + u' ' + shownGameText(techniqueName(t, false)), shown(tecFlag(changes.before(), t)),
                      shown(tecFlag(changes.after(), t)), {tecFlagByte(t), 1});
}
