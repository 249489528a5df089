// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: the editor's one window, a working copy of one save slot.
//
// The window holds the menus, the page control and the command sequences
// (load, slot switch, save, the empty window). What the file commands share
// is in the session; each subsystem's controls, handlers and state are in
// its panels (party/, settings/, techniques/, naming/), the code pickers and
// the grid editing in grids/. A command runs the same step on every panel,
// in the order of one table.
#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "session/editsession.h"

class QAction;
class QMenu;
class QTabWidget;
class TCodePickers;
class TGridEdits;
class TGuideWindow;
class TPrompter;
class QIcon;
class TSaveFileIo;
class TSlotPanel;

inline constexpr auto kAppTitle = QT_TRANSLATE_NOOP("TFrmMain", "Quorvane セーブ変更ツール");
// The program's title in the window's language.
inline QString appTitle() { return QCoreApplication::translate("TFrmMain", kAppTitle); }

class TFrmMain : public QMainWindow {
    Q_OBJECT
public:
    // The editor's icon at the sizes title bars and task bars use.
    static QIcon applicationIcon();

    // The one way to a window: built with its first page, that page shown,
    // emptied, and a file named first in `arguments` loaded. It is not shown
    // yet. `prompter` and `fileIo` may be null for the real message boxes
    // and files; otherwise they must outlive the window.
    static std::unique_ptr<TFrmMain> create(QStringList arguments = {}, TPrompter *prompter = nullptr,
                                            TSaveFileIo *fileIo = nullptr);
    ~TFrmMain() override;

    // --- window shell -------------------------------------------------
    // The other pages are built when first shown, or when a save needs
    // every panel; a page built late shows what it would have shown had it
    // been built with the window: the empty window, or the selected slot as
    // the image holds it. Builds every page not built yet.
    void buildAllPages();
    bool allPagesBuilt() const;
    void resetToEmpty();
    QString expandLongPath(const QString &path) const;
    void pgCtrlChange();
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

    // --- save file ----------------------------------------------------
    void menuFileOpenClick();
    // Loads `path` as the open command does (no extension test).
    void openPath(const QString &path);
    void loadSaveFile(bool fromCommandLine);
    bool findValidSlots();
    void menuFileSaveClick();
    void menuSelSaveClick(int slotNumber);

    // --- the selected slot between the image and the panels -----------
    // Shows the selected slot on every panel: after a load in the order of
    // the table, after a slot switch the techniques first, then the member,
    // then the slot settings.
    void showSelectedSlot(bool afterLoad);
    // Stores every panel into `slot` (the selected slot or a copy of it): the
    // techniques, the member, then the slot settings.
    void collectSlot(quorvane::SlotBytes slot);
    // The selected slot as a save writes it, made by the save's own steps on
    // a copy of the image: collected, the panels' save-time writes, sealed.
    quorvane::SaveImage slotToSave();
    // The details of the save question: every change from `onDisk` to
    // `written` in the window's words, page by page, then the one-way event
    // changes and the rebuilt bytes; `fileSize` is the file's size now.
    QString saveDetails(quorvane::ConstSlotBytes onDisk, quorvane::ConstSlotBytes written,
                        std::optional<std::uint64_t> fileSize) const;

    quorvane::EditSession &session() { return m_session; }
    const quorvane::EditSession &session() const { return m_session; }
    QString openFileName() const;
    TPrompter &prompter() const { return *m_prompter; }
    TSaveFileIo &fileIo() const { return *m_fileIo; }

protected:
    // A page's first show builds it.
    bool eventFilter(QObject *watched, QEvent *event) override;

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
    // The table of the three pages' panels; the first page's are built.
    void buildPanels();
    // Builds the panels of `page` (0..2) in the order of the table and
    // brings them to the window's state.
    void buildPage(int page);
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
    QMenu *m_menuHelp = nullptr;
    QAction *m_menuGuide = nullptr;
    QAction *m_menuAbout = nullptr;
    TGuideWindow *m_guide = nullptr; // made when first asked for
    QTabWidget *m_pgCtrl = nullptr;
    std::array<QWidget *, 3> m_tabs{}; // tab1..3

    // Shared by the panels whose grids have name columns; children of the window.
    TCodePickers *m_pickers = nullptr;
    TGridEdits *m_grids = nullptr;

    // Which reader and writer pair a panel's step belongs to.
    enum class SlotPair { Settings, Member, Techniques };
    struct PanelStep {
        TSlotPanel *panel; // a widget of its page; null until the page is built
        SlotPair pair;
        int page;
        std::function<TSlotPanel *()> make; // builds the panel on its page
    };
    // Every panel once, in the order a load shows them.
    std::vector<PanelStep> m_steps;
    std::array<bool, 3> m_pageBuilt{};
    // The built panels of the pairs, pair by pair in the given order, each
    // pair in the order of the table.
    std::vector<TSlotPanel *> panelsOf(std::initializer_list<SlotPair> pairs) const;
    // The built panels, in the order of the table.
    std::vector<TSlotPanel *> builtPanels() const;
};
