// SPDX-License-Identifier: GPL-3.0-or-later
// TSlotCommands: the road from the file to the panels and back. It owns the
// session (the image being edited, the open file, the selected slot) and the
// table of the pages' panels, builds a page's panels when it is first needed,
// and runs the commands on the table: open, switch to a slot, save (with the
// preview of what it writes) and the empty window. It knows no widget of the
// window: it asks through the prompter, reads and writes through the file
// layer, and tells the window by signals what the menus must show.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "controls/panel_ui.h"
#include "savefile/saveimage.h"
#include "session/editsession.h"

class QWidget;
class TPrompter;
class TChangeList;
class TSaveFileIo;

class TSlotCommands : public QObject {
    Q_OBJECT
public:
    // Which reader and writer pair a panel's step belongs to: a load shows
    // the settings, the member, then the techniques; a slot switch and a
    // store run them the other way round.
    enum class SlotPair { Settings, Member, Techniques };
    struct PanelRow {
        SlotPair pair;
        int page;                           // 0.. in the order of the page titles
        TSlotPanel *panel;                  // built with the window, or null until its page is built
        std::function<TSlotPanel *()> make; // builds the panel on its page (null when built)
        // A save while the panel is not built, from the rules alone: what its
        // collectSlot would store had it been built and shown the slot (the
        // same normalising as its controls), what its applyAtSave would write
        // and how its describeAtSave would tell it. Without `storeUnbuilt` a
        // save builds the page.
        std::function<void(quorvane::SlotBytes)> storeUnbuilt{};
        std::function<void(quorvane::SlotBytes)> applyUnbuilt{};
        std::function<void(TChangeList &)> describeUnbuiltAtSave{};
    };
    // The validity of each slot, in slot order.
    using SlotValidity = std::array<bool, quorvane::kSlotCount>;

    // `pageTitles` head the pages' parts of the save question's details;
    // `dialogParent` (may be null) is the parent of the boxes asked.
    TSlotCommands(TPrompter &prompter, TSaveFileIo &fileIo, QStringList pageTitles, QWidget *dialogParent);
    ~TSlotCommands() override;

    // Every panel once, in the order a load shows them. The first page's
    // panels come built.
    void setPanels(std::vector<PanelRow> rows);

    // --- the commands ---------------------------------------------------
    // The empty window: no file, first entries everywhere.
    void emptyWindow();
    // The open dialog, then the load of the file chosen.
    void openChosen();
    // Loads `path` as the open command does (no extension test).
    void openPath(const QString &path);
    // The first argument of the command line (the system's form of its
    // name), if it names anything: loaded with the extension test.
    void openFromCommandLine(const std::vector<std::string> &files);
    // Stores the panels into the selected slot, then shows slot n (1..3).
    void switchToSlot(int slotNumber);
    // The save question, then the write of the selected slot.
    void save();

    // --- pages built late -------------------------------------------------
    // A page built late shows what it would have shown had it been built with
    // the window: the empty window, or the selected slot as the image holds it.
    void buildPage(int page);
    void buildAllPages();
    bool pageBuilt(int page) const;
    bool allPagesBuilt() const;
    // The built panels, in the order of the table.
    std::vector<TSlotPanel *> builtPanels() const;

    // --- the selected slot between the image and the panels ---------------
    // Shows the selected slot on every built panel: after a load in the
    // order of the table, after a slot switch the techniques first, then the
    // member, then the slot settings.
    void showSelectedSlot(bool afterLoad);
    // The selected slot as a save writes it, made by the save's own steps on
    // a copy of the image: stored from the panels, the panels' save-time
    // writes, sealed. A page not built yet takes part by its rows' rules,
    // without its widgets, where every panel of it has them.
    quorvane::SaveImage slotToSave();
    // The details of the save question: every change from `onDisk` to
    // `written` in the window's words, page by page, then the one-way event
    // changes and the rebuilt bytes; `fileSize` is the file's size now.
    // Pages not built have no words for their fields: when a byte no built
    // panel explains differs, the pages are built and the details made again.
    QString saveDetails(quorvane::ConstSlotBytes onDisk, quorvane::ConstSlotBytes written,
                        std::optional<std::uint64_t> fileSize);

    quorvane::SelectedSlot &selectedSlot() { return m_session; }
    quorvane::EditSession &session() { return m_session; }
    const quorvane::EditSession &session() const { return m_session; }
    // The open file as the window shows it; empty while none is.
    QString openFileName() const;

signals:
    // A command is about to read the panels: any edit in progress must end
    // now, so that its value is in its control.
    void editingMustEnd();
    // The window was emptied: no file, no slot offered.
    void emptied();
    // A file was loaded and its slots found: the commands that need a file
    // can run.
    void fileOpened();
    // The slots a loaded file offers; none is selected yet.
    void slotsOffered(TSlotCommands::SlotValidity valid);
    // Slot n is the selected one (also when it was chosen again).
    void slotSelected(int slotNumber);
    // The panels of `page` were made, before they are brought to the
    // window's state: the window places them among its controls.
    void pagePanelsMade(int page);
    // The panels of `page` show the window's state: the window names and
    // shows them.
    void pageBuiltNow(int page, const std::vector<TSlotPanel *> &panels);

private:
    void loadSaveFile(bool fromCommandLine);
    bool findValidSlots();
    // The built panels' values into `slot`; with `unbuilt`, the rules of the
    // panels not built too, in the same order.
    void storePanelsInto(quorvane::SlotBytes slot, bool unbuilt = false);
    // Whether a save can take the page's part from its rows' rules.
    bool savedWithoutBuilding(int page) const;
    QString describeWithBuiltPanels(quorvane::ConstSlotBytes onDisk, quorvane::ConstSlotBytes written,
                                    std::optional<std::uint64_t> fileSize, bool *everyByteExplained) const;
    void setOpenFileName(const QString &path);
    // The built panels of the pairs, pair by pair in the given order, each
    // pair in the order of the table.
    std::vector<TSlotPanel *> panelsOf(std::initializer_list<SlotPair> pairs) const;

    TPrompter &m_prompter;
    TSaveFileIo &m_fileIo;
    QStringList m_pageTitles;
    QWidget *m_dialogParent;
    quorvane::EditSession m_session;
    std::vector<PanelRow> m_rows;
    std::vector<bool> m_pageBuilt;
};
