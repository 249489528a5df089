// SPDX-License-Identifier: GPL-3.0-or-later
// TSlotPanel: what the slot commands ask of each panel of the pages. A panel
// is a widget of its page that owns its controls and their state; the
// commands run the same steps on every panel, in one fixed order.
#pragma once

#include <QWidget>

#include "savefile/saveimage.h"

class TChangeList;

class TSlotPanel {
public:
    virtual ~TSlotPanel() = default;

    // The panel as a widget of its page.
    virtual QWidget *asWidget() = 0;

    // Shows the panel's part of `slot`.
    virtual void showSlot(quorvane::ConstSlotBytes slot) = 0;
    // Stores what the controls show into `slot`, which may be the selected
    // slot or a copy of it.
    virtual void collectSlot(quorvane::SlotBytes slot) = 0;
    // What a save writes into `slot` after every panel has collected, beyond
    // the values the controls show. Most panels write nothing.
    virtual void applyAtSave(quorvane::SlotBytes) {}
    // The empty window: first entries, empty cells, controls that need a
    // file disabled.
    virtual void resetToEmpty() = 0;
    // A file was loaded: the controls that need one are enabled.
    virtual void enableForFile() {}
    // Names the controls for screen readers, from their captions and labels.
    virtual void setAccessibleNames() {}
    // Lists what differs between the changes' two slots in the fields the
    // panel shows, in the panel's own words (or, for applyAtSave, what it writes).
    virtual void describeChanges(TChangeList &) const {}
    // Lists what applyAtSave writes: what changed between the changes' two
    // slots because of it.
    virtual void describeAtSave(TChangeList &) const {}
};

// A panel laid out in its page's coordinates without a group of its own:
// it covers the page from its top-left corner and answers the pointer only
// over its controls, so panels whose controls interleave can share a page.
class TPagePanel : public QWidget {
public:
    explicit TPagePanel(QWidget *page);

protected:
    // Once the controls are placed: the panel's extent and pointer area.
    void coverControls();
};
