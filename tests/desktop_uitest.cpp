// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop integration of the window: a save file dropped on it, and the
// accessible names that screen readers announce.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUrl>

#include "controls/checklist_ui.h"
#include "controls/myedit_ui.h"
#include "controls/stringgrid_ui.h"
#include "uitestsupport.h"

namespace {

// Drags `data` onto the middle of `target` and drops it there. The events go
// to the widget under the pointer, as the windowing system delivers them, and
// the application passes them up to the window that accepts drops; true when
// the drop was accepted.
bool dragAndDrop(QWidget *target, const QMimeData &data)
{
    const QPoint at = target->rect().center();
    const auto refused = [target] {
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
        return false;
    };
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return refused();
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted())
        return refused();
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents(); // the load runs once the drop is over
    return drop.isAccepted();
}

QString accessibleName(QObject *control)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    return iface ? iface->text(QAccessible::Name) : QString();
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void dropOpensOneSaveFile_data()
    {
        QTest::addColumn<QStringList>("files");   // dropped as file URLs
        QTest::addColumn<QString>("text");         // dropped as plain text
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");      // error shown by the load
        QTest::addColumn<bool>("loaded");

        const QString none;
        QTest::newRow("one .srm") << QStringList{"a.srm"} << none << true << none << true;
        QTest::newRow("extension in capitals") << QStringList{"b.SRM"} << none << true << none << true;
        QTest::newRow("load rules of the open dialog apply")
            << QStringList{"big.srm"} << none << true
            << QStringLiteral("このセーブデータは対応していません。(-2)") << false;
        QTest::newRow("not a .srm file") << QStringList{"a.txt"} << none << false << none << false;
        QTest::newRow("two files") << QStringList{"a.srm", "b.SRM"} << none << false << none << false;
        QTest::newRow("text naming a .srm") << QStringList{} << "a.srm" << false << none << false;
    }

    void dropOpensOneSaveFile()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        QFETCH(bool, loaded);

        QTemporaryDir dir;
        const QByteArray save = makeSaveBytes({2});
        for (const char *name : {"a.srm", "b.SRM", "a.txt"})
            writeFile(dir, QString::fromLatin1(name), save);
        writeFile(dir, QStringLiteral("big.srm"), makeSaveBytes({2}, 8193));

        QMimeData data;
        QList<QUrl> urls;
        for (const QString &name : files)
            urls.push_back(QUrl::fromLocalFile(dir.filePath(name)));
        if (!urls.isEmpty())
            data.setUrls(urls);
        if (!text.isEmpty())
            data.setText(dir.filePath(text));

        WindowUnderTest t;
        TFrmMain &w = *t.w;
        QCOMPARE(dragAndDrop(sGrid(w, 1)->viewport(), data), accepted);

        QCOMPARE(openFileName(w), loaded ? dir.filePath(files.front()) : QString());
        QCOMPARE(action(w, "menuFileSave")->isEnabled(), loaded);
        QCOMPARE(menuSelSave(w, 2)->isChecked(), loaded);
        if (message.isEmpty()) {
            QVERIFY(t.prompter.shown.empty());
        } else {
            QCOMPARE(t.prompter.shown.size(), std::size_t{1});
            QCOMPARE(t.prompter.shown.front().text, message);
        }
    }

    void refusedDropKeepsTheOpenFile()
    {
        QTemporaryDir dir;
        const QString open = writeFile(dir, QStringLiteral("open.srm"), makeSaveBytes({1}));
        const QString other = writeFile(dir, QStringLiteral("other.bin"), makeSaveBytes({1}));
        WindowUnderTest t;
        TFrmMain &w = *t.w;
        t.openThroughMenu(open);
        QCOMPARE(openFileName(w), open);

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(other)});
        QVERIFY(!dragAndDrop(control<QTabWidget>(w, "pgCtrl"), data));
        QCOMPARE(openFileName(w), open);
        QVERIFY(action(w, "menuFileSave")->isEnabled());
        QVERIFY(t.prompter.shown.empty());
    }

    void controlsHaveAccessibleNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const std::pair<const char *, const char *> rows[] = {
            {"menuFile", "ファイル"},
            {"menuSelSave", "セーブ選択"},
            {"tab2", "習得技・アイテム設定"},
            {"grp1", "パーティー"},
            {"grp10", "イベントフラグを設定する"},
            {"btnSetStatus1", "最弱"},
            {"btnRename", "名前..."},
            {"rdChara3", "3番目"},
            {"rdTec2", "見切り"},
            {"chkPlace", "没地名を含む"},
            {"chkEvent18", nullptr}, // its caption, whatever it is
            {"cmbParty", "パーティー"},
            {"cmbChara1", "キャラの名前"},
            {"cmbJutu1", "所持術名1"},
            {"cmbJutu2", "所持術名2"},
            {"cmbCharaMsg", "台詞タイプ設定"},
            {"numericEdit0", "所持金"},
            {"numericEdit3", "時間（分）"},
            {"numericEdit4", "X軸"},
            {"numericEdit5", "Y軸"},
            {"numericEdit9", "全敵LV"},
            {"sGrid1", "ステータス"},
            {"sGrid3", "アイテム名"},
            {"clstTec", "極意習得した技"},
            {"clstPlace", "地名表示の選択"},
        };
        for (const auto &[control, name] : rows)
            QTest::newRow(control) << QString::fromLatin1(control) << (name ? QString::fromUtf8(name) : QString());
    }

    void controlsHaveAccessibleNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        WindowUnderTest t;
        testsupport::buildPagesOf(*t.w);
        QObject *found = t.w->findChild<QObject *>(control);
        QVERIFY(found);
        if (name.isEmpty())
            name = qobject_cast<QAbstractButton *>(found)->text();
        // Qt on Linux reports a combo box's value as its name (its label comes
        // through the relations, checked below); elsewhere the name is this.
        if (auto *combo = qobject_cast<QComboBox *>(found))
            QCOMPARE(combo->accessibleName(), name);
        else
            QCOMPARE(accessibleName(found), name);
    }

    void labelsBesideControlsAreTheirLabels_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("label");
        QTest::newRow("cmbChara1") << "cmbChara1" << "lblSt1";
        QTest::newRow("cmbJutu1") << "cmbJutu1" << "lblSt3";
        QTest::newRow("cmbSt02") << "cmbSt02" << "lblSt13";
        QTest::newRow("numericEdit4") << "numericEdit4" << "lblSt8";
    }

    void labelsBesideControlsAreTheirLabels()
    {
        QFETCH(QString, control);
        QFETCH(QString, label);
        WindowUnderTest t;
        testsupport::buildPagesOf(*t.w);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(t.w->findChild<QWidget *>(control));
        QVERIFY(iface);
        QStringList labels;
        for (const auto &[other, relation] : iface->relations(QAccessible::Label))
            labels << other->object()->objectName();
        QVERIFY2(labels.contains(label), qPrintable(labels.join(u',')));
    }

    void everyNamedControlIsAnnounced()
    {
        WindowUnderTest t;
        testsupport::buildPagesOf(*t.w);
        for (QWidget *w : t.w->findChildren<QWidget *>()) {
            const QString id = w->objectName();
            if (w->window() != t.w.get() || id.isEmpty() || id.startsWith(QLatin1String("qt_")))
                continue;
            const auto *button = qobject_cast<QAbstractButton *>(w);
            const bool named = qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w) ||
                               qobject_cast<QAbstractItemView *>(w) || qobject_cast<QGroupBox *>(w) ||
                               qobject_cast<QMenu *>(w) || (button && !button->text().isEmpty()) ||
                               control<QTabWidget>(*t.w, "pgCtrl")->indexOf(w) >= 0;
            if (!named)
                continue;
            const QString name = w->accessibleName();
            QVERIFY2(!name.isEmpty(), qPrintable(id));
            QVERIFY2(!name.contains(u'&') && !name.endsWith(u':') && name == name.trimmed(),
                     qPrintable(id + QLatin1String(": ") + name));
        }
    }
};

QTEST_MAIN(DesktopTest)
#include "desktop_uitest.moc"
