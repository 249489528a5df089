// SPDX-License-Identifier: GPL-3.0-or-later
// The replica of the editor's window (bench/replica.h) as a program of its
// own, driven like the editor's first-visit program: a plain QApplication
// with Qt's Japanese texts loaded once, the replica's window, and one first
// step of bench/firstvisit.h.
//
// Usage: replica start|page2|page3|save
#include <QApplication>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QTranslator>

#include <cstdio>
#include <memory>

#include "bench/firstvisit.h"
#include "bench/replica.h"

int main(int argc, char *argv[])
{
    const auto visit = argc > 1 ? firstvisit::visitOf(argv[1]) : std::nullopt;
    if (!visit) {
        std::fprintf(stderr, "usage: replica start|page2|page3|save\n");
        return 2;
    }
    QApplication app(argc, argv);
    QTranslator qtTexts; // the message box's buttons
    if (qtTexts.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    const replica::Window built = replica::buildWindow();
    const std::unique_ptr<QMainWindow> window(built.window);
    replica::buildPagesWhenShown(built);
    replica::askOnSave(built);
    firstvisit::Driver driver(window.get(), *visit);
    window->show();
    return QApplication::exec();
}
