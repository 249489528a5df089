// SPDX-License-Identifier: GPL-3.0-or-later
// The check lists under a light and a dark palette: each box's outline
// stands out from the row around it and from the box's inside, and a tick
// shows inside a ticked box only.
#include <QPalette>
#include <QtTest>

#include "controls/checklist_ui.h"
#include "uitestsupport.h"

namespace {

int luminance(QRgb c) { return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000; }

QPalette darkPalette()
{
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 32), text(230, 230, 230);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, window);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Highlight, QColor(38, 79, 120));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::Light, window.lighter(150));
        p.setColor(group, QPalette::Midlight, window.lighter(125));
        p.setColor(group, QPalette::Mid, window.darker(120));
        p.setColor(group, QPalette::Dark, window.darker(150));
        p.setColor(group, QPalette::Shadow, Qt::black);
    }
    return p;
}

// The box of a row: the smallest rectangle, left of the text, holding every
// pixel that differs clearly from the row's own colour at its left edge.
QRect boxOf(const QImage &row, int threshold)
{
    const int background = luminance(row.pixel(0, row.height() / 2));
    QRect box;
    for (int y = 0; y < row.height(); ++y)
        for (int x = 0; x < std::min(14, row.width()); ++x)
            if (std::abs(luminance(row.pixel(x, y)) - background) > threshold)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class PaletteTest : public QObject {
    Q_OBJECT

private slots:
    void checkBoxesReadInEitherPalette_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("dark");
        for (const char *list : {"clstTec", "clstPlace"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, light").arg(QLatin1String(list)))) << list << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, dark").arg(QLatin1String(list)))) << list << true;
        }
    }

    void checkBoxesReadInEitherPalette()
    {
        QFETCH(QString, list);
        QFETCH(bool, dark);
        constexpr int kClearly = 100; // luminance steps of 255

        LoadedWindow f;
        QVERIFY(f.ready());
        if (dark)
            f.w.setPalette(darkPalette());
        auto *l = control<TCheckListBox>(f.w, list);
        showPage(f.w, pageOf(f.w, l));
        QVERIFY(l->itemCount() >= 2);
        const QPalette &pal = l->palette();
        // The list shows the palette under test: dark base and light text, or the reverse.
        const int base = luminance(pal.color(QPalette::Base).rgb()), text = luminance(pal.color(QPalette::Text).rgb());
        QVERIFY2(dark ? base < 64 && text > 192 : base > 192 && text < 64, qPrintable(QStringLiteral("%1 %2").arg(base).arg(text)));

        for (bool ticked : {false, true}) {
            l->setChecked(0, ticked);
            // Row 0 in view and not selected: its background is the list's base colour.
            l->setItemIndex(1);
            l->scrollToTop();
            const QRect rowRect = l->visualItemRect(l->item(0));
            QVERIFY(l->viewport()->rect().contains(rowRect));
            const QImage row = l->viewport()->grab(rowRect).toImage();
            QCOMPARE(row.size(), rowRect.size());
            const QString where = QStringLiteral("%1 row 0").arg(ticked ? "ticked" : "unticked");

            const QRect box = boxOf(row, kClearly);
            QVERIFY2(box.width() >= 8 && box.height() >= 8 && box.width() <= 12 && box.height() <= 12,
                     qPrintable(QStringLiteral("%1: box %2x%3").arg(where).arg(box.width()).arg(box.height())));
            // Every pixel of the outline differs clearly from the row.
            const int background = base;
            QStringList faint;
            const auto check = [&](int x, int y) {
                if (std::abs(luminance(row.pixel(x, y)) - background) <= kClearly)
                    faint << QStringLiteral("(%1,%2)").arg(x).arg(y);
            };
            for (int x = box.left(); x <= box.right(); ++x) {
                check(x, box.top());
                check(x, box.bottom());
            }
            for (int y = box.top() + 1; y < box.bottom(); ++y) {
                check(box.left(), y);
                check(box.right(), y);
            }
            QVERIFY2(faint.isEmpty(), qPrintable(where + QLatin1String(": faint outline at ") + faint.join(u' ')));

            // Inside the outline: the base colour alone, or a tick that
            // stands out as clearly as the outline.
            int inked = 0;
            for (int y = box.top() + 1; y < box.bottom(); ++y)
                for (int x = box.left() + 1; x < box.right(); ++x)
                    inked += std::abs(luminance(row.pixel(x, y)) - background) > kClearly;
            if (ticked)
                QVERIFY2(inked >= 5, qPrintable(where + QLatin1String(": tick pixels ") + QString::number(inked)));
            else
                QVERIFY2(inked == 0, qPrintable(where + QLatin1String(": marks inside ") + QString::number(inked)));
        }
    }
};

QTEST_MAIN(PaletteTest)
#include "palette_uitest.moc"
