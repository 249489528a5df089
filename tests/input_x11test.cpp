// SPDX-License-Identifier: GPL-3.0-or-later
// Key and focus paths that differ on an X11 desktop, run under the xcb
// platform on a virtual display: the X11 key bindings (Ctrl+U deletes the
// whole line in a line edit) against the window's menu shortcuts, and the
// focus change of the first drop-down list to open, which on X11 takes the
// window's activation. Without an X display every case is skipped.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QTabWidget>

#include "controls/myedit_ui.h"
#include "controls/stringgrid_ui.h"
#include "uitestsupport.h"

namespace {

using namespace keyinput;

// A window holding a loaded slot. The X server gives it the input focus
// before the file is opened, so that window shortcuts apply from the start.
struct Loaded : LoadedWindow {
    Loaded() : LoadedWindow(true) {}
};

} // namespace

class InputX11Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("no X display");
        // The reason these cases exist: the X11 key bindings give Ctrl+U to
        // the line edit.
        QVERIFY(QKeySequence::keyBindings(QKeySequence::DeleteCompleteLine).contains(QKeySequence(Qt::CTRL | Qt::Key_U)));
    }

    // The window's menu shortcuts reach their commands from a focused digit
    // control, whose text stays as typed.
    void menuShortcutsWinOverLineEditBindings_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        const char *controls[] = {"numericEdit0", "numericEdit9", "sGrid3 2,4", "sGrid4 1,2"};
        const std::pair<const char *, Qt::Key> keys[] = {{"Ctrl+U", Qt::Key_U}, {"Ctrl+W", Qt::Key_W}};
        for (const char *control : controls)
            for (const auto &[name, key] : keys)
                QTest::addRow("%s %s", control, name) << QString::fromLatin1(control) << int(key);
    }
    void menuShortcutsWinOverLineEditBindings()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        Loaded f;
        QVERIFY(f.ready());
        // Copy makes paste available; paste makes undo available.
        action(f.w, "menuCopy")->trigger();
        if (key == Qt::Key_U)
            action(f.w, "menuPaste")->trigger();
        QCOMPARE(action(f.w, "menuCancel")->isEnabled(), key == Qt::Key_U);
        QLineEdit *edit = f.typeInto(control, QStringLiteral("12"));
        QVERIFY(edit);
        QCOMPARE(edit->text(), QStringLiteral("12"));
        auto *grid = qobject_cast<TStringGrid *>(edit->parentWidget() ? edit->parentWidget()->parentWidget() : nullptr);
        const int row = grid ? grid->row() : 0, col = grid ? grid->col() : 0;

        press(Qt::Key(key), Qt::ControlModifier);

        // Undo leaves nothing to undo; paste leaves a paste to undo.
        QCOMPARE(action(f.w, "menuCancel")->isEnabled(), key == Qt::Key_W);
        if (grid)
            QCOMPARE(grid->cell(col, row), QStringLiteral("12"));
        else
            QCOMPARE(edit->text(), QStringLiteral("12"));
    }

    // Right after start-up, the first click on a shown picker's arrow drops
    // its list and the picker stays; and so again each time after.
    void firstClickOnAPickerOpensItsList()
    {
        Loaded f;
        QVERIFY(f.ready());
        TStringGrid *g = sGrid(f.w, 3);
        QComboBox *picker = control<QComboBox>(f.w, "cmbItem");
        QAbstractItemView *list = picker->view();
        showPage(f.w, pageOf(f.w, g));
        for (int round = 0; round < 3; ++round) {
            const QByteArray at = "round " + QByteArray::number(round);
            g->setFocus(Qt::OtherFocusReason);
            g->setCurrentCellQuietly(1, 2 + round);
            clickCell(g, 3, 2 + round);
            QVERIFY2(picker->isVisible(), at);
            QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 8, picker->height() / 2));
            QVERIFY2(QTest::qWaitFor([&] { return list->isVisible(); }), at);
            // The list window takes the X input focus; the picker stays
            // through that focus change.
            QVERIFY2(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == list->window()->windowHandle(); }), at);
            QCoreApplication::processEvents();
            QVERIFY2(picker->isVisible() && list->isVisible(), at);
            press(Qt::Key_Escape);
            QVERIFY2(QTest::qWaitFor([&] { return !list->isVisible(); }), at);
            QVERIFY2(picker->isVisible(), at);
            QVERIFY2(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f.w; }), at);
            clickCell(g, 1, 1);
        }
    }
};

QTEST_MAIN(InputX11Test)
#include "input_x11test.moc"
