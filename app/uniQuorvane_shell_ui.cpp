// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: start-up, the page change, the help menu, the window brought to
// the front, and a save file dropped on the window.
//
// Event rule, settled here for every control: a selection, a check-list
// check or a grid cell set by the program runs no handler (combo boxes answer
// `activated`, check lists and grids are set quietly); an edit's text and a
// check box's or radio button's check changed by the program do run their
// handlers (`textChanged`, `toggled`; a radio button reacts only when it
// becomes checked).
#include "app/uniQuorvane_ui.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTabWidget>
#include <QUrl>

#include "app/guide_ui.h"
#include "app/prompter_ui.h"
#include "grids/codepickers_ui.h"

namespace {

// The path of the one save file that `data` carries, or an empty text: one
// local .srm file (extension in any letter case); several files, other files
// and plain text are refused without a message.
QString droppedSaveFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return QString();
    const QFileInfo file(urls.front().toLocalFile());
    if (!file.isFile() || file.suffix().compare(QStringLiteral("srm"), Qt::CaseInsensitive) != 0)
        return QString();
    return file.absoluteFilePath();
}

} // namespace

void TFrmMain::FormCreate()
{
    m_pickers->clipPickers();
    m_pgCtrl->setCurrentIndex(0);
    m_commands->emptyWindow();
    m_commands->openFromCommandLine(m_files);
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
    const QString text = tr("%1\nバージョン %2\n\n"
                            "Copyright (C) 2026 Quorvane developers\n\n"
                            "This program is free software: you can redistribute it and/or modify it under the "
                            "terms of the GNU General Public License as published by the Free Software Foundation, "
                            "either version 3 of the License, or (at your option) any later version "
                            "(GPL-3.0-or-later).\n\n"
                            "This program comes with ABSOLUTELY NO WARRANTY; without even the implied warranty of "
                            "MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public "
                            "License for more details.\n\n"
                            "You should have received a copy of the GNU General Public License along with this "
                            "program. If not, see <https://www.gnu.org/licenses/>.")
                             .arg(appTitle(), QStringLiteral(QV_VERSION));
    m_prompter->showAbout(this, tr("バージョン情報"), text);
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

void TFrmMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (droppedSaveFile(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void TFrmMain::dragMoveEvent(QDragMoveEvent *event)
{
    if (droppedSaveFile(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void TFrmMain::dropEvent(QDropEvent *event)
{
    const QString path = droppedSaveFile(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The load runs once the drop is over, so that a message box of the load
    // does not keep the dragging program waiting. Then the open command's
    // path: end any edit, then load without the command-line extension test
    // (the extension was checked above).
    QMetaObject::invokeMethod(
        this,
        [this, path] {
            focusPageControl();
            m_commands->openPath(path);
        },
        Qt::QueuedConnection);
}
