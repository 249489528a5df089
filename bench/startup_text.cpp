// SPDX-License-Identifier: GPL-3.0-or-later
// A second baseline of the start-up benchmark: the bare window plus one line
// of Japanese text in the editor's fonts, so that the cost of showing text
// (font matching, glyphs, shaping) can be told apart from the editor's own.
// Quits by the same rule as the other start-up programs.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "bench/firstexpose.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    QFont font; // the families and size the editor's window uses
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                      QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    font.setPixelSize(12);
    window.setFont(font);
    const QString text = QStringLiteral("ステータス設定　習得技・アイテム設定");
    window.setCentralWidget(new QLabel(text, &window));
    window.resize(428, 406);
    QuitAfterFirstExpose quit(&window);
    window.show();
    return QApplication::exec();
}
