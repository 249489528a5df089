// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own game texts at start-up: files in the per-user data folder
// replace the tables the window shows; a file that breaks a rule is named,
// with its line, in one message after the window is shown, and its table
// keeps the compiled-in rows.
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QStandardPaths>
#include <QStringList>
#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "app/editorapp_ui.h"
#include "controls/checklist_ui.h"
#include "controls/stringgrid_ui.h"
#include "gamedata/gamedata.h"
#include "gamedata/usergametexts_ui.h"
#include "uitestsupport.h"

namespace {

QStringList texts(std::span<const std::string_view> rows)
{
    QStringList list;
    for (std::string_view row : rows)
        list << QString::fromUtf8(row.data(), static_cast<qsizetype>(row.size()));
    return list;
}

QStringList itemRows()
{
    QStringList rows;
    for (int code = 0; code < quorvane::kItemRowCount; ++code)
        rows << texts(std::array{quorvane::itemName(code)});
    return rows;
}

QStringList techniqueRows(bool marked)
{
    QStringList rows;
    for (int code = 0; code <= 255; ++code)
        rows << texts(std::array{quorvane::techniqueName(code, marked)});
    return rows;
}

void writeText(const QString &path, const QStringList &rows)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write((rows.join(u'\n') + u'\n').toUtf8());
}

QStringList comboTexts(const QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

QStringList checkListTexts(const TCheckListBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->itemCount(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

class GameTextsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dataHome;
    QString base; // the data folder the editor looks in
    QString folder;

private slots:
    void initTestCase()
    {
        QVERIFY(dataHome.isValid());
#ifdef Q_OS_WIN
        // Windows names the data folder itself, whatever the environment
        // says; Qt's test mode gives the test a folder of its own.
        QStandardPaths::setTestModeEnabled(true);
        base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QVERIFY(!base.isEmpty());
#else
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
        base = dataHome.path();
#endif
        folder = base + QStringLiteral("/quorvane/gametexts");
        QCOMPARE(userGameTextFolder(), folder);
    }

    void init()
    {
        QVERIFY(QDir(base + QStringLiteral("/quorvane")).removeRecursively());
    }
    void cleanup() { loadUserGameTexts(QString()); }

    void validFilesReplaceTablesAndFaultyOnesAreNamedOnce()
    {
        QVERIFY(loadUserGameTexts(folder).isEmpty()); // no folder yet: no fault
        const QStringList builtInItems = itemRows();
        const QStringList builtInTechniques = techniqueRows(true);
        const QStringList builtInPlaces = texts(quorvane::placeNames());
        const QImage builtInImg05 = portraitPixmap(5, QSize(21, 28)).toImage();

        QVERIFY(QDir().mkpath(folder));
        // A valid item file: every placeholder row renamed, the fixed rows kept.
        QStringList items = builtInItems;
        for (int code = 0; code < items.size(); ++code)
            if (items[code].startsWith(QStringLiteral("道具")))
                items[code] = QStringLiteral("品目%1").arg(code);
        writeText(folder + "/items.txt", items);
        // One row too many.
        QStringList techniques = techniqueRows(false).mid(0, 255);
        techniques << QStringLiteral("技");
        writeText(folder + "/techniques.txt", techniques);
        // Line 5 one character over the 22-byte limit.
        QStringList places = builtInPlaces;
        places[4] = QStringLiteral("あいうえおかきくけこさし");
        writeText(folder + "/places.txt", places);
        // A portrait of twice the size, and one that is no image.
        QImage big(42, 58, QImage::Format_ARGB32);
        big.fill(QColor(200, 0, 0));
        QVERIFY(big.save(folder + "/img02.png"));
        writeText(folder + "/img05.png", {QStringLiteral("not an image")});

        const QString faults = loadUserGameTexts(userGameTextFolder());
        WindowUnderTest t;
        TFrmMain &w = *t.w;
        reportGameTextFaults(w, faults);
        QVERIFY(t.prompter.shown.empty()); // not before the window is shown and the loop runs
        QTRY_COMPARE(t.prompter.shown.size(), std::size_t(1));
        QCOMPARE(t.prompter.shown[0].kind, QStringLiteral("error"));
        QCOMPARE(t.prompter.shown[0].text,
                 QStringLiteral("次のファイルは使用できません。内蔵のデータを使用します。\n（%1）\n"
                                "techniques.txt: 行が多すぎます（256 行あります。255 行にしてください）。\n"
                                "places.txt 5 行目: Shift-JIS で 22 バイトを超えています。\n"
                                "img05.png: 画像として読み込めません。")
                     .arg(QDir::toNativeSeparators(folder)));
        QCoreApplication::processEvents(); // whatever else was queued for the start-up
        QCOMPARE(t.prompter.shown.size(), std::size_t(1)); // said once

        // The items shown are the file's, in the picker and in the inventory.
        QCOMPARE(comboTexts(control<QComboBox>(w, "cmbItem")), items + QStringList{QStringLiteral("（なし）")});
        QByteArray save = makeSaveBytes({1});
        save[kSlotFileOffset[0] + 289] = 7; // inventory place 1: item 7, count 3
        save[kSlotFileOffset[0] + 290] = 3;
        save[kSlotFileOffset[0] + 291] = char(246); // place 2: a fixed row
        save[kSlotFileOffset[0] + 292] = 1;
        QTemporaryDir saves;
        t.openThroughMenu(writeFile(saves, "texts.srm", save));
        QCOMPARE(sGrid(w, 3)->cell(3, 1), QStringLiteral("品目7"));
        QCOMPARE(sGrid(w, 3)->cell(3, 2), QStringLiteral("アイテムえふろく"));

        // The faulty files' tables keep the compiled-in rows.
        QCOMPARE(comboTexts(control<QComboBox>(w, "cmbTec")), builtInTechniques);
        QCOMPARE(checkListTexts(control<TCheckListBox>(w, "clstPlace")), builtInPlaces);

        // The user's portrait, scaled into its picture; the faulty one built in.
        const QImage img02 = Img(w, 2)->pixmap().toImage();
        QCOMPARE(img02.size(), QSize(21, 29));
        QCOMPARE(img02.pixelColor(10, 14), QColor(200, 0, 0));
        QCOMPARE(Img(w, 5)->pixmap().toImage(), builtInImg05);
    }

    void templateFilesAreUsedWithoutAMessage()
    {
        // The compiled-in tables written out as files, as the package ships
        // them, with a changed protagonist: used, and nothing is said.
        QVERIFY(QDir().mkpath(folder));
        QStringList heroes = texts(quorvane::protagonistNames());
        heroes[3] = QStringLiteral("甲");
        writeText(folder + "/protagonists.txt", heroes);
        writeText(folder + "/items.txt", itemRows());
        const QString faults = loadUserGameTexts(userGameTextFolder());
        QCOMPARE(faults, QString());
        WindowUnderTest t;
        reportGameTextFaults(*t.w, faults);
        QCOMPARE(control<QComboBox>(*t.w, "cmbCharaMsg")->itemText(3), QStringLiteral("甲"));
        QCoreApplication::processEvents(); // a report would be queued for the start-up
        QVERIFY(t.prompter.shown.empty());
    }

    void unreadableFilesAreNamedWithoutALine()
    {
        QVERIFY(QDir().mkpath(folder + "/items.txt")); // a folder where a file belongs
        QFile big(folder + "/appearances.txt");
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.write(QByteArray(100 * 1024, 'a')) > 0);
        big.close();
        QCOMPARE(loadUserGameTexts(folder),
                 QStringLiteral("次のファイルは使用できません。内蔵のデータを使用します。\n（%1）\n"
                                "items.txt: 読み込めません。\nappearances.txt: ファイルが大きすぎます。")
                     .arg(QDir::toNativeSeparators(folder)));
    }

    // A row left out shifts the fixed rows after it: the message gives the
    // row count, not the first fixed row that then seems changed.
    void aMissingRowIsReportedAsTheRowCount()
    {
        const QStringList builtIn = itemRows();
        QStringList items = builtIn;
        items.removeAt(100);
        QVERIFY(QDir().mkpath(folder));
        writeText(folder + "/items.txt", items);
        QCOMPARE(loadUserGameTexts(folder),
                 QStringLiteral("次のファイルは使用できません。内蔵のデータを使用します。\n（%1）\n"
                                "items.txt: 行が足りません（254 行あります。255 行にしてください）。")
                     .arg(QDir::toNativeSeparators(folder)));
        QCOMPARE(itemRows(), builtIn); // the table keeps its compiled-in rows
    }

    // Line ends and control characters as the message words them.
    void lineEndsAndControlsAreWorded_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<QString>("row9"); // the text of row 10
        QTest::addColumn<QByteArray>("tail"); // after the last line end
        QTest::addColumn<QString>("fault"); // after the file's name; empty: the file is used
        const QString row9 = itemRows()[9];
        QTest::newRow("CR line ends") << QByteArray("\r") << row9 << QByteArray()
                                      << QStringLiteral(" 1 行目: 改行が CR のみです。改行は LF または CR+LF にしてください。");
        QTest::newRow("a C1 control") << QByteArray("\n") << QStringLiteral("A\u0085B") << QByteArray()
                                      << QStringLiteral(" 10 行目: タブなどの制御文字があります。");
        QTest::newRow("one empty line at the end") << QByteArray("\r\n") << row9 << QByteArray("\r\n") << QString();
        QTest::newRow("two empty lines at the end")
            << QByteArray("\n") << row9 << QByteArray("\n\n")
            << QStringLiteral(": 行が多すぎます（256 行あります。255 行にしてください）。");
    }
    void lineEndsAndControlsAreWorded()
    {
        QFETCH(QByteArray, lineEnd);
        QFETCH(QString, row9);
        QFETCH(QByteArray, tail);
        QFETCH(QString, fault);
        QStringList rows = itemRows();
        rows[9] = row9;
        QByteArray bytes;
        for (const QString &row : rows)
            bytes += row.toUtf8() + lineEnd;
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + "/items.txt");
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes + tail), bytes.size() + tail.size());
        file.close();
        const QString faults = loadUserGameTexts(folder);
        if (fault.isEmpty())
            QCOMPARE(faults, QString());
        else
            QCOMPARE(faults, QStringLiteral("次のファイルは使用できません。内蔵のデータを使用します。\n（%1）\nitems.txt%2")
                                 .arg(QDir::toNativeSeparators(folder), fault));
    }

    // What is in the folder under a file's name is read only when it is a
    // plain file, and never past its size limit: a pipe is not waited for,
    // and a link to a /proc file, which reports a size of 0, is cut off.
    void filesThatAreNoPlainFilesAreRefused_data()
    {
        QTest::addColumn<QString>("kind"); // "fifo" or the file the name links to
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fault");
        // pagemap yields eight bytes for every page of the address space,
        // and only in reads of whole entries; kallsyms is some megabytes.
        const QString endless = QStringLiteral("/proc/self/pagemap"), large = QStringLiteral("/proc/kallsyms");
        QTest::newRow("table that is a pipe") << "fifo" << "items.txt" << QStringLiteral("読み込めません。");
        QTest::newRow("table linked to pagemap") << endless << "items.txt" << QStringLiteral("読み込めません。");
        QTest::newRow("table linked to kallsyms") << large << "items.txt" << QStringLiteral("ファイルが大きすぎます。");
        QTest::newRow("portrait that is a pipe") << "fifo" << "img03.png" << QStringLiteral("画像として読み込めません。");
        QTest::newRow("portrait linked to pagemap") << endless << "img03.png" << QStringLiteral("画像として読み込めません。");
        QTest::newRow("portrait linked to kallsyms") << large << "img03.png" << QStringLiteral("画像として読み込めません。");
    }
    void filesThatAreNoPlainFilesAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, fault);
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + u'/' + name;
#ifdef _WIN32
        QSKIP("pipes in a folder and links to /proc files are POSIX things");
#else
        if (kind == "fifo") {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else {
            QFile probe(kind);
            if (!probe.open(QIODevice::ReadOnly) || probe.read(2 * 1024 * 1024).size() <= 1024 * 1024)
                QSKIP("no /proc file of more than 1 MiB to link to");
            QVERIFY(QFile::link(kind, path));
        }
        QCOMPARE(loadUserGameTexts(folder),
                 QStringLiteral("次のファイルは使用できません。内蔵のデータを使用します。\n（%1）\n%2: %3")
                     .arg(QDir::toNativeSeparators(folder), name, fault));
#endif
    }

    // A name that leads nowhere, through a link to a missing file or a link
    // to itself, is named like any file that cannot be read; only a name
    // with nothing behind it is no fault.
    void linksThatLeadNowhereAreNamed_data()
    {
        QTest::addColumn<QString>("kind"); // "dangling", "loop" or "missing"
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fault"); // empty: no message
        QTest::newRow("table linked to a missing file") << "dangling" << "items.txt" << QStringLiteral("読み込めません。");
        QTest::newRow("table linked to itself") << "loop" << "items.txt" << QStringLiteral("読み込めません。");
        QTest::newRow("table missing") << "missing" << "items.txt" << QString();
        QTest::newRow("portrait linked to a missing file")
            << "dangling" << "img06.png" << QStringLiteral("画像として読み込めません。");
        QTest::newRow("portrait linked to itself") << "loop" << "img06.png" << QStringLiteral("画像として読み込めません。");
        QTest::newRow("portrait missing") << "missing" << "img06.png" << QString();
    }
    void linksThatLeadNowhereAreNamed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, fault);
        QVERIFY(QDir().mkpath(folder));
        const std::filesystem::path path(QString(folder + u'/' + name).toStdU16String());
        std::error_code error;
        if (kind == "dangling")
            std::filesystem::create_symlink(path.parent_path() / "gone", path, error);
        else if (kind == "loop")
            std::filesystem::create_symlink(path, path, error);
        if (error) // Windows makes symbolic links only with a privilege or in developer mode
            QSKIP(qPrintable(QStringLiteral("no symbolic link: %1").arg(QString::fromStdString(error.message()))));
        QCOMPARE(QFileInfo(folder + u'/' + name).exists(), false); // what the name leads to is not there
        const QString faults = loadUserGameTexts(folder);
        if (fault.isEmpty())
            QCOMPARE(faults, QString());
        else
            QCOMPARE(faults, QStringLiteral("次のファイルは使用できません。内蔵のデータを使用します。\n（%1）\n%2: %3")
                                 .arg(QDir::toNativeSeparators(folder), name, fault));
    }

    // A portrait is decoded only when its stated size is at most 32 times
    // its picture in each direction; the file size says nothing about that,
    // since one colour compresses to almost nothing.
    void portraitsAreBoundedByTheirStatedSize_data()
    {
        QTest::addColumn<int>("portrait");
        QTest::addColumn<QSize>("factor"); // of the picture's size, or the size itself when negative
        QTest::addColumn<QSize>("extra");  // pixels added to that
        QTest::addColumn<bool>("used");
        QTest::newRow("the picture's size") << 4 << QSize(1, 1) << QSize(0, 0) << true;
        QTest::newRow("at the bound") << 0 << QSize(32, 32) << QSize(0, 0) << true;
        QTest::newRow("one pixel wider") << 0 << QSize(32, 32) << QSize(1, 0) << false;
        QTest::newRow("one pixel taller") << 6 << QSize(32, 32) << QSize(0, 1) << false;
        QTest::newRow("5600 x 5600 in 120 KB") << 3 << QSize(-1, -1) << QSize(5600, 5600) << false;
    }
    void portraitsAreBoundedByTheirStatedSize()
    {
        QFETCH(int, portrait);
        QFETCH(QSize, factor);
        QFETCH(QSize, extra);
        QFETCH(bool, used);
        loadUserGameTexts(QString());
        const QPixmap builtIn = portraitPixmap(portrait, QSize());
        const QSize shown = builtIn.size(); // the compiled-in portraits fit their pictures
        QVERIFY(!shown.isEmpty());
        const QSize size = factor.width() < 0 ? extra
                                              : QSize(shown.width() * factor.width() + extra.width(),
                                                      shown.height() * factor.height() + extra.height());
        QVERIFY(QDir().mkpath(folder));
        const QString name = QStringLiteral("img%1.png").arg(portrait, 2, 10, QChar(u'0'));
        {
            QImage image(size, QImage::Format_RGB32);
            image.fill(QColor(0, 90, 200));
            QVERIFY(image.save(folder + u'/' + name));
        }
        QVERIFY(QFileInfo(folder + u'/' + name).size() < 1024 * 1024);

        const QString faults = loadUserGameTexts(folder);
        const QImage seen = portraitPixmap(portrait, shown).toImage();
        if (used) {
            QCOMPARE(faults, QString());
            QCOMPARE(seen.size(), shown);
            QCOMPARE(seen.pixelColor(shown.width() / 2, shown.height() / 2), QColor(0, 90, 200));
        } else {
            QCOMPARE(faults,
                     QStringLiteral("次のファイルは使用できません。内蔵のデータを使用します。\n（%1）\n"
                                    "%2: 画像が大きすぎます（幅 %3、高さ %4 ピクセルまでにしてください）。")
                         .arg(QDir::toNativeSeparators(folder), name)
                         .arg(shown.width() * 32)
                         .arg(shown.height() * 32));
            QCOMPARE(seen, builtIn.toImage());
        }
    }
};

QTEST_MAIN(GameTextsTest)
#include "gametexts_uitest.moc"
