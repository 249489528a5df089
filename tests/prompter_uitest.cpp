// SPDX-License-Identifier: GPL-3.0-or-later
// The real message boxes with details: the details are readable whole and by
// the keyboard alone, the box can be made larger, and the answers are the
// buttons'.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>
#include <cmath>
#include <functional>

#include "app/prompter_ui.h"
#include "app/uniQuorvane_ui.h"
#include "savefile/fileio_ui.h"

namespace {

// 60 lines; line 30 is `longLine`.
QString detailsWith(const QString &longLine)
{
    QStringList lines;
    for (int i = 1; i <= 60; ++i)
        lines << (i == 30 ? longLine : QStringLiteral("  項目%1: %2 → %3").arg(i).arg(i * 3).arg(i * 7));
    // Joined without a trailing newline, the text gives exactly 60 blocks, with no empty 61st
    // block at the end.
    return lines.join(u'\n');
}

// Repeats the ten digits count / 10 times, so the count is rounded down to a multiple of ten: 150
// gives 150 characters, 45 gives 40, and 0 gives an empty string.
QString digits(int count) { return QStringLiteral("0123456789").repeated(count / 10); }

// The save question with `details`, through the real prompter.
bool ask(const QString &details)
{
    // A fresh prompter serves each call, and its Yes/No result is passed straight back to the
    // caller.
    return TMessageBoxPrompter().askYesNo(nullptr, QStringLiteral("保存確認"), QStringLiteral("よろしいですか？"), details);
}

// Runs `inBox` on the box that `open` shows, once it has the focus; a box
// that `inBox` leaves open is then closed (which answers No). False when no
// box came.
bool withBox(const std::function<void()> &open, const std::function<void(QDialog &)> &inBox)
{
    // Set from inside the timer callback; it stays false when no modal dialog is active at the
    // moment the timer fires.
    bool came = false;
    // The zero-delay timer is queued before open() is called, so it fires once the box's modal
    // event loop starts handling events, while open() is still blocked.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box)
            return;
        came = true;
        // The body runs only after the focus is somewhere inside the box, so the key clicks it
        // sends reach the box and not the main window.
        if (QTest::qWaitFor([box] { return box->isAncestorOf(QApplication::focusWidget()); }))
            inBox(*box);
        else
            QTest::qFail("the box did not get the focus", __FILE__, __LINE__);
        // Closing a box that the body left open lets open() return; for the question box, closing
        // counts as No.
        if (box->isVisible())
            box->close();
    });
    // Blocks here while the box is shown modally; the timer body runs during this call.
    open();
    return came;
}

// Presses Tab until `target` has the focus, at most ten times.
bool tabTo(QWidget *target)
{
    // Each Tab goes to whatever widget has the focus at that moment. After ten presses the loop
    // gives up, and the result is false if `target` never came up in the tab order.
    for (int i = 0; i < 10 && !target->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return target->hasFocus();
}

// Opens the details as a keyboard user does: Tab to the details button,
// Space.
QPlainTextEdit *openDetails(QDialog &box)
{
    // The button and the view are looked up by their object names; if either one is missing, or
    // Tab never reaches the button, the result is null.
    auto *button = box.findChild<QPushButton *>(QStringLiteral("detailsButton"));
    auto *details = box.findChild<QPlainTextEdit *>(QStringLiteral("details"));
    if (!button || !details || !tabTo(button))
        return nullptr;
    // Space on the focused button presses it the way a keyboard user would.
    QTest::keyClick(button, Qt::Key_Space);
    // Lets the show and layout events run before the visibility check below.
    QApplication::processEvents();
    return details->isVisible() ? details : nullptr;
}

// Whole lines the view shows at once.
int wholeLinesShown(const QPlainTextEdit &view)
{
    // Takes the line height from the first block alone; with NoWrap every block is one line of the
    // same font.
    const qreal line = view.document()->documentLayout()->blockBoundingRect(view.document()->firstBlock()).height();
    // Subtracts the top and bottom document margins from the viewport height, then truncates: with
    // a 420-pixel viewport, a margin of 4 and 20-pixel lines, (420 - 8) / 20 = 20.6, which gives
    // 20.
    return int((view.viewport()->height() - 2 * view.document()->documentMargin()) / line);
}

} // namespace

class PrompterTest : public QObject {
    Q_OBJECT
private slots:
    void detailsAreReadableWhole_data()
    {
        QTest::addColumn<bool>("question");
        QTest::addColumn<int>("characters"); // of the long line; 0: twice as wide as the screen
        for (const bool question : {true, false}) {
            const char *kind = question ? "question" : "error";
            QTest::addRow("%s, a 150-character line", kind) << question << 150;
            QTest::addRow("%s, a 60-character line", kind) << question << 60;
            QTest::addRow("%s, a line twice as wide as the screen", kind) << question << 0;
        }
    }
    // The details open as wide as their longest line, within the screen, and
    // about 20 lines high; Tab reaches them and leaves them.
    void detailsAreReadableWhole()
    {
        QFETCH(bool, question);
        QFETCH(int, characters);
        QString longLine = digits(characters);
        const QFontMetricsF metrics(QApplication::font());
        const int screenWidth = QApplication::primaryScreen()->availableGeometry().width();
        // Used only when the row asks for 0 characters: adds ten digits at a time until the line
        // measures at least twice the screen's available width.
        while (characters == 0 && metrics.horizontalAdvance(longLine) < 2 * screenWidth)
            longLine += digits(10);
        const QString text = QStringLiteral("セーブNo.2 のデータを保存します。\nよろしいですか？");
        TMessageBoxPrompter prompter;
        const bool came = withBox(
            [&] {
                if (question)
                    prompter.askYesNo(nullptr, QStringLiteral("保存確認"), text, detailsWith(longLine));
                else
                    prompter.showError(nullptr, text, detailsWith(longLine));
            },
            [&](QDialog &box) {
                QCOMPARE(box.windowTitle(), question ? QStringLiteral("保存確認") : QStringLiteral("Error"));
                auto *label = box.findChild<QLabel *>(QStringLiteral("text"));
                QVERIFY(label);
                QCOMPARE(label->text(), text);
                auto *icon = box.findChild<QLabel *>(QStringLiteral("icon"));
                QVERIFY(icon && !icon->pixmap().isNull());
                QPlainTextEdit *view = openDetails(box);
                QVERIFY(view);
                QVERIFY(view->isReadOnly());
                QCOMPARE(view->lineWrapMode(), QPlainTextEdit::NoWrap);

                const QRect screen = box.screen()->availableGeometry();
                QVERIFY2(screen.contains(box.frameGeometry()), "the box lies within the screen");
                const qreal longest = QFontMetricsF(view->font()).horizontalAdvance(longLine);
                const qreal room = view->viewport()->width() - 2 * view->document()->documentMargin();
                // The box's frame width minus the room it leaves for text is the space its other
                // parts take. Adding the longest line to that gives the width needed to show the
                // line whole; if that is wider than the screen, the box must fill the screen and
                // scroll sideways.
                if (longest + box.frameGeometry().width() - room > screen.width()) {
                    // One pixel of slack allows for rounding in the frame geometry.
                    QVERIFY2(box.frameGeometry().width() >= screen.width() - 1, "as wide as the screen");
                    // Polled, because the scroll bar's visibility may only settle after a further
                    // layout pass.
                    QTRY_VERIFY(view->horizontalScrollBar()->isVisible());
                } else {
                    QVERIFY2(room >= longest, qPrintable(QStringLiteral("%1 < %2").arg(room).arg(longest)));
                    QVERIFY(!view->horizontalScrollBar()->isVisible());
                }
                const int lines = wholeLinesShown(*view);
                QVERIFY2(lines >= 20 && lines <= 21, qPrintable(QString::number(lines)));
                QVERIFY(view->verticalScrollBar()->isVisible());
                QVERIFY(view->verticalScrollBar()->maximum() > 0);

                // Tab reaches the details from the default button, marks them
                // with the highlight colour on their frame, and goes on.
                const QColor highlight = view->palette().color(QPalette::Highlight);
                // Samples the grabbed view at its left edge, halfway down, which is a pixel on its
                // frame; the frame colour shows whether the view has the focus.
                const auto frameColour = [view] { return view->grab().toImage().pixelColor(0, view->height() / 2); };
                QVERIFY(frameColour() != highlight);
                QVERIFY(tabTo(view));
                QCOMPARE(frameColour(), highlight);
                QTest::keyClick(view, Qt::Key_Tab);
                QVERIFY(!view->hasFocus());
                QVERIFY(frameColour() != highlight);
                QVERIFY(qobject_cast<QPushButton *>(QApplication::focusWidget()));
            });
        QVERIFY(came);
    }

    void keysScrollTheDetails_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("presses");
        QTest::newRow("PageDown") << int(Qt::Key_PageDown) << int(Qt::NoModifier) << 1;
        // Twenty-five Down presses move the cursor past the roughly 20 lines shown, so the view
        // has to scroll.
        QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier) << 25;
        QTest::newRow("Ctrl+End") << int(Qt::Key_End) << int(Qt::ControlModifier) << 1;
    }
    void keysScrollTheDetails()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, presses);
        const bool came = withBox(
            [] { ask(detailsWith(digits(150))); },
            [&](QDialog &box) {
                QPlainTextEdit *view = openDetails(box);
                QVERIFY(view);
                QVERIFY(tabTo(view));
                QScrollBar *bar = view->verticalScrollBar();
                QCOMPARE(bar->value(), 0);
                for (int i = 0; i < presses; ++i)
                    QTest::keyClick(view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
                QVERIFY(bar->value() > 0);
                QVERIFY(view->hasFocus());
                // Only Ctrl+End must reach the very bottom; PageDown and Down need only have moved
                // the view.
                if (key == Qt::Key_End)
                    QCOMPARE(bar->value(), bar->maximum());
                // Ctrl+Home must bring the view back to the top, whichever key moved it.
                QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
                QCOMPARE(bar->value(), 0);
            });
        QVERIFY(came);
    }

    // The box has no fixed size: it grows when resized, and its details with it.
    void theBoxCanBeResized()
    {
        const bool came = withBox(
            [] { ask(detailsWith(digits(40))); },
            [&](QDialog &box) {
                QPlainTextEdit *view = openDetails(box);
                QVERIFY(view);
                QVERIFY(box.isSizeGripEnabled());
                const QSize before = box.size();
                const QSize viewBefore = view->size();
                // The size grip was checked above; here the box is resized directly by 120 by 80
                // pixels.
                box.resize(before + QSize(120, 80));
                QTRY_COMPARE(box.size(), before + QSize(120, 80));
                // The view grows by exactly the amount the box grew, so all the extra room goes to
                // the details.
                QTRY_COMPARE(view->size(), viewBefore + QSize(120, 80));
            });
        QVERIFY(came);
    }

    // Each answer given from the details, as a player does who has read them.
    void answers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Enter: Yes is the default") << "enter" << true;
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("Tab to No, Space") << "no" << false;
        QTest::newRow("Tab to Yes, Space") << "yes" << true;
        QTest::newRow("window closed") << "close" << false;
    }
    void answers()
    {
        QFETCH(QString, how);
        QFETCH(bool, yes);
        // Starts at the opposite of the expected answer, so an answer that never arrives fails the
        // comparison at the end.
        bool answer = !yes;
        const bool came = withBox(
            [&] { answer = ask(detailsWith(digits(60))); },
            [&](QDialog &box) {
                // When the body starts, the focus is on the default button, which is Yes.
                QPushButton *yesButton = qobject_cast<QPushButton *>(QApplication::focusWidget());
                QVERIFY(yesButton && yesButton->isDefault());
                QPushButton *noButton = nullptr;
                // Every push button other than Yes and the details button is taken as No; the loop
                // keeps the last one it finds.
                for (QPushButton *b : box.findChildren<QPushButton *>())
                    if (b != yesButton && b->objectName() != QStringLiteral("detailsButton"))
                        noButton = b;
                QVERIFY(noButton);
                QPlainTextEdit *view = openDetails(box);
                QVERIFY(view);
                QVERIFY(tabTo(view));
                if (how == QStringLiteral("enter")) {
                    QTest::keyClick(view, Qt::Key_Return);
                } else if (how == QStringLiteral("escape")) {
                    QTest::keyClick(view, Qt::Key_Escape);
                } else if (how == QStringLiteral("no") || how == QStringLiteral("yes")) {
                    QPushButton *button = how == QStringLiteral("yes") ? yesButton : noButton;
                    QVERIFY(tabTo(button));
                    QTest::keyClick(button, Qt::Key_Space);
                } else {
                    box.close();
                }
                // Whichever way was chosen, the box must already be closed at this point.
                QVERIFY2(!box.isVisible(), "the key answered the box");
            });
        QVERIFY(came);
        QCOMPARE(answer, yes);
    }

    // The window's own save question is this box: Escape leaves the file as
    // it was, Enter saves.
    void theSaveQuestionIsTheReadableBox()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("save.srm"));
        QVERIFY(QFile::copy(QStringLiteral(QV_SAMPLE_SAVE), path));
        // Makes the copy readable and writable by its owner, so the Yes pass can write to it.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        const auto window = TFrmMain::build({nativePath(path)});
        window->show();
        // The pages are all built before the lookup of numericEdit0 below.
        window->slotCommands().buildAllPages();
        auto *money = window->findChild<QLineEdit *>(QStringLiteral("numericEdit0"));
        QVERIFY(money);
        // The new amount has to show up in the save question's details, which the loop below
        // checks.
        money->setText(QStringLiteral("50000"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        // No comes first, so the file can still be compared with the original bytes; Yes then
        // writes it.
        for (const bool yes : {false, true}) {
            // Ctrl+S only reaches the window once it is active again after the previous box has
            // closed.
            window->activateWindow(); // as the system does once the box is gone
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            const bool came = withBox([&] { QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier); },
                                      [&](QDialog &box) {
                                          QCOMPARE(box.windowTitle(), QStringLiteral("保存確認"));
                                          QPlainTextEdit *view = openDetails(box);
                                          QVERIFY(view);
                                          QVERIFY(view->toPlainText().contains(QStringLiteral("50000")));
                                          QVERIFY(tabTo(view));
                                          QTest::keyClick(view, yes ? Qt::Key_Return : Qt::Key_Escape);
                                          QVERIFY(!box.isVisible());
                                      });
            QVERIFY(came);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray after = file.readAll();
            file.close();
            // The bytes stay the same exactly when the answer was No.
            QCOMPARE(after == before, !yes);
        }
    }
};

// Creates the application object that the boxes and windows need, then runs every slot of the test
// class.
QTEST_MAIN(PrompterTest)
#include "prompter_uitest.moc"
