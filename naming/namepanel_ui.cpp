// SPDX-License-Identifier: GPL-3.0-or-later
#include "naming/namepanel_ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/designed_ui.h"
#include "naming/unisetname_ui.h"

using namespace quorvane;
using namespace designed;

TNamePanel::TNamePanel(QGroupBox *heroGroup, QWidget *window, EditSession &session) : m_session(session)
{
    m_lblSt11 = label(heroGroup, "lblSt11", 10, 20, QStringLiteral("名前 :"));
    m_editCharaName = place(new QLineEdit(heroGroup), "editCharaName", 10, 34, 98, 20);
    m_editCharaName->setReadOnly(true);
    m_editCharaName->setEnabled(false);
    m_editCharaName->setFocusPolicy(Qt::NoFocus);
    m_editCharaName->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_editCharaName->setCursor(Qt::ArrowCursor);
    // All eight characters of any name, at the designed width.
    fitText(m_editCharaName, widestName(m_editCharaName->font()));
    {
        QPalette pal = m_editCharaName->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(group, QPalette::Base, pal.color(group, QPalette::Button));
        m_editCharaName->setPalette(pal);
    }
    m_btnRename = button(heroGroup, "btnRename", 90, 16, 18, 16, QStringLiteral("..."));
    connect(m_btnRename, &QPushButton::clicked, this, [this] { btnRenameClick(); });
    m_frmName = new TFrmName(*this, window);
}

void TNamePanel::loadCharaName()
{
    m_session.nameCodes = decodeNameCodes(m_session.slot());
    // All eight glyphs: the blanks padding a short name show as ideographic spaces.
    m_editCharaName->setText(fromShiftJis(loadedNameText(m_session.nameCodes)));
}

void TNamePanel::storeCharaName()
{
    // Every time, whether or not the dialog was used; the checksum is the save's.
    encodeNameCodes(m_session.nameCodes, m_session.slot());
}

void TNamePanel::btnRenameClick()
{
    m_frmName->exec(); // the result is not used: OK has already handed the name back
}

QString TNamePanel::shownName() const { return m_editCharaName->text(); }

void TNamePanel::takeName(const QString &text, const NameCodes &codes)
{
    m_editCharaName->setText(text);
    m_session.nameCodes = codes;
}

void TNamePanel::resetToEmpty()
{
    m_btnRename->setEnabled(false);
    m_editCharaName->clear();
}

void TNamePanel::enableForFile() { m_btnRename->setEnabled(true); }

void TNamePanel::setAccessibleNames()
{
    m_lblSt11->setBuddy(m_editCharaName);
    // "..." opens the name dialog of the label beside it.
    m_btnRename->setAccessibleName(plainCaption(m_lblSt11->text()) + m_btnRename->text());
    m_editCharaName->setAccessibleName(plainCaption(m_lblSt11->text()));
}
