// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/eventspanel_ui.h"

#include <QCheckBox>

#include "controls/captiongroup_ui.h"
#include "controls/designed_ui.h"
#include "gamedata/gamedata.h"
#include "settings/events.h"

using namespace quorvane;
using namespace designed;

TEventsPanel::TEventsPanel(QWidget *page, EditSession &session) : m_session(session)
{
    m_grp10 = place(new TCaptionGroupBox(QString(12, QChar(0x3000)), page), "grp10", 137, 161, 271, 176);
    const auto captions = eventCaptions();
    for (int k = 1; k <= kEventBoxCount; ++k) {
        auto *box = new QCheckBox(u8(captions[static_cast<std::size_t>(k - 1)]), m_grp10);
        const QByteArray name = "chkEvent" + QByteArray::number(k).rightJustified(2, '0');
        const int top = 20 + 16 * ((k - 1) % 9);
        place(box, name.constData(), k <= 9 ? 12 : 142, top, 122, 17);
        m_chkEvent[static_cast<std::size_t>(k - 1)] = box;
    }
    m_chkEventSet =
        place(new QCheckBox(QStringLiteral("イベントフラグを設定する"), page), "chkEventSet", 149, 160, 147, 17);
    m_chkEventSet->raise();
    m_grp10->setCaptionButton(m_chkEventSet); // the check box is the group's caption
    connect(m_chkEventSet, &QCheckBox::toggled, this, [this] { chkEventSetClick(); });
}

void TEventsPanel::readEventBoxes()
{
    const EventRecord r = m_session.slotEvents();
    const bool on = r[0] != 0;
    m_chkEventSet->setChecked(on); // a change of the check runs chkEventSetClick
    for (int k = 1; k <= kEventBoxCount; ++k) {
        QCheckBox *box = m_chkEvent[static_cast<std::size_t>(k - 1)];
        box->setChecked(r[static_cast<std::size_t>(k)] != 0);
        box->setEnabled(on);
    }
}

void TEventsPanel::writeEventBoxes()
{
    EventRecord &r = m_session.slotEvents();
    r[0] = m_chkEventSet->isChecked() ? 1 : 0;
    for (int k = 1; k <= kEventBoxCount; ++k)
        r[static_cast<std::size_t>(k)] = m_chkEvent[static_cast<std::size_t>(k - 1)]->isChecked() ? 1 : 0;
}

void TEventsPanel::chkEventSetClick()
{
    // Enables or disables the boxes; their checks stay.
    const bool on = m_chkEventSet->isChecked();
    for (QCheckBox *box : m_chkEvent)
        box->setEnabled(on);
}

void TEventsPanel::applyEventFlags() { quorvane::applyEventFlags(m_session.slot(), m_session.slotEvents()); }

void TEventsPanel::uncheckEventSet() { m_chkEventSet->setChecked(false); }

void TEventsPanel::clearBoxes()
{
    for (QCheckBox *box : m_chkEvent) {
        box->setChecked(false);
        box->setEnabled(false);
    }
}

void TEventsPanel::setAccessibleNames()
{
    // grp10's caption is blank: the check box in its frame gap is its title.
    m_grp10->setAccessibleName(plainCaption(m_chkEventSet->text()));
}
