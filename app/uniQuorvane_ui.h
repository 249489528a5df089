// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: the editor's one window, a working copy of one save slot.
//
// The window is the shell: the menus, the three pages, the tab order, the
// drop, the icon and the names for screen readers. The commands on the slot
// (load, slot switch, save, the empty window) and the table of the pages'
// panels are the slot commands' (app/slotcommands_ui.h); the window sets its
// menus from what they tell. Each subsystem's controls, handlers and state
// are in its panels (party/, settings/, techniques/, naming/), the code
// pickers and the grid editing in grids/.
#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/slotcommands_ui.h"

class QAction;
class QMenu;
class QTabWidget;
class TCodePickers;
class TGridEdits;
class TGuideWindow;
class TPrompter;
class TSaveFileIo;

inline constexpr auto kAppTitle = QT_TRANSLATE_NOOP("TFrmMain", "Quorvane セーブ変更ツール");
// The program's title in the window's language.
inline QString appTitle() { return QCoreApplication::translate("TFrmMain", kAppTitle); }

class TFrmMain : public QMainWindow {
    Q_OBJECT
public:
    // The one way to a window: built with its first page, that page shown,
    // emptied, and the file named first in `files` (the system's form of the
    // command line's names) loaded. It is not shown yet. `prompter` and
    // `fileIo` may be null for the real message boxes and files; otherwise
    // they must outlive the window.
    static std::unique_ptr<TFrmMain> build(std::vector<std::string> files = {}, TPrompter *prompter = nullptr,
                                            TSaveFileIo *fileIo = nullptr);
    ~TFrmMain() override;

    // The commands on the slot, and the pages they build late.
    TSlotCommands &slotCommands() { return *m_commands; }
    const TSlotCommands &slotCommands() const { return *m_commands; }
    // Every message box and dialog of the window goes through it.
    TPrompter &prompter() const { return *m_prompter; }

    void menuExitClick();
    // ヘルプ: the guide in its window (F1), and the program's version and
    // licence.
    void menuGuideClick();
    void menuAboutClick();
    // Shows the window again if minimised, raises it and gives it the
    // focus, as far as the desktop lets a program; an open message box or
    // dialog comes along in front. A second start asks for this.
    void bringToFront();
    // Moves the keyboard focus to the page control, which ends any edit in progress.
    void focusPageControl();

protected:
    // --- desktop integration --------------------------------------------
    // Dropping one .srm file on the window opens it like the open command;
    // any other drop is refused without a message.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    TFrmMain(std::vector<std::string> files, TPrompter *prompter, TSaveFileIo *fileIo);
    // Start-up: clips the pickers, shows the first page, empties the window
    // and loads a file named on the command line.
    void FormCreate();
    void buildMenus();
    void buildPages();
    // The table of the three pages' panels; the first page's are built.
    void buildPanels();
    void setDesignedTabOrder();
    void connectMenus();
    // The menus and pickers follow what the commands tell.
    void followCommands();
    void pgCtrlChange();
    // Gives every control an accessible name from its caption or label.
    void nameControls();

    std::vector<std::string> m_files;
    std::unique_ptr<TPrompter> m_ownPrompter;
    std::unique_ptr<TSaveFileIo> m_ownFileIo;
    TPrompter *m_prompter = nullptr; // the about box's
    std::unique_ptr<TSlotCommands> m_commands;

    QMenu *m_menuFile = nullptr;
    QAction *m_menuFileOpen = nullptr;
    QAction *m_menuFileSave = nullptr;
    QAction *m_menuExit = nullptr;
    QMenu *m_menuEdit = nullptr;
    QAction *m_menuCancel = nullptr;
    QAction *m_menuCopy = nullptr;
    QAction *m_menuPaste = nullptr;
    QMenu *m_menuSelSave = nullptr;
    std::array<QAction *, 3> m_menuSelSaveItems{}; // menuSelSave1..3
    QMenu *m_menuHelp = nullptr;
    QAction *m_menuGuide = nullptr;
    QAction *m_menuAbout = nullptr;
    TGuideWindow *m_guide = nullptr; // made when first asked for
    QTabWidget *m_pgCtrl = nullptr;
    std::array<QWidget *, 3> m_tabs{}; // tab1..3

    // Shared by the panels whose grids have name columns; children of the window.
    TCodePickers *m_pickers = nullptr;
    TGridEdits *m_grids = nullptr;
};
