// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own game texts at start-up: files in the per-user data folder
// replace the tables the window shows; a file that breaks a rule is named,
// with its line, in one message after the window is shown, and its table
// keeps the compiled-in rows.
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QStandardPaths>
#include <QStringList>

#include "app/editorapp.h"
#include "controls/checklist.h"
#include "controls/stringgrid.h"
#include "gamedata/gamedata.h"
#include "gamedata/usergametexts.h"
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
                                "techniques.txt 256 行目: 行が多すぎます（255 行にしてください）。\n"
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
};

QTEST_MAIN(GameTextsTest)
#include "gametexts_uitest.moc"
