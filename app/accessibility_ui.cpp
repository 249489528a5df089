// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: accessible names for screen readers. A control with a caption is
// named by it; an edit, combo box, grid or check list by the label beside it
// or the group around it. Captions lose their mnemonic ("(&F)", "&") and the
// trailing " :" of the labels.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <utility>

#include "app/uniQuorvane.h"
#include "controls/checklist.h"
#include "controls/myedit.h"
#include "controls/stringgrid.h"

namespace {

// A caption as a screen reader should say it.
QString plainCaption(QString text)
{
    static const QRegularExpression mnemonicGroup(QStringLiteral("\\(&.\\)"));
    static const QRegularExpression loneAmpersand(QStringLiteral("&(.)"));
    static const QRegularExpression labelColon(QStringLiteral("\\s*[:：]$"));
    // A space that only spreads out two wide characters ("最 弱").
    static const QRegularExpression spreadSpace(QStringLiteral("(?<=[^\\x{0}-\\x{ff}]) (?=[^\\x{0}-\\x{ff}])"));
    text.remove(mnemonicGroup);
    text.replace(loneAmpersand, QStringLiteral("\\1"));
    text = text.trimmed();
    text.remove(labelColon);
    text.remove(spreadSpace);
    return text.trimmed();
}

QString captionOf(const QLabel *label) { return plainCaption(label->text()); }
QString captionOf(const QGroupBox *group) { return plainCaption(group->title()); }

// Qt's own captionless buttons (the tab bar's scroll arrows) keep their names.
void nameByCaption(QAbstractButton *button)
{
    if (const QString caption = plainCaption(button->text()); !caption.isEmpty())
        button->setAccessibleName(caption);
}

} // namespace

void TFrmMain::setAccessibleNames()
{
    for (QMenu *menu : {menuFile, menuEdit, menuSelSave})
        menu->setAccessibleName(plainCaption(menu->title()));
    QWidget *pages[] = {tab1, tab2, tab3};
    for (int i = 0; i < pgCtrl->count(); ++i)
        pages[i]->setAccessibleName(plainCaption(pgCtrl->tabText(i)));

    // Groups, buttons, check boxes and radio buttons say their own caption.
    for (QGroupBox *group : {grp1, grp2, grp3, grp4, grp5, grp6, grp7, grp8, grp9})
        group->setAccessibleName(captionOf(group));
    // grp10's caption is blank: the check box in its frame gap is its title.
    grp10->setAccessibleName(plainCaption(chkEventSet->text()));
    for (QAbstractButton *button : findChildren<QAbstractButton *>())
        nameByCaption(button);
    // "..." opens the name dialog of the label beside it.
    btnRename->setAccessibleName(captionOf(lblSt11) + btnRename->text());

    // Qt on Linux announces a combo box by its value and takes its label
    // from the relations: a buddy label beside it or the group around it.
    const std::pair<QLabel *, QWidget *> buddies[] = {
        {lblSt1, cmbChara1},      {lblSt2, cmbChara2},      {lblSt3, cmbJutu1},
        {lblSt4, numericEdit[0]}, {lblSt5, numericEdit[1]}, {lblSt6, numericEdit[2]},
        {lblSt8, numericEdit[4]}, {lblSt9, numericEdit[6]}, {lblSt10, numericEdit[7]},
        {lblSt11, editCharaName}, {lblSt12, cmbSt01},       {lblSt13, cmbSt02},
    };
    for (const auto &[label, control] : buddies)
        label->setBuddy(control);

    // tab1: the party size, the member's traits, the grids.
    cmbParty->setAccessibleName(captionOf(grp1));
    cmbChara1->setAccessibleName(captionOf(lblSt1));
    cmbChara2->setAccessibleName(captionOf(lblSt2));
    // "所持術名1・2" labels both school boxes: "所持術名1" and "所持術名2".
    const QString schools = captionOf(lblSt3);
    const qsizetype dot = schools.indexOf(u'・');
    cmbJutu1->setAccessibleName(schools.left(dot));
    cmbJutu2->setAccessibleName(schools.left(dot - 1) + schools.mid(dot + 1));
    sGrid1->setAccessibleName(QStringLiteral("ステータス"));
    sGrid2->setAccessibleName(QStringLiteral("装備武具・技・術名"));

    // tab2: the value edits take their row label; "X・Y軸" names X and Y.
    numericEdit[0]->setAccessibleName(captionOf(lblSt4));
    numericEdit[1]->setAccessibleName(captionOf(lblSt5));
    numericEdit[2]->setAccessibleName(captionOf(lblSt6) + QStringLiteral("（時）"));
    numericEdit[3]->setAccessibleName(captionOf(lblSt6) + QStringLiteral("（分）"));
    const QString axes = captionOf(lblSt8);
    const QString axisWord = axes.mid(axes.indexOf(u'・') + 2); // "軸"
    numericEdit[4]->setAccessibleName(axes.section(u'・', 0, 0) + axisWord);
    numericEdit[5]->setAccessibleName(axes.section(u'・', 1));
    numericEdit[6]->setAccessibleName(captionOf(lblSt9));
    numericEdit[7]->setAccessibleName(captionOf(lblSt10));
    numericEdit[8]->setAccessibleName(captionOf(grp5));
    numericEdit[9]->setAccessibleName(captionOf(grp7));
    editCharaName->setAccessibleName(captionOf(lblSt11));
    cmbSt01->setAccessibleName(captionOf(lblSt12));
    cmbSt02->setAccessibleName(captionOf(lblSt13));
    clstTec->setAccessibleName(captionOf(grp6));
    sGrid3->setAccessibleName(QStringLiteral("アイテム名"));

    // tab3.
    sGrid4->setAccessibleName(QStringLiteral("敵LV"));
    clstPlace->setAccessibleName(captionOf(grp9));
    cmbCharaMsg->setAccessibleName(captionOf(grp8));

    // The code pickers over the name cells of sGrid2 and sGrid3.
    cmbTec->setAccessibleName(sGrid2->accessibleName());
    cmbItem->setAccessibleName(sGrid3->accessibleName());
}
