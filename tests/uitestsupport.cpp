// SPDX-License-Identifier: GPL-3.0-or-later
#include "uitestsupport.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>

#include "controls/stringgrid.h"
#include "naming/unisetname.h"

QByteArray makeSaveBytes(std::initializer_list<int> validSlots, int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    for (int slot = 1; slot <= 3; ++slot) {
        const int base = kSlotFileOffset[slot - 1];
        const bool valid = std::find(validSlots.begin(), validSlots.end(), slot) != validSlots.end();
        if (!valid) {
            for (int k = 0; k < 10 && base + k < size; ++k)
                bytes[base + k] = 0;
            continue;
        }
        if (base + 272 < size)
            bytes[base + 272] = 3; // party size
    }
    return bytes;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

WindowUnderTest::WindowUnderTest(QStringList arguments, TSaveFileIo *fileIo)
    : w(std::make_unique<TFrmMain>(std::move(arguments), &prompter, fileIo))
{
    w->FormCreate();
    w->FrmName = new TFrmName(w.get());
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("window not exposed");
}

WindowUnderTest::~WindowUnderTest() = default;

void WindowUnderTest::openThroughMenu(const QString &path)
{
    prompter.openNames.push_back(path);
    QTest::keyClick(w.get(), Qt::Key_O, Qt::ControlModifier);
}

namespace keyinput {

QWidget *focused() { return QApplication::focusWidget(); }

void press(Qt::Key key, Qt::KeyboardModifiers mods) { QTest::keyClick(focused(), key, mods); }

void typeText(const QString &text)
{
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key(ch.unicode()), QString(ch), Qt::NoModifier);
}

QLineEdit *openEditor(TStringGrid *grid)
{
    for (QLineEdit *editor : grid->viewport()->findChildren<QLineEdit *>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

void clickCell(TStringGrid *grid, int col, int row)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row - 1, col - 1)).center());
}

} // namespace keyinput
