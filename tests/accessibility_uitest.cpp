// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds when it walks the windows through their
// accessibility interfaces: every control that can take the focus has a
// name, the portrait says whose it is, a cell's editor and a code picker
// say the row and column they edit, a combo box its own name beside its
// entry, and the items of the check lists are check boxes.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <functional>

#include "controls/checklist_ui.h"
#include "controls/designed_ui.h"
#include "controls/myedit_ui.h"
#include "controls/stringgrid_ui.h"
#include "uitestsupport.h"

namespace {

struct Walk {
    int focusable = 0;    // focusable controls seen
    QStringList unnamed;  // those of them without a name
};

QString describe(QObject *object)
{
    const QString id = object->objectName();
    return QString::fromLatin1(object->metaObject()->className()) + u' ' +
           (id.isEmpty() && object->parent() ? QLatin1String("in ") + object->parent()->objectName() : id);
}

// Walks `iface` and its children as an assistive tool does. Only interfaces
// of objects count as controls: the cells and rows of a grid or list are
// their items.
void walk(QAccessibleInterface *iface, Walk &seen, int depth = 0)
{
    if (!iface || !iface->isValid() || depth > 64)
        return;
    if (QObject *object = iface->object(); object && iface->state().focusable) {
        ++seen.focusable;
        if (iface->text(QAccessible::Name).trimmed().isEmpty())
            seen.unnamed << describe(object);
    }
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), seen, depth + 1);
}

Walk walkWindow(QWidget *window)
{
    Walk seen;
    walk(QAccessible::queryAccessibleInterface(window), seen);
    return seen;
}

// Opens the name dialog with "..." and runs `drive` on it while it is shown.
// The caption rules as regular expressions: the reference the hand-written
// designed::plainCaption must agree with, character for character.
QString plainCaptionByExpressions(QString text)
{
    static const QRegularExpression mnemonicGroup(QStringLiteral("\\(&.\\)"));
    static const QRegularExpression loneAmpersand(QStringLiteral("&(.)"));
    static const QRegularExpression labelColon(QStringLiteral("\\s*[:：]$"));
    static const QRegularExpression spreadSpace(QStringLiteral("(?<=[^\\x{0}-\\x{ff}]) (?=[^\\x{0}-\\x{ff}])"));
    text.remove(mnemonicGroup);
    text.replace(loneAmpersand, QStringLiteral("\\1"));
    text = text.trimmed();
    text.remove(labelColon);
    text.remove(spreadSpace);
    return text.trimmed();
}

// The objects of the labels `iface` names, by objectName.
QStringList labelsOf(QAccessibleInterface *iface)
{
    QStringList labels;
    for (const auto &[other, relation] : iface->relations(QAccessible::Label))
        labels << other->object()->objectName();
    return labels;
}

void withNameDialog(TFrmMain &w, const std::function<void(QDialog &)> &drive)
{
    QDialog &d = nameDialog(w);
    QTimer::singleShot(0, &d, [&] {
        d.activateWindow();
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &d; }))
            qWarning("dialog not active");
        drive(d);
        d.reject();
    });
    QTest::mouseClick(control<QPushButton>(w, "btnRename"), Qt::LeftButton);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QAccessible::setActive(true); }

    // What a screen reader says for a caption: menus and buttons lose their
    // mnemonic, labels their colon, spread-out wide captions their spaces.
    void captionsAreSaidPlain_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("said");
        QTest::newRow("mnemonic group") << QStringLiteral("ファイル(&F)") << QStringLiteral("ファイル");
        QTest::newRow("group mid-caption") << QStringLiteral("ファイルを開く(&O)...") << QStringLiteral("ファイルを開く...");
        QTest::newRow("two groups") << QStringLiteral("(&A)前(&B)後") << QStringLiteral("前後");
        QTest::newRow("group of a digit") << QStringLiteral("セーブNo.3(&3)") << QStringLiteral("セーブNo.3");
        QTest::newRow("group of an ampersand") << QStringLiteral("a(&&)b") << QStringLiteral("ab");
        QTest::newRow("group of a pair") << QStringLiteral("a(&\U0001F600)b") << QStringLiteral("ab");
        QTest::newRow("open group") << QStringLiteral("a(&b") << QStringLiteral("a(b");
        QTest::newRow("empty group") << QStringLiteral("a(&)") << QStringLiteral("a()");
        QTest::newRow("group over a line") << QStringLiteral("a(&\n)") << QStringLiteral("a(&\n)");
        QTest::newRow("lone mnemonic") << QStringLiteral("&Open") << QStringLiteral("Open");
        QTest::newRow("lone mnemonic mid-word") << QStringLiteral("Sa&ve") << QStringLiteral("Save");
        QTest::newRow("double ampersand") << QStringLiteral("A&&B") << QStringLiteral("A&B");
        QTest::newRow("three ampersands") << QStringLiteral("A&&&B") << QStringLiteral("A&B");
        QTest::newRow("trailing ampersand") << QStringLiteral("AB&") << QStringLiteral("AB&");
        QTest::newRow("ampersand before a line") << QStringLiteral("A&\nB") << QStringLiteral("A&\nB");
        QTest::newRow("ampersand before a pair") << QStringLiteral("&\U0001F600") << QStringLiteral("\U0001F600");
        QTest::newRow("label colon") << QStringLiteral("名前 :") << QStringLiteral("名前");
        QTest::newRow("wide colon") << QStringLiteral("時間 ：") << QStringLiteral("時間");
        QTest::newRow("colon without space") << QStringLiteral("Code:") << QStringLiteral("Code");
        QTest::newRow("tab before colon") << QStringLiteral("Code\t:") << QStringLiteral("Code");
        QTest::newRow("only the last colon") << QStringLiteral("a : :") << QStringLiteral("a :");
        QTest::newRow("colon alone") << QStringLiteral(" ： ") << QString();
        QTest::newRow("colon mid-caption") << QStringLiteral("X・Y軸 : 0") << QStringLiteral("X・Y軸 : 0");
        QTest::newRow("ideographic space before colon") << QStringLiteral("名前\u3000:") << QStringLiteral("名前");
        QTest::newRow("spread wide") << QStringLiteral("最 弱") << QStringLiteral("最弱");
        QTest::newRow("spread three") << QStringLiteral("最 弱 中") << QStringLiteral("最弱中");
        QTest::newRow("two spaces stay") << QStringLiteral("最  弱") << QStringLiteral("最  弱");
        QTest::newRow("latin neighbour") << QStringLiteral("最 a 弱") << QStringLiteral("最 a 弱");
        QTest::newRow("latin-1 neighbour") << QStringLiteral("最 \u00e9") << QStringLiteral("最 \u00e9");
        QTest::newRow("pair neighbours") << QStringLiteral("\U0001F600 \U0001F601") << QStringLiteral("\U0001F600\U0001F601");
        QTest::newRow("ideographic space") << QStringLiteral("最\u3000弱") << QStringLiteral("最\u3000弱");
        QTest::newRow("spread after colon goes") << QStringLiteral(" 最 弱 : ") << QStringLiteral("最弱");
        QTest::newRow("empty") << QString() << QString();
    }

    void captionsAreSaidPlain()
    {
        QFETCH(QString, caption);
        QFETCH(QString, said);
        QCOMPARE(designed::plainCaption(caption), said);
        QCOMPARE(designed::plainCaption(caption), plainCaptionByExpressions(caption));
    }

    // Every caption of up to four pieces from the characters the rules look
    // at is said as the expressions say it.
    void captionRulesAgreeWithTheExpressions()
    {
        const QStringList pieces{QStringLiteral("("),  QStringLiteral("&"),  QStringLiteral(")"),
                                 QStringLiteral(" "),  QStringLiteral(":"),  QStringLiteral("："),
                                 QStringLiteral("最"), QStringLiteral("a"),  QStringLiteral("\u00e9"),
                                 QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("\t"),
                                 QStringLiteral("\u3000"), QStringLiteral("\u2028"), QStringLiteral("\U0001F600")};
        QStringList captions{QString()};
        int compared = 0;
        for (int length = 1; length <= 4; ++length) {
            QStringList longer;
            for (const QString &caption : std::as_const(captions))
                for (const QString &piece : pieces)
                    longer << caption + piece;
            captions = longer;
            for (const QString &caption : std::as_const(captions)) {
                const QString said = designed::plainCaption(caption);
                const QString expected = plainCaptionByExpressions(caption);
                if (said != expected)
                    QFAIL(qPrintable(QStringLiteral("\"%1\": \"%2\", expected \"%3\"")
                                         .arg(caption, said, expected)));
                ++compared;
            }
        }
        QCOMPARE(compared, 15 + 15 * 15 + 15 * 15 * 15 + 15 * 15 * 15 * 15);
    }

    void everyFocusableControlHasAName_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<int>("least"); // focusable controls the walk must see at least
        QTest::newRow("main window") << false << 40;
        // editSetName, editNmCode1..8, OK and Cancel.
        QTest::newRow("name dialog") << true << 11;
    }

    void everyFocusableControlHasAName()
    {
        QFETCH(bool, dialog);
        QFETCH(int, least);
        LoadedWindow f;
        QVERIFY(f.ready());
        Walk seen;
        bool walked = false;
        if (dialog) {
            withNameDialog(f.w, [&](QDialog &d) {
                walked = d.isVisible();
                seen = walkWindow(&d);
            });
        } else {
            walked = true;
            testsupport::buildPagesOf(f.w);
            seen = walkWindow(&f.w);
        }
        QVERIFY(walked);
        QVERIFY2(seen.focusable >= least, qPrintable(QString::number(seen.focusable)));
        QVERIFY2(seen.unnamed.isEmpty(), qPrintable(seen.unnamed.join(QLatin1String(", "))));
    }

    void nameDialogFieldsAreNamed_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("editSetName") << "editSetName" << QStringLiteral("名前");
        for (int k = 1; k <= 8; ++k)
            QTest::newRow(qPrintable(QStringLiteral("editNmCode%1").arg(k)))
                << QStringLiteral("editNmCode%1").arg(k) << QStringLiteral("Code（%1文字目）").arg(k);
    }

    void nameDialogFieldsAreNamed()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        WindowUnderTest t;
        QLineEdit *field = ::control<QLineEdit>(nameDialog(*t.w), control);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), name);
        // The label beside the field is its label too.
        QStringList labels;
        for (const auto &[other, relation] : iface->relations(QAccessible::Label))
            labels << other->object()->objectName();
        if (control == QLatin1String("editSetName"))
            QVERIFY2(labels.contains(QLatin1String("lblNm2")), qPrintable(labels.join(u',')));
        else if (control == QLatin1String("editNmCode1"))
            QVERIFY2(labels.contains(QLatin1String("lblNm3")), qPrintable(labels.join(u',')));
    }

    // The in-place editor of a cell says the row and the column it edits,
    // as the grid's label column and header row show them.
    void cellEditorSaysItsRowAndColumn_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        const char *status[] = {"HP",    "現在LP", "現在WP", "最大WP", "現在JP", "最大JP", "剣LV",
                                "斧LV",  "槍LV",   "弓LV",   "体術LV", "術1LV",  "術2LV"};
        for (int row = 1; row <= 13; ++row)
            QTest::addRow("sGrid1 row %d", row) << "sGrid1" << 1 << row
                                                << QString::fromUtf8(status[row - 1]) + QStringLiteral(" 値");
        QTest::newRow("sGrid2 code") << "sGrid2" << 1 << 9 << QStringLiteral("技名(1) Code");
        QTest::newRow("sGrid3 code") << "sGrid3" << 1 << 1 << QStringLiteral("持物01 Code");
        QTest::newRow("sGrid3 count") << "sGrid3" << 2 << 32 << QStringLiteral("持物32 個数");
        QTest::newRow("sGrid4") << "sGrid4" << 1 << 17 << QStringLiteral("妖精系 敵LV");
    }
    void cellEditorSaysItsRowAndColumn()
    {
        QFETCH(QString, grid);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, name);
        LoadedWindow f;
        QVERIFY(f.ready());
        auto *g = control<TStringGrid>(f.w, grid);
        f.moveTo(g, col, row);
        keyinput::typeText(QStringLiteral("1"));
        QLineEdit *editor = keyinput::openEditor(g);
        QVERIFY(editor && editor->hasFocus());
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(editor);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("1"));
    }

    // A code picker says the row and column of the name cell it lies over,
    // and the name chosen in it as its value.
    void codePickerSaysItsRowAndColumn_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("name");
        QTest::newRow("sGrid2 equipment") << "sGrid2" << 1 << "cmbItem" << QStringLiteral("武器(1) 装備武具・技・術名");
        QTest::newRow("sGrid2 technique") << "sGrid2" << 9 << "cmbTec" << QStringLiteral("技名(1) 装備武具・技・術名");
        QTest::newRow("sGrid2 spell") << "sGrid2" << 24 << "cmbTec" << QStringLiteral("術名(8) 装備武具・技・術名");
        QTest::newRow("sGrid3") << "sGrid3" << 5 << "cmbItem" << QStringLiteral("持物05 アイテム名");
    }
    void codePickerSaysItsRowAndColumn()
    {
        QFETCH(QString, grid);
        QFETCH(int, row);
        QFETCH(QString, picker);
        QFETCH(QString, name);
        LoadedWindow f;
        QVERIFY(f.ready());
        auto *g = control<TStringGrid>(f.w, grid);
        f.openPicker(g, row);
        auto *box = control<QComboBox>(f.w, picker);
        QVERIFY(box->isVisible());
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::ComboBox);
        QCOMPARE(iface->text(QAccessible::Name), name);
        const auto says = [iface](const QString &entry) {
            return iface->text(QAccessible::Value) == entry && iface->textInterface() &&
                   iface->textInterface()->text(0, -1) == entry;
        };
        QVERIFY2(says(box->currentText()), qPrintable(iface->text(QAccessible::Value)));
        // A choice with the keys changes what it says it holds, not what it is.
        box->setFocus(Qt::OtherFocusReason);
        const int before = box->currentIndex();
        keyinput::press(before < 255 ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(box->currentIndex() != before);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QVERIFY2(says(box->currentText()), qPrintable(iface->text(QAccessible::Value)));
    }

    // Every combo box of the window says its own name, the entry it shows
    // as its value; each is labelled by the label beside it or its group,
    // the second school box by the label it shares with the first.
    void comboBoxesSayTheirNameAndTheirEntry()
    {
        LoadedWindow f;
        QVERIFY(f.ready());
        testsupport::buildPagesOf(f.w);
        const QList<QComboBox *> boxes = f.w.findChildren<QComboBox *>();
        QCOMPARE(boxes.size(), 10); // eight on the pages, the two pickers
        for (QComboBox *box : boxes) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
            QVERIFY(iface);
            QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(box->objectName()));
            QVERIFY2(iface->text(QAccessible::Name) == box->accessibleName(),
                     qPrintable(box->objectName() + u' ' + iface->text(QAccessible::Name)));
            QCOMPARE(iface->text(QAccessible::Value), box->currentText());
            if (box->objectName() != QLatin1String("cmbItem") && box->objectName() != QLatin1String("cmbTec"))
                QVERIFY2(!labelsOf(iface).isEmpty(), qPrintable(box->objectName()));
        }
        for (const char *school : {"cmbJutu1", "cmbJutu2"}) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control<QComboBox>(f.w, school));
            QCOMPARE(labelsOf(iface), QStringList({"lblSt3", "grp3"}));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(control<QComboBox>(f.w, "cmbJutu2"))->text(QAccessible::Name),
                 QStringLiteral("所持術名2"));
    }

    // The items of both check lists are check boxes, ticked as the list
    // shows them; their action ticks and unticks as a click on the box does.
    void checkListItemsAreCheckBoxes_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("count");
        QTest::newRow("clstTec") << "clstTec" << 115;
        QTest::newRow("clstPlace") << "clstPlace" << 55;
    }
    void checkListItemsAreCheckBoxes()
    {
        QFETCH(QString, list);
        QFETCH(int, count);
        LoadedWindow f;
        QVERIFY(f.ready());
        auto *box = control<TCheckListBox>(f.w, list);
        showPage(f.w, pageOf(f.w, box));
        QCOMPARE(box->itemCount(), count);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::List);
        QCOMPARE(iface->childCount(), count);
        int ticked = 0;
        for (int k = 0; k < count; ++k) {
            QAccessibleInterface *item = iface->child(k);
            QVERIFY(item && item->isValid());
            QCOMPARE(item->role(), QAccessible::CheckBox);
            QVERIFY(item->state().checkable);
            QCOMPARE(bool(item->state().checked), box->checked(k));
            QCOMPARE(item->text(QAccessible::Name), box->item(k)->text());
            QCOMPARE(item->parent(), iface);
            QCOMPARE(iface->indexOfChild(item), k);
            QCOMPARE(iface->child(k), item); // the same item each time
            ticked += box->checked(k);
        }
        QVERIFY(ticked > 0 && ticked < count); // the fixture ticks some, not all

        const int k = 3;
        QAccessibleInterface *item = iface->child(k);
        QAccessibleActionInterface *actions = item->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
        const bool was = box->checked(k);
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(box->checked(k), !was);
        QCOMPARE(box->itemIndex(), k);
        QCOMPARE(bool(item->state().checked), !was);
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(box->checked(k), was);
    }

    // A technique mode with other items makes other check boxes.
    void checkBoxesFollowTheTechniqueMode()
    {
        LoadedWindow f;
        QVERIFY(f.ready());
        auto *box = control<TCheckListBox>(f.w, "clstTec");
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
        QAccessibleInterface *first = iface->child(0);
        QVERIFY(first);
        const QString firstName = first->text(QAccessible::Name);
        showPage(f.w, pageOf(f.w, box));
        QTest::mouseClick(rdTec(f.w, 2), Qt::LeftButton);
        QCOMPARE(box->itemCount(), 35);
        QCOMPARE(iface->childCount(), 35);
        for (int k = 0; k < 35; ++k) {
            QAccessibleInterface *item = iface->child(k);
            QCOMPARE(item->role(), QAccessible::CheckBox);
            QCOMPARE(item->text(QAccessible::Name), box->item(k)->text());
            QCOMPARE(bool(item->state().checked), box->checked(k));
        }
        QVERIFY(iface->child(0)->text(QAccessible::Name) != firstName);
        QVERIFY(!iface->child(35));
    }

    // The one portrait shown is named after the dialogue type chosen.
    void shownPortraitSaysWhoseItIs()
    {
        LoadedWindow f;
        QVERIFY(f.ready());
        auto *types = control<QComboBox>(f.w, "cmbCharaMsg");
        showPage(f.w, pageOf(f.w, types));
        QAccessibleInterface *group = QAccessible::queryAccessibleInterface(control<QWidget>(f.w, "grp8"));
        QVERIFY(group);
        for (int k = 0; k < 8; ++k) {
            types->setCurrentIndex(k);
            emit types->activated(k);
            QStringList shown;
            for (int i = 0; i < group->childCount(); ++i) {
                QAccessibleInterface *child = group->child(i);
                if (child && child->role() == QAccessible::Graphic && !child->state().invisible)
                    shown << child->text(QAccessible::Name);
            }
            QCOMPARE(shown, QStringList{types->itemText(k) + QStringLiteral("の肖像")});
            QVERIFY(Img(f.w, k)->isVisible());
        }
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_uitest.moc"
