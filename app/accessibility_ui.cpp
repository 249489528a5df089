// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: accessible names for screen readers. A control with a caption is
// named by it; an edit, combo box, grid or check list by the label beside it
// or the group around it (each panel names its own). Captions lose their
// mnemonic ("(&F)", "&") and the trailing " :" of the labels.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QTabWidget>

#include "app/uniQuorvane_ui.h"
#include "controls/designed_ui.h"
#include "controls/panel_ui.h"
#include "grids/codepickers_ui.h"

using designed::plainCaption;

void TFrmMain::nameControls()
{
    for (QMenu *menu : {m_menuFile, m_menuEdit, m_menuSelSave, m_menuHelp})
        menu->setAccessibleName(plainCaption(menu->title()));
    // The page control takes the focus itself (the window moves it there
    // before a command); its tabs are the pages.
    m_pgCtrl->setAccessibleName(tr("設定ページ"));
    for (int i = 0; i < m_pgCtrl->count(); ++i)
        m_tabs[static_cast<std::size_t>(i)]->setAccessibleName(plainCaption(m_pgCtrl->tabText(i)));

    // Groups, buttons, check boxes and radio buttons say their own caption;
    // Qt's own captionless buttons (the tab bar's scroll arrows) keep their names.
    for (QGroupBox *group : m_pgCtrl->findChildren<QGroupBox *>())
        group->setAccessibleName(plainCaption(group->title()));
    for (QAbstractButton *button : findChildren<QAbstractButton *>())
        if (const QString caption = plainCaption(button->text()); !caption.isEmpty())
            button->setAccessibleName(caption);

    for (TSlotPanel *panel : m_commands->builtPanels())
        panel->setAccessibleNames();
    // The code pickers over the name cells of sGrid2 and sGrid3.
    m_pickers->namePickers();

    // A combo box's drop-down list is named as the combo box.
    for (QComboBox *combo : findChildren<QComboBox *>())
        combo->view()->setAccessibleName(combo->accessibleName());
}
