// SPDX-License-Identifier: GPL-3.0-or-later
// The second and third pages are built when first shown. Whatever the window
// went through before, a page built late looks and behaves as it would had
// it been built with the window: the same pixels, the same state in every
// control, the same keyboard order, and a save writes the same bytes.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/uniQuorvane_ui.h"
#include "controls/checklist_ui.h"
#include "controls/stringgrid_ui.h"
#include "savefile/slotlayout.h"
#include "uitestsupport.h"

using namespace quorvane;

namespace {

// Three slots in use, each of random bytes.
QByteArray randomSave(quint32 seed)
{
    QByteArray bytes = makeSaveBytes({1, 2, 3});
    QRandomGenerator random(seed);
    for (const int offset : kSlotFileOffset) {
        for (int i = 0; i < static_cast<int>(kSlotSize); ++i)
            bytes[offset + i] = static_cast<char>(random.bounded(256));
        bytes[offset + 1] = static_cast<char>(bytes[offset] + 1); // the slot is in use
        bytes[offset + static_cast<int>(slotlayout::partySize.offset)] = static_cast<char>(1 + random.bounded(7));
    }
    return bytes;
}

// A file saved from a window with every page built first (`early`) and from
// one made after it with its first page only (`late`), each answering Yes.
struct SavedBothWays {
    WindowUnderTest early;
    std::unique_ptr<WindowUnderTest> late;
};

void saveBothWays(const QTemporaryDir &dir, const QByteArray &file, SavedBothWays &saved)
{
    WindowUnderTest &early = saved.early;
    early.w->slotCommands().buildAllPages();
    early.openThroughMenu(writeFile(dir, "early.srm", file));
    saved.late = std::make_unique<WindowUnderTest>();
    WindowUnderTest &late = *saved.late;
    late.openThroughMenu(writeFile(dir, "late.srm", file));
    for (WindowUnderTest *t : {&early, &late}) {
        QApplication::setActiveWindow(t->w.get());
        QVERIFY(QTest::qWaitForWindowActive(t->w.get()));
        QVERIFY(t->saveWithYes());
    }
}

QTabWidget *pagesOf(TFrmMain &w) { return w.findChild<QTabWidget *>(QStringLiteral("pgCtrl")); }

// Shows a page with a click on its tab, as a user does.
void clickTab(TFrmMain &w, int index)
{
    QTabBar *bar = pagesOf(w)->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void pickSlot(TFrmMain &w, int n) { w.findChild<QAction *>(QStringLiteral("menuSelSave%1").arg(n))->trigger(); }

void clickMember(TFrmMain &w, int k)
{
    QTest::mouseClick(w.findChild<QAbstractButton *>(QStringLiteral("rdChara%1").arg(k)), Qt::LeftButton);
}

// Every control of a page as text: its kind, name, enabled and shown state and value.
QStringList stateOf(QWidget *page)
{
    QStringList state;
    for (QWidget *c : page->findChildren<QWidget *>()) {
        QString line = QStringLiteral("%1 %2 %3%4 %5")
                           .arg(QString::fromLatin1(c->metaObject()->className()), c->objectName())
                           .arg(c->isEnabled())
                           .arg(c->isVisibleTo(page))
                           .arg(c->font().toString());
        if (auto *edit = qobject_cast<QLineEdit *>(c))
            line += u' ' + edit->text();
        if (auto *label = qobject_cast<QLabel *>(c))
            line += u' ' + label->text() + QString::number(label->pixmap().isNull());
        if (auto *button = qobject_cast<QAbstractButton *>(c))
            line += QStringLiteral(" %1 %2").arg(button->text()).arg(button->isChecked());
        if (auto *combo = qobject_cast<QComboBox *>(c))
            line += QStringLiteral(" %1/%2").arg(combo->currentIndex()).arg(combo->count());
        if (auto *list = qobject_cast<TCheckListBox *>(c))
            for (int k = 0; k < list->itemCount(); ++k)
                line += list->checked(k) ? u'1' : u'0';
        if (auto *grid = qobject_cast<TStringGrid *>(c))
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int col = 0; col < grid->colCount(); ++col)
                    line += u'|' + grid->cell(col, row);
        state << line;
    }
    return state;
}

// The page controls in the order the Tab key visits them.
QStringList tabOrder(TFrmMain &w)
{
    QStringList order;
    QWidget *first = pagesOf(w);
    for (QWidget *c = first->nextInFocusChain(); c && c != first; c = c->nextInFocusChain())
        if (pagesOf(w)->isAncestorOf(c) && (c->focusPolicy() & Qt::TabFocus) && !c->objectName().isEmpty())
            order << c->objectName();
    return order;
}

using Steps = std::function<void(WindowUnderTest &, const QTemporaryDir &)>;

} // namespace

class PagesTest : public QObject {
    Q_OBJECT
private slots:
    void startUpBuildsTheFirstPageOnly()
    {
        WindowUnderTest t;
        QVERIFY(!t.w->slotCommands().allPagesBuilt());
        QVERIFY(t.w->findChild<QWidget *>(QStringLiteral("sGrid1")));
        QVERIFY(!t.w->findChild<QWidget *>(QStringLiteral("sGrid3")));
        QVERIFY(!t.w->findChild<QWidget *>(QStringLiteral("FrmName")));
        clickTab(*t.w, 1);
        auto *grid = t.w->findChild<QWidget *>(QStringLiteral("sGrid3"));
        QVERIFY(grid && grid->isVisible());
        QVERIFY(!t.w->findChild<QWidget *>(QStringLiteral("sGrid4")));
        clickTab(*t.w, 2);
        QVERIFY(t.w->slotCommands().allPagesBuilt());
    }

    void aPageBuiltLateIsThePageBuiltEarly_data()
    {
        QTest::addColumn<Steps>("steps");
        const auto open = [](WindowUnderTest &t, const QTemporaryDir &dir, const QString &name, quint32 seed) {
            t.openThroughMenu(writeFile(dir, name, randomSave(seed)));
        };
        QTest::newRow("empty window") << Steps([](WindowUnderTest &, const QTemporaryDir &) {});
        QTest::newRow("loaded") << Steps([open](WindowUnderTest &t, const QTemporaryDir &d) { open(t, d, "a.srm", 1); });
        QTest::newRow("slot 2, then 3") << Steps([open](WindowUnderTest &t, const QTemporaryDir &d) {
            open(t, d, "a.srm", 2);
            pickSlot(*t.w, 2);
            pickSlot(*t.w, 3);
        });
        QTest::newRow("members and cells changed, slot 2 and back") << Steps([open](WindowUnderTest &t, const QTemporaryDir &d) {
            open(t, d, "a.srm", 3);
            clickMember(*t.w, 2);
            sGrid(*t.w, 1)->setCell(1, 1, QStringLiteral("777"));
            clickMember(*t.w, 1);
            pickSlot(*t.w, 2);
            pickSlot(*t.w, 1);
        });
        QTest::newRow("a second file") << Steps([open](WindowUnderTest &t, const QTemporaryDir &d) {
            open(t, d, "a.srm", 4);
            pickSlot(*t.w, 3);
            open(t, d, "b.srm", 5);
        });
        QTest::newRow("a refused file after a loaded one") << Steps([open](WindowUnderTest &t, const QTemporaryDir &d) {
            open(t, d, "a.srm", 6);
            t.openThroughMenu(writeFile(d, "short.srm", QByteArray(100, '\0')));
        });
    }

    void aPageBuiltLateIsThePageBuiltEarly()
    {
        QFETCH(Steps, steps);
        QTemporaryDir dirEarly, dirLate;
        WindowUnderTest early;
        early.w->slotCommands().buildAllPages();
        steps(early, dirEarly);
        WindowUnderTest late;
        steps(late, dirLate);
        QVERIFY(!late.w->slotCommands().allPagesBuilt());
        QCOMPARE(late.prompter.shown.size(), early.prompter.shown.size());

        for (int page = 1; page <= 2; ++page) {
            clickTab(*early.w, page);
            clickTab(*late.w, page);
            QWidget *shownEarly = pagesOf(*early.w)->widget(page);
            QWidget *shownLate = pagesOf(*late.w)->widget(page);
            QCOMPARE(stateOf(shownLate), stateOf(shownEarly));
            // A numeric edit whose text an earlier load or reset changed to
            // "0" holds it selected for the next digit typed; the focus,
            // coming by Tab or a click, selects or places the cursor anew.
            // A page built late has not seen the earlier texts.
            for (QWidget *page : {shownEarly, shownLate})
                for (QLineEdit *edit : page->findChildren<QLineEdit *>())
                    if (!edit->hasFocus())
                        edit->deselect();
            QVERIFY2(shownLate->grab().toImage() == shownEarly->grab().toImage(), qPrintable(QString::number(page)));
        }
        QCOMPARE(tabOrder(*late.w), tabOrder(*early.w));
        if (!openFileName(*early.w).isEmpty()) {
            QCOMPARE(late.w->slotCommands().slotToSave(), early.w->slotCommands().slotToSave());
        }
    }

    void aSaveBeforeAnyPageIsShownWritesWhatAllPagesWould()
    {
        // The save builds the pages it needs: the bytes are those of a window
        // whose pages were all built with it.
        QTemporaryDir dir;
        const QByteArray file = randomSave(11);
        SavedBothWays saved;
        saveBothWays(dir, file, saved);
        if (QTest::currentTestFailed())
            return;
        WindowUnderTest &early = saved.early, &late = *saved.late;
        QCOMPARE(late.prompter.shown.back().details, early.prompter.shown.back().details);
        QCOMPARE(readFile(openFileName(*late.w)), readFile(openFileName(*early.w)));
    }

    // A save takes the part of a page never shown from the slot, without
    // building it: the same bytes and details as a window with every page
    // built, on slots of random bytes (where the pages' controls normalise
    // values, the details need the pages' words and they are built), and on
    // the same slots as such a window wrote them (nothing left to normalise:
    // the pages stay unbuilt).
    void pagesNeverShownAreSavedFromTheSlot_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 8; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }
    void pagesNeverShownAreSavedFromTheSlot()
    {
        QFETCH(quint32, seed);
        QTemporaryDir dir;
        QByteArray file = randomSave(seed);
        for (const bool normalised : {false, true}) {
            SavedBothWays saved;
            saveBothWays(dir, file, saved);
            if (QTest::currentTestFailed())
                return;
            WindowUnderTest &early = saved.early, &late = *saved.late;
            QCOMPARE(late.prompter.shown.back().details, early.prompter.shown.back().details);
            const QByteArray written = readFile(openFileName(*early.w));
            QCOMPARE(readFile(openFileName(*late.w)), written);
            if (normalised)
                for (int page = 1; page <= 2; ++page)
                    QVERIFY2(!late.w->slotCommands().pageBuilt(page), qPrintable(QString::number(page + 1)));
            file = written;
        }
    }
};

QTEST_MAIN(PagesTest)
#include "pages_uitest.moc"
