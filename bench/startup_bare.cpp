// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of the start-up benchmark: a bare Qt Widgets program that
// shows one empty main window and quits by the same rule as the editor's
// start-up program.
#include <QApplication>
#include <QMainWindow>

#include "bench/firstexpose.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    QuitAfterFirstExpose quit(&window);
    window.show();
    return QApplication::exec();
}
