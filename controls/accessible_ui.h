// SPDX-License-Identifier: GPL-3.0-or-later
// Accessibility interfaces of the window's own, where Qt's say too little:
//
// - A combo box of the window says its own accessible name (what it is, such
//   as the row and column a code picker edits) and its entry as its value;
//   Qt 6.4 names a combo box after its entry on Linux. The entry is also its
//   read-only text, which is how Qt's bridge to AT-SPI hands a value on.
// - The items of a check list are check boxes: checkable, checked or not,
//   and their action ticks or unticks the item as a click on its box does.
//   Qt's items are list items whose checkability its AT-SPI bridge drops,
//   and whose action only selects them.
//
// Both work on every system, through Qt's interfaces.
#pragma once

class QComboBox;
class QLabel;
class QWidget;
class TCheckListBox;

namespace accessible {

// `combo` and `list` get the interfaces above. An interface Qt made for the
// control while it was being built, under the class being built then (Qt
// resolves the interface of every accessibility event, and a view reports
// its model from its constructor), is dropped for the window's own.
void useOwnInterface(QComboBox *combo);
void useOwnInterface(TCheckListBox *list);
// `label` labels `control` too, beside the label whose buddy it is and the
// group around it (one label for two boxes side by side). For controls with
// the window's own interface.
void alsoLabelledBy(QWidget *control, QLabel *label);

} // namespace accessible
