// SPDX-License-Identifier: GPL-3.0-or-later
// Cell editing of the four value grids and the code pickers over the name
// cells, driven with real key and mouse events on a loaded slot.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>

#include "controls/stringgrid_ui.h"
#include "gamedata/gamedata.h"
#include "uitestsupport.h"

namespace {


using namespace keyinput;
using Loaded = LoadedWindow;

} // namespace

// Each test builds its own LoadedWindow, so nothing typed or saved in one test reaches the next.
class GridsTest : public QObject {
    Q_OBJECT

private slots:
    // A grid reached by the keyboard alone, on which no current-cell change
    // has run the click handler, edits nothing: typed keys neither move its
    // current cell (no keyboard search) nor open an editor, and a save
    // writes the file as before. A move with an arrow key then switches
    // editing on as usual.
    void aGridReachedByTheKeyboardAloneEditsNothing_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("backwards");
        // Each row names the control next to the grid in tab order, and whether Shift+Tab is
        // needed to go from it to the grid.
        QTest::newRow("sGrid1, Shift+Tab from btnSetStatus1") << 1 << "btnSetStatus1" << true;
        QTest::newRow("sGrid2, Tab from cmbJutu2") << 2 << "cmbJutu2" << false;
        QTest::newRow("sGrid3, Tab from clstTec") << 3 << "clstTec" << false;
        QTest::newRow("sGrid4, Shift+Tab from numericEdit9") << 4 << "numericEdit9" << true;
    }
    void aGridReachedByTheKeyboardAloneEditsNothing()
    {
        QFETCH(int, grid);
        QFETCH(QString, from);
        QFETCH(bool, backwards);
        Loaded f;
        QVERIFY(f.ready());
        TStringGrid *g = sGrid(f.w, grid);
        QVERIFY(!g->editing());
        // The slot is saved once before any key, so the bytes of a later save can be compared with
        // an untouched one.
        const QString path = openFileName(f.w);
        QVERIFY(f.t.saveWithYes());
        const QByteArray saved = readFile(path);
        QVERIFY(!saved.isEmpty());

        // The grid's page must be current, or Tab would not reach the grid.
        showPage(f.w, pageOf(f.w, g));
        auto *start = control<QWidget>(f.w, from);
        start->setFocus(Qt::TabFocusReason);
        QCOMPARE(focused(), start);
        press(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(focused(), g);

        // The current cell is recorded before typing; every key below must leave it where it is.
        const int col = g->col(), row = g->row();
        // A first key that another row of the current column starts with,
        // so that a keyboard search would jump there.
        QString first;
        // The search starts at row 1 because row 0 holds titles. The first character must be one
        // the column takes; a refused key would be filtered out and prove nothing about a keyboard
        // search.
        for (int r = 1; r < g->rowCount() && first.isEmpty(); ++r) {
            const QString text = g->cell(col, r);
            if (r != row && !text.isEmpty() && g->acceptsKey(col, text.at(0).unicode()))
                first = text.left(1);
        }
        QVERIFY2(!first.isEmpty(), "no row to jump to");
        // Row 0 and column 0 hold titles and labels, so only value cells are compared.
        QStringList cellsBefore;
        for (int r = 1; r < g->rowCount(); ++r)
            for (int c = 1; c < g->colCount(); ++c)
                cellsBefore << g->cell(c, r);

        // The 5 after the search character is a digit that would open an editor if editing were
        // on.
        typeText(first + QStringLiteral("5"));
        QCOMPARE(g->col(), col);
        QCOMPARE(g->row(), row);
        QVERIFY(!openEditor(g));
        // Backspace, Delete and F2 could each open an editor, and a failure names the key by its
        // code in hexadecimal.
        for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F2}) {
            press(key);
            QVERIFY2(!openEditor(g), qPrintable(QString::number(key, 16)));
        }
        typeText(QStringLiteral("7"));
        QCOMPARE(g->col(), col);
        QCOMPARE(g->row(), row);
        QVERIFY(!openEditor(g));
        QVERIFY(!g->editing());
        // Return would commit an open editor. Events are processed so that any queued commit lands
        // before the cells are compared.
        press(Qt::Key_Return);
        QCoreApplication::processEvents();
        QStringList cellsAfter;
        for (int r = 1; r < g->rowCount(); ++r)
            for (int c = 1; c < g->colCount(); ++c)
                cellsAfter << g->cell(c, r);
        QCOMPARE(cellsAfter, cellsBefore);
        QCOMPARE(focused(), g);
        // A save after all these keys must write exactly the bytes of the first save.
        QVERIFY(f.t.saveWithYes());
        QCOMPARE(readFile(path), saved);

        // The player chooses a cell with an arrow key: it edits as usual.
        g->setFocus(Qt::OtherFocusReason);
        // An arrow move changes the current cell, and that switches editing on. The 7 then opens
        // an editor, and Return commits it.
        press(Qt::Key_Down);
        QCOMPARE(g->row(), row + 1);
        QVERIFY(g->editing());
        typeText(QStringLiteral("7"));
        QVERIFY(openEditor(g));
        press(Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(g->cell(col, row + 1), QStringLiteral("7"));
    }

    void anEditIsValidatedWhenItEnds_data()
    {
        QTest::addColumn<QString>("end");
        // Five ways to end an edit: Enter, Down, a click on another cell of the grid, a click in
        // grid 2, and moving the focus to the page control with focusPages.
        for (const char *end : {"Enter", "Down", "click another cell", "focus to another grid", "focus to pgCtrl"})
            QTest::newRow(end) << QString::fromLatin1(end);
    }
    void anEditIsValidatedWhenItEnds()
    {
        QFETCH(QString, end);
        Loaded f;
        QVERIFY(f.ready());
        TStringGrid *g = sGrid(f.w, 1);
        // Row 7 starts at 0, so the 50 seen later can only be the typed 75 cut to row 7's bound.
        g->setCell(1, 7, QStringLiteral("0"));
        f.moveTo(g, 1, 7);
        typeText(QStringLiteral("75"));
        QLineEdit *editor = openEditor(g);
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("75"));
        QCOMPARE(g->cell(1, 7), QStringLiteral("0")); // nothing validated while typing

        if (end == "Enter")
            press(Qt::Key_Return);
        else if (end == "Down")
            press(Qt::Key_Down);
        else if (end == "click another cell")
            clickCell(g, 1, 2);
        else if (end == "focus to another grid")
            clickCell(sGrid(f.w, 2), 1, 1);
        else
            focusPages(f.w);
        // QTRY waits, because a click or a focus change may let the commit run only later in the
        // event loop.
        QTRY_COMPARE(g->cell(1, 7), QStringLiteral("50"));
        QTRY_VERIFY(!openEditor(g));
    }

    void valueCellsAreNormalised()
    {
        Loaded f;
        QVERIFY(f.ready());
        // typed is entered key by key, with \b as Backspace. "a1 -2." keeps only its digits,
        // giving 12. "x-" on grid 1 is refused whole, so 9 stays. "1234" stops at row 1's three
        // characters, and "123" at row 2's two. A minus and a full-width digit are refused on grid
        // 4.
        struct Case { TStringGrid *grid; int col, row; const char *typed, *shown; } cases[] = {
            {sGrid(f.w, 1), 1, 3, "007", "7"},     {sGrid(f.w, 1), 1, 5, "\b", "0"},    {sGrid(f.w, 1), 1, 2, "123", "12"},
            {sGrid(f.w, 1), 1, 1, "1234", "123"},  {sGrid(f.w, 1), 1, 13, "a1 -2.", "12"}, {sGrid(f.w, 1), 1, 4, "x-", "9"},
            {sGrid(f.w, 3), 2, 4, "150", "99"},    {sGrid(f.w, 3), 2, 4, "-7x", "7"},   {sGrid(f.w, 3), 2, 6, "\b", "0"},
            {sGrid(f.w, 4), 1, 3, "300", "255"},   {sGrid(f.w, 4), 1, 17, "-5１ ", "5"}, {sGrid(f.w, 4), 1, 2, "0", "0"},
        };
        for (const Case &c : cases) {
            // Each cell starts at 9. A cell that takes no key then shows 9, and one emptied by
            // Backspace shows 0.
            c.grid->setCell(c.col, c.row, QStringLiteral("9"));
            f.enterText(c.grid, c.col, c.row, QString::fromUtf8(c.typed));
            QVERIFY(!openEditor(c.grid));
            QVERIFY2(c.grid->cell(c.col, c.row) == QString::fromUtf8(c.shown),
                     qPrintable(QStringLiteral("%1 (%2,%3) typed '%4' shows '%5'")
                                    .arg(c.grid->objectName()).arg(c.col).arg(c.row)
                                    .arg(QString::fromUtf8(c.typed), c.grid->cell(c.col, c.row))));
        }
    }

    void codeCellsNameTheirRow()
    {
        Loaded f;
        QVERIFY(f.ready());
        TStringGrid *g2 = sGrid(f.w, 2);
        // "1a2" loses its letter and becomes code 12. "1-" is no number and so becomes the empty
        // code "-", like 255, 300 and an emptied cell. Rows 3 to 8 name items, while rows 12 and
        // 20 follow their grid 2 row rules.
        struct Case { int row; const char *typed, *code; QString name; } cases[] = {
            {3, "255", "-", noneText()},         {3, "300", "-", noneText()},          {3, "-", "-", noneText()},
            {3, "12", "12", itemText(12)},  {12, "12", "12", techniqueText(12)},
            {12, "230", "230", techniqueText(230)}, {5, "1a2", "12", itemText(12)}, {20, "\b", "-", noneText()},
            {7, "1-", "-", noneText()},
        };
        for (const Case &c : cases) {
            // Code 7 and the name "old" are set first, so a passing case proves the name was
            // rewritten from the committed code.
            g2->setCell(1, c.row, QStringLiteral("7"));
            g2->setCell(2, c.row, QStringLiteral("old"));
            f.enterText(g2, 1, c.row, QString::fromUtf8(c.typed));
            const QString where = QStringLiteral("row %1 typed '%2'").arg(c.row).arg(QString::fromUtf8(c.typed));
            QVERIFY2(g2->cell(1, c.row) == QString::fromUtf8(c.code),
                     qPrintable(where + " code " + g2->cell(1, c.row)));
            QVERIFY2(g2->cell(2, c.row) == c.name, qPrintable(where + " name " + g2->cell(2, c.row)));
        }
        // This reads the name left in row 12 by the last case there, code 230.
        QVERIFY(g2->cell(2, 12).startsWith(QStringLiteral("！"))); // 230, the last code typed there

        // Leaving row 8 with Down makes row 9 current, yet row 8 is still
        // named from the item table.
        g2->setCell(2, 9, QStringLiteral("row 9"));
        f.moveTo(g2, 1, 8);
        typeText(QStringLiteral("12"));
        press(Qt::Key_Down);
        QTRY_COMPARE(g2->cell(2, 8), itemText(12));
        QCOMPARE(g2->row(), 9);
        // Row 9's hand-set name must survive, which shows that only the row left behind was
        // renamed.
        QCOMPARE(g2->cell(2, 9), QStringLiteral("row 9"));

        TStringGrid *g3 = sGrid(f.w, 3);
        // count is the count before the edit. A new code on a zero count gives 1, a kept count
        // stays, and the empty code, also reached by the out-of-range 400, sets the count to 0.
        struct Inventory { const char *count, *typed, *code, *countAfter; QString name; } inventory[] = {
            {"0", "5", "5", "1", itemText(5)}, {"5", "6", "6", "5", itemText(6)},
            {"5", "-", "-", "0", noneText()},       {"3", "400", "-", "0", noneText()},
        };
        for (const Inventory &c : inventory) {
            g3->setCell(1, 9, QStringLiteral("2"));
            g3->setCell(2, 9, QString::fromLatin1(c.count));
            f.enterText(g3, 1, 9, QString::fromLatin1(c.typed));
            QCOMPARE(g3->cell(1, 9), QString::fromLatin1(c.code));
            QCOMPARE(g3->cell(2, 9), QString::fromLatin1(c.countAfter));
            QCOMPARE(g3->cell(3, 9), c.name);
        }
    }

    void anEditorWithoutTypingChangesNothing()
    {
        Loaded f;
        QVERIFY(f.ready());
        TStringGrid *g = sGrid(f.w, 4);
        // A typed 5 first shows that this cell edits normally, so the untouched case below is a
        // real contrast.
        f.enterText(g, 1, 1, QStringLiteral("5"));
        QCOMPARE(g->cell(1, 1), QStringLiteral("5"));
        // A stored value out of range stays as it is when an editor opens
        // and closes on it untouched, by Enter or by moving away.
        g->setCell(1, 2, QStringLiteral("300"));
        // Both closing keys are checked: Enter, and Down, which commits by moving away.
        for (Qt::Key close : {Qt::Key_Return, Qt::Key_Down}) {
            f.moveTo(g, 1, 2);
            press(Qt::Key_F2);
            QVERIFY(openEditor(g));
            press(close);
            QTRY_VERIFY(!openEditor(g));
            QCOMPARE(g->cell(1, 2), QStringLiteral("300"));
        }
    }

    // A key reaches a cell only with characters its column takes, typed on
    // the grid (where it would open the editor) or in the open editor, held
    // with Ctrl or not. Invisible format characters, private-use ones and
    // characters beyond the basic plane are no digits either.
    void onlyTheColumnsCharactersReachACell_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ctrl");
        QTest::newRow("sGrid4 zero-width space") << 4 << 1 << 2 << QStringLiteral("\u200B") << false;
        QTest::newRow("sGrid3 code, soft hyphen") << 3 << 1 << 2 << QStringLiteral("\u00AD") << false;
        QTest::newRow("sGrid1 private use") << 1 << 1 << 3 << QStringLiteral("\uE000") << false;
        // Ctrl held with an invisible joiner checks that the modifier does not let a refused
        // character through.
        QTest::newRow("sGrid3 count, Ctrl with a joiner") << 3 << 2 << 4 << QStringLiteral("\u200D") << true;
        QTest::newRow("sGrid2 code, beyond the basic plane") << 2 << 1 << 3 << QStringLiteral("\U0001F600") << false;
        // Two characters in one key event are refused together; the digit is not kept on its own.
        QTest::newRow("sGrid4 a digit and a letter in one key") << 4 << 1 << 2 << QStringLiteral("1a") << false;
    }
    void onlyTheColumnsCharactersReachACell()
    {
        QFETCH(int, grid);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(bool, ctrl);
        Loaded f;
        QVERIFY(f.ready());
        TStringGrid *g = sGrid(f.w, grid);
        g->setCell(col, row, QStringLiteral("9"));
        f.moveTo(g, col, row);
        QVERIFY(g->editing());
        // Key_unknown carries only the text, so the column's character filter alone decides
        // whether it reaches the cell.
        const auto send = [&] {
            QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key_unknown, text,
                                ctrl ? Qt::ControlModifier : Qt::NoModifier);
        };
        // Sent on the grid, where an accepted character would open the editor; none may open.
        send();
        QVERIFY(!openEditor(g));
        typeText(QStringLiteral("1"));
        QLineEdit *editor = openEditor(g);
        QVERIFY(editor);
        // Sent again inside the editor, between the 1 and the 2. The editor must end up holding
        // just "12".
        send();
        typeText(QStringLiteral("2"));
        QCOMPARE(editor->text(), QStringLiteral("12"));
        press(Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(g->cell(col, row), QStringLiteral("12"));
    }

    void aCancelledEditDoesNotEndTheNext()
    {
        Loaded f;
        QVERIFY(f.ready());
        TStringGrid *g = sGrid(f.w, 3);
        // The first report of the program's first edit is an empty text, and
        // so was the last report of an edit cleared and dropped with Escape;
        // neither may end the next edit early, which would empty the code
        // for a moment and so reset the row's count.
        for (int row : {3, 4, 5}) {
            // A count of 7 on each row shows whether a code that was empty for a moment reset the
            // count to 0.
            g->setCell(1, row, QStringLiteral("3"));
            g->setCell(2, row, QStringLiteral("7"));
        }
        // Backspace then 5 empties the code before retyping it. The count must still be 7
        // afterwards.
        f.enterText(g, 1, 3, QStringLiteral("\b5"));
        QCOMPARE(g->cell(1, 3), QStringLiteral("5"));
        QCOMPARE(g->cell(2, 3), QStringLiteral("7"));
        f.moveTo(g, 1, 4);
        // The code is emptied and then dropped with Escape, so the stored 3 stays and the last
        // text the editor reported was empty.
        typeText(QStringLiteral("\b"));
        press(Qt::Key_Escape);
        QTRY_VERIFY(!openEditor(g));
        QCOMPARE(g->cell(1, 4), QStringLiteral("3"));
        // The next edit, which also starts with Backspace, must commit 6, keep count 7 and name
        // item 6.
        f.enterText(g, 1, 5, QStringLiteral("\b6"));
        QCOMPARE(g->cell(1, 5), QStringLiteral("6"));
        QCOMPARE(g->cell(2, 5), QStringLiteral("7"));
        QCOMPARE(g->cell(3, 5), itemText(6));
    }

    void cellsAreAlignedByColumnKind()
    {
        Loaded f;
        QVERIFY(f.ready());
        TStringGrid *g = sGrid(f.w, 3);
        // The page is shown so that the grab paints a grid that is laid out.
        showPage(f.w, 1);
        g->setCell(1, 1, QStringLiteral("1"));
        g->setCell(2, 1, QStringLiteral("1"));
        g->setCell(3, 1, QStringLiteral("1"));
        const QImage image = g->grab().toImage();
        // How a cell's text sits: its left and right margins of background,
        // in grid coordinates.
        enum Sits { Left, Centre, Right, Blank };
        // Scanning columns from the left, the first pixel unlike the background marks text: left
        // is the first such column, right the last. Gaps within 2 pixels of each other mean
        // centred; otherwise the nearer side wins if its gap is at most 6. For a cell from 0 to 39
        // with text from 3 to 10, the gaps are 3 and 29, so it reads Left.
        const auto sits = [&](const QRect &r, QRgb background) {
            int left = -1, right = -1;
            for (int x = r.left(); x <= r.right(); ++x)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    if (image.pixel(x, y) != background) {
                        if (left < 0)
                            left = x;
                        right = x;
                        // One differing pixel is enough for a column, so the scan moves on to the
                        // next column.
                        break;
                    }
            if (left < 0)
                return Blank;
            const int leftGap = left - r.left(), rightGap = r.right() - right;
            if (qAbs(leftGap - rightGap) <= 2)
                return Centre;
            return leftGap < rightGap && leftGap <= 6 ? Left : rightGap < leftGap && rightGap <= 6 ? Right : Blank;
        };
        const QRgb base = g->palette().color(QPalette::Base).rgb();
        const auto dataCell = [&](int col) {
            // Grid row 1 and column col are view item row 0 and column col - 1; the viewport rect
            // is then mapped into the grid's coordinates, where the grab was taken.
            const QRect r = g->visualItemRect(g->item(0, col - 1));
            return QRect(g->viewport()->mapTo(g, r.topLeft()), r.size());
        };
        // The code and count columns sit right, and the name column left.
        QCOMPARE(sits(dataCell(1), base), Right);
        QCOMPARE(sits(dataCell(2), base), Right);
        QCOMPARE(sits(dataCell(3), base), Left);

        // Headers centred, labels from the left, on the button face.
        QHeaderView *top = g->horizontalHeader();
        // The pixel at (1, 1) of the top header is taken as the button face colour behind the
        // titles and labels.
        const QRgb button = image.pixel(top->mapTo(g, QPoint(1, 1)));
        for (int col = 1; col <= 3; ++col) {
            const QRect r(top->mapTo(g, QPoint(top->sectionViewportPosition(col - 1), 0)),
                          QSize(top->sectionSize(col - 1), top->height()));
            QVERIFY2(sits(r, button) == Centre, qPrintable(QString::number(col)));
        }
        QHeaderView *side = g->verticalHeader();
        // The label of row 1, across the whole width of the side header.
        const QRect label(side->mapTo(g, QPoint(0, side->sectionViewportPosition(0))),
                          QSize(side->width(), side->sectionSize(0)));
        QCOMPARE(sits(label, button), Left);
    }

    void cursorIsTheIBeamOverEditableColumns()
    {
        Loaded f;
        QVERIFY(f.ready());
        struct Case { TStringGrid *grid; int x, y; Qt::CursorShape shape; } cases[] = {
            {sGrid(f.w, 1), 100, 40, Qt::IBeamCursor}, {sGrid(f.w, 2), 100, 40, Qt::IBeamCursor},
            {sGrid(f.w, 2), 110, 40, Qt::ArrowCursor}, {sGrid(f.w, 2), 90, 40, Qt::IBeamCursor},
            {sGrid(f.w, 3), 120, 40, Qt::IBeamCursor}, {sGrid(f.w, 3), 130, 40, Qt::ArrowCursor},
            {sGrid(f.w, 4), 80, 40, Qt::IBeamCursor},
        };
        for (const Case &c : cases) {
            showPage(f.w, pageOf(f.w, c.grid));
            const int frame = c.grid->frameWidth();
            // The case points are in grid coordinates inside the frame, so the frame width is
            // added before mapping them into the viewport.
            QTest::mouseMove(c.grid->viewport(), c.grid->viewport()->mapFrom(c.grid, QPoint(c.x + frame, c.y + frame)));
            QVERIFY2(c.grid->viewport()->cursor().shape() == c.shape,
                     qPrintable(QStringLiteral("%1 at %2").arg(c.grid->objectName()).arg(c.x)));
        }
    }

    void pickerOpensOverTheNameCell()
    {
        Loaded f;
        QVERIFY(f.ready());
        struct Case { TStringGrid *grid; int row; const char *code; QComboBox *picker, *other; int entry; } cases[] = {
            {sGrid(f.w, 2), 3, "12", control<QComboBox>(f.w, "cmbItem"), control<QComboBox>(f.w, "cmbTec"), 12},
            {sGrid(f.w, 2), 10, "-", control<QComboBox>(f.w, "cmbTec"), control<QComboBox>(f.w, "cmbItem"), 255},
            {sGrid(f.w, 2), 8, "140", control<QComboBox>(f.w, "cmbItem"), control<QComboBox>(f.w, "cmbTec"), 140},
            {sGrid(f.w, 2), 22, "230", control<QComboBox>(f.w, "cmbTec"), control<QComboBox>(f.w, "cmbItem"), 230}, // reached by arrow keys, after a scroll
            {sGrid(f.w, 3), 2, "141", control<QComboBox>(f.w, "cmbItem"), control<QComboBox>(f.w, "cmbTec"), 141},
            {sGrid(f.w, 3), 30, "-", control<QComboBox>(f.w, "cmbItem"), control<QComboBox>(f.w, "cmbTec"), 255},
        };
        QWidget *client = f.w.centralWidget();
        for (const Case &c : cases) {
            // The name is column 2 in grid 2 and column 3 in grid 3.
            const int nameCol = c.grid == sGrid(f.w, 2) ? 2 : 3;
            c.grid->setCell(1, c.row, QString::fromLatin1(c.code));
            c.other->show(); // left open by an earlier choice
            // Rows below 9 are opened with openPicker. Rows 9 and later are reached by moving onto
            // the name cell, which for row 22 also scrolls.
            if (c.row < 9)
                f.openPicker(c.grid, c.row);
            else
                f.moveTo(c.grid, nameCol, c.row);
            const QString where = QStringLiteral("%1 row %2").arg(c.grid->objectName()).arg(c.row);
            QVERIFY2(c.picker->isVisible() && !c.other->isVisible(), qPrintable(where));
            // The picker's entry index equals the code, and "-" is entry 255.
            QCOMPARE(c.picker->currentIndex(), c.entry);
            QCOMPARE(pickerGrid(f.w), c.grid == sGrid(f.w, 2) ? 2 : 3);
            // The opened picker is what the window shows over every pixel of
            // the name cell.
            const QRect r = c.grid->visualItemRect(c.grid->item(c.row - 1, nameCol - 1)); // without the grid line
            const QRect cell(c.grid->viewport()->mapTo(client, r.topLeft()), r.size());
            // Each corner and the centre of the cell must hit the picker or one of its children,
            // not the grid beneath.
            for (QPoint p : {cell.topLeft(), cell.bottomRight(), cell.topRight(), cell.bottomLeft(), cell.center()}) {
                QWidget *shown = client->childAt(p);
                QVERIFY2(shown == c.picker || c.picker->isAncestorOf(shown), qPrintable(where));
            }
            // The picker is 4 pixels wider than the cell's rect.
            QCOMPARE(c.picker->width(), r.width() + 4);
        }
    }

    void arrowKeysInThePickerWriteTheCode()
    {
        Loaded f;
        QVERIFY(f.ready());
        TStringGrid *g = sGrid(f.w, 2);
        g->setCell(1, 3, QStringLiteral("12"));
        g->setCell(2, 3, itemText(12));
        f.openPicker(g, 3);
        QVERIFY(control<QComboBox>(f.w, "cmbItem")->isVisible());
        // The first Return hands the focus to the picker. Its arrows then write the code at once,
        // while the name waits.
        press(Qt::Key_Return);
        QCOMPARE(focused(), control<QComboBox>(f.w, "cmbItem"));
        press(Qt::Key_Down);
        QCOMPARE(g->cell(1, 3), QStringLiteral("13"));
        press(Qt::Key_Down);
        QCOMPARE(g->cell(1, 3), QStringLiteral("14"));
        QCOMPARE(g->cell(2, 3), itemText(12)); // the name follows on leaving
        // Return leaves the picker, hides it and names the row after the last code, 14.
        press(Qt::Key_Return);
        QCOMPARE(focused(), g);
        QVERIFY(!control<QComboBox>(f.w, "cmbItem")->isVisible());
        QCOMPARE(g->cell(2, 3), itemText(14));

        // A technique row from "-": up to 254, back to "（なし）".
        g->setCell(1, 10, QStringLiteral("-"));
        f.openPicker(g, 10);
        press(Qt::Key_Return);
        QCOMPARE(focused(), control<QComboBox>(f.w, "cmbTec"));
        press(Qt::Key_Up);
        QCOMPARE(g->cell(1, 10), QStringLiteral("254"));
        press(Qt::Key_Down);
        QCOMPARE(g->cell(1, 10), QStringLiteral("-"));
        // Leaving by a click elsewhere names the row as well.
        clickCell(sGrid(f.w, 1), 1, 2);
        QVERIFY(!control<QComboBox>(f.w, "cmbTec")->isVisible());
        QCOMPARE(g->cell(2, 10), noneText());

        // Moving onto the name cell with the arrow keys opens the picker too.
        f.moveTo(g, 1, 5);
        // Right from the code cell onto the name cell opens the item picker without a click.
        press(Qt::Key_Right);
        QVERIFY(control<QComboBox>(f.w, "cmbItem")->isVisible());
        press(Qt::Key_Return);
        QCOMPARE(focused(), control<QComboBox>(f.w, "cmbItem"));
    }

    void inventoryCountFollowsThePicker()
    {
        Loaded f;
        QVERIFY(f.ready());
        TStringGrid *g = sGrid(f.w, 3);
        // End goes to the last entry, the empty code, which sets the count to 0. Home goes to code
        // 0, which lifts a zero count to 1. Up from "-" gives 254 and count 1, while Down keeps a
        // nonzero count.
        struct Case { const char *code, *count; Qt::Key key; const char *codeAfter, *countAfter; } cases[] = {
            {"-", "0", Qt::Key_Up, "254", "1"},
            {"5", "7", Qt::Key_Down, "6", "7"},
            {"5", "7", Qt::Key_End, "-", "0"},
            {"5", "0", Qt::Key_Home, "0", "1"},
        };
        for (const Case &c : cases) {
            g->setCell(1, 4, QString::fromLatin1(c.code));
            g->setCell(2, 4, QString::fromLatin1(c.count));
            f.openPicker(g, 4);
            press(Qt::Key_Return);
            QCOMPARE(focused(), control<QComboBox>(f.w, "cmbItem"));
            press(c.key);
            QCOMPARE(g->cell(1, 4), QString::fromLatin1(c.codeAfter));
            QCOMPARE(g->cell(2, 4), QString::fromLatin1(c.countAfter));
            press(Qt::Key_Return);
            // "-" stands for code 255 when the expected name is looked up.
            const int code = c.codeAfter[0] == '-' ? 255 : QString::fromLatin1(c.codeAfter).toInt();
            QCOMPARE(g->cell(3, 4), itemText(code));
        }
    }

    void pickersHide_data()
    {
        QTest::addColumn<QString>("action");
        for (const char *a : {"scroll sGrid3", "click sGrid1", "click the other tab", "move to the code cell",
                              "Enter then click sGrid1"})
            QTest::newRow(a) << QString::fromLatin1(a);
    }
    void pickersHide()
    {
        QFETCH(QString, action);
        Loaded f;
        QVERIFY(f.ready());
        // Only the scroll case uses grid 3. The other cases use grid 2, whose name column is 2.
        TStringGrid *g = action == "scroll sGrid3" ? sGrid(f.w, 3) : sGrid(f.w, 2);
        const int nameCol = g == sGrid(f.w, 2) ? 2 : 3;
        g->setCell(1, 2, QStringLiteral("20"));
        g->setCell(nameCol, 2, itemText(20));
        f.openPicker(g, 2);
        QVERIFY(control<QComboBox>(f.w, "cmbItem")->isVisible());
        // The cells are recorded so that hiding the picker can be shown to change no value.
        QStringList cellsBefore;
        for (int row = 1; row < g->rowCount(); ++row)
            for (int col = 1; col < g->colCount(); ++col)
                cellsBefore << g->cell(col, row);

        if (action == "scroll sGrid3") {
            QScrollBar *bar = g->verticalScrollBar();
            // A click near the lower end of the scroll bar scrolls the grid down.
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 4));
            QVERIFY(bar->value() > 0);
        } else if (action == "click sGrid1") {
            // on its current cell: the focus leaves sGrid2, no cell changes
            clickCell(sGrid(f.w, 1), sGrid(f.w, 1)->col(), sGrid(f.w, 1)->row());
        } else if (action == "click the other tab") {
            QTabBar *tabs = control<QTabWidget>(f.w, "pgCtrl")->tabBar();
            // The click goes to tab 2, away from the page that holds the grid.
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
            QCOMPARE(control<QTabWidget>(f.w, "pgCtrl")->currentIndex(), 2);
        } else if (action == "move to the code cell") {
            // Left moves from the name cell back to the code cell, and that alone must hide the
            // picker.
            press(Qt::Key_Left);
        } else {
            // The picker first holds the focus here, so the click must take the focus away from
            // the picker itself.
            press(Qt::Key_Return);
            QCOMPARE(focused(), control<QComboBox>(f.w, "cmbItem"));
            clickCell(sGrid(f.w, 1), 1, 4);
        }
        QVERIFY(!control<QComboBox>(f.w, "cmbItem")->isVisible());
        QVERIFY(!control<QComboBox>(f.w, "cmbTec")->isVisible());
        QStringList cellsAfter;
        for (int row = 1; row < g->rowCount(); ++row)
            for (int col = 1; col < g->colCount(); ++col)
                cellsAfter << g->cell(col, row);
        QCOMPARE(cellsAfter, cellsBefore);

        if (action == "scroll sGrid3") {
            // Enter shows the picker again and hands it the focus: over the
            // current row's name cell, brought back into view, on its code.
            auto *picker = control<QComboBox>(f.w, "cmbItem");
            press(Qt::Key_Return);
            QVERIFY(picker->isVisible());
            QCOMPARE(focused(), picker);
            // The picker must sit where pickerPlaceOver puts it for row 2 and cover that name
            // cell, even though the scroll took the row out of view.
            QCOMPARE(picker->geometry(), pickerPlaceOver(g, nameCol, 2, picker));
            QVERIFY(pickerCoversCell(g, nameCol, 2, picker));
            QCOMPARE(picker->currentIndex(), 20);
        }
    }

    // However the grid scrolled since, a picker shown again with Enter lies
    // over the current row's name cell (scrolled back into view) and opens
    // on that row's code; a choice there writes that row, and only it. A
    // scroll hides a shown picker; one that held the focus is left first,
    // so its row is named after the code chosen in it.
    void aPickerShownAgainLiesOverTheCurrentRow_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("scroll");
        QTest::newRow("sGrid2 row 5, wheel") << 2 << 5 << "wheel";
        QTest::newRow("sGrid2 row 2, scroll bar: row out of view") << 2 << 2 << "scroll bar";
        QTest::newRow("sGrid2 row 10, wheel up: row cut off") << 2 << 10 << "wheel up";
        QTest::newRow("sGrid3 row 6, wheel") << 3 << 6 << "wheel";
        QTest::newRow("sGrid3 row 3, scroll bar: row out of view") << 3 << 3 << "scroll bar";
        QTest::newRow("sGrid2 row 5, wheel over a picker holding a choice") << 2 << 5 << "wheel, chosen";
        QTest::newRow("sGrid3 row 4, scroll bar under a picker holding a choice") << 3 << 4 << "scroll bar, chosen";
    }
    void aPickerShownAgainLiesOverTheCurrentRow()
    {
        QFETCH(int, grid);
        QFETCH(int, row);
        QFETCH(QString, scroll);
        Loaded f;
        QVERIFY(f.ready());
        TStringGrid *g = sGrid(f.w, grid);
        const int nameCol = grid == 2 ? 2 : 3;
        // In grid 2, rows 9 and later use the technique picker cmbTec; every other row uses
        // cmbItem.
        const auto technique = [&](int r) { return grid == 2 && r >= 9; };
        auto *picker = control<QComboBox>(f.w, technique(row) ? "cmbTec" : "cmbItem");
        const auto nameOf = [&](int r, int code) { return technique(r) ? techniqueText(code) : itemText(code); };
        // A distinct code on every row, each row named after its code.
        for (int r = 1; r < g->rowCount(); ++r) {
            // Row r gets code 10 + r, so row 5 holds 15 and each row can be told apart afterwards.
            g->setCell(1, r, QString::number(10 + r));
            g->setCell(nameCol, r, nameOf(r, 10 + r));
        }
        if (row < 9)
            f.openPicker(g, row);
        else
            f.moveTo(g, nameCol, row);
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->currentIndex(), 10 + row);
        int code = 10 + row;
        const bool chosen = scroll.endsWith(QLatin1String(", chosen"));
        // Down inside the focused picker writes code 11 + row into the row at once, before the
        // scroll.
        if (chosen) {
            press(Qt::Key_Return);
            QCOMPARE(focused(), picker);
            press(Qt::Key_Down);
            code = 11 + row;
            QCOMPARE(g->cell(1, row), QString::number(code));
        }

        QScrollBar *bar = g->verticalScrollBar();
        const int top = bar->value();
        if (scroll.startsWith(QLatin1String("wheel"))) {
            const QPoint at = g->viewport()->rect().center();
            // An angle delta of 120 is one wheel notch. A negative value scrolls down, and "wheel
            // up" scrolls up.
            QWheelEvent wheel(at, g->viewport()->mapToGlobal(at), QPoint(), QPoint(0, scroll == "wheel up" ? 120 : -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(g->viewport(), &wheel);
        } else {
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 4));
        }
        // The bar must actually move, or the case would test no scroll at all.
        QVERIFY(bar->value() != top);
        QVERIFY(!control<QComboBox>(f.w, "cmbItem")->isVisible());
        QVERIFY(!control<QComboBox>(f.w, "cmbTec")->isVisible());
        // The current cell stays on the row's name cell, and the name already follows the code
        // chosen before the scroll.
        QCOMPARE(g->row(), row);
        QCOMPARE(g->col(), nameCol);
        QCOMPARE(g->cell(1, row), QString::number(code));
        QCOMPARE(g->cell(nameCol, row), nameOf(row, code));
        QCOMPARE(focused(), g);

        // Return shows the picker again, over the row's name cell and on its present code.
        press(Qt::Key_Return);
        QVERIFY(picker->isVisible());
        QCOMPARE(focused(), picker);
        QCOMPARE(picker->currentIndex(), code);
        QCOMPARE(picker->geometry(), pickerPlaceOver(g, nameCol, row, picker));
        QVERIFY(pickerCoversCell(g, nameCol, row, picker));

        // Down writes code + 1 to this row only, and Return then names the row after it.
        press(Qt::Key_Down);
        QCOMPARE(g->cell(1, row), QString::number(code + 1));
        press(Qt::Key_Return);
        QCOMPARE(focused(), g);
        QVERIFY(!picker->isVisible());
        QCOMPARE(g->cell(nameCol, row), nameOf(row, code + 1));
        // Every other row must keep its code 10 + r and its name.
        for (int r = 1; r < g->rowCount(); ++r) {
            if (r == row)
                continue;
            QCOMPARE(g->cell(1, r), QString::number(10 + r));
            QCOMPARE(g->cell(nameCol, r), nameOf(r, 10 + r));
        }
    }
};

QTEST_MAIN(GridsTest)
#include "grids_uitest.moc"
