// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: the editor's one window, a working copy of one save slot.
//
// The window holds the menus, the page control and the command sequences
// (load, slot switch, save, the empty window). The save data and what
// outlives a slot switch are in the session; each subsystem's controls and
// handlers are in its panel (party/, settings/, techniques/, naming/), the
// code pickers and the grid editing in grids/. A command runs the panels'
// show or collect steps in a fixed order.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>

#include "session/editsession.h"

class QAction;
class QMenu;
class QTabWidget;
class TCodePickers;
class TDialoguePanel;
class TEnemyLevelsPanel;
class TEventsPanel;
class TFrmName;
class TGridEdits;
class TInventoryPanel;
class TNamePanel;
class TPartyPanel;
class TPlacesPanel;
class TPrompter;
class QIcon;
class TSaveFileIo;
class TSlotValuesPanel;
class TTechniquesPanel;

inline constexpr auto kAppTitle = "Quorvane セーブ変更ツール";

class TFrmMain : public QMainWindow {
    Q_OBJECT
public:
    // The one way to a window: built, with its name dialog, the first page
    // shown, emptied, and a file named first in `arguments` loaded. It is
    // not shown yet. `prompter` and `fileIo` may be null for the real
    // message boxes and files; otherwise they must outlive the window.
    // The editor's icon at the sizes title bars and task bars use.
    static QIcon applicationIcon();

    static std::unique_ptr<TFrmMain> create(QStringList arguments = {}, TPrompter *prompter = nullptr,
                                            TSaveFileIo *fileIo = nullptr);
    ~TFrmMain() override;

    // --- window shell -------------------------------------------------
    void resetToEmpty();
    QString expandLongPath(const QString &path) const;
    void pgCtrlChange();
    void menuExitClick();
    // Moves the keyboard focus to the page control, which ends any edit in progress.
    void focusPageControl();

    // --- save file ----------------------------------------------------
    void menuFileOpenClick();
    // Loads `path` as the open command does (no extension test).
    void openPath(const QString &path);
    void loadSaveFile(bool fromCommandLine);
    bool findValidSlots();
    void menuFileSaveClick();
    // True when the selected slot's bytes in the file differ from the disk image.
    bool slotChangedOnDisk();
    void menuSelSaveClick(int slotNumber);

    // --- the selected slot between the image and the panels -----------
    void readSlotSettings();
    void writeSlotSettings();

    quorvane::EditSession &session() { return m_session; }
    const quorvane::EditSession &session() const { return m_session; }
    QString openFileName() const;
    // The grid tag (2 or 3) whose name cell the shown picker serves; 0 when none.
    int pickerGrid() const;
    TFrmName &nameDialog() const;
    TPrompter &prompter() const { return *m_prompter; }
    TSaveFileIo &fileIo() const { return *m_fileIo; }

protected:
    // --- desktop integration --------------------------------------------
    // Dropping one .srm file on the window opens it like the open command;
    // any other drop is refused without a message.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    TFrmMain(QStringList arguments, TPrompter *prompter, TSaveFileIo *fileIo);
    // Start-up: clips the pickers, shows the first page, empties the window
    // and loads a file named on the command line.
    void FormCreate();
    void buildMenus();
    void buildPages();
    void setDesignedTabOrder();
    void connectMenus();
    // Gives every control an accessible name from its caption or label.
    void setAccessibleNames();
    void setOpenFileName(const QString &path);
    void enableForFile();

    QStringList m_arguments;
    std::unique_ptr<TPrompter> m_ownPrompter;
    std::unique_ptr<TSaveFileIo> m_ownFileIo;
    TPrompter *m_prompter = nullptr;
    TSaveFileIo *m_fileIo = nullptr;
    quorvane::EditSession m_session;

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
    QTabWidget *m_pgCtrl = nullptr;
    std::array<QWidget *, 3> m_tabs{}; // tab1..3

    // Destroyed before the controls, so that no control reports to a panel
    // that is gone.
    std::unique_ptr<TCodePickers> m_pickers;
    std::unique_ptr<TGridEdits> m_grids;
    std::unique_ptr<TPartyPanel> m_party;
    std::unique_ptr<TSlotValuesPanel> m_values;
    std::unique_ptr<TNamePanel> m_name;
    std::unique_ptr<TTechniquesPanel> m_techniques;
    std::unique_ptr<TInventoryPanel> m_inventory;
    std::unique_ptr<TEnemyLevelsPanel> m_enemies;
    std::unique_ptr<TPlacesPanel> m_places;
    std::unique_ptr<TEventsPanel> m_events;
    std::unique_ptr<TDialoguePanel> m_dialogue;
};
