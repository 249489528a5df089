// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: start-up, the empty window, the page change, and the two steps
// that move the selected slot between the image and the panels.
//
// Event rule, settled here for every control: a selection, a check-list
// check or a grid cell set by the program runs no handler (combo boxes answer
// `activated`, check lists and grids are set quietly); an edit's text and a
// check box's or radio button's check changed by the program do run their
// handlers (`textChanged`, `toggled`; a radio button reacts only when it
// becomes checked).
#include "app/uniQuorvane_ui.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>

#include "app/guide_ui.h"
#include "app/prompter_ui.h"
#include "controls/panel_ui.h"
#include "grids/codepickers_ui.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "savefile/fileio_ui.h"

using namespace quorvane;

void TFrmMain::FormCreate()
{
    m_pickers->clipPickers();
    m_pgCtrl->setCurrentIndex(0);
    resetToEmpty();
    if (!m_arguments.isEmpty()) {
        const QString given = m_arguments.constFirst();
        const QString path = expandLongPath(given);
        // Whatever exists there is loaded: a folder, pipe or device is then
        // reported as unreadable rather than passed over without a word.
        if (!path.isEmpty() && platform::pathState(nativePath(path)) == platform::PathState::Present) {
            setOpenFileName(path);
            loadSaveFile(true);
        } else if (!given.isEmpty() && platform::pathState(nativePath(given)) == platform::PathState::Unknown) {
            // A path the system cannot even look up (too long, say) is not a
            // missing file: the load reports it as unreadable. Made absolute
            // as text, since the system cannot do it for such a path.
            setOpenFileName(QDir::cleanPath(QDir::current().absoluteFilePath(given)));
            loadSaveFile(true);
        }
    }
}

QString TFrmMain::expandLongPath(const QString &path) const
{
    // Absolute, with every component in its long form (a relative name
    // against the current directory); empty when the path does not exist.
    const auto expanded = platform::longPathName(nativePath(path));
    return expanded ? QDir::fromNativeSeparators(pathText(*expanded)) : QString();
}

void TFrmMain::focusPageControl()
{
    // The tab control passes its focus on to its tab bar.
    QWidget *before = focusWidget();
    m_pgCtrl->setFocus(Qt::OtherFocusReason);
    QWidget *now = focusWidget();
    const bool onPages = now && (now == m_pgCtrl || now == m_pgCtrl->focusProxy());
    // A control that cannot take the focus now (the window hidden) still
    // gives it up, so that an open editor commits.
    if (!onPages && before)
        before->clearFocus();
}

void TFrmMain::resetToEmpty()
{
    // The session first, so handlers fired below see the empty window.
    m_session.closeFile();
    m_menuFileSave->setEnabled(false);
    for (TSlotPanel *panel : builtPanels())
        panel->resetToEmpty();
    for (QAction *item : m_menuSelSaveItems) {
        item->setEnabled(false);
        item->setChecked(false);
    }
    // Picker lists: entry index = code.
    m_pickers->clearLists();
    m_pickers->fillLists();
}

void TFrmMain::enableForFile()
{
    m_menuFileSave->setEnabled(true);
    for (TSlotPanel *panel : builtPanels())
        panel->enableForFile();
}

void TFrmMain::showSelectedSlot(bool afterLoad)
{
    // Neither touches the checksum or the file.
    using enum SlotPair;
    const auto panels = afterLoad ? panelsOf({Settings, Member, Techniques}) : panelsOf({Techniques, Member, Settings});
    for (TSlotPanel *panel : panels)
        panel->showSlot(m_session.slot());
}

void TFrmMain::collectSlot(SlotBytes slot)
{
    using enum SlotPair;
    for (TSlotPanel *panel : panelsOf({Techniques, Member, Settings}))
        panel->collectSlot(slot);
}

void TFrmMain::pgCtrlChange() { m_pickers->hidePickers(); }

void TFrmMain::menuExitClick()
{
    // Nothing is saved or asked.
    close();
    QApplication::quit();
}

void TFrmMain::menuGuideClick()
{
    if (!m_guide)
        m_guide = new TGuideWindow(this);
    m_guide->show();
    m_guide->raise();
    m_guide->activateWindow();
}

void TFrmMain::menuAboutClick()
{
    // The notice an interactive program under the GPL shows: the copyright,
    // that there is no warranty, the terms and where the licence is.
    const QString text =
        QStringLiteral("%1\nバージョン %2\n\n").arg(QString::fromUtf8(kAppTitle), QStringLiteral(QV_VERSION)) +
        QStringLiteral("Copyright (C) 2026 Quorvane developers\n\n"
                       "This program is free software: you can redistribute it and/or modify it under the "
                       "terms of the GNU General Public License as published by the Free Software Foundation, "
                       "either version 3 of the License, or (at your option) any later version "
                       "(GPL-3.0-or-later).\n\n"
                       "This program comes with ABSOLUTELY NO WARRANTY; without even the implied warranty of "
                       "MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public "
                       "License for more details.\n\n"
                       "You should have received a copy of the GNU General Public License along with this "
                       "program. If not, see <https://www.gnu.org/licenses/>.");
    m_prompter->showAbout(this, QStringLiteral("バージョン情報"), text);
}

void TFrmMain::bringToFront()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != this) {
        modal->raise();
        modal->activateWindow();
    }
}
