// SPDX-License-Identifier: GPL-3.0-or-later
// The plain-Qt replica of the editor's window: the same widgets of the
// standard Qt classes, with the same geometry, fonts, texts and states as
// the editor shows with the sample save, built straight-line with no logic.
// Its building code is written by replica_gen from the editor's own window
// at build time (replica_pages.cpp in the build folder); replica_check
// compares the two windows pixel by pixel. The rest is written by hand in
// replica_shell.cpp.
#pragma once

#include <QString>

class QAction;
class QMainWindow;
class QStyle;
class QTabWidget;
class QWidget;

namespace replica {

struct Window {
    QMainWindow *window;
    QTabWidget *pages; // "pgCtrl"
    QAction *save;     // "menuFileSave"
};

// Written by replica_gen.
// The window with its menus, page control and first page, not shown yet.
Window buildWindow();
// The controls of page `index` (1 or 2, the second and third tab) on
// `page`, shown with it: called when the page is first shown.
void buildPage(int index, QWidget *page);
// The texts of the question the editor's first save asks for the sample.
struct Question {
    QString caption;
    QString text;
    QString details;
};
const Question &saveQuestion();

// Written by hand.
// The editor's control metrics on top of the application style: pick-only
// lists open below their box, and radio buttons keep a 2-pixel gap between
// indicator and label.
QStyle *controlStyle();
// Pages 2 and 3 are built when first shown, as the editor builds them.
void buildPagesWhenShown(const Window &window);
// The save command asks the save's question in a plain QMessageBox (Yes and
// No, Yes the default, the details behind the details button) and does
// nothing else.
void askOnSave(const Window &window);

} // namespace replica
