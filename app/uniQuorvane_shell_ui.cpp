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

#include "grids/codepickers_ui.h"
#include "grids/gridedits_ui.h"
#include "naming/namepanel_ui.h"
#include "party/partypanel_ui.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "savefile/fileio_ui.h"
#include "settings/dialoguepanel_ui.h"
#include "settings/enemylevelspanel_ui.h"
#include "settings/eventspanel_ui.h"
#include "settings/inventorypanel_ui.h"
#include "settings/placespanel_ui.h"
#include "settings/slotvalues.h"
#include "settings/slotvaluespanel_ui.h"
#include "techniques/techpanel_ui.h"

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
    // Session state first, so handlers fired below see the empty window.
    m_session.resetSelection();
    // Commands and controls that need a file; first checks and entries;
    // empty texts, cells and headers.
    for (QAction *a : {m_menuFileSave, m_menuCancel, m_menuCopy, m_menuPaste})
        a->setEnabled(false);
    m_party->resetToEmpty();
    m_values->resetToEmpty();
    m_name->resetToEmpty();
    m_techniques->resetToEmpty();
    m_inventory->resetToEmpty();
    m_enemies->resetToEmpty();
    m_places->resetToEmpty();
    m_events->uncheckEventSet();
    m_dialogue->resetToEmpty();
    for (QAction *item : m_menuSelSaveItems) {
        item->setEnabled(false);
        item->setChecked(false);
    }
    m_events->clearBoxes();
    m_session.clearEvents();
    // Picker lists: entry index = code.
    m_pickers->clearLists();
    m_pickers->fillLists();
    m_techniques->clearList();
    m_places->clearChecks();
}

void TFrmMain::enableForFile()
{
    m_menuFileSave->setEnabled(true);
    m_menuCopy->setEnabled(true);
    m_menuPaste->setEnabled(false);
    m_party->enableForFile();
    m_name->enableForFile();
    m_inventory->enableForFile();
    m_techniques->enableForFile();
    m_enemies->enableForFile();
    m_places->enableForFile();
}

void TFrmMain::readSlotSettings()
{
    // Neither step touches the checksum or the file.
    m_party->readPartySize();                           // 1. party count and member buttons
    const SlotValuesView values = decodeSlotValues(m_session.slot());
    m_values->readSlotValues(values);                   // 2. money, bank, time, position, greed
    m_name->loadCharaName();                            // 3. protagonist name
    m_values->readSlotChoices(values);                  // 4. star, weapon,
    m_dialogue->readDialogueType(values);               //    dialogue type with sample and portrait
    m_inventory->readInventory();                       // 5. sGrid3
    m_enemies->readEnemyLevels();                       // 6. sGrid4
    m_events->readEventBoxes();                         // 7. event boxes from the session
    m_places->syncPlaceFlags(1);                        // 8. clstPlace from the place bits
}

void TFrmMain::writeSlotSettings()
{
    m_party->writePartySize();
    SlotValuesView values;
    m_values->writeSlotValues(values);
    m_name->storeCharaName();
    m_values->writeSlotChoices(values);
    m_dialogue->writeDialogueType(values);
    encodeSlotValues(values, m_session.slot());
    m_inventory->writeInventory();
    m_enemies->writeEnemyLevels();
    m_events->writeEventBoxes();
    m_places->syncPlaceFlags(2);
}

void TFrmMain::pgCtrlChange() { m_pickers->hidePickers(); }

void TFrmMain::menuExitClick()
{
    // Nothing is saved or asked.
    close();
    QApplication::quit();
}
