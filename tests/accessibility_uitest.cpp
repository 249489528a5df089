// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds when it walks the windows through their
// accessibility interfaces: every control that can take the focus has a
// name, and the portrait says whose it is.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "controls/myedit_ui.h"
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
