// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/eventspanel_ui.h"

#include <QCheckBox>

#include "controls/changes_ui.h"
#include "controls/captiongroup_ui.h"
#include "controls/designed_ui.h"
#include "gamedata/gamedata.h"
#include "gamedata/showntexts_ui.h"

using namespace quorvane;
using namespace designed;

TEventsPanel::TEventsPanel(QWidget *page, const SelectedSlot &slot) : TPagePanel(page), m_slot(slot)
{
    setObjectName(QStringLiteral("eventsPanel"));
    m_grp10 = place(new TCaptionGroupBox(QString(12, QChar(0x3000)), this), "grp10", 137, 161, 271, 176);
    const auto captions = eventCaptions();
    for (int k = 1; k <= kEventBoxCount; ++k) {
        auto *box = new QCheckBox(shownGameText(captions[static_cast<std::size_t>(k - 1)]), m_grp10);
        const QByteArray name = "chkEvent" + QByteArray::number(k).rightJustified(2, '0');
        const int top = 20 + 16 * ((k - 1) % 9);
        place(box, name.constData(), k <= 9 ? 12 : 142, top, 122, 17);
        m_chkEvent[static_cast<std::size_t>(k - 1)] = box;
    }
    m_chkEventSet =
        place(new QCheckBox(tr("イベントフラグを設定する"), this), "chkEventSet", 149, 160, 147, 17);
    m_chkEventSet->raise();
    m_grp10->setCaptionButton(m_chkEventSet); // the check box is the group's caption
    coverControls();
    connect(m_chkEventSet, &QCheckBox::toggled, this, [this] { chkEventSetClick(); });
}

EventRecord &TEventsPanel::selectedSlotBoxes() { return m_boxes[static_cast<std::size_t>(m_slot.slotNumber() - 1)]; }

void TEventsPanel::showSlot(ConstSlotBytes)
{
    const EventRecord r = selectedSlotBoxes();
    const bool on = r[0] != 0;
    m_chkEventSet->setChecked(on); // a change of the check runs chkEventSetClick
    for (int k = 1; k <= kEventBoxCount; ++k) {
        QCheckBox *box = m_chkEvent[static_cast<std::size_t>(k - 1)];
        box->setChecked(r[static_cast<std::size_t>(k)] != 0);
        box->setEnabled(on);
    }
}

void TEventsPanel::collectSlot(SlotBytes)
{
    EventRecord &r = selectedSlotBoxes();
    r[0] = m_chkEventSet->isChecked() ? 1 : 0;
    for (int k = 1; k <= kEventBoxCount; ++k)
        r[static_cast<std::size_t>(k)] = m_chkEvent[static_cast<std::size_t>(k - 1)]->isChecked() ? 1 : 0;
}

void TEventsPanel::applyAtSave(SlotBytes slot) { applyEventFlags(slot, selectedSlotBoxes()); }

void TEventsPanel::chkEventSetClick()
{
    // Enables or disables the boxes; their checks stay.
    const bool on = m_chkEventSet->isChecked();
    for (QCheckBox *box : m_chkEvent)
        box->setEnabled(on);
}

void TEventsPanel::resetToEmpty()
{
    m_chkEventSet->setChecked(false);
    for (QCheckBox *box : m_chkEvent) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    for (EventRecord &record : m_boxes)
        record.fill(0);
}

void TEventsPanel::setAccessibleNames()
{
    // grp10's caption is blank: the check box in its frame gap is its title.
    m_grp10->setAccessibleName(plainCaption(m_chkEventSet->text()));
}

void TEventsPanel::describeAtSave(TChangeList &changes) const
{
    if (m_chkEventSet->isChecked()) {
        changes.heading(tr("一方向のイベント変更（保存すると元に戻せません）"));
        for (const events::EventWrite &w : events::boxEffects) {
            if (!m_chkEvent[static_cast<std::size_t>(w.box - 1)]->isChecked())
                continue;
            const slotlayout::Range bytes{w.first, w.last - w.first + 1};
            const QString where = w.first == w.last ? tr("バイト %1").arg(w.first)
                                                    : tr("バイト %1～%2").arg(w.first).arg(w.last);
            const QString value = QStringLiteral("%1").arg(w.value, 2, 16, QChar(u'0')).toUpper();
            // A whole line per kind of write: the event, its bytes and the value.
            const QString caption = m_chkEvent[static_cast<std::size_t>(w.box - 1)]->text();
            const QString line = w.op == events::Op::Fill      ? tr("%1: %2を %3 にする")
                                 : w.op == events::Op::SetBits ? tr("%1: %2のビット %3 を立てる")
                                                               : tr("%1: %2のビット %3 を消す");
            changes.line(line.arg(caption, where, value), bytes);
        }
    }
    describeRebuiltBytes(changes);
}

void TEventsPanel::describeRebuiltBytes(TChangeList &changes)
{
    changes.heading(tr("保存のたびに作り直すバイト"));
    const std::pair<QString, slotlayout::Range> tables[] = {
        {tr("パーティーの並び"), slotlayout::roster},
        {tr("キャラの印"), slotlayout::charaMarks},
        {tr("キャラコード 31 の印"), slotlayout::code31Byte},
    };
    for (const auto &[name, bytes] : tables)
        if (changes.differs(bytes))
            changes.line(tr("%1（バイト %2～%3）: %4 → %5")
                             .arg(name)
                             .arg(bytes.first())
                             .arg(bytes.last())
                             .arg(TChangeList::hex(changes.before(), bytes), TChangeList::hex(changes.after(), bytes)),
                         bytes);
}

void TEventsPanel::applyUnbuilt(SlotBytes slot) { applyEventFlags(slot, EventRecord{}); }
