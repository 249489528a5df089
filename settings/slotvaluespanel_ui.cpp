// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/slotvaluespanel_ui.h"

#include <QLabel>

#include "controls/changes_ui.h"
#include "controls/designed_ui.h"
#include "savefile/numbertext.h"
#include "settings/numericedit_ui.h"
#include "settings/slotvalues.h"

using namespace quorvane;
using namespace designed;

namespace {

// numericEdit 0..7, by edit number: the value each shows.
constexpr std::array<SlotValueField, 8> kEditFields{
    slotvalues::money, slotvalues::bankDeposit, slotvalues::hours, slotvalues::minutes,
    slotvalues::x,     slotvalues::y,           slotvalues::z,     slotvalues::greed,
};

} // namespace

TSlotValuesPanel::TSlotValuesPanel(QWidget *page) : TPagePanel(page)
{
    setObjectName(QStringLiteral("slotValuesPanel"));
    struct Caption { const char *name; int left, top; const char *text; };
    // The seven captions fill m_lblSt in order, so m_lblSt[k] is lblSt(k+4); setAccessibleNames
    // relies on that offset of 4. lblSt7 is the colon between hours and minutes and labels no edit
    // of its own.
    const Caption captions[7] = {
        {"lblSt4", 10, 17, QT_TRANSLATE_NOOP("TSlotValuesPanel", "所持金 :")},
        {"lblSt5", 10, 41, QT_TRANSLATE_NOOP("TSlotValuesPanel", "預金額 :")},
        {"lblSt6", 10, 65, QT_TRANSLATE_NOOP("TSlotValuesPanel", "時間 :")},
        {"lblSt7", 90, 64, QT_TRANSLATE_NOOP("TSlotValuesPanel", "：")},
        {"lblSt8", 10, 89, QT_TRANSLATE_NOOP("TSlotValuesPanel", "X・Y軸 :")},
        {"lblSt9", 10, 113, QT_TRANSLATE_NOOP("TSlotValuesPanel", "Z軸 :")},
        {"lblSt10", 10, 137, QT_TRANSLATE_NOOP("TSlotValuesPanel", "がめつさ :")},
    };
    for (std::size_t i = 0; i < m_lblSt.size(); ++i)
        m_lblSt[i] = label(this, captions[i].name, captions[i].left, captions[i].top, tr(captions[i].text));

    struct EditPlace { int left, top, width; };
    // Edit i takes places[i] and the limit kEditFields[i].limit, so both tables must keep the same
    // order. For example, edit 1 (bank deposit) is capped at 2100000000 and edit 7 (greed) at 15.
    const EditPlace places[kValueEditCount] = {
        {56, 13, 72}, {56, 37, 72}, {56, 61, 32}, {96, 61, 32}, {56, 85, 32}, {96, 85, 32}, {56, 109, 72}, {96, 133, 32},
    };
    static_assert(kEditFields.size() == kValueEditCount);
    for (int i = 0; i < kValueEditCount; ++i) {
        const EditPlace &p = places[i];
        const std::uint32_t limit = kEditFields[static_cast<std::size_t>(i)].limit;
        m_numericEdit[static_cast<std::size_t>(i)] = new TNumericEdit(i, limit, this, p.left, p.top, p.width);
    }
    coverControls();
}

void TSlotValuesPanel::showSlot(ConstSlotBytes slot)
{
    // Each text change runs edtStChange, so a stored value above its field's
    // limit (only the bank deposit can be) is shown, and later stored, as the
    // limit: normalisedSlotValues.
    const SlotValuesView view = decodeSlotValues(slot);
    for (std::size_t i = 0; i < m_numericEdit.size(); ++i)
        m_numericEdit[i]->setText(QString::number(view.*kEditFields[i].value));
}

void TSlotValuesPanel::collectSlot(SlotBytes slot)
{
    // A zeroed view is filled from all eight edits, so every field is written, not merged with the
    // slot. editValue turns non-digit text into 0, and encodeSlotValues keeps only the low bits
    // that fit each field; greed keeps 4 bits, and the old low nibble of its byte stays.
    SlotValuesView view;
    for (std::size_t i = 0; i < m_numericEdit.size(); ++i)
        view.*kEditFields[i].value = editValue(m_numericEdit[i]->text().toStdString());
    encodeSlotValues(view, slot);
}

void TSlotValuesPanel::storeUnbuilt(SlotBytes slot)
{
    // For a slot the controls never showed, each stored value is cut to its limit and written
    // back. A deposit of 3000000000, for example, becomes 2100000000, and greed's byte keeps its
    // low nibble.
    encodeSlotValues(normalisedSlotValues(decodeSlotValues(slot)), slot);
}

void TSlotValuesPanel::resetToEmpty()
{
    for (TNumericEdit *edit : m_numericEdit)
        edit->setText(QStringLiteral("0"));
}

void TSlotValuesPanel::setAccessibleNames()
{
    // The value edits take their row label; the position's edits are named
    // after their axis.
    const auto caption = [this](int lbl) { return plainCaption(m_lblSt[static_cast<std::size_t>(lbl - 4)]->text()); };
    // Each pair is label number, then edit index. lblSt7 buddies nothing, and edits 3 (minutes)
    // and 5 (Y) get no label as buddy, so they rely only on their accessible names.
    const std::pair<int, int> buddies[] = {{4, 0}, {5, 1}, {6, 2}, {8, 4}, {9, 6}, {10, 7}};
    for (const auto &[lbl, edit] : buddies)
        m_lblSt[static_cast<std::size_t>(lbl - 4)]->setBuddy(m_numericEdit[static_cast<std::size_t>(edit)]);
    m_numericEdit[0]->setAccessibleName(caption(4));
    m_numericEdit[1]->setAccessibleName(caption(5));
    // Hours and minutes share label 6, so its caption gets 時 or 分 to tell the two edits apart.
    m_numericEdit[2]->setAccessibleName(tr("%1（時）").arg(caption(6)));
    m_numericEdit[3]->setAccessibleName(tr("%1（分）").arg(caption(6)));
    m_numericEdit[4]->setAccessibleName(tr("X軸"));
    m_numericEdit[5]->setAccessibleName(tr("Y軸"));
    m_numericEdit[6]->setAccessibleName(tr("Z軸"));
    m_numericEdit[7]->setAccessibleName(caption(10));
}

void TSlotValuesPanel::describeChanges(TChangeList &changes) const
{
    // The change list's labels are the edits' accessible names, so setAccessibleNames must run
    // first. Unlike the place flags, no differs check is made here; all eight values are passed
    // with their field's byte range.
    const SlotValuesView a = decodeSlotValues(changes.before());
    const SlotValuesView b = decodeSlotValues(changes.after());
    for (std::size_t i = 0; i < m_numericEdit.size(); ++i) {
        const SlotValueField &f = kEditFields[i];
        changes.value(m_numericEdit[i]->accessibleName(), QString::number(a.*f.value), QString::number(b.*f.value),
                      f.bytes);
    }
}
