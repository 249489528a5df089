// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dialoguepanel_ui.h"

#include <QComboBox>
#include <QLabel>

#include "controls/changes_ui.h"
#include "controls/designed_ui.h"
#include "gamedata/gamedata.h"
#include "gamedata/showntexts_ui.h"
#include "gamedata/usergametexts_ui.h"
#include "gamedata/windowlists.h"
#include "settings/slotvalues.h"

namespace {

// The rules' samples of the dialogue types, for the catalogue.
[[maybe_unused]] constexpr const char *kSamples[] = {
    QT_TRANSLATE_NOOP("TDialoguePanel", "「～あるな。」"),   QT_TRANSLATE_NOOP("TDialoguePanel", "「～あるぜ。」"),
    QT_TRANSLATE_NOOP("TDialoguePanel", "「～あるわね。」"), QT_TRANSLATE_NOOP("TDialoguePanel", "「～ありますわ。」"),
    QT_TRANSLATE_NOOP("TDialoguePanel", "「～あるわ。」"),
};

} // namespace

using namespace quorvane;
using namespace designed;

// The combo lists the protagonist names followed by one catch-all entry; the eight portraits are
// built hidden and the combo's activation shows the one that matches.
TDialoguePanel::TDialoguePanel(QWidget *page) : QGroupBox(tr("台詞タイプ設定"), page)
{
    place(this, "grp8", 10, 268, 119, 69);
    m_cmbCharaMsg = combo(this, "cmbCharaMsg", 35, 21, 75);
    m_cmbCharaMsg->setMaxVisibleItems(9);
    m_cmbCharaMsg->addItems(texts(protagonistNames()));
    m_cmbCharaMsg->addItem(shownGameText(kUnknownDialogueEntry));
    setItemHeight(m_cmbCharaMsg, 12);
    m_lblSt16 = label(this, "lblSt16", 35, 46, 54, 10, QStringLiteral("「～あるな。」"));
    // The 10-pixel font is kept so each sample can start again from it before fitText narrows the
    // label.
    m_sampleFont = m_lblSt16->font();
    m_sampleFont.setPixelSize(10);
    m_lblSt16->setFont(m_sampleFont);
    // Resources compiled into a static library must be registered before portraitPixmap can load
    // them.
    Q_INIT_RESOURCE(portraits); // gamedata/portraits.qrc lives in a static library
    struct Corner { int left, top; };
    // Each portrait has its own top-left corner, in the same coordinates place gives the other
    // controls.
    const Corner corners[8] = {{8, 26}, {8, 25}, {8, 26}, {10, 26}, {10, 28}, {8, 27}, {9, 25}, {8, 28}};
    for (int k = 0; k < 8; ++k) {
        auto *img = new QLabel(this);
        // The labels are named Img00 to Img07, the index padded to two digits.
        const QByteArray name = "Img" + QByteArray::number(k).rightJustified(2, '0');
        const QSize size = portraitSize(k);
        place(img, name.constData(), corners[k].left, corners[k].top, size.width(), size.height());
        img->setAttribute(Qt::WA_TranslucentBackground);
        img->setPixmap(portraitPixmap(k, size));
        img->hide();
        m_img[static_cast<std::size_t>(k)] = img;
    }
    // activated fires only on a user choice, not on setCurrentIndex, so showSlot shows the
    // portrait and sample itself.
    connect(m_cmbCharaMsg, &QComboBox::activated, this, [this] { cmbCharaMsgClick(); });
}

void TDialoguePanel::showSlot(ConstSlotBytes slot)
{
    const int type = decodeListEntry(slot, slotvalues::dialogueType);
    m_cmbCharaMsg->setCurrentIndex(type);
    showDialogueType(type); // a selection set here runs no click handler
}

void TDialoguePanel::collectSlot(SlotBytes slot)
{
    encodeListEntry(m_cmbCharaMsg->currentIndex(), slotvalues::dialogueType, slot);
}

void TDialoguePanel::cmbCharaMsgClick() { showDialogueType(m_cmbCharaMsg->currentIndex()); }

// Only the label whose position equals index is shown; any index outside 0..7, such as the
// catch-all entry's, hides all eight.
void TDialoguePanel::showDialogueType(int index)
{
    for (std::size_t k = 0; k < m_img.size(); ++k)
        m_img[k]->setVisible(static_cast<int>(k) == index);
    showSample(static_cast<unsigned>(index));
}

void TDialoguePanel::showSample(unsigned type)
{
    // Narrowed only as far as this sample needs.
    m_lblSt16->setText(tr(dialogueSample(type).data()));
    // Restoring the saved font first makes each sample's fit begin from 10 pixels rather than from
    // the narrower font of the previous sample.
    m_lblSt16->setFont(m_sampleFont);
    fitText(m_lblSt16, m_lblSt16->text());
}

// The empty window shows the first dialogue type with its sample and portrait.
void TDialoguePanel::resetToEmpty()
{
    m_cmbCharaMsg->setCurrentIndex(0);
    showSample(0);
    for (std::size_t k = 0; k < m_img.size(); ++k)
        m_img[k]->setVisible(static_cast<int>(k) == m_cmbCharaMsg->currentIndex());
}

void TDialoguePanel::setAccessibleNames()
{
    // The combo's position in the slot decides which item text, and so which name, each portrait
    // gets.
    m_cmbCharaMsg->setAccessibleName(plainCaption(title()));
    // Each portrait is named by the dialogue type it belongs to: "主人公１の肖像".
    for (std::size_t k = 0; k < m_img.size(); ++k)
        m_img[k]->setAccessibleName(tr("%1の肖像").arg(m_cmbCharaMsg->itemText(static_cast<int>(k))));
}

// Before and after are decoded from the change list's two slot images and reported with the
// combo's item texts, so the list shows the names the combo shows.
void TDialoguePanel::describeChanges(TChangeList &changes) const
{
    const int a = decodeListEntry(changes.before(), slotvalues::dialogueType);
    const int b = decodeListEntry(changes.after(), slotvalues::dialogueType);
    changes.value(plainCaption(title()), m_cmbCharaMsg->itemText(a), m_cmbCharaMsg->itemText(b),
                  slotvalues::dialogueType.bytes);
}
