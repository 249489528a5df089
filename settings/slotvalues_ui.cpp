// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: money, bank deposit, play time, position and greed in
// numericEdit 0..7; the protagonist's star, favourite weapon and dialogue
// type; and the change rule shared by all ten numeric edits.
#include <QComboBox>
#include <QLabel>

#include "app/uniQuorvane.h"
#include "controls/myedit.h"
#include "settings/settings_ui.h"
#include "settings/slotvalues.h"

using namespace quorvane;
using settingsui::u8;

namespace {
constexpr int kValueEditCount = 8; // numericEdit 0..7 carry slot values; 8 and 9 are set-all fields
}

void TFrmMain::readSlotValues()
{
    const SlotValuesView v = decodeSlotValues(slot());
    // Each text change runs edtStChange, so a stored value above an edit's
    // limit (only the bank deposit can be) is shown, and later stored, as the limit.
    for (int tag = 0; tag < kValueEditCount; ++tag)
        numericEdit[static_cast<std::size_t>(tag)]->setText(QString::number(v.edits[static_cast<std::size_t>(tag)]));
}

void TFrmMain::writeSlotValues()
{
    // The lists are decoded and encoded back unchanged here; writeSlotChoices stores them.
    SlotValuesView v = decodeSlotValues(slot());
    for (int tag = 0; tag < kValueEditCount; ++tag) {
        const QString text = numericEdit[static_cast<std::size_t>(tag)]->text();
        v.edits[static_cast<std::size_t>(tag)] = numericTextValue(text.toStdString());
    }
    encodeSlotValues(v, slot());
}

void TFrmMain::readSlotChoices()
{
    // Stored values a list cannot show arrive as its catch-all entry.
    const SlotValuesView v = decodeSlotValues(slot());
    cmbSt01->setCurrentIndex(v.star);
    cmbSt02->setCurrentIndex(v.weapon);
    cmbCharaMsg->setCurrentIndex(v.dialogue);
    showDialogueType(v.dialogue); // a selection set here runs no click handler
}

void TFrmMain::writeSlotChoices()
{
    // A list left on its catch-all entry keeps a stored value it cannot show.
    SlotValuesView v = decodeSlotValues(slot());
    v.star = cmbSt01->currentIndex();
    v.weapon = cmbSt02->currentIndex();
    v.dialogue = cmbCharaMsg->currentIndex();
    encodeSlotValues(v, slot());
}

void TFrmMain::edtStChange(QObject *sender)
{
    auto *edit = qobject_cast<TMyEdit *>(sender);
    if (!edit)
        return;
    const QString normal = u8(normaliseNumericText(tagOf(edit), edit->text().toStdString()));
    // Setting the normal text runs this handler once more, which then finds
    // nothing to change.
    if (edit->text() != normal)
        edit->setText(normal);
    // "0" selected, so the next digit typed replaces it.
    if (normal == QLatin1String("0"))
        edit->selectAll();
}

void TFrmMain::edtStDblClick(QObject *sender)
{
    if (auto *edit = qobject_cast<TMyEdit *>(sender))
        edit->selectAll();
}

void TFrmMain::cmbCharaMsgClick()
{
    showDialogueType(cmbCharaMsg->currentIndex());
}

void TFrmMain::showDialogueType(int index)
{
    // Portrait k has Tag k; the catch-all entry "？？？" has none.
    for (QLabel *img : Img)
        img->setVisible(tagOf(img) == index);
    lblSt16->setText(u8(dialogueSample(static_cast<unsigned>(index))));
    lblSt16->adjustSize();
}
