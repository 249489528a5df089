// SPDX-License-Identifier: GPL-3.0-or-later
// The English window's messages: every error box, the save question with its
// details and the about box speak English, and so do the menus, the page
// titles and the page control's name.
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>
#include <optional>
#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

#include "app/language_ui.h"
#include "platform/files.h"
#include "uitestsupport.h"

namespace {

// The characters of Japanese writing: kana, kanji, and the full-width
// punctuation and forms that go with them.
bool hasJapanese(const QString &text)
{
    // Compiled once and shared by every call. One matching character is enough, so a single
    // full-width colon (U+FF1A) in otherwise English text still counts as Japanese.
    static const QRegularExpression japanese(
        QStringLiteral("[\\p{Hiragana}\\p{Katakana}\\p{Han}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]"));
    return japanese.match(text).hasMatch();
}

#ifdef _WIN32
// The system's error number for a missing file. reasonsAreEnglish builds its expected cause line
// from this same number and from platform::errorText, so it matches what the window shows on each
// platform.
constexpr int kNoSuchFile = ERROR_FILE_NOT_FOUND;
#else
constexpr int kNoSuchFile = ENOENT;
#endif

// The real disk, except that a save ends with the result a test asks for,
// or finds the file made read-only after the question.
class ResultDisk : public TDiskSaveFileIo {
public:
    // When set, writeSlot returns this value without touching the disk, so the window's handling
    // of Replaced, NotWritable or WriteFailed can be reached on demand.
    std::optional<WriteResult> result;
    // When non-empty, this file is made read-only at the moment of the write, after the save
    // question was answered. The real write that follows then meets that change.
    QString readOnlyAtWrite;
    WriteResult writeSlot(std::uint64_t fileOffset, std::span<const std::uint8_t> bytes, bool makeWritable,
                          QString *reason) override
    {
        // A forced result wins over readOnlyAtWrite; neither is set in the default case, which
        // writes straight through to the disk.
        if (result)
            return *result;
        if (!readOnlyAtWrite.isEmpty())
            QFile::setPermissions(readOnlyAtWrite, QFileDevice::ReadOwner | QFileDevice::ReadUser);
        return TDiskSaveFileIo::writeSlot(fileOffset, bytes, makeWritable, reason);
    }
};

} // namespace

// Each test builds an English TWindowTranslations before its WindowUnderTest, and it lives to the
// end of the test. The window's boxes are recorded in t.prompter, and the last recorded one is
// checked.
class MessagesEnglishTest : public QObject {
    Q_OBJECT

private slots:
    // Each kind of message, provoked as a player meets it; `text` is the
    // message, `details` the start of its details.
    void messagesAreEnglish_data()
    {
        // kind picks how the message is provoked, shownKind is the box kind that must be recorded,
        // and details is a prefix whose %1 becomes the file's native path.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shownKind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("details");
        const QString error = QStringLiteral("Error");
        QTest::newRow("unsupported extension") << "a.sav"
                                               << "error" << error << "This save data is not supported. (-1)"
                                               << "File: %1\nExtension: .sav (only .srm is supported)";
        // 9000 is neither 8192 or less nor exactly 16384, so the size check rejects it with code
        // -2.
        QTest::newRow("unsupported size") << "9000 bytes"
                                          << "error" << error << "This save data is not supported. (-2)"
                                          << "File: %1\nSize: 9000 bytes (8192 bytes or less, or 16384 bytes)";
        // The three per-slot lines match the bytes messagesAreEnglish changes for "no slot": slot
        // 1's party size set to 0, slot 2's to 8, and slot 3's first 10 bytes set to 0xFF.
        QTest::newRow("no valid slot") << "no slot"
                                       << "error" << error << "No save to edit was found in the file."
                                       << "File: %1\nSize: 8192 bytes\nCause: no save is in use\n"
                                          "Save No.1: the party size byte is 0 (only 1 to 7 are valid)\n"
                                          "Save No.2: the party size byte is 8 (only 1 to 7 are valid)\n"
                                          "Save No.3: the first 10 bytes are all 0xFF";
        // A folder named a.srm stands where the file should be, so opening it cannot read save
        // data.
        QTest::newRow("unreadable") << "folder"
                                    << "error" << error
                                    << "The save data could not be read.\nCheck that the file can be read."
                                    << "File: %1";
        // The file is deleted after it was opened and before the save.
        QTest::newRow("file missing at save")
            << "removed"
            << "error" << error << "The file to save to cannot be found.\nCheck that the file exists."
            << "File: %1";
        // This row and the next two force the write's result through ResultDisk, so the disk
        // itself is left unchanged.
        QTest::newRow("replaced") << "replaced"
                                  << "error" << error
                                  << "The data could not be saved.\nThe file has been replaced by another file since "
                                     "it was opened.\nOpen the file again."
                                  << "File: %1";
        QTest::newRow("not writable")
            << "not writable"
            << "error" << error
            << "The data could not be saved.\nThis file cannot be written (no permission to write it, or a "
               "read-only medium)."
            << "File: %1";
        QTest::newRow("write failed") << "write failed"
                                      << "error" << error << "The data could not be saved.\nWriting to the file failed."
                                      << "File: %1";
        // Only the start of the details is compared, because the rest lists the window's own
        // changes.
        QTest::newRow("save question") << "question"
                                       << "question"
                                       << "Confirm Save"
                                       << "The data of Save No.1 will be written to the file.\nThis file is read-only. Saving will allow "
                                          "writing to it.\nAre you sure?"
                                       << "Nothing changes but the checksum.";
        // The text only has to start with the name and version line. The empty details mean the
        // box must have none.
        QTest::newRow("about") << "about"
                               << "about"
                               << "About"
                               << "Quorvane Save Editor\nVersion " QV_VERSION "\n\n"
                               << "";
    }
    void messagesAreEnglish()
    {
        QFETCH(QString, kind);
        QFETCH(QString, shownKind);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QString, details);
        // Created before the window and kept for the whole test, as in every test here.
        const TWindowTranslations english(quorvane::UiLanguage::English);
        QTemporaryDir dir;
        // Only the extension row uses .sav; every other row uses a.srm.
        QString path = dir.filePath(kind == "a.sav" ? "a.sav" : "a.srm");
        // Default content is a file with slot 1 in use; the rows below replace it when they need
        // other bytes.
        QByteArray bytes = makeSaveBytes({1});
        if (kind == "question") {
            bytes = readFile(QStringLiteral(QV_SAMPLE_SAVE));
        } else if (kind == "9000 bytes") {
            bytes = makeSaveBytes({1}, 9000);
        } else if (kind == "no slot") {
            bytes = makeSaveBytes({1, 2});
            bytes[kSlotFileOffset[0] + 272] = 0; // party sizes out of 1..7
            bytes[kSlotFileOffset[1] + 272] = 8;
            // The third slot is spoiled by its first 10 bytes instead of its party size, giving
            // the third detail line.
            bytes.replace(kSlotFileOffset[2], 10, QByteArray(10, char(0xFF)));
        }
        // mkdir is checked, because a failed mkdir would leave nothing at the path and the test
        // would check a different error.
        if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("a.srm"));
        else
            writeFile(dir, QFileInfo(path).fileName(), bytes);
        ResultDisk disk;
        // Only the extension row passes its file at construction; the load error then appears
        // while the window starts, without a menu open. All writes go through disk.
        WindowUnderTest t(kind == "a.sav" ? QStringList{path} : QStringList{}, &disk);
        if (kind == "a.sav")
            path = QFileInfo(path).canonicalFilePath(); // as the command line's name is held
        else if (kind != "about")
            t.openThroughMenu(path);
        // Removed after the open succeeded, so the error comes from the save and not from the
        // load.
        if (kind == "removed")
            QFile::remove(path);
        if (kind == "question") {
            // Saved once, the slot holds what the window writes: the next
            // question's details are the window's own lines. Read-only, the
            // question has a line for it.
            QVERIFY(t.saveWithYes());
            QVERIFY(
                QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        // The forced results are set only after the open, so only the save's write sees them.
        if (kind == "replaced")
            disk.result = TSaveFileIo::WriteResult::Replaced;
        if (kind == "not writable")
            disk.result = TSaveFileIo::WriteResult::NotWritable;
        if (kind == "write failed")
            disk.result = TSaveFileIo::WriteResult::WriteFailed;
        // Load errors were already recorded during the open, so those rows provoke nothing more.
        // saveAnswering(false) declines the question, leaving it the last box shown; every other
        // save row answers yes so that the write runs and fails.
        if (kind == "about")
            t.w->menuAboutClick();
        else if (shownKind == "question" || kind == "removed" || disk.result)
            t.saveAnswering(kind != "question");

        // back() is the message under test; earlier entries can come from the open or, for the
        // question row, from the first save.
        QVERIFY(!t.prompter.shown.empty());
        const ShownMessage &box = t.prompter.shown.back();
        QCOMPARE(box.kind, shownKind);
        QCOMPARE(box.caption, caption);
        if (kind == "about")
            QVERIFY2(box.text.startsWith(text), qPrintable(box.text));
        else
            QCOMPARE(box.text, text);
        // The window shows the path with native separators. Details without a % (the question and
        // about rows) are used unchanged.
        const QString expected = details.contains(u'%') ? details.arg(QDir::toNativeSeparators(path)) : details;
        // An empty expectation demands empty details. Otherwise only the prefix is compared, since
        // system causes can follow it.
        QVERIFY2(expected.isEmpty() ? box.details.isEmpty() : box.details.startsWith(expected),
                 qPrintable(box.details));
        // Caption and text come wholly from the window, so no Japanese may appear anywhere in
        // them.
        QVERIFY2(!hasJapanese(box.caption + box.text), qPrintable(box.caption + box.text));
        // The details' own lines; the system's causes follow the file's line.
        QVERIFY2(!hasJapanese(expected.isEmpty() ? box.details : box.details.left(expected.size())),
                 qPrintable(box.details));
        // The question's details come only from the window, so here all of them are checked, not
        // just the prefix.
        if (kind == "question")
            QVERIFY2(!hasJapanese(box.details), qPrintable(box.details));
    }

    // The reasons in the details of the error boxes, met on the real disk:
    // what the name led to, or the step that failed with the system's cause
    // (the system's own words, which the window does not translate).
    void reasonsAreEnglish_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder given as the file")
            << "folder"
            << "Cause: not a regular file (a folder, a pipe, a device or the like)";
        // The cause is the system's own message text, which the window does not translate, so the
        // expectation is built from the same platform::errorText call plus the number.
        QTest::newRow("file gone at save") << "removed"
                                           << QStringLiteral("Step: checking the file\nCause: %1 (error number %2)")
                                                  .arg(QString::fromUtf8(platform::errorText(kNoSuchFile)))
                                                  .arg(kNoSuchFile);
        // The name still exists but, after replaceFile below, leads to a different file than the
        // one that was opened.
        QTest::newRow("file replaced") << "replaced"
                                       << "Cause: this name now leads to another file than the one opened";
        QTest::newRow("file made read-only")
            << "read-only"
            << "Cause: the file is read-only (it was changed after the save was confirmed)";
    }
    void reasonsAreEnglish()
    {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        const TWindowTranslations english(quorvane::UiLanguage::English);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.srm");
        if (change == "folder")
            QVERIFY(QDir(dir.path()).mkdir("a.srm"));
        else
            writeFile(dir, "a.srm", makeSaveBytes({1}));
        ResultDisk disk;
        // Opened through the menu, so errors from both open and save go to the prompter.
        WindowUnderTest t({}, &disk);
        t.openThroughMenu(path);
        if (change == "removed")
            QVERIFY(QFile::remove(path));
        // b.srm is written and then moved over a.srm, so a.srm becomes a different file with the
        // same kind of content.
        if (change == "replaced")
            QVERIFY(platform::replaceFile(nativePath(writeFile(dir, "b.srm", makeSaveBytes({1}))), nativePath(path)));
        if (change == "read-only")
            disk.readOnlyAtWrite = path;
        // The folder row fails while opening, so there is nothing to save; every other change
        // appears only when the save writes.
        if (change != "folder")
            t.saveAnswering(true);
        QVERIFY(!t.prompter.shown.empty());
        const ShownMessage &box = t.prompter.shown.back();
        QCOMPARE(box.kind, QStringLiteral("error"));
        // Compared exactly, not by prefix: the File line, a newline, then the expected reason
        // lines.
        QCOMPARE(box.details, QStringLiteral("File: %1\n%2").arg(QDir::toNativeSeparators(path), reason));
    }

    // The menus, the open dialog's filter, the page titles and the page
    // control's name for screen readers.
    void menusAndPagesAreEnglish()
    {
        const TWindowTranslations english(quorvane::UiLanguage::English);
        WindowUnderTest t;
        QStringList texts;
        // For each top-level menu this collects its title, its popup's accessible name and every
        // item's text. Separators add empty text, which cannot contain Japanese.
        for (QAction *menu : t.w->menuBar()->actions()) {
            texts << menu->text() << menu->menu()->accessibleName();
            for (QAction *item : menu->menu()->actions())
                texts << item->text();
        }
        auto *pages = t.w->findChild<QTabWidget *>(QStringLiteral("pgCtrl"));
        QVERIFY(pages);
        // Each page adds its tab title and the accessible name of its page widget.
        for (int i = 0; i < pages->count(); ++i)
            texts << pages->tabText(i) << pages->widget(i)->accessibleName();
        texts << pages->accessibleName();
        // Triggering Open makes the window ask the prompter for a file, and the prompter records
        // the filter it was given.
        action(*t.w, "menuFileOpen")->trigger();
        texts << t.prompter.lastFilter;
        // The first three entries are the File menu's title, its popup's accessible name and its
        // first item.
        QCOMPARE(texts.mid(0, 3), (QStringList{"&File", "File", "&Open File..."}));
        QCOMPARE(t.prompter.lastFilter, QStringLiteral("Save files (*.srm)"));
        QCOMPARE(pages->accessibleName(), QStringLiteral("Settings pages"));
        // Every collected string, including those checked exactly above, must be free of Japanese.
        for (const QString &text : texts)
            QVERIFY2(!hasJapanese(text), qPrintable(text));
    }

    // The English menus are reached by the keyboard as the Japanese ones:
    // Alt and a menu's letter opens it, and within the bar and each menu no
    // two entries share a letter.
    void englishMenusOpenWithTheirLetters()
    {
        const TWindowTranslations english(quorvane::UiLanguage::English);
        WindowUnderTest t;
        // Alt shortcuts reach the menu bar only when its window is active, so the test waits for
        // that first.
        QApplication::setActiveWindow(t.w.get());
        QVERIFY(QTest::qWaitForWindowActive(t.w.get()));
        // This gives the uppercased character after the first '&', or a null QChar when there is
        // none or '&' is last. For example, "&Open File..." gives 'O'.
        const auto letterOf = [](const QString &text) {
            const qsizetype at = text.indexOf(u'&');
            return at >= 0 && at + 1 < text.size() ? text[at + 1].toUpper() : QChar();
        };
        // Every non-separator entry must have a letter, and that letter must not repeat one seen
        // earlier in the same list.
        const auto unique = [&](const QList<QAction *> &actions) {
            QList<QChar> letters;
            for (const QAction *a : actions)
                if (!a->isSeparator()) {
                    const QChar letter = letterOf(a->text());
                    QVERIFY2(!letter.isNull() && !letters.contains(letter), qPrintable(a->text()));
                    letters << letter;
                }
        };
        unique(t.w->menuBar()->actions());
        for (QAction *menu : t.w->menuBar()->actions()) {
            unique(menu->menu()->actions());
            // For an uppercase letter A to Z, the Unicode value equals its Qt::Key, so Alt plus
            // that key is the shortcut shown.
            QTest::keyClick(t.w.get(), static_cast<Qt::Key>(letterOf(menu->text()).unicode()), Qt::AltModifier);
            // The popup opens asynchronously, so QTRY polls until the active popup is this menu's.
            QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(menu->menu()));
            // Each menu is closed before the next Alt press, so one popup never hides another's
            // opening.
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!menu->menu()->isVisible());
        }
    }
};

// A Q_OBJECT class defined in a .cpp needs its moc output included at the end of the same file.
QTEST_MAIN(MessagesEnglishTest)
#include "messages_en_uitest.moc"
