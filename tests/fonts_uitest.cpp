// SPDX-License-Identifier: GPL-3.0-or-later
// The window's font: the first installed family of the chain, and a glyph for
// every character the window and the name dialog show.
#include <QAbstractButton>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableWidget>

#include "naming/namecodes.h"
#include "naming/unisetname.h"
#include "platform/fonts.h"
#include "uitestsupport.h"

namespace {

struct ShownText {
    QWidget *widget;
    QString text;
};

void addMenuTexts(QMenu *menu, QWidget *fontOwner, std::vector<ShownText> &out)
{
    for (QAction *a : menu->actions()) {
        out.push_back({fontOwner, a->text()});
        if (a->menu())
            addMenuTexts(a->menu(), fontOwner, out);
    }
}

// Every text a user can see in `root`: captions, list and grid entries,
// tab and menu texts, each with the widget whose font draws it.
std::vector<ShownText> shownTexts(QWidget *root)
{
    std::vector<ShownText> out;
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (auto *label = qobject_cast<QLabel *>(w))
            out.push_back({w, label->text()});
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            out.push_back({w, button->text()});
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            out.push_back({w, edit->text()});
        if (auto *group = qobject_cast<QGroupBox *>(w))
            out.push_back({w, group->title()});
        if (auto *combo = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < combo->count(); ++i)
                out.push_back({w, combo->itemText(i)});
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                out.push_back({tabs->tabBar(), tabs->tabText(i)});
        if (auto *list = qobject_cast<QListWidget *>(w))
            for (int i = 0; i < list->count(); ++i)
                out.push_back({w, list->item(i)->text()});
        if (auto *grid = qobject_cast<QTableWidget *>(w))
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    if (const QTableWidgetItem *item = grid->item(r, c))
                        out.push_back({w, item->text()});
        if (auto *bar = qobject_cast<QMenuBar *>(w))
            for (QAction *a : bar->actions()) {
                out.push_back({w, a->text()});
                if (a->menu())
                    addMenuTexts(a->menu(), w, out);
            }
    }
    return out;
}

// The characters of `text` that no font of `widget` can draw.
QString missingGlyphs(const QWidget *widget, const QString &text)
{
    const QFontMetrics metrics(widget->font());
    QString missing;
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x20 || c == 0x3000 || c == ' ')
            continue; // nothing to draw
        if (!metrics.inFontUcs4(c))
            missing += QString::fromUcs4(&c, 1);
    }
    return missing;
}

} // namespace

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void windowUsesTheFirstInstalledFamilyOfTheChain()
    {
        WindowUnderTest t;
        QString installed;
        const QStringList families = QFontDatabase::families();
        for (const std::string &family : platform::uiFontFamilies()) {
            if (families.contains(QString::fromStdString(family), Qt::CaseInsensitive)) {
                installed = QString::fromStdString(family);
                break;
            }
        }
        QVERIFY2(!installed.isEmpty(), "no family of the chain is installed");
        QCOMPARE(t.w->font().pixelSize(), 12);
        QCOMPARE(QFontInfo(t.w->font()).family().toCaseFolded(), installed.toCaseFolded());
    }

    void everyShownCharacterHasAGlyph()
    {
        const QString path = QStringLiteral(QV_SAMPLE_SAVE);
        WindowUnderTest t({path});
        QVERIFY(!openFileName(*t.w).isEmpty());
        std::vector<ShownText> texts = shownTexts(t.w.get());
        const std::vector<ShownText> dialog = shownTexts(&nameDialog(*t.w));
        texts.insert(texts.end(), dialog.begin(), dialog.end());
        QVERIFY(texts.size() > 500); // the lists and grids are filled
        // Every glyph a name can hold, drawn in the name fields.
        QString glyphs;
        for (int code = 0; code <= 255; ++code)
            glyphs += fromShiftJis(quorvane::nameGlyph(code));
        texts.push_back({control<QLineEdit>(*t.w, "editCharaName"), glyphs});

        QStringList failures;
        for (const ShownText &s : texts)
            if (const QString missing = missingGlyphs(s.widget, s.text); !missing.isEmpty())
                failures << s.widget->objectName() + ": " + missing;
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }
};

QTEST_MAIN(FontsTest)
#include "fonts_uitest.moc"
