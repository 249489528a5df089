// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop integration of the window: a save file dropped on it, the
// accessible names that screen readers announce, and what desktop programs
// offer besides the designed menus: the help menu with the guide and the
// program's box, and the quit key.
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include "app/guide_ui.h"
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
    // Drag events take positions in the target's own coordinates, so the centre of its rect is a
    // point inside it.
    const QPoint at = target->rect().center();
    // A refused drag ends with a leave event, as the windowing system sends when a drag moves
    // away, so the target does not stay in a drag-over state.
    const auto refused = [target] {
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
        return false;
    };
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A drag whose enter event is not accepted gets no move or drop events, as in real delivery.
    if (!enter.isAccepted())
        return refused();
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted())
        return refused();
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents(); // the load runs once the drop is over
    // Only the drop event decides the result: a drag accepted on enter and move but refused at the
    // drop still gives false.
    return drop.isAccepted();
}

QString accessibleName(QObject *control)
{
    // An object with no accessible interface gives an empty name, which fails any comparison with
    // a real name.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The texts of a menu's items, "-" for a separator.
QStringList itemTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *a : actions)
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

// The guide window that F1 opened on `w`, shown.
TGuideWindow *guideOpenedByF1(TFrmMain &w)
{
    QTest::keyClick(&w, Qt::Key_F1);
    // Exactly one guide child of the window is required, so a second F1 that made a new window
    // instead of reusing the first would give null here.
    const QList<TGuideWindow *> guides = w.findChildren<TGuideWindow *>();
    if (guides.size() != 1 || !QTest::qWaitForWindowExposed(guides.front()))
        return nullptr;
    return guides.front();
}

// The block of the heading with `text` in `document`; invalid when there is none.
QTextBlock heading(QTextDocument *document, const QString &text)
{
    // Only blocks with a heading level count, so body text equal to `text` is not taken; the first
    // matching heading wins.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0 && block.text() == text)
            return block;
    return QTextBlock();
}

QImage imageOf(const QVariant &resource)
{
    // The document hands back a resource as an image, a pixmap or raw bytes, depending on how it
    // was given; any other type gives a null image, which the caller counts as a missing picture.
    switch (resource.userType()) {
    case QMetaType::QImage: return resource.value<QImage>();
    case QMetaType::QPixmap: return resource.value<QPixmap>().toImage();
    case QMetaType::QByteArray: return QImage::fromData(resource.toByteArray());
    default: return QImage();
    }
}

// The source checkout, beside the sample save.
QString sourceFolder() { return QFileInfo(QStringLiteral(QV_SAMPLE_SAVE)).dir().absoluteFilePath(QStringLiteral("..")); }

// Takes the links the guide hands to the system.
class UrlRecorder : public QObject {
    Q_OBJECT
public slots:
    // QDesktopServices::setUrlHandler calls this slot by its name, "open", with the URL instead of
    // opening it on the system.
    void open(const QUrl &url) { urls << url; }

public:
    QList<QUrl> urls;
};

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the file names dropped as URLs, a file name dropped as plain text, whether
    // the window accepts the drop, the message the load is expected to show, and whether the file
    // ends up open.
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
        // big.srm is accepted as a drop but the load refuses it with the same message as a file
        // picked in the open dialog, so nothing opens.
        QTest::newRow("load rules of the open dialog apply")
            << QStringList{"big.srm"} << none << true
            << QStringLiteral("このセーブデータは対応していません。(-2)") << false;
        // A name without the .srm extension is refused at the drag itself; so is a drop of two
        // files, even when both are .srm.
        QTest::newRow("not a .srm file") << QStringList{"a.txt"} << none << false << none << false;
        QTest::newRow("two files") << QStringList{"a.srm", "b.SRM"} << none << false << none << false;
        // A path dropped as plain text is refused: only file URLs are taken.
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
        // The files that are not expected to be refused by the load hold the same bytes, so each
        // row's outcome rests only on the names and count dropped.
        const QByteArray save = makeSaveBytes({2});
        for (const char *name : {"a.srm", "b.SRM", "a.txt"})
            writeFile(dir, QString::fromLatin1(name), save);
        // big.srm is made with a second argument of 8193, for the row that expects the load to
        // refuse it with code -2.
        writeFile(dir, QStringLiteral("big.srm"), makeSaveBytes({2}, 8193));

        QMimeData data;
        QList<QUrl> urls;
        for (const QString &name : files)
            urls.push_back(QUrl::fromLocalFile(dir.filePath(name)));
        // URLs are set only when there are files, so the text row carries no URL list at all.
        if (!urls.isEmpty())
            data.setUrls(urls);
        if (!text.isEmpty())
            data.setText(dir.filePath(text));

        WindowUnderTest t;
        TFrmMain &w = *t.w;
        // The drop lands on the viewport of grid 1, a child inside the pages, so acceptance has to
        // pass up to the window.
        QCOMPARE(dragAndDrop(sGrid(w, 1)->viewport(), data), accepted);

        // After a load the open file is the full path of the only dropped file, saving is enabled
        // and menu item 2 of セーブ選択 is checked; without a load all three stay as at start.
        QCOMPARE(openFileName(w), loaded ? dir.filePath(files.front()) : QString());
        QCOMPARE(action(w, "menuFileSave")->isEnabled(), loaded);
        QCOMPARE(menuSelSave(w, 2)->isChecked(), loaded);
        // Rows with no message expect no box at all; the others expect exactly one, with that
        // text.
        if (message.isEmpty()) {
            QVERIFY(t.prompter.shown.empty());
        } else {
            QCOMPARE(t.prompter.shown.size(), std::size_t{1});
            QCOMPARE(t.prompter.shown.front().text, message);
        }
    }

    // A file opened through the menu first must survive a refused drop: still open, still savable,
    // and no box shown.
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
        // other.bin has a valid save's bytes, so only its extension makes the drop on the tab
        // widget refused.
        QVERIFY(!dragAndDrop(control<QTabWidget>(w, "pgCtrl"), data));
        QCOMPARE(openFileName(w), open);
        QVERIFY(action(w, "menuFileSave")->isEnabled());
        QVERIFY(t.prompter.shown.empty());
    }

    void controlsHaveAccessibleNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // Each row pairs a control's object name with the name a screen reader should announce;
        // nullptr stands for the control's own caption.
        const std::pair<const char *, const char *> rows[] = {
            {"menuFile", "ファイル"},
            {"menuSelSave", "セーブ選択"},
            {"menuHelp", "ヘルプ"},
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
        // A null name becomes an empty QString, which the test below replaces with the button's
        // caption.
        for (const auto &[control, name] : rows)
            QTest::newRow(control) << QString::fromLatin1(control) << (name ? QString::fromUtf8(name) : QString());
    }

    void controlsHaveAccessibleNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        WindowUnderTest t;
        // testsupport::buildPagesOf runs on the window before any lookup, here and in the next two
        // tests, so the controls searched for can be found.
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
        // Each relation names an accessible object that labels this control; the expected label's
        // object name must be among them, and a failure prints all names found.
        for (const auto &[other, relation] : iface->relations(QAccessible::Label))
            labels << other->object()->objectName();
        QVERIFY2(labels.contains(label), qPrintable(labels.join(u',')));
    }

    // Every control of the main window that a screen reader names on its own must have a name free
    // of mnemonics, colons and outer spaces.
    void everyNamedControlIsAnnounced()
    {
        WindowUnderTest t;
        testsupport::buildPagesOf(*t.w);
        for (QWidget *w : t.w->findChildren<QWidget *>()) {
            const QString id = w->objectName();
            // Widgets of other windows, those without an object name, and Qt's own inner widgets
            // named "qt_" are not checked.
            if (w->window() != t.w.get() || id.isEmpty() || id.startsWith(QLatin1String("qt_")))
                continue;
            const auto *button = qobject_cast<QAbstractButton *>(w);
            // Combo boxes, line edits, item views, group boxes, menus, buttons with a caption and
            // the pages of the tab widget need a name; labels and other plain widgets are skipped.
            const bool named = qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w) ||
                               qobject_cast<QAbstractItemView *>(w) || qobject_cast<QGroupBox *>(w) ||
                               qobject_cast<QMenu *>(w) || (button && !button->text().isEmpty()) ||
                               control<QTabWidget>(*t.w, "pgCtrl")->indexOf(w) >= 0;
            if (!named)
                continue;
            const QString name = w->accessibleName();
            QVERIFY2(!name.isEmpty(), qPrintable(id));
            // A name copied from a caption or label must drop its "&" mnemonic marks, the colon a
            // label ends with, and leading or trailing spaces.
            QVERIFY2(!name.contains(u'&') && !name.endsWith(u':') && name == name.trimmed(),
                     qPrintable(id + QLatin1String(": ") + name));
        }
    }

    // The designed menus keep their texts, items and order; ヘルプ follows
    // them on the same row of the menu bar. 終了 has the desktops' quit key.
    void helpMenuFollowsTheDesignedMenus()
    {
        WindowUnderTest t;
        QMenuBar *bar = t.w->menuBar();
        const QList<QAction *> menus = bar->actions();
        // The mnemonics stay in the texts, so "(&F)" and the like are part of what is compared.
        QCOMPARE(itemTexts(menus), (QStringList{"ファイル(&F)", "編集(&E)", "セーブ選択(&V)", "ヘルプ(&H)"}));
        QCOMPARE(itemTexts(menus[0]->menu()->actions()),
                 (QStringList{"ファイルを開く(&O)...", "データ保存(&S)", "-", "終了(&X)"}));
        QCOMPARE(itemTexts(menus[1]->menu()->actions()),
                 (QStringList{"取り消し(&U)", "-", "キャラデータコピー(&R)", "キャラデータ貼り付け(&W)"}));
        QCOMPARE(itemTexts(menus[2]->menu()->actions()), (QStringList{"セーブNo.1(&1)", "セーブNo.2(&2)", "セーブNo.3(&3)"}));
        QCOMPARE(itemTexts(menus[3]->menu()->actions()), (QStringList{"ガイド(&G)", "-", "バージョン情報(&A)"}));
        // Equal tops mean ヘルプ sits on the first row of the bar rather than wrapping onto a second.
        QCOMPARE(bar->actionGeometry(menus[3]).top(), bar->actionGeometry(menus[0]).top());
        QCOMPARE(action(*t.w, "menuGuide")->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(action(*t.w, "menuExit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        // The added menu leaves the central area at its designed size of 428 by 384.
        QCOMPARE(t.w->centralWidget()->size(), QSize(428, 384));
    }

    // Ctrl+Q ends the editor as 終了 does, from whatever control has the
    // focus, asking nothing.
    void ctrlQQuits()
    {
        WindowUnderTest t;
        // The window has to be active for the key click to reach its shortcut.
        QApplication::setActiveWindow(t.w.get());
        QVERIFY(QTest::qWaitForWindowActive(t.w.get()));
        QLineEdit *edit = numericEdit(*t.w, 0);
        // Page 1 is shown before the focus is set, since a hidden widget does not take the focus
        // until shown.
        showPage(*t.w, 1);
        edit->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(edit, Qt::Key_Q, Qt::ControlModifier);
        // The window is gone without any box recorded, so no save question was asked on the way
        // out.
        QVERIFY(!t.w->isVisible());
        QVERIFY(t.prompter.shown.empty());
    }

    // F1 opens the player's guide in a window of its own: the README's guide
    // for players, its title first, with its pictures as the program holds
    // them (not from the disk). A second F1 shows the same window.
    void f1OpensTheGuide()
    {
        WindowUnderTest t;
        TGuideWindow *guide = guideOpenedByF1(*t.w);
        QVERIFY(guide);
        QVERIFY(guide->isWindow());
        // The guide is a window of its own and takes the focus when opened.
        QVERIFY(QTest::qWaitForWindowActive(guide));
        QTextDocument *document = guide->browser()->document();
        // The guide's first block is its title, as a level 1 heading.
        QCOMPARE(document->begin().text(), QStringLiteral("Quorvane セーブ変更ツール"));
        QCOMPARE(document->begin().blockFormat().headingLevel(), 1);
        for (const char *part : {"What it is", "Editing a save safely", "Keys", "Your own game texts"})
            QVERIFY2(heading(document, QString::fromUtf8(part)).isValid(), part);
        QVERIFY(!heading(document, QStringLiteral("Development")).isValid()); // the developers' part stays out

        // The names of all pictures are gathered from the image fragments of every block, in
        // document order.
        QStringList pictures;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    pictures << it.fragment().charFormat().toImageFormat().name();
        QVERIFY(pictures.contains(QStringLiteral("deploy/screenshots/save-question.png")));
        QVERIFY(pictures.size() >= 4);
        QVERIFY(!QFileInfo::exists(pictures.first())); // not beside the test, so only the program has them
        for (const QString &name : pictures) {
            // Each picture is fetched as the document holds it and compared, pixel by pixel in
            // RGB32 so stored formats do not matter, with the file of the same name in the source
            // checkout.
            const QImage shown = imageOf(document->resource(QTextDocument::ImageResource, QUrl(name)));
            QVERIFY2(!shown.isNull(), qPrintable(name));
            const QImage file(sourceFolder() + u'/' + name);
            QVERIFY2(shown.convertToFormat(QImage::Format_RGB32) == file.convertToFormat(QImage::Format_RGB32),
                     qPrintable(name));
        }
        // A second F1 gives back the very same window.
        QCOMPARE(guideOpenedByF1(*t.w), guide);
    }

    // A click on a link to a heading of the guide scrolls there; a web link
    // is handed to the system's browser; a link to a file of the source tree
    // leads nowhere.
    void guideLinksStayInTheGuide()
    {
        WindowUnderTest t;
        TGuideWindow *guide = guideOpenedByF1(*t.w);
        QVERIFY(guide);
        QTextBrowser *browser = guide->browser();
        QTextDocument *document = browser->document();
        const QString target = QStringLiteral("What a save changes besides what you typed");
        QTextCursor link(document);
        // The search stops at the first block after a match; the cursor is set to the middle of
        // the fragment whose link is "#" plus the anchor of the target heading.
        for (QTextBlock block = document->begin(); block.isValid() && link.position() == 0; block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().anchorHref() == u'#' + headingAnchor(target))
                    link.setPosition(it.fragment().position() + it.fragment().length() / 2);
        // A cursor still at position 0 means no link to the target was found.
        QVERIFY(link.position() > 0);
        // The view starts at the top and the link lies inside the viewport, so a click at its
        // centre hits it.
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
        const QRect at = browser->cursorRect(link);
        QVERIFY(browser->viewport()->rect().contains(at.center()));
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at.center());
        // The heading's top in document coordinates is the scroll value the jump should reach;
        // QTRY_COMPARE waits, since the scroll may follow later events.
        const int top = qRound(document->documentLayout()->blockBoundingRect(heading(document, target)).top());
        QVERIFY(top > 0);
        QTRY_COMPARE(browser->verticalScrollBar()->value(), top);

        // The anchor is lower case, spaces become hyphens and the brackets and "・" are dropped:
        // "Event changes (その他・イベント設定)" gives "event-changes-その他イベント設定".
        QCOMPARE(headingAnchor(QStringLiteral("Event changes (その他・イベント設定)")),
                 QStringLiteral("event-changes-その他イベント設定"));
        QVERIFY(guide->goToAnchor(QStringLiteral("event-changes-その他イベント設定")));
        // goToAnchor reports whether a heading with that anchor exists, and is false for an
        // unknown one.
        QVERIFY(!guide->goToAnchor(QStringLiteral("no-such-heading")));

        UrlRecorder system;
        // Links of both schemes go to the recorder instead of the desktop; the handlers are
        // removed again before the checks so nothing later is routed to it.
        for (const char *scheme : {"https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &system, "open");
        emit browser->anchorClicked(QUrl(QStringLiteral("https://example.invalid/guide")));
        // The relative links LICENSE and docs/saving.md do not reach the handlers, so only the web
        // link is recorded.
        emit browser->anchorClicked(QUrl(QStringLiteral("LICENSE")));
        emit browser->anchorClicked(QUrl(QStringLiteral("docs/saving.md")));
        for (const char *scheme : {"https", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        QCOMPARE(system.urls, QList<QUrl>{QUrl(QStringLiteral("https://example.invalid/guide"))});
        // The browser still shows the guide, so neither relative link loaded a file in its place.
        QCOMPARE(document->begin().text(), QStringLiteral("Quorvane セーブ変更ツール")); // still the guide
    }

    // ヘルプ → バージョン情報 (Alt+H, A): the program's name and version, and the
    // notice of the GPL with its no-warranty line.
    void aboutTellsTheVersionAndTheLicence()
    {
        WindowUnderTest t;
        QApplication::setActiveWindow(t.w.get());
        QVERIFY(QTest::qWaitForWindowActive(t.w.get()));
        // Alt+H opens the ヘルプ menu as a popup, and A, the mnemonic of バージョン情報, chooses it.
        QTest::keyClick(t.w.get(), Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
        // The window's prompter records the boxes it would show, so the about box is checked by
        // its kind, caption and text.
        QCOMPARE(t.prompter.shown.size(), std::size_t(1));
        const ShownMessage &box = t.prompter.shown.front();
        QCOMPARE(box.kind, QStringLiteral("about"));
        QCOMPARE(box.caption, QStringLiteral("バージョン情報"));
        // QV_VERSION is a string literal joined to the others at compile time.
        QVERIFY2(box.text.startsWith(QStringLiteral("Quorvane セーブ変更ツール\nバージョン " QV_VERSION "\n")), qPrintable(box.text));
        for (const char *words : {"Copyright (C) ", "GNU General Public License",
                                  "either version 3 of the License, or (at your option) any later version",
                                  "This program comes with ABSOLUTELY NO WARRANTY", "https://www.gnu.org/licenses/"})
            QVERIFY2(box.text.contains(QLatin1String(words)), words);
    }

    // The real box has OK and a button for Qt's own box, after which it
    // comes back.
    void aboutBoxOffersQtsOwn()
    {
        // The real box runs modally and blocks, so a timer firing every 20 ms works it from inside
        // its event loop.
        QStringList seen;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&seen] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // Qt's own box is recorded as "Qt" and closed, which brings the about box back.
            if (box->windowTitle() == QStringLiteral("Qt について")) {
                seen << QStringLiteral("Qt");
                box->accept();
                return;
            }
            seen << box->windowTitle() + u':' + box->text();
            QStringList buttons;
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            buttons.sort();
            // The first sighting records the sorted button texts and clicks Qt's button; the
            // second, after Qt's box has closed, ends it with OK.
            if (seen.size() == 1) {
                seen << buttons.join(u',');
                for (QAbstractButton *button : box->buttons())
                    if (button->text() == QStringLiteral("Qt について(&Q)"))
                        button->click();
            } else {
                box->button(QMessageBox::Ok)->click();
            }
        });
        poll.start(20);
        TMessageBoxPrompter().showAbout(nullptr, QStringLiteral("バージョン情報"), QStringLiteral("text"));
        // The four entries are the box, its buttons, Qt's box, and the box again.
        QCOMPARE(seen.size(), 4);
        QCOMPARE(seen[0], QStringLiteral("バージョン情報:text"));
        // The box has exactly two buttons, one of them for Qt's box.
        QVERIFY2(seen[1].contains(QStringLiteral("Qt について(&Q)")) && seen[1].split(u',').size() == 2, qPrintable(seen[1]));
        QCOMPARE(seen[2], QStringLiteral("Qt"));
        QCOMPARE(seen[3], QStringLiteral("バージョン情報:text"));
    }
};

QTEST_MAIN(DesktopTest)
#include "desktop_uitest.moc"
