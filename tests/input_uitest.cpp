// SPDX-License-Identifier: GPL-3.0-or-later
// Key, mouse and wheel paths of the window's controls: shortcuts and
// mnemonics against the digit controls, Tab out of a cell editor, the end of
// an edit, picker choices, drop-down lists, row and label geometry, the
// keyboard order of each page, and the command-line path. Driven with real
// events on a loaded slot.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWheelEvent>
#include <optional>

#include "controls/checklist_ui.h"
#include "controls/myedit_ui.h"
#include "controls/stringgrid_ui.h"
#include "gamedata/gamedata.h"
#include "naming/unisetname_ui.h"
#include "uitestsupport.h"

namespace {


using namespace keyinput;

using Loaded = LoadedWindow;

// The kinds of digit control, each brought to a state with typed text "12"
// and the focus in it. Returns the control that holds the text.
QLineEdit *focusDigitControl(Loaded &f, const QString &kind) { return f.typeInto(kind, QStringLiteral("12")); }

// The designed keyboard order of page 0..2: layout order, group by group.
QStringList designedTabOrder(int page)
{
    QStringList order;
    switch (page) {
    case 0:
        order << "cmbParty";
        for (int k = 1; k <= 6; ++k)
            order << QStringLiteral("rdChara%1").arg(k);
        order << "sGrid1" << "btnSetStatus1" << "btnSetStatus2" << "cmbChara1" << "cmbChara2" << "cmbJutu1"
              << "cmbJutu2" << "sGrid2";
        break;
    case 1:
        for (int k = 0; k <= 7; ++k)
            order << QStringLiteral("numericEdit%1").arg(k);
        order << "btnRename" << "cmbSt01" << "cmbSt02" << "numericEdit8" << "btnSetItem" << "rdTec1" << "rdTec2"
              << "rdTec3" << "btnSelWaz1" << "btnSelWaz2" << "clstTec" << "sGrid3";
        break;
    default:
        order << "sGrid4" << "numericEdit9" << "btnSetLevel" << "cmbCharaMsg" << "chkPlace" << "btnSelPlace1"
              << "btnSelPlace2" << "clstPlace" << "chkEventSet";
        for (int k = 1; k <= 18; ++k)
            order << QStringLiteral("chkEvent%1").arg(k, 2, 10, QChar(u'0'));
    }
    return order;
}

// The stops of `order` on `page` as Tab finds them now: controls that can
// take the focus, a group of radio buttons one stop at its checked button.
QStringList tabStopsNow(QWidget *page, const QStringList &order)
{
    QStringList stops;
    for (const QString &name : order) {
        auto *control = page->findChild<QWidget *>(name);
        if (!control)
            qFatal("%s is not on page %s", qPrintable(name), qPrintable(page->objectName()));
        const auto *radio = qobject_cast<QRadioButton *>(control);
        if (control->isEnabled() && control->isVisible() && (!radio || radio->isChecked()))
            stops << name;
    }
    return stops;
}

} // namespace

class InputTest : public QObject {
    Q_OBJECT

private slots:
    // Every menu shortcut reaches its command from every digit control, and
    // the control's text stays as typed.
    void menuShortcutsWinOverTheFocusedControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        const char *controls[] = {"numericEdit0", "numericEdit9", "sGrid3 2,4", "sGrid4 1,2"};
        const std::pair<const char *, Qt::Key> keys[] = {
            {"Ctrl+O", Qt::Key_O}, {"Ctrl+S", Qt::Key_S}, {"Ctrl+R", Qt::Key_R}, {"Ctrl+W", Qt::Key_W}, {"Ctrl+U", Qt::Key_U}};
        for (const char *control : controls)
            for (const auto &[name, key] : keys)
                QTest::addRow("%s %s", control, name) << QString::fromLatin1(control) << int(key);
    }
    void menuShortcutsWinOverTheFocusedControl()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        Loaded f;
        QVERIFY(f.ready());
        // Copy and paste make undo available; copy makes paste available.
        if (key == Qt::Key_W || key == Qt::Key_U)
            action(f.w, "menuCopy")->trigger();
        if (key == Qt::Key_U)
            action(f.w, "menuPaste")->trigger();
        QLineEdit *edit = focusDigitControl(f, control);
        QVERIFY(edit);
        QCOMPARE(edit->text(), QStringLiteral("12"));
        auto *grid = qobject_cast<TStringGrid *>(edit->parentWidget() ? edit->parentWidget()->parentWidget() : nullptr);
        const int row = grid ? grid->row() : 0, col = grid ? grid->col() : 0;
        f.t.prompter.shown.clear();
        f.t.prompter.lastFilter.clear();

        press(Qt::Key(key), Qt::ControlModifier);

        switch (key) {
        case Qt::Key_O: QVERIFY(!f.t.prompter.lastFilter.isEmpty()); break; // the open dialog was asked
        case Qt::Key_S:
            QCOMPARE(f.t.prompter.shown.size(), std::size_t(1));
            QCOMPARE(f.t.prompter.shown[0].kind, QStringLiteral("question"));
            break;
        case Qt::Key_R: QVERIFY(action(f.w, "menuPaste")->isEnabled()); break;
        case Qt::Key_W: QVERIFY(action(f.w, "menuCancel")->isEnabled()); break;
        case Qt::Key_U: QVERIFY(!action(f.w, "menuCancel")->isEnabled()); break;
        }
        // The command moved the focus away, which ends a cell edit.
        if (grid)
            QCOMPARE(grid->cell(col, row), QStringLiteral("12"));
        else
            QCOMPARE(edit->text(), QStringLiteral("12"));
    }

    // Alt and Ctrl combinations never type into a digit control; only the
    // characters the control accepts do.
    void modifiedKeysTypeNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        const char *controls[] = {"numericEdit1", "sGrid1 1,3", "sGrid2 1,3", "sGrid3 1,2", "editNmCode1"};
        const struct { const char *name; Qt::Key key; Qt::KeyboardModifiers mods; } keys[] = {
            {"Alt+A", Qt::Key_A, Qt::AltModifier},
            {"Alt+5", Qt::Key_5, Qt::AltModifier},
            {"Alt+Minus", Qt::Key_Minus, Qt::AltModifier},
            {"Ctrl+Alt+7", Qt::Key_7, Qt::ControlModifier | Qt::AltModifier},
            {"Alt+Shift+K", Qt::Key_K, Qt::AltModifier | Qt::ShiftModifier},
            {"Ctrl+4", Qt::Key_4, Qt::ControlModifier},
        };
        for (const char *control : controls)
            for (const auto &k : keys)
                QTest::addRow("%s %s", control, k.name) << QString::fromLatin1(control) << int(k.key) << int(k.mods);
    }
    void modifiedKeysTypeNothing()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, mods);
        Loaded f;
        QVERIFY(f.ready());
        const auto modifiers = Qt::KeyboardModifiers(mods);
        const auto typed = [&] {
            // The character the key carries, as a keyboard with the modifier held reports it.
            QChar ch(key);
            if (!(modifiers & Qt::ShiftModifier))
                ch = ch.toLower();
            return QString(ch);
        }();
        if (control == QLatin1String("editNmCode1")) {
            showPage(f.w, 1);
            QDialog &d = nameDialog(f.w);
            QString after;
            QTimer::singleShot(0, &d, [&] {
                d.activateWindow();
                if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &d; }))
                    qWarning("dialog not active");
                TMyEdit *field = editNmCode(d, 1);
                field->setFocus(Qt::OtherFocusReason);
                field->selectAll();
                typeText(QStringLiteral("12"));
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key(key), typed, modifiers);
                after = field->text();
                d.reject();
            });
            QTest::mouseClick(::control<QPushButton>(f.w, "btnRename"), Qt::LeftButton);
            QCOMPARE(after, QStringLiteral("12"));
            return;
        }
        QLineEdit *edit = focusDigitControl(f, control);
        QVERIFY(edit);
        QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key(key), typed, modifiers);
        QCOMPARE(edit->text(), QStringLiteral("12"));
        if (auto *grid = qobject_cast<TStringGrid *>(edit->parentWidget()->parentWidget())) {
            QCOMPARE(openEditor(grid), edit); // the edit goes on
            press(Qt::Key_Return);
            QCoreApplication::processEvents();
            QCOMPARE(grid->cell(grid->col(), grid->row()), QStringLiteral("12"));
        }
    }

    // Tab and Shift+Tab in a cell editor commit the edit and move the focus on
    // as from the grid; no editor opens on the neighbouring cell, least of all
    // on a name cell.
    void tabLeavesTheCellEditor_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("validated");
        QTest::newRow("sGrid2 code, Tab") << "sGrid2" << 1 << 3 << false << "300" << "-";
        QTest::newRow("sGrid2 code, Shift+Tab") << "sGrid2" << 1 << 5 << true << "12" << "12";
        QTest::newRow("sGrid3 count, Tab") << "sGrid3" << 2 << 4 << false << "150" << "99";
        QTest::newRow("sGrid3 code, Shift+Tab") << "sGrid3" << 1 << 6 << true << "7" << "7";
        QTest::newRow("sGrid1, Tab") << "sGrid1" << 1 << 7 << false << "75" << "50";
        QTest::newRow("sGrid4, Shift+Tab") << "sGrid4" << 1 << 2 << true << "300" << "255";
    }
    void tabLeavesTheCellEditor()
    {
        QFETCH(QString, grid);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(bool, backwards);
        QFETCH(QString, typed);
        QFETCH(QString, validated);
        Loaded f;
        QVERIFY(f.ready());
        auto *g = control<TStringGrid>(f.w, grid);
        std::vector<QString> before;
        for (int r = 1; r < g->rowCount(); ++r)
            for (int c = 1; c < g->colCount(); ++c)
                before.push_back(g->cell(c, r));
        f.moveTo(g, col, row);
        typeText(typed);
        QVERIFY(openEditor(g));

        press(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCoreApplication::processEvents();

        QCOMPARE(g->cell(col, row), validated);
        QVERIFY(!openEditor(g));
        QVERIFY(focused() && focused() != g && !g->isAncestorOf(focused()));
        QCOMPARE(g->row(), row); // the current cell stays where the edit was
        QCOMPARE(g->col(), col);
        // Typing now reaches the control that has the focus, never a cell.
        typeText(QStringLiteral("9"));
        std::size_t k = 0;
        for (int r = 1; r < g->rowCount(); ++r)
            for (int c = 1; c < g->colCount(); ++c, ++k)
                if (!(r == row && (c == col || c > 1)))
                    QVERIFY2(g->cell(c, r) == before[k], qPrintable(QStringLiteral("cell %1,%2").arg(c).arg(r)));
        QVERIFY(!openEditor(g));
    }

    // An edit ends when the editor commits, not when a change reports the
    // text it already had (retyping the character over a selection).
    void retypingTheSameTextDoesNotEndTheEdit_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("retyped");
        QTest::addColumn<QString>("validated");
        QTest::addColumn<QString>("name");
        QTest::newRow("sGrid1 HP") << "sGrid1" << 1 << 1 << "300" << "0" << "300" << QString();
        QTest::newRow("sGrid1 sword level") << "sGrid1" << 1 << 7 << "75" << "5" << "50" << QString();
        QTest::newRow("sGrid2 code over 254") << "sGrid2" << 1 << 3 << "300" << "0" << "-" << noneText();
        QTest::newRow("sGrid2 code") << "sGrid2" << 1 << 4 << "22" << "2" << "22" << itemText(22);
        QTest::newRow("sGrid3 count") << "sGrid3" << 2 << 5 << "155" << "5" << "99" << QString();
        QTest::newRow("sGrid4 level") << "sGrid4" << 1 << 3 << "300" << "0" << "255" << QString();
    }
    void retypingTheSameTextDoesNotEndTheEdit()
    {
        QFETCH(QString, grid);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, retyped);
        QFETCH(QString, validated);
        QFETCH(QString, name);
        Loaded f;
        QVERIFY(f.ready());
        auto *g = control<TStringGrid>(f.w, grid);
        f.moveTo(g, col, row);
        typeText(typed);
        QLineEdit *editor = openEditor(g);
        QVERIFY(editor);
        press(Qt::Key_Left, Qt::ShiftModifier);
        typeText(retyped);
        QCOMPARE(editor->text(), typed);
        QCOMPARE(openEditor(g), editor); // the edit goes on
        press(Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(g->cell(col, row), validated);
        if (!name.isNull())
            QCOMPARE(g->cell(2, row), name);
    }

    // However a choice is made in a picker, code and name agree once the
    // picker is left.
    void pickerChoicesWriteCodeAndName_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("leave");
        for (const char *how : {"wheel", "click in list", "keys"})
            for (const char *leave : {"click a code cell", "click another name cell", "tab switch"})
                QTest::addRow("%s, %s", how, leave) << QString::fromLatin1(how) << QString::fromLatin1(leave);
    }
    void pickerChoicesWriteCodeAndName()
    {
        QFETCH(QString, how);
        QFETCH(QString, leave);
        Loaded f;
        QVERIFY(f.ready());
        TStringGrid *g = sGrid(f.w, 2);
        g->setCell(1, 3, QStringLiteral("12"));
        g->setCell(2, 3, itemText(12));
        g->setCell(1, 6, QStringLiteral("30"));
        g->setCell(2, 6, itemText(30));
        f.openPicker(g, 3);
        QComboBox *picker = control<QComboBox>(f.w, "cmbItem");
        QVERIFY(picker->isVisible());
        if (how == QLatin1String("wheel")) {
            const QPoint at = picker->rect().center();
            for (int turn = 0; turn < 2; ++turn) { // one notch down each
                QWheelEvent wheel(at, picker->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(picker, &wheel);
            }
        } else if (how == QLatin1String("click in list")) {
            QTest::mouseClick(picker, Qt::LeftButton);
            QAbstractItemView *list = picker->view();
            QVERIFY(QTest::qWaitFor([&] { return list->isVisible(); }));
            // The list takes a release within the double-click interval of its
            // opening for the end of the opening click, and nothing shows when
            // that time is over: only waiting it out lets the next click choose.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            const QRect r = list->visualRect(list->model()->index(14, 0));
            QVERIFY(list->viewport()->rect().contains(r.center()));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
            QVERIFY(QTest::qWaitFor([&] { return !list->isVisible(); }));
        } else {
            press(Qt::Key_Return);
            QCOMPARE(focused(), picker);
            press(Qt::Key_Down);
            press(Qt::Key_Down);
        }
        QCOMPARE(g->cell(1, 3), QStringLiteral("14"));

        if (leave == QLatin1String("click a code cell"))
            clickCell(g, 1, 6);
        else if (leave == QLatin1String("click another name cell"))
            clickCell(g, 2, 6);
        else
            QTest::mouseClick(control<QTabWidget>(f.w, "pgCtrl")->tabBar(), Qt::LeftButton, {}, control<QTabWidget>(f.w, "pgCtrl")->tabBar()->tabRect(1).center());
        QCoreApplication::processEvents();
        QCOMPARE(g->cell(1, 3), QStringLiteral("14"));
        QCOMPARE(g->cell(2, 3), itemText(14));
        QCOMPARE(g->cell(1, 6), QStringLiteral("30")); // the row left to is untouched
        QCOMPARE(g->cell(2, 6), itemText(30));
    }

    // The first click on a shown picker opens its list, every time.
    void firstClickOnAPickerOpensItsList()
    {
        Loaded f;
        QVERIFY(f.ready());
        for (int round = 0; round < 3; ++round) {
            f.openPicker(sGrid(f.w, 3), 2 + round);
            QComboBox *picker = control<QComboBox>(f.w, "cmbItem");
            QVERIFY(picker->isVisible());
            const QPoint arrow(picker->width() - 8, picker->height() / 2);
            QTest::mouseClick(picker, Qt::LeftButton, {}, arrow);
            QAbstractItemView *list = picker->view();
            QVERIFY2(QTest::qWaitFor([&] { return list->isVisible(); }), qPrintable(QString::number(round)));
            // The focus changes of the opening list arrive.
            QVERIFY2(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == list->window()->windowHandle(); }),
                     qPrintable(QString::number(round)));
            QCoreApplication::processEvents();
            QVERIFY2(picker->isVisible() && list->isVisible(), qPrintable(QString::number(round)));
            press(Qt::Key_Escape);
            QVERIFY(QTest::qWaitFor([&] { return !list->isVisible(); }));
            QVERIFY(picker->isVisible());
            clickCell(sGrid(f.w, 3), 1, 1);
        }
    }

    // While the grid has the focus, its current cell carries a dotted frame
    // inside the cell and no fill colour; other cells and an unfocused grid
    // show none.
    void currentCellShowsAFocusFrame()
    {
        Loaded f;
        QVERIFY(f.ready());
        TStringGrid *g = sGrid(f.w, 4);
        f.moveTo(g, 1, 5);
        QCOMPARE(focused(), g);
        const QColor base = g->palette().color(QPalette::Base);
        const auto frameAndFill = [&](int row) {
            const QImage image = g->viewport()->grab().toImage();
            const QRect cell = g->visualItemRect(g->item(row - 1, 0)).adjusted(0, 0, -1, -1); // without the grid line
            int framed = 0, filled = 0;
            for (int x = cell.left(); x <= cell.right(); ++x)
                for (int y : {cell.top(), cell.bottom()})
                    framed += QColor(image.pixel(x, y)) != base;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x : {cell.left(), cell.right()})
                    framed += QColor(image.pixel(x, y)) != base;
            // The inside left of the text (right-aligned digits) is the grid's colour.
            for (int x = cell.left() + 2; x < cell.left() + 12; ++x)
                for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y)
                    filled += QColor(image.pixel(x, y)) != base;
            return std::pair{framed, filled};
        };
        const auto [framed, filled] = frameAndFill(5);
        QVERIFY2(framed >= 10, qPrintable(QString::number(framed))); // dotted: about every other pixel
        QVERIFY2(framed < 2 * (g->colWidth(1) + 16), qPrintable(QString::number(framed))); // not a solid line
        QCOMPARE(filled, 0);
        QCOMPARE(frameAndFill(6).first, 0);
        numericEdit(f.w, 9)->setFocus(Qt::OtherFocusReason);
        QCOMPARE(frameAndFill(5).first, 0);
    }

    // Drop-down lists open below their box with the designed number of rows.
    void dropDownListsShowTheirRows_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("rows");
        QTest::newRow("cmbTec") << "cmbTec" << 20;
        QTest::newRow("cmbItem") << "cmbItem" << 20;
        QTest::newRow("cmbChara1") << "cmbChara1" << 20;
        QTest::newRow("cmbChara2") << "cmbChara2" << 20;
        QTest::newRow("cmbSt02") << "cmbSt02" << 10;
        QTest::newRow("cmbCharaMsg") << "cmbCharaMsg" << 9;
    }
    void dropDownListsShowTheirRows()
    {
        QFETCH(QString, combo);
        QFETCH(int, rows);
        Loaded f;
        QVERIFY(f.ready());
        auto *c = control<QComboBox>(f.w, combo);
        if (c == control<QComboBox>(f.w, "cmbTec"))
            f.openPicker(sGrid(f.w, 2), 12);
        else if (c == control<QComboBox>(f.w, "cmbItem"))
            f.openPicker(sGrid(f.w, 2), 2);
        else
            showPage(f.w, pageOf(f.w, c));
        QVERIFY(c->isVisible() && c->isEnabled());
        c->setCurrentIndex(0);
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 8, c->height() / 2));
        QAbstractItemView *list = c->view();
        QVERIFY(QTest::qWaitFor([&] { return list->isVisible(); }));
        const int shown = std::min(rows, c->count());
        int whole = 0;
        for (int r = 0; r < c->count(); ++r) {
            const QRect cell = list->visualRect(list->model()->index(r, 0));
            if (cell.top() >= 0 && cell.bottom() < list->viewport()->height())
                ++whole;
        }
        QCOMPARE(whole, shown);
        QCOMPARE(list->visualRect(list->model()->index(0, 0)).top(), 0); // from the first entry
        // Below the box, or above it where the screen has no room below.
        const QRect popup(list->window()->mapToGlobal(QPoint(0, 0)), list->window()->size());
        const QRect boxOnScreen(c->mapToGlobal(QPoint(0, 0)), c->size());
        const bool roomBelow = boxOnScreen.bottom() + popup.height() <= c->screen()->availableGeometry().bottom();
        if (roomBelow)
            QVERIFY2(popup.top() >= boxOnScreen.bottom(), qPrintable(QString::number(popup.top())));
        else
            QVERIFY2(popup.bottom() <= boxOnScreen.top(), qPrintable(QString::number(popup.bottom())));
        press(Qt::Key_Escape);
    }

    // The technique and place lists have rows 12 pixels high, each check box
    // whole inside its row.
    void checkListRowsAreTwelvePixels_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("clstTec") << "clstTec";
        QTest::newRow("clstPlace") << "clstPlace";
    }
    void checkListRowsAreTwelvePixels()
    {
        QFETCH(QString, list);
        Loaded f;
        QVERIFY(f.ready());
        auto *l = control<TCheckListBox>(f.w, list);
        showPage(f.w, pageOf(f.w, l));
        l->setChecked(1, true);
        l->setChecked(2, false);
        l->setItemIndex(0);
        const QRect first = l->visualItemRect(l->item(0));
        const QRect second = l->visualItemRect(l->item(1));
        QCOMPARE(first.height(), 12);
        QCOMPARE(second.top() - first.top(), 12);
        // Rows 1 (ticked) and 2 (not ticked) are not selected: whatever the
        // box paints left of the text lies strictly inside the row.
        const QImage image = l->viewport()->grab().toImage();
        const QColor base = l->palette().color(QPalette::Base);
        for (int k : {1, 2}) {
            const QRect row = l->visualItemRect(l->item(k));
            int top = row.bottom() + 1, bottom = row.top() - 1;
            for (int y = row.top(); y <= row.bottom(); ++y)
                for (int x = row.left(); x < row.left() + 14; ++x)
                    if (QColor(image.pixel(x, y)) != base) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            QVERIFY2(top > row.top() && bottom < row.bottom() && bottom - top >= 7,
                     qPrintable(QStringLiteral("row %1: %2..%3 in %4..%5").arg(k).arg(top).arg(bottom).arg(row.top()).arg(row.bottom())));
        }
        // A click on the box ticks the item.
        const QRect row2 = l->visualItemRect(l->item(2));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(row2.left() + 6, row2.center().y()));
        QVERIFY(l->checked(2));
    }

    // Each member button keeps its 50-pixel pitch and its label ends clear of
    // the next button's indicator, inside its own button.
    void memberLabelsKeepClearOfTheNextButton()
    {
        Loaded f;
        QVERIFY(f.ready());
        for (int k = 0; k < 6; ++k) {
            QRadioButton *rd = rdChara(f.w, k + 1);
            QCOMPARE(rd->geometry(), QRect(10 + 50 * k, 18, 50, 17));
            QStyleOptionButton option;
            option.initFrom(rd);
            option.text = rd->text();
            const QRect contents = rd->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, rd);
            const int textRight = rd->x() + contents.left() + rd->fontMetrics().horizontalAdvance(rd->text());
            QVERIFY2(textRight <= rd->geometry().right() - 1, qPrintable(rd->objectName()));
            if (k < 5) {
                QRadioButton *next = rdChara(f.w, k + 1 + 1);
                const int indicatorLeft =
                    next->x() + next->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, next).left();
                QVERIFY2(textRight + 2 <= indicatorLeft, // two pixels of air at least
                         qPrintable(QStringLiteral("%1 ends at %2, next indicator at %3").arg(rd->objectName()).arg(textRight).arg(indicatorLeft)));
            }
        }
    }

    // Tab walks each page in layout order, group by group.
    void tabOrderFollowsTheLayout_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("tab1") << 0 << designedTabOrder(0);
        QTest::newRow("tab2") << 1 << designedTabOrder(1);
        QTest::newRow("tab3") << 2 << designedTabOrder(2);
    }
    void tabOrderFollowsTheLayout()
    {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        Loaded f;
        QVERIFY(f.ready());
        control<QCheckBox>(f.w, "chkEventSet")->setChecked(true); // enables the event boxes
        showPage(f.w, page);
        const QStringList expected = tabStopsNow(control<QTabWidget>(f.w, "pgCtrl")->widget(page), order);
        QVERIFY(expected.size() >= 8);
        control<QWidget>(f.w, expected.first())->setFocus(Qt::TabFocusReason);
        QStringList walked{focused()->objectName()};
        while (walked.size() < expected.size()) {
            press(Qt::Key_Tab);
            QWidget *now = focused();
            walked << (now ? now->objectName() : QStringLiteral("(none)"));
        }
        QCOMPARE(walked, expected);
    }

    // A page built when first shown takes part in the Tab order at once, as
    // one built with the window: from the first page, however the page is
    // first shown, Tab reaches each of its controls in the designed order and
    // then the tab bar, never the page itself.
    void tabReachesAPageOnItsFirstVisit_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("key"); // 0: a click on the tab
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("presses");
        QTest::addColumn<bool>("loaded"); // a file open, or the empty window
        const int ctrl = int(Qt::ControlModifier);
        for (int page = 1; page <= 2; ++page) {
            QTest::addRow("tab%d, Ctrl+Tab", page + 1) << page << int(Qt::Key_Tab) << ctrl << page << true;
            QTest::addRow("tab%d, Ctrl+PageDown", page + 1) << page << int(Qt::Key_PageDown) << ctrl << page << true;
            QTest::addRow("tab%d, click", page + 1) << page << 0 << 0 << 0 << true;
            QTest::addRow("tab%d, Ctrl+Tab, empty window", page + 1) << page << int(Qt::Key_Tab) << ctrl << page << false;
            QTest::addRow("tab%d, click, empty window", page + 1) << page << 0 << 0 << 0 << false;
        }
        QTest::newRow("tab3, Ctrl+PageUp") << 2 << int(Qt::Key_PageUp) << ctrl << 1 << true;
        QTest::newRow("tab3, Ctrl+Shift+Tab") << 2 << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                              << 1 << true;
    }
    void tabReachesAPageOnItsFirstVisit()
    {
        QFETCH(int, page);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, presses);
        QFETCH(bool, loaded);
        std::optional<Loaded> withFile;
        std::optional<WindowUnderTest> empty;
        TFrmMain *w = nullptr;
        if (loaded) {
            withFile.emplace();
            QVERIFY(withFile->ready());
            w = &withFile->w;
        } else {
            empty.emplace();
            w = empty->w.get();
            QApplication::setActiveWindow(w);
            QVERIFY(QTest::qWaitForWindowActive(w));
        }
        QVERIFY(!w->slotCommands().allPagesBuilt());
        // Looked up without building the pages, as control() would.
        auto *pages = w->findChild<QTabWidget *>(QStringLiteral("pgCtrl"));
        QTabBar *bar = pages->tabBar();
        QCOMPARE(focused(), bar); // start-up and a load leave the focus on the page control
        press(Qt::Key_Tab);
        QCOMPARE(focused()->objectName(), tabStopsNow(pages->widget(0), designedTabOrder(0)).value(0));

        if (key) {
            for (int k = 0; k < presses; ++k)
                press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        } else {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        }
        QCOMPARE(pages->currentIndex(), page);
        QWidget *shown = pages->widget(page);
        // The keys bring the focus from the page left to the first control
        // of this one; a click leaves it on the tab bar.
        QWidget *first = focused();

        QStringList walked;
        QWidget *now = first;
        for (int k = 0; k < 80 && now && (walked.isEmpty() || shown->isAncestorOf(now)); ++k) {
            if (shown->isAncestorOf(now)) {
                walked << now->objectName();
                // The event boxes take the focus once this box is ticked.
                if (auto *box = qobject_cast<QCheckBox *>(now); box && now->objectName() == "chkEventSet")
                    if (!box->isChecked())
                        press(Qt::Key_Space);
            }
            press(Qt::Key_Tab);
            now = focused();
        }
        const QStringList expected = tabStopsNow(shown, designedTabOrder(page));
        QVERIFY(expected.size() >= 8);
        QCOMPARE(walked, expected);
        QCOMPARE(now, bar); // and on round the window
        if (key)
            QCOMPARE(first->objectName(), expected.first());
        else
            QCOMPARE(first, bar);
    }

    // The event check box sits on its group's frame like a caption, with no
    // patch of another colour around it.
    void eventSetCheckBoxSitsOnTheFrameLine()
    {
        Loaded f;
        QVERIFY(f.ready());
        showPage(f.w, 2);
        // The page control with its pane, as the window shows it.
        const QImage image = control<QTabWidget>(f.w, "pgCtrl")->grab().toImage();
        const QPoint origin = control<QWidget>(f.w, "tab3")->mapTo(control<QTabWidget>(f.w, "pgCtrl"), QPoint(0, 0));
        const QRect box = control<QCheckBox>(f.w, "chkEventSet")->geometry().translated(origin);
        // The page's own colour, between sGrid4 and the group.
        const QRgb pageColour = image.pixel(origin.x() + 133, box.top());
        int patch = 0;
        for (int x = box.left(); x <= box.right(); ++x)
            patch += image.pixel(x, box.top()) != pageColour; // above the frame line and the caption's glyphs
        QCOMPARE(patch, 0);
    }

    // A command-line path is tested for its extension as given (made
    // absolute), not as the file it links to.
#ifndef Q_OS_WIN
    // On Windows QFile::link makes a shell shortcut, which the file system
    // does not follow, so there is no linked path to give.
    void commandLineExtensionIsThePathsOwn_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("loads");
        QTest::newRow(".srm linking to .dat") << "save.srm" << "save.dat" << true;
        QTest::newRow(".sav linking to .srm") << "save.sav" << "save.srm" << false;
        QTest::newRow(".SRM linking to no extension") << "Save.SRM" << "save" << true;
    }
    void commandLineExtensionIsThePathsOwn()
    {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QFETCH(bool, loads);
        QTemporaryDir dir;
        const QString targetPath = writeFile(dir, target, makeSaveBytes({1}));
        const QString linkPath = dir.filePath(link);
        QVERIFY(QFile::link(targetPath, linkPath));
        WindowUnderTest t({linkPath});
        if (loads) {
            QVERIFY(t.prompter.shown.empty());
            QCOMPARE(openFileName(*t.w), linkPath);
            QVERIFY(menuSelSave(*t.w, 1)->isChecked());
        } else {
            QCOMPARE(t.prompter.shown.size(), std::size_t(1));
            QCOMPARE(t.prompter.shown[0].text, QStringLiteral("このセーブデータは対応していません。(-1)"));
            QVERIFY(openFileName(*t.w).isEmpty());
        }
    }
#endif
};

QTEST_MAIN(InputTest)
#include "input_uitest.moc"
