// SPDX-License-Identifier: GPL-3.0-or-later
#include "naming/heropanel_ui.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/changes_ui.h"
#include "controls/designed_ui.h"
#include "gamedata/showntexts_ui.h"
#include "gamedata/windowlists.h"
#include "naming/unisetname_ui.h"
#include "settings/slotvalues.h"

using namespace quorvane;
using namespace designed;

// Builds the panel at fixed designed coordinates. The name field only displays the name: it is
// read-only, disabled, takes no focus and no input method, so the rename button is the only way to
// change it.
THeroPanel::THeroPanel(QWidget *page) : QGroupBox(tr("主人公設定"), page)
{
    place(this, "grp4", 10, 160, 118, 116);
    m_lblSt12 = label(this, "lblSt12", 10, 65, tr("宿星 :"));
    m_lblSt13 = label(this, "lblSt13", 10, 89, tr("得意 :"));
    m_cmbSt01 = combo(this, "cmbSt01", 48, 61, 60, texts(starEntries()));
    m_cmbSt02 = combo(this, "cmbSt02", 48, 85, 60, shownWeaponEntries());
    // Caps how many weapon entries the open list shows at once.
    m_cmbSt02->setMaxVisibleItems(10);

    m_lblSt11 = label(this, "lblSt11", 10, 20, tr("名前 :"));
    m_editCharaName = place(new QLineEdit(this), "editCharaName", 10, 34, 98, 20);
    m_editCharaName->setReadOnly(true);
    m_editCharaName->setEnabled(false);
    m_editCharaName->setFocusPolicy(Qt::NoFocus);
    m_editCharaName->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_editCharaName->setCursor(Qt::ArrowCursor);
    // All eight characters of any name, at the designed width.
    fitText(m_editCharaName, widestName(m_editCharaName->font()));
    {
        // The field's base takes the button colour in the active, inactive and disabled groups
        // alike, so the disabled field is not painted in the disabled base colour.
        QPalette pal = m_editCharaName->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(group, QPalette::Base, pal.color(group, QPalette::Button));
        m_editCharaName->setPalette(pal);
    }
    m_btnRename = button(this, "btnRename", 90, 16, 18, 16, QStringLiteral("..."));
    connect(m_btnRename, &QPushButton::clicked, this, [this] { btnRenameClick(); });
}

// The dialog is made on first use with the top-level window as its Qt parent, which owns it. Later
// calls reuse the same dialog.
TFrmName &THeroPanel::nameDialog()
{
    if (!m_frmName)
        m_frmName = new TFrmName(window());
    return *m_frmName;
}

// m_nameCodes, not the field's text, is what collectSlot writes back. The field only shows the
// text decoded from those codes.
void THeroPanel::showSlot(ConstSlotBytes slot)
{
    m_nameCodes = decodeNameCodes(slot);
    // All eight glyphs: the blanks padding a short name show as ideographic spaces.
    m_editCharaName->setText(fromShiftJis(loadedNameText(m_nameCodes)));
    // Stored values a list cannot show arrive as its catch-all entry.
    m_cmbSt01->setCurrentIndex(decodeListEntry(slot, slotvalues::star));
    m_cmbSt02->setCurrentIndex(decodeListEntry(slot, slotvalues::weapon));
}

// The name codes and the two list entries go back into the slot bytes they came from.
void THeroPanel::collectSlot(SlotBytes slot)
{
    // The name every time, whether or not the dialog was used; the checksum
    // is the save's.
    encodeNameCodes(m_nameCodes, slot);
    // A list left on its catch-all entry keeps a stored value it cannot show.
    encodeListEntry(m_cmbSt01->currentIndex(), slotvalues::star, slot);
    encodeListEntry(m_cmbSt02->currentIndex(), slotvalues::weapon, slot);
}

void THeroPanel::btnRenameClick()
{
    // An empty result, when no name was chosen, leaves both the shown text and the kept codes as
    // they were.
    if (const std::optional<NameChoice> chosen = nameDialog().askName(m_editCharaName->text(), m_nameCodes))
        takeName(chosen->text, chosen->codes);
}

void THeroPanel::takeName(const QString &text, const NameCodes &codes)
{
    // Text and codes are set together, so the shown name and the saved codes stay in step.
    m_editCharaName->setText(text);
    m_nameCodes = codes;
}

void THeroPanel::resetToEmpty()
{
    m_cmbSt01->setCurrentIndex(0);
    m_cmbSt02->setCurrentIndex(0);
    // The rename button stays disabled until enableForFile runs after a file is loaded.
    m_btnRename->setEnabled(false);
    m_editCharaName->clear();
}

void THeroPanel::enableForFile() { m_btnRename->setEnabled(true); }

void THeroPanel::setAccessibleNames()
{
    // Buddies let each label's mnemonic move the focus to its control.
    m_lblSt11->setBuddy(m_editCharaName);
    m_lblSt12->setBuddy(m_cmbSt01);
    m_lblSt13->setBuddy(m_cmbSt02);
    // "..." opens the name dialog of the label beside it.
    m_btnRename->setAccessibleName(plainCaption(m_lblSt11->text()) + m_btnRename->text());
    m_editCharaName->setAccessibleName(plainCaption(m_lblSt11->text()));
    m_cmbSt01->setAccessibleName(plainCaption(m_lblSt12->text()));
    m_cmbSt02->setAccessibleName(plainCaption(m_lblSt13->text()));
}

void THeroPanel::describeChanges(TChangeList &changes) const
{
    // A name with codes that have no glyph ("△") shows its codes too.
    const auto name = [](ConstSlotBytes slot) {
        const NameCodes codes = decodeNameCodes(slot);
        QString text = fromShiftJis(loadedNameText(codes));
        if (text.contains(fromShiftJis(nameGlyph(0)))) {
            QStringList numbers;
            for (const std::uint8_t c : codes)
                numbers << QString::number(c);
            text = tr("%1（コード %2）").arg(text, numbers.join(u' '));
        }
        return text;
    };
    // Each change is labelled with the control's accessible name, which only setAccessibleNames
    // sets, so that must run before changes are described.
    changes.value(m_editCharaName->accessibleName(), name(changes.before()), name(changes.after()),
                  slotlayout::nameCodes);
    // Each side's stored bytes are decoded to a list entry and shown as that entry's text, so an
    // unshowable value appears as the catch-all entry.
    const auto listChange = [&changes](const QComboBox *list, const CatchAllField &field) {
        changes.value(list->accessibleName(), list->itemText(decodeListEntry(changes.before(), field)),
                      list->itemText(decodeListEntry(changes.after(), field)), field.bytes);
    };
    listChange(m_cmbSt01, slotvalues::star);
    listChange(m_cmbSt02, slotvalues::weapon);
}
