// SPDX-License-Identifier: GPL-3.0-or-later
// The window shell and the save-file commands, driven with real events.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "app/commandline_ui.h"
#include "app/editorapp_ui.h"
#include "controls/myedit_ui.h"
#include "controls/stringgrid_ui.h"
#include "savefile/fileio_ui.h"
#include "uitestsupport.h"

namespace {

// Set in the environment of the child of doubleDashEndsTheOptions.
constexpr char kPrintOpenedFile[] = "QV_TEST_PRINT_OPENED_FILE";
// Set in the environment of the child of unguardedStartIsSaidInTheWindow.
constexpr char kPrintFirstMessage[] = "QV_TEST_PRINT_FIRST_MESSAGE";
// Set in the environment of the child of qtOptionsReachQtAlone.
constexpr char kPrintStart[] = "QV_TEST_PRINT_START";
// Set in the environment of the child of secondStartBringsTheFirstToTheFront.
constexpr char kPrintRaised[] = "QV_TEST_PRINT_RAISED";

// The environment of a start without a display: no X11 or Wayland display
// and no platform chosen, so that Qt would look for a display.
QProcessEnvironment withoutADisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    return env;
}

#ifdef __linux__
// Whether process `pid` holds a lock on a file, as the kernel lists the
// locks held: the editor's single-instance guard is one.
bool holdsFileLock(qint64 pid)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    // "1: FLOCK  ADVISORY  WRITE 4242 00:2f:1234 0 EOF"; a waiter's line has "->".
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[1] != "->" && fields[4].toLongLong() == pid)
            return true;
    }
    return false;
}
#endif

// Waits until the editor started as `p` holds its single-instance lock.
bool takesTheGuard(QProcess &p)
{
#ifdef __linux__
    return QTest::qWaitFor([&] { return holdsFileLock(p.processId()) || p.state() != QProcess::Running; }, 20000) &&
           p.state() == QProcess::Running;
#else
    // Another process's guard cannot be seen from here: give it the time.
    QTest::qWait(1500);
    return p.state() == QProcess::Running;
#endif
}

} // namespace

class FoundationTest : public QObject {
    Q_OBJECT

private slots:
    void emptyWindow()
    {
        WindowUnderTest t;
        TFrmMain &w = *t.w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Quorvane セーブ変更ツール"));
        QCOMPARE(w.centralWidget()->size(), QSize(428, 384));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(control<QTabWidget>(w, "pgCtrl")->currentIndex(), 0);
        QCOMPARE(sGrid(w, 1)->cell(0, 1), QStringLiteral(" HP"));
        QCOMPARE(sGrid(w, 1)->cell(0, 13), QStringLiteral(" 術2LV"));
        QCOMPARE(sGrid(w, 1)->cell(1, 7), QStringLiteral("0"));
        QCOMPARE(sGrid(w, 3)->cell(0, 32), QStringLiteral(" 持物32"));
        QCOMPARE(sGrid(w, 2)->cell(2, 0), QStringLiteral("装備武具・技・術名"));
        QCOMPARE(control<QComboBox>(w, "cmbItem")->count(), 256);
        QCOMPARE(control<QComboBox>(w, "cmbTec")->count(), 256);
        QCOMPARE(control<QComboBox>(w, "cmbItem")->itemText(255), QStringLiteral("（なし）"));
        QVERIFY(action(w, "menuFileOpen")->isEnabled());
        QVERIFY(action(w, "menuExit")->isEnabled());
        for (QAction *a : {action(w, "menuFileSave"), action(w, "menuCancel"), action(w, "menuCopy"), action(w, "menuPaste")})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(!menuSelSave(w, n)->isEnabled());
            QVERIFY(!menuSelSave(w, n)->isChecked());
        }
        testsupport::buildPagesOf(w);
        for (QPushButton *b : w.findChildren<QPushButton *>())
            if (b->window() == &w)
                QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(control<QCheckBox>(w, "chkEventSet")->isEnabled());
        QVERIFY(control<QCheckBox>(w, "chkPlace")->isChecked() && !control<QCheckBox>(w, "chkPlace")->isEnabled());
        QVERIFY(Img(w, 0)->isVisibleTo(control<QGroupBox>(w, "grp8")));
        for (int k = 1; k < 8; ++k)
            QVERIFY(!Img(w, k)->isVisibleTo(control<QGroupBox>(w, "grp8")));
        QVERIFY(t.prompter.shown.empty());
    }

    void controlsCarryTheirNamesAndPlaces()
    {
        WindowUnderTest t;
        TFrmMain &w = *t.w;
        for (int i = 0; i < 10; ++i) {
            auto *edit = findNamed<TMyEdit>(&w, QStringLiteral("numericEdit%1").arg(i));
            QVERIFY(edit);
            QCOMPARE(edit->text(), QStringLiteral("0"));
        }
        QCOMPARE(numericEdit(w, 1)->maxLength(), 10);
        QCOMPARE(numericEdit(w, 8)->parentWidget(), control<QGroupBox>(w, "grp5"));
        QCOMPARE(numericEdit(w, 0)->geometry(), QRect(56, 13, 72, 20));
        QCOMPARE(findNamed<QWidget>(&w, "sGrid2")->geometry(), QRect(137, 164, 271, 174));
        QCOMPARE(findNamed<QWidget>(&w, "chkEvent18")->geometry(), QRect(142, 148, 122, 17));
        QCOMPARE(findNamed<QWidget>(&w, "pgCtrl")->geometry(), QRect(1, 8, 427, 376));
        QVERIFY(findNamed<QAction>(&w, "menuSelSave3"));
        QCOMPARE(action(w, "menuCopy")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        const int sb = w.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sGrid(w, 2));
        QCOMPARE(sGrid(w, 2)->colWidth(2), 158 - sb);
        QCOMPARE(sGrid(w, 3)->colWidth(3), 140 - sb);
    }

    void closingWithAnEditorOpenTouchesNothing()
    {
        // The editor commits while the window is being destroyed; that report
        // must not reach the window's handlers any more. If it does, closing
        // the window hangs (or crashes): a watchdog turns the hang into a
        // failure.
        QTemporaryDir dir;
        const QString path = writeFile(dir, "open.srm", makeSaveBytes({1}));
        auto t = std::make_unique<WindowUnderTest>();
        t->w->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(t->w.get()));
        t->openThroughMenu(path);
        TStringGrid *grid = sGrid(*t->w, 1);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(2, 0)).center());
        QTest::keyClicks(grid, "4");
        QVERIFY(grid->viewport()->findChild<QLineEdit *>());

        std::mutex mutex;
        std::condition_variable done;
        bool closed = false;
        std::thread watchdog([&] {
            std::unique_lock lock(mutex);
            if (!done.wait_for(lock, std::chrono::seconds(60), [&] { return closed; }))
                qFatal("closing the window with a cell editor open does not return");
        });
        t.reset();
        {
            const std::lock_guard lock(mutex);
            closed = true;
        }
        done.notify_one();
        watchdog.join();
    }

    void numericEditTakesDigitsOnly()
    {
        WindowUnderTest t;
        TMyEdit *edit = numericEdit(*t.w, 9);
        showPage(*t.w, 2);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "1a-. 2");
        QVERIFY(edit->text().startsWith(QStringLiteral("12")));
        QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        const QSignalBlocker quiet(edit);
        edit->setText(QStringLiteral("-5"));
        QCOMPARE(edit->text(), QStringLiteral("-5")); // program text is shown unchanged
    }

    void loadFindsOnlySlotTwo()
    {
        WindowOnFile opened("only2.srm", makeSaveBytes({2}));
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        QCOMPARE(openFileName(w), path);
        QVERIFY(!menuSelSave(w, 1)->isEnabled());
        QVERIFY(menuSelSave(w, 2)->isEnabled() && menuSelSave(w, 2)->isChecked());
        QVERIFY(!menuSelSave(w, 3)->isEnabled());
        QCOMPARE(selectedSlot(w), 2);
        QVERIFY(action(w, "menuFileSave")->isEnabled() && action(w, "menuCopy")->isEnabled() && !action(w, "menuPaste")->isEnabled());
        QVERIFY(control<QPushButton>(w, "btnSetStatus1")->isEnabled() && control<QCheckBox>(w, "chkPlace")->isEnabled());

        t.saveAnswering(false);
        QCOMPARE(t.prompter.shown.back().caption, QStringLiteral("保存確認"));
        QCOMPARE(t.prompter.shown.back().text, QStringLiteral("セーブNo.2 のデータを保存します。\nよろしいですか？"));
    }

    void refusalsShowTheirMessageAndEmptyTheWindow_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("commandLine");
        QTest::addColumn<QString>("message");
        const QString sizeMsg = QStringLiteral("このセーブデータは対応していません。(-2)");
        QTest::newRow("8193") << 8193 << "a.srm" << false << sizeMsg;
        QTest::newRow("16383") << 16383 << "a.srm" << false << sizeMsg;
        QTest::newRow("16385") << 16385 << "a.srm" << false << sizeMsg;
        QTest::newRow("no slot") << 8192 << "blank.srm" << false << QStringLiteral("変更するセーブデータが見つかりませんでした。");
        QTest::newRow(".sav on command line") << 8192 << "a.sav" << true << QStringLiteral("このセーブデータは対応していません。(-1)");
    }
    void refusalsShowTheirMessageAndEmptyTheWindow()
    {
        QFETCH(int, size);
        QFETCH(QString, name);
        QFETCH(bool, commandLine);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString good = writeFile(dir, "good.srm", makeSaveBytes({1, 2, 3}));
        const QByteArray bytes = name == "blank.srm" ? makeSaveBytes({}, size) : makeSaveBytes({1}, size);
        const QString path = writeFile(dir, name, bytes);
        if (commandLine) {
            WindowUnderTest t({path});
            QCOMPARE(t.prompter.shown.size(), std::size_t(1));
            QCOMPARE(t.prompter.shown[0].caption, QStringLiteral("Error"));
            QCOMPARE(t.prompter.shown[0].text, message);
            QVERIFY(openFileName(*t.w).isEmpty());
            return;
        }
        WindowUnderTest t;
        t.openThroughMenu(good);
        QVERIFY(action(*t.w, "menuFileSave")->isEnabled());
        t.openThroughMenu(path);
        QCOMPARE(t.prompter.shown.size(), std::size_t(1));
        QCOMPARE(t.prompter.shown[0].kind, QStringLiteral("error"));
        QCOMPARE(t.prompter.shown[0].text, message);
        QVERIFY(openFileName(*t.w).isEmpty());
        QVERIFY(!action(*t.w, "menuFileSave")->isEnabled());
        for (int n = 1; n <= 3; ++n)
            QVERIFY(!menuSelSave(*t.w, n)->isEnabled() && !menuSelSave(*t.w, n)->isChecked());
    }

    void commandLineFiles()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "Mixed.Srm", makeSaveBytes({1}, 16384));
        {
            // A relative name resolves against the current directory.
            const QString old = QDir::currentPath();
            QDir(dir.path()).mkdir("sub");
            QDir::setCurrent(dir.path());
            WindowUnderTest t({QStringLiteral("./sub/../Mixed.Srm")});
            QDir::setCurrent(old);
            QVERIFY(t.prompter.shown.empty());
            QCOMPARE(openFileName(*t.w), QFileInfo(path).canonicalFilePath());
            QVERIFY(menuSelSave(*t.w, 1)->isChecked());
        }
        {
            WindowUnderTest t({dir.filePath("missing.srm")});
            QVERIFY(t.prompter.shown.empty());
            QVERIFY(openFileName(*t.w).isEmpty());
        }
    }

    void unreadableAndShortFiles()
    {
        QTemporaryDir dir;
        WindowUnderTest t;
        // A name typed into the dialog that does not exist reads as size 0:
        // it is reported, and the window stays empty.
        t.openThroughMenu(dir.filePath("typed-name.srm"));
        QCOMPARE(t.prompter.shown.size(), std::size_t(1));
        QCOMPARE(t.prompter.shown[0].caption, QStringLiteral("Error"));
        QVERIFY(openFileName(*t.w).isEmpty());

        // A short file after a full one: nothing of the first file remains.
        const QString full = writeFile(dir, "full.srm", makeSaveBytes({1, 2, 3}));
        t.openThroughMenu(full);
        QVERIFY(saveImage(*t.w)[8000] != 0);
        const QString shortFile = writeFile(dir, "short.srm", makeSaveBytes({1}).left(3000));
        t.openThroughMenu(shortFile);
        QCOMPARE(openFileName(*t.w), shortFile);
        for (std::size_t i = 2998; i < quorvane::kImageSize; ++i)
            QCOMPARE(int(saveImage(*t.w)[i]), 0);
    }

    // Opening a file the player protected leaves it protected, through the
    // menu and from the command line alike; only a save may lift that.
    void readOnlyFileStaysReadOnlyWhenLoaded()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "ro.srm", makeSaveBytes({1}));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        const QFile::Permissions before = QFile::permissions(path);
        QVERIFY(!(before & QFileDevice::WriteOwner));
        {
            WindowUnderTest t;
            t.openThroughMenu(path);
            QVERIFY(action(*t.w, "menuFileSave")->isEnabled());
            QCOMPARE(QFile::permissions(path), before);
        }
        WindowUnderTest t({path});
        QVERIFY(action(*t.w, "menuFileSave")->isEnabled());
        QCOMPARE(QFile::permissions(path), before);
    }

    // A failed load changes nothing either.
#ifndef _WIN32 // folders and named pipes made with POSIX calls
    void failedLoadLeavesOtherThingsAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("named pipe") << "fifo";
    }
    void failedLoadLeavesOtherThingsAlone()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("thing.srm");
        const QByteArray native = QFile::encodeName(path);
        if (kind == "folder")
            QVERIFY(::mkdir(native.constData(), 0555) == 0);
        else
            QVERIFY(::mkfifo(native.constData(), 0444) == 0);
        WindowUnderTest t;
        t.openThroughMenu(path);
        QCOMPARE(t.prompter.shown.size(), std::size_t(1));
        QCOMPARE(t.prompter.shown[0].caption, QStringLiteral("Error"));
        QVERIFY(openFileName(*t.w).isEmpty());
        struct stat st {};
        QVERIFY(::lstat(native.constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 07777), kind == "folder" ? 0555 : 0444);
    }
#endif

    // A path the system refuses to look up gets the unreadable-file message,
    // as through the open dialog, instead of a silently empty window.
    void commandLinePathTooLongIsReported_data()
    {
        QTest::addColumn<QString>("tail"); // below the temporary folder
        QTest::newRow("name longer than a folder entry may be") << QString(300, u'n') + ".srm";
        QString deep;
        for (int i = 0; i < 4700; ++i) // past PATH_MAX and Windows' 32767 units
            deep += QStringLiteral("folder/");
        QTest::newRow("path longer than the system allows") << deep + "x.srm";
    }
    void commandLinePathTooLongIsReported()
    {
        QFETCH(QString, tail);
        QTemporaryDir dir;
        const QString path = dir.path() + "/" + tail;
        const QString unreadable =
            QStringLiteral("セーブデータを読み込めませんでした。\nファイルを読み取れるかを確認してください。");
        for (const bool fromCommandLine : {false, true}) {
            WindowUnderTest t(fromCommandLine ? QStringList{path} : QStringList{});
            if (!fromCommandLine)
                t.openThroughMenu(path);
            QCOMPARE(t.prompter.shown.size(), std::size_t(1));
            QCOMPARE(t.prompter.shown[0].text, unreadable);
            QVERIFY(openFileName(*t.w).isEmpty());
            QVERIFY(!action(*t.w, "menuFileSave")->isEnabled());
        }
    }

    void saveWritesOnlyTheSelectedSlot()
    {
        const QByteArray original = makeSaveBytes({1, 2, 3}, 16384);
        WindowOnFile opened("save.srm", original);
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        // Changes in memory to all three slots; switch to slot 2 and save it.
        for (int s = 0; s < 3; ++s)
            slotBytes(w, s + 1)[1000] ^= 0xFF;
        t.saveAnswering(false);
        QCOMPARE(readFile(path), original); // No changes nothing

        menuSelSave(w, 2)->trigger();
        QCOMPARE(selectedSlot(w), 2);
        t.saveAnswering(true);
        const QByteArray saved = readFile(path);
        QCOMPARE(saved.size(), original.size());
        for (int i = 0; i < saved.size(); ++i) {
            const bool inSlot2 = i >= 2732 && i < 2732 + 2730;
            if (!inSlot2)
                QVERIFY2(saved[i] == original[i], qPrintable(QStringLiteral("byte %1 changed").arg(i)));
        }
        QCOMPARE(quint8(saved[2732 + 1000]), quint8(original[2732 + 1000] ^ 0xFF));
        // The stored checksum is the recomputed one.
        quorvane::SaveImage check = saveImage(w);
        quorvane::slotChecksum(check, 2730);
        QCOMPARE(quint8(saved[2732]), check[2730]);
        QCOMPARE(quint8(saved[2733]), check[2731]);

        // Selecting the slot already selected does nothing.
        menuSelSave(w, 2)->trigger();
        QVERIFY(menuSelSave(w, 2)->isChecked());
    }

    void saveFailuresAreReported()
    {
        WindowOnFile opened("gone.srm", makeSaveBytes({1}));
        auto &[dir, path, t] = opened;
        QFile::remove(path);
        t.saveAnswering(true);
        QCOMPARE(t.prompter.shown.back().kind, QStringLiteral("error"));
        QCOMPARE(t.prompter.shown.back().text,
                 QStringLiteral("保存するファイルが見つかりません。\nファイルが存在するかを確認してください。"));
        QVERIFY(!QFile::exists(path));
    }

    // The tab control's page keys change the page from every control of
    // every page, drop-down lists and grids included.
    void pageKeysFromEveryControl_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("step");
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 1;
        QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << -1;
        QTest::newRow("Ctrl+PageDown") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 1;
        QTest::newRow("Ctrl+PageUp") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << -1;
    }
    void pageKeysFromEveryControl()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, step);
        LoadedWindow f;
        QVERIFY(f.ready());
        auto *pages = control<QTabWidget>(f.w, "pgCtrl");
        int combos = 0;
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            const QList<QWidget *> controls = pages->widget(page)->findChildren<QWidget *>();
            for (QWidget *c : controls) {
                pages->setCurrentIndex(page);
                if (!c->isVisible() || !c->isEnabled() || !(c->focusPolicy() & Qt::TabFocus) || c->focusProxy())
                    continue;
                c->setFocus(Qt::TabFocusReason);
                if (!QTest::qWaitFor([c] { return c->hasFocus(); }, 1000))
                    continue; // hands its focus on (a grid's viewport, say)
                combos += qobject_cast<QComboBox *>(c) != nullptr;
                QTest::keyClick(c, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
                QVERIFY2(pages->currentIndex() == (page + step + pages->count()) % pages->count(),
                         qPrintable(c->objectName() + QStringLiteral(" on page %1").arg(page)));
            }
        }
        QVERIFY(combos >= 2); // cmbParty and cmbCharaMsg at least
    }

    // Title bars and task bars show the editor's icon at the sizes they ask for.
    void windowHasTheIcon()
    {
        WindowUnderTest t;
        const QIcon icon = t.w->windowIcon();
        QCOMPARE(icon.availableSizes(),
                 QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
        for (const QSize &size : icon.availableSizes()) {
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.size(), size);
            // Drawn, not blank: the centre is opaque.
            QCOMPARE(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255);
        }
    }

    // The icon decodes its files one by one, as they are asked for, and
    // answers every request as an icon with all seven files added does:
    // sizes, chosen file, scaling, the generated modes, high-DPI pixmaps.
    void iconAnswersAsTheIconOfAllItsFiles()
    {
        WindowUnderTest t;
        const QIcon icon = t.w->windowIcon();
        QIcon reference;
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            reference.addFile(QStringLiteral(":/appicon/icon-%1.png").arg(size), QSize(size, size));
        QCOMPARE(reference.availableSizes().size(), 7);
        const QList<QSize> sizes{{16, 16}, {8, 8},   {20, 20},   {24, 24},  {31, 31},   {33, 33}, {48, 48},
                                 {50, 50}, {100, 100}, {256, 256}, {300, 300}, {16, 40}, {40, 16}, {0, 0}};
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                QCOMPARE(icon.availableSizes(mode, state), reference.availableSizes(mode, state));
                for (const QSize &size : sizes) {
                    const QString where = QStringLiteral("%1x%2 mode %3 state %4")
                                              .arg(size.width()).arg(size.height()).arg(mode).arg(state);
                    QVERIFY2(icon.actualSize(size, mode, state) == reference.actualSize(size, mode, state),
                             qPrintable(where));
                    for (const qreal ratio : {1.0, 1.5, 2.0}) {
                        const QPixmap got = icon.pixmap(size, ratio, mode, state);
                        const QPixmap expected = reference.pixmap(size, ratio, mode, state);
                        QVERIFY2(got.devicePixelRatio() == expected.devicePixelRatio(), qPrintable(where));
                        QVERIFY2(got.toImage() == expected.toImage(), qPrintable(where + QStringLiteral(" at %1").arg(ratio)));
                    }
                }
            }
        // Painted as the reference paints.
        for (const qreal ratio : {1.0, 1.5}) {
            QImage got(QSize(60, 60) * ratio, QImage::Format_ARGB32_Premultiplied);
            got.setDevicePixelRatio(ratio);
            got.fill(Qt::transparent);
            QImage expected = got;
            {
                QPainter painter(&got);
                icon.paint(&painter, QRect(2, 3, 40, 40), Qt::AlignCenter, QIcon::Disabled);
            }
            {
                QPainter painter(&expected);
                reference.paint(&painter, QRect(2, 3, 40, 40), Qt::AlignCenter, QIcon::Disabled);
            }
            QVERIFY(got == expected);
        }
    }

    // Usage and version need neither a display nor the guard.
    void helpAndVersionWithoutADisplay_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("starts");
        QTest::newRow("--help") << "--help" << QByteArray("Usage: quorvane [--] [FILE.srm]\n");
        QTest::newRow("-h") << "-h" << QByteArray("Usage: quorvane [--] [FILE.srm]\n");
        QTest::newRow("--version") << "--version" << QByteArray("quorvane " QV_VERSION "\n");
    }
    void helpAndVersionWithoutADisplay()
    {
        QFETCH(QString, option);
        QFETCH(QByteArray, starts);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QV_EDITOR_BINARY), {option});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        // Windows ends the lines with CR LF.
        QVERIFY2(p.readAllStandardOutput().replace("\r\n", "\n").startsWith(starts), qPrintable(option));
        QCOMPARE(p.readAllStandardError(), QByteArray());
    }

    // What the command line gives: the files, Qt's own options in Qt's
    // spelling, help, the version, or the one line of a mistake.
    void commandLineIsRead_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("qtOptions"); // each option with its value, in any order
        QTest::addColumn<QString>("problem");
        const int run = int(TCommandLine::Action::Run);
        const int help = int(TCommandLine::Action::ShowHelp);
        const int version = int(TCommandLine::Action::ShowVersion);
        const int refuse = int(TCommandLine::Action::Refuse);
        const auto refusal = [](const char *what) {
            return QStringLiteral("Quorvane: %1; 'quorvane --help' lists the options.\n").arg(QLatin1String(what));
        };
        QTest::newRow("nothing") << QStringList{} << run << QStringList{} << QStringList{} << QString();
        QTest::newRow("a file, then more") << QStringList{"s1.srm", "s2.srm"} << run << QStringList{"s1.srm", "s2.srm"}
                                           << QStringList{} << QString();
        QTest::newRow("a lone dash is a file") << QStringList{"-"} << run << QStringList{"-"} << QStringList{} << QString();
        QTest::newRow("after --, options are files")
            << QStringList{"--", "-", "--help", "-platform", "--"} << run << QStringList{"-", "--help", "-platform", "--"}
            << QStringList{} << QString();
        QTest::newRow("Qt's options anywhere")
            << QStringList{"-platform", "offscreen", "s1.srm", "--style=Fusion", "-reverse", "--qwindowtitle", "t",
                           "-plugin", "a", "-plugin", "b"}
            << run << QStringList{"s1.srm"}
            << QStringList{"-platform offscreen", "-style Fusion", "-reverse", "-qwindowtitle t", "-plugin a", "-plugin b"}
            << QString();
        QTest::newRow("help after a file") << QStringList{"s1.srm", "--help"} << help << QStringList{"s1.srm"}
                                           << QStringList{} << QString();
        QTest::newRow("-h") << QStringList{"-h"} << help << QStringList{} << QStringList{} << QString();
        QTest::newRow("version") << QStringList{"--version"} << version << QStringList{} << QStringList{} << QString();
        QTest::newRow("unknown, then the file") << QStringList{"--frobnicate", "s1.srm"} << refuse << QStringList{}
                                                << QStringList{} << refusal("unknown option --frobnicate");
        QTest::newRow("-v") << QStringList{"-v"} << refuse << QStringList{} << QStringList{}
                            << refusal("unknown option -v");
        QTest::newRow("--helpx") << QStringList{"--helpx"} << refuse << QStringList{} << QStringList{}
                                 << refusal("unknown option --helpx");
        QTest::newRow("one dash, a word") << QStringList{"-frobnicate"} << refuse << QStringList{} << QStringList{}
                                          << refusal("unknown option -frobnicate");
        QTest::newRow("unknown with a value") << QStringList{"--frob=1"} << refuse << QStringList{} << QStringList{}
                                              << refusal("unknown option --frob");
        QTest::newRow("unknown after the file and help") << QStringList{"s1.srm", "--help", "-x", "--", "-y"} << refuse
                                                         << QStringList{} << QStringList{} << refusal("unknown option -x");
        QTest::newRow("Qt's option without its value") << QStringList{"s1.srm", "-style"} << refuse << QStringList{}
                                                       << QStringList{} << refusal("Missing value after '-style'");
        QTest::newRow("a value for an option without one") << QStringList{"--reverse=1"} << refuse << QStringList{}
                                                           << QStringList{} << refusal("Unexpected value after '--reverse'");
    }
    void commandLineIsRead()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QStringList, files);
        QFETCH(QStringList, qtOptions);
        QFETCH(QString, problem);
        std::vector<std::string> given{"quorvane"};
        for (const QString &argument : arguments)
            given.push_back(argument.toStdString());
        const TCommandLine line = readCommandLine(given);
        QCOMPARE(int(line.action), action);
        QCOMPARE(QString::fromStdString(line.problem), problem);
        if (line.action == TCommandLine::Action::Refuse)
            return;
        QStringList filesGiven;
        for (const std::string &file : line.files)
            filesGiven << pathText(file);
        QCOMPARE(filesGiven, files);
        QStringList pairs;
        for (std::size_t i = 0; i < line.qtOptions.size(); ++i) {
            QString pair = QString::fromStdString(line.qtOptions[i]);
            if (i + 1 < line.qtOptions.size() && line.qtOptions[i + 1].rfind('-', 0) != 0)
                pair += u' ' + QString::fromStdString(line.qtOptions[++i]);
            pairs << pair;
        }
        pairs.sort();
        qtOptions.sort();
        QCOMPARE(pairs, qtOptions);
    }

#ifndef _WIN32
    // POSIX names are bytes: a file or a Qt option's value that is no UTF-8
    // comes out with the bytes it came in with.
    void commandLineKeepsBytes()
    {
        const std::string latin1 = "partie-\xe9t\xe9.srm";
        const std::string shiftJis = "\x83\x5a\x81\x5b.srm";
        const TCommandLine line = readCommandLine({"quorvane", "-qwindowtitle", "\xe9t\xe9", latin1, "--", shiftJis});
        QCOMPARE(int(line.action), int(TCommandLine::Action::Run));
        QCOMPARE(line.files, (std::vector<std::string>{latin1, shiftJis}));
        QCOMPARE(line.qtOptions, (std::vector<std::string>{"-qwindowtitle", "\xe9t\xe9"}));
    }
#endif

    // Without a display, the real editor refuses an option it does not know
    // with exit code 2 and one line that names it and --help, whatever comes
    // with it; with Qt's options that need no display it starts.
    void commandLinesWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named"); // what the one line names; empty: the editor starts
        const QString save = QStringLiteral(QV_SAMPLE_SAVE);
        QTest::newRow("-v") << QStringList{"-v"} << "-v";
        QTest::newRow("--helpx") << QStringList{"--helpx"} << "--helpx";
        QTest::newRow("unknown, then the file") << QStringList{"--frobnicate", save} << "--frobnicate";
        QTest::newRow("the file, then unknown") << QStringList{save, "-x"} << "-x";
        QTest::newRow("unknown beside Qt's own") << QStringList{"-platform", "offscreen", "--frob=1"} << "--frob";
        QTest::newRow("Qt's option without its value") << QStringList{"-platform"} << "'-platform'";
        QTest::newRow("Qt's options and the file") << QStringList{"-platform", "offscreen", "-style", "Fusion", save}
                                                   << QString();
        QTest::newRow("Qt's options in their other spellings")
            << QStringList{"--platform=offscreen", "--style=Fusion", "-reverse", "--", save} << QString();
    }
    void commandLinesWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        QTemporaryDir runtime;
        QProcessEnvironment env = withoutADisplay();
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QV_EDITOR_BINARY), arguments);
        if (named.isEmpty()) {
            QVERIFY(p.waitForStarted());
            QVERIFY(takesTheGuard(p));
            p.kill();
            p.waitForFinished();
            return;
        }
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 2);
        QCOMPARE(p.readAllStandardOutput(), QByteArray());
        const QString errors = QString::fromUtf8(p.readAllStandardError().replace("\r\n", "\n"));
        QVERIFY2(errors.endsWith(u'\n') && errors.count(u'\n') == 1, qPrintable(errors));
        QVERIFY2(errors.startsWith(QLatin1String("Quorvane: ")) && errors.contains(named) &&
                     errors.contains(QLatin1String("quorvane --help")),
                 qPrintable(errors));
    }

    // Qt's own options reach Qt, those after "--" are file names: the editor,
    // run as a child of this test without a display, prints its platform,
    // style and layout direction and the file its window opened.
    void qtOptionsReachQtAlone_data()
    {
        QTest::addColumn<QStringList>("arguments"); // "FILE": the save
        QTest::addColumn<QString>("shown");         // "FILE": the save's path
        QTest::newRow("one dash") << QStringList{"-platform", "offscreen", "-style", "Windows", "FILE"}
                                  << "offscreen windows left-to-right FILE";
        QTest::newRow("two dashes, values after =")
            << QStringList{"FILE", "--platform=offscreen", "--style=Fusion", "--reverse"} << "offscreen fusion right-to-left FILE";
        QTest::newRow("after --, a name") << QStringList{"-platform", "offscreen", "-style", "Fusion", "--", "FILE", "-reverse"}
                                          << "offscreen fusion left-to-right FILE";
    }
    void qtOptionsReachQtAlone()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        // A name that no one ANSI code page can hold: argv on Windows would lose it.
        const QString path = writeFile(dir, QStringLiteral("セーブ１ é.srm"), makeSaveBytes({1}));
        arguments.replaceInStrings(QStringLiteral("FILE"), path);
        QProcessEnvironment env = withoutADisplay();
        env.insert("XDG_RUNTIME_DIR", dir.path());
        env.insert(QString::fromLatin1(kPrintStart), "1");
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), arguments);
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
                 shown.replace(QStringLiteral("FILE"), QFileInfo(path).canonicalFilePath()));
    }

    // A second start brings the running copy's window to the front: shown
    // again from the task bar, and given the focus that another window had.
    // The second copy still ends with its line and exit code 1, and the file
    // named to it is not opened. The first copy is a child of this test
    // that says when it is ready and when it came to the front.
    void secondStartBringsTheFirstToTheFront()
    {
        QTemporaryDir runtime;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess first;
        QProcessEnvironment firstEnv = env;
        firstEnv.insert(QString::fromLatin1(kPrintRaised), "1");
        first.setProcessEnvironment(firstEnv);
        first.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(first.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return first.canReadLine() || first.state() != QProcess::Running; }, 20000));
        QCOMPARE(first.readLine().trimmed(), QByteArray("ready"));

        QProcess second;
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(QV_EDITOR_BINARY), {QStringLiteral(QV_SAMPLE_SAVE)});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 1);
        QCOMPARE(second.readAllStandardError().replace("\r\n", "\n"),
                 QByteArray("Quorvane: another copy is already running for this user.\n"));
        QVERIFY(first.waitForFinished(20000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(first.readAllStandardOutput().trimmed(), QByteArray("raised, open file:"));
    }

    // After "--" a name that looks like an option is the file: it is loaded.
    // The editor runs in a child of this test, which prints the name of the
    // file its window opened.
    void doubleDashEndsTheOptions()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "--help.srm", makeSaveBytes({1}));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", dir.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert(QString::fromLatin1(kPrintOpenedFile), "1");
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        p.start(QCoreApplication::applicationFilePath(), {"--", "--help.srm"});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        // One line; Windows ends it with CR LF.
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), QFileInfo(path).canonicalFilePath());
    }

    void secondCopyExitsWithOne()
    {
        const QString binary = QStringLiteral(QV_EDITOR_BINARY);
        QVERIFY2(QFile::exists(binary), qPrintable(binary));
        QTemporaryDir runtime;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(binary, {});
        QVERIFY(first.waitForStarted());
        QVERIFY(takesTheGuard(first));
        QProcess second;
        second.setProcessEnvironment(env);
        second.start(binary, {});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 1);
        QCOMPARE(second.readAllStandardOutput(), QByteArray());
        QCOMPARE(second.readAllStandardError().replace("\r\n", "\n"),
                 QByteArray("Quorvane: another copy is already running for this user.\n"));
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        first.waitForFinished();
        // After the first copy ended (even by a kill) the next one starts.
        QProcess third;
        third.setProcessEnvironment(env);
        third.start(binary, {});
        QVERIFY(third.waitForStarted());
        QVERIFY(takesTheGuard(third));
        third.kill();
        third.waitForFinished();
    }

    // Hostile folders neither turn the guard off nor keep the editor from
    // starting: where the runtime folder cannot hold the lock (or the shared
    // temporary folder holds names planted for it), the lock lives in the
    // user's state folder, and a second copy is refused. A missing runtime
    // folder is made and holds it. Only where no folder of the user can hold
    // it does the editor start without the guard, and says so in one line on
    // standard error.
#ifndef _WIN32 // the lock file of the POSIX guard
    void hostileFoldersNeitherDisableNorBlockTheGuard_data()
    {
        QTest::addColumn<QString>("runtime"); // "unset", "relative", "missing", "open to others", "lock folder", "lock link", "lock of another user"
        QTest::addColumn<QString>("tmpName"); // the temporary folder's Quorvane-<uid>: "untouched", "a file", "open to others", "a link", "another user's"
        QTest::addColumn<QString>("home");    // "fine", "open to others"
        QTest::addColumn<bool>("guarded");
        QTest::newRow("no runtime folder") << "unset" << "untouched" << "fine" << true;
        // XDG_RUNTIME_DIR must be absolute; a relative one names another
        // folder from each working folder, so it counts as unset.
        QTest::newRow("runtime folder relative") << "relative" << "untouched" << "fine" << true;
        QTest::newRow("runtime folder missing") << "missing" << "untouched" << "fine" << true;
        QTest::newRow("runtime folder open to others") << "open to others" << "untouched" << "fine" << true;
        QTest::newRow("lock path a folder") << "lock folder" << "untouched" << "fine" << true;
        QTest::newRow("lock path a link") << "lock link" << "untouched" << "fine" << true;
        QTest::newRow("lock of another user") << "lock of another user" << "untouched" << "fine" << true;
        QTest::newRow("temporary name a file") << "unset" << "a file" << "fine" << true;
        QTest::newRow("temporary name open to others") << "unset" << "open to others" << "fine" << true;
        QTest::newRow("temporary name a link") << "unset" << "a link" << "fine" << true;
        QTest::newRow("temporary name of another user") << "unset" << "another user's" << "fine" << true;
        QTest::newRow("no private folder at all") << "open to others" << "untouched" << "open to others" << false;
    }
    void hostileFoldersNeitherDisableNorBlockTheGuard()
    {
        QFETCH(QString, runtime);
        QFETCH(QString, tmpName);
        QFETCH(QString, home);
        QFETCH(bool, guarded);
        const bool needsRoot = runtime == "lock of another user" || tmpName == "another user's";
        if (needsRoot && ::geteuid() != 0)
            QSKIP("a file of another user can only be made by root");
        QTemporaryDir runtimeDir, tmpDir, homeDir, elsewhere;
        const QString editorFolder = runtimeDir.filePath("quorvane");
        const QString lock = editorFolder + "/Quorvane.lock";
        const QString planted = tmpDir.filePath(QStringLiteral("Quorvane-%1").arg(::geteuid()));
        const QString lockFolder =
            runtime == "missing" ? runtimeDir.filePath("gone/quorvane") : homeDir.filePath(".local/state/quorvane");
        constexpr uid_t kNobody = 65534;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TMPDIR", tmpDir.path());
        env.insert("HOME", homeDir.path());
        env.remove("XDG_STATE_HOME");
        env.remove("XDG_CACHE_HOME");
        if (runtime == "unset")
            env.remove("XDG_RUNTIME_DIR");
        else if (runtime == "relative")
            env.insert("XDG_RUNTIME_DIR", "run");
        else
            env.insert("XDG_RUNTIME_DIR", runtime == "missing" ? runtimeDir.filePath("gone") : runtimeDir.path());
        // Each copy starts in a folder of its own that holds the relative
        // runtime folder.
        if (runtime == "relative") {
            QVERIFY(QDir(runtimeDir.path()).mkdir("run"));
            QVERIFY(QDir(elsewhere.path()).mkdir("run"));
        }
        const auto startIn = [&](QProcess &p, const QTemporaryDir &dir) {
            if (runtime == "relative")
                p.setWorkingDirectory(dir.path());
        };
        if (runtime == "open to others")
            QVERIFY(::chmod(QFile::encodeName(runtimeDir.path()).constData(), 0755) == 0);
        if (runtime.startsWith("lock"))
            QVERIFY(QDir(runtimeDir.path()).mkdir("quorvane"));
        if (runtime == "lock folder")
            QVERIFY(QDir(editorFolder).mkdir("Quorvane.lock"));
        if (runtime == "lock link")
            QVERIFY(QFile::link(elsewhere.filePath("target"), lock));
        if (runtime == "lock of another user") {
            QVERIFY(QFile(lock).open(QIODevice::WriteOnly));
            QVERIFY(::chown(QFile::encodeName(lock).constData(), kNobody, kNobody) == 0);
        }
        if (tmpName == "a file")
            QVERIFY(QFile(planted).open(QIODevice::WriteOnly));
        if (tmpName == "open to others") {
            QVERIFY(QDir().mkdir(planted));
            QVERIFY(::chmod(QFile::encodeName(planted).constData(), 0777) == 0);
        }
        if (tmpName == "a link")
            QVERIFY(QFile::link(elsewhere.path(), planted));
        if (tmpName == "another user's") {
            QVERIFY(QDir().mkdir(planted));
            QVERIFY(::chmod(QFile::encodeName(planted).constData(), 0700) == 0);
            QVERIFY(::chown(QFile::encodeName(planted).constData(), kNobody, kNobody) == 0);
        }
        if (home == "open to others")
            QVERIFY(::chmod(QFile::encodeName(homeDir.path()).constData(), 0777) == 0);
        const auto ourLines = [](const QByteArray &standardError) {
            int n = 0;
            for (const QByteArray &line : standardError.split('\n'))
                n += line.startsWith("Quorvane: ");
            return n;
        };

        QProcess first;
        first.setProcessEnvironment(env);
        startIn(first, runtimeDir);
        first.start(QStringLiteral(QV_EDITOR_BINARY), {});
        QVERIFY(first.waitForStarted());
        QByteArray firstErrors;
        if (guarded) {
            QVERIFY(takesTheGuard(first));
        } else {
            // Without the guard the editor says so and starts.
            QTRY_VERIFY_WITH_TIMEOUT(ourLines(firstErrors += first.readAllStandardError()) > 0 ||
                                         first.state() != QProcess::Running,
                                     20000);
            QVERIFY2(firstErrors.startsWith("Quorvane: starting without the single-instance guard: no private "
                                            "folder can hold the lock: "),
                     firstErrors.constData());
            QVERIFY2(firstErrors.contains(QFile::encodeName(homeDir.path()) + ": may be changed by other users"),
                     firstErrors.constData());
        }
        QCOMPARE(first.state(), QProcess::Running);
        if (guarded) {
            QProcess second;
            second.setProcessEnvironment(env);
            startIn(second, elsewhere);
            second.start(QStringLiteral(QV_EDITOR_BINARY), {});
            QVERIFY(second.waitForFinished(10000));
            QCOMPARE(second.exitCode(), 1);
            // The one line of a refused copy, and no word of the guard.
            QCOMPARE(second.readAllStandardError().replace("\r\n", "\n"),
                     QByteArray("Quorvane: another copy is already running for this user.\n"));
            QCOMPARE(first.state(), QProcess::Running);
            // The lock is in the editor's folder in the state folder (or the
            // runtime folder made), which only its user may enter.
            struct stat st {};
            QVERIFY(::lstat(QFile::encodeName(lockFolder).constData(), &st) == 0);
            QVERIFY(S_ISDIR(st.st_mode));
            QCOMPARE(int(st.st_mode & 0777), 0700);
            QVERIFY(QFileInfo(lockFolder + "/Quorvane.lock").isFile());
        }
        firstErrors += first.readAllStandardError();
        QCOMPARE(ourLines(firstErrors), guarded ? 0 : 1); // said once, or not at all
        QVERIFY(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size() <=
                (runtime == "relative" ? 1 : 0)); // nothing made through a link
        if (runtime == "relative")
            QVERIFY(QDir(runtimeDir.filePath("run")).isEmpty()); // no lock in the relative folder
        QVERIFY(!QFileInfo::exists(runtimeDir.filePath("Quorvane.lock"))); // never loose in the runtime folder
        first.kill();
        first.waitForFinished();
    }

    // An unguarded start is said in the window as well: the editor, run as a
    // child of this test, prints the text of the first message box it shows.
    void unguardedStartIsSaidInTheWindow()
    {
        QTemporaryDir homeDir;
        QVERIFY(::chmod(QFile::encodeName(homeDir.path()).constData(), 0777) == 0);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", homeDir.path());
        for (const char *name : {"XDG_RUNTIME_DIR", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
            env.remove(name);
        env.insert(QString::fromLatin1(kPrintFirstMessage), "1");
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        const QString shown = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(shown.startsWith(QStringLiteral("二重起動を防ぐロックを作れないため、ロックなしで起動しました。"
                                                 "同じユーザーのほかのコピーと同時に使わないでください。\n"
                                                 "原因: no private folder can hold the lock: XDG_RUNTIME_DIR is not set; ")),
                 qPrintable(shown));
        QVERIFY2(shown.contains(homeDir.path() + ": may be changed by other users (mode 0777)"), qPrintable(shown));
    }
#endif

    void copiesStartedTogetherLeaveExactlyOne()
    {
        QTemporaryDir runtime;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        std::vector<std::unique_ptr<QProcess>> copies;
        for (int i = 0; i < 6; ++i) {
            copies.push_back(std::make_unique<QProcess>());
            copies.back()->setProcessEnvironment(env);
        }
        for (auto &p : copies)
            p->start(QStringLiteral(QV_EDITOR_BINARY), {});
        for (auto &p : copies)
            QVERIFY(p->waitForStarted());
        int refused = 0;
        for (auto &p : copies)
            if (p->waitForFinished(5000)) {
                QCOMPARE(p->exitCode(), 1);
                ++refused;
            }
        int running = 0;
        for (auto &p : copies)
            running += p->state() == QProcess::Running;
        QCOMPARE(running, 1);
        QCOMPARE(refused, 5);
        for (auto &p : copies) {
            p->kill();
            p->waitForFinished();
        }
    }
};

int main(int argc, char *argv[])
{
    // The child of doubleDashEndsTheOptions: the editor, with this process's
    // arguments, prints the name of the file its window opened, before the
    // window is shown, and ends.
    if (qEnvironmentVariableIsSet(kPrintOpenedFile))
        return runEditor(argc, argv, [](TFrmMain &w) {
            std::fputs((openFileName(w) + u'\n').toUtf8().constData(), stdout);
            std::fflush(stdout);
            std::_Exit(0);
        });
    // The child of unguardedStartIsSaidInTheWindow: the editor, with this
    // process's arguments, prints the text of the first message box it shows
    // and ends; exit code 3 when none came.
    if (qEnvironmentVariableIsSet(kPrintFirstMessage))
        return runEditor(argc, argv, [](TFrmMain &w) {
            auto *poll = new QTimer(&w);
            QObject::connect(poll, &QTimer::timeout, [] {
                if (const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    std::fputs(box->text().toUtf8().constData(), stdout);
                    std::fflush(stdout);
                    std::_Exit(0);
                }
            });
            poll->start(20);
            QTimer::singleShot(20000, [] { std::_Exit(3); });
        });
    // The child of qtOptionsReachQtAlone: the editor, with this process's
    // arguments, prints its platform, style, layout direction and the file
    // its window opened, and ends.
    if (qEnvironmentVariableIsSet(kPrintStart))
        return runEditor(argc, argv, [](TFrmMain &w) {
            const QString line = QStringList{QGuiApplication::platformName(), QApplication::style()->name(),
                                             QGuiApplication::isRightToLeft() ? "right-to-left" : "left-to-right",
                                             openFileName(w)}
                                     .join(u' ');
            std::fputs((line + u'\n').toUtf8().constData(), stdout);
            std::fflush(stdout);
            std::_Exit(0);
        });
    // The child of secondStartBringsTheFirstToTheFront: the editor, with this
    // process's arguments. Once its window is shown, another window takes the
    // focus and the editor's is minimised; it prints "ready". When its
    // window is shown again and has the focus, it prints "raised" and the
    // file its window has open, and ends; exit code 3 when that never came.
    if (qEnvironmentVariableIsSet(kPrintRaised))
        return runEditor(argc, argv, [](TFrmMain &w) {
            QTimer::singleShot(0, &w, [&w] {
                auto *other = new QWidget;
                other->show();
                other->activateWindow();
                if (!QTest::qWaitForWindowActive(other))
                    std::_Exit(4);
                w.showMinimized();
                std::fputs("ready\n", stdout);
                std::fflush(stdout);
                auto *poll = new QTimer(&w);
                QObject::connect(poll, &QTimer::timeout, [&w] {
                    if (w.isMinimized() || QApplication::activeWindow() != &w)
                        return;
                    std::fputs(("raised, open file: " + openFileName(w) + u'\n').toUtf8().constData(), stdout);
                    std::fflush(stdout);
                    std::_Exit(0);
                });
                poll->start(20);
            });
            QTimer::singleShot(20000, [] { std::_Exit(3); });
        });
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true); // as QTEST_MAIN sets it
    FoundationTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "foundation_uitest.moc"
