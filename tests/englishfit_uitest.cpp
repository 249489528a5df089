// SPDX-License-Identifier: GPL-3.0-or-later
// The English window's texts fit the rooms the Japanese window designed:
// every text of the three pages, the menus and the name dialog is shown
// whole in its box, under every installed style.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "app/language_ui.h"
#include "controls/stringgrid_ui.h"
#include "controls/wrapcheckbox_ui.h"
#include "party/partygrids.h"
#include "settings/settingsgrids.h"
#include "uitestsupport.h"

namespace {

// Set in the environment of the process that checks one style.
constexpr char kChild[] = "QV_TEST_FIT_ONE_STYLE";

// The text as drawn: "&" marks go, "&&" draws one ampersand.
QString drawnText(const QString &text)
{
    // Each "&" with a character after it is skipped and that character kept: "&File" gives "File",
    // "A&&B" gives "A&B", and a final lone "&" stays.
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

int advance(const QWidget *w, const QString &text)
{
    // A text with line breaks needs the width of its widest line, measured in the widget's own
    // font.
    int widest = 0;
    for (const QString &line : drawnText(text).split(u'\n'))
        widest = std::max(widest, QFontMetrics(w->font()).horizontalAdvance(line));
    return widest;
}

// Whether `text` holds a character of Japanese writing: kana, kanji, the
// half-width kana, or the full-width forms and punctuation Japanese uses.
bool hasJapanese(const QString &text)
{
    // The ranges are CJK punctuation with hiragana and katakana (0x3000–0x30FF), the CJK
    // ideographs from extension A on (0x3400–0x9FFF), and the full-width forms with half-width
    // kana (0xFF01–0xFF9F).
    for (const char32_t c : text.toUcs4())
        if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF01 && c <= 0xFF9F))
            return true;
    return false;
}

// The texts of `root` that its widgets do not show whole, one line each, and
// the texts left in Japanese.
class Walk {
public:
    // One description per text that does not fit, with its needed and given sizes.
    QStringList cut;
    QStringList japanese;
    // Counts every non-blank text checked, to show the walk reached the filled widgets.
    int texts = 0;

    // Heights default to -1 and -1, so a width-only check never fails on height.
    void check(const QWidget *w, const QString &text, int room, int height = -1, int roomHeight = -1)
    {
        // Blank texts, and those of only mnemonic marks, are neither counted nor checked.
        if (drawnText(text).trimmed().isEmpty())
            return;
        ++texts;
        if (hasJapanese(text))
            japanese << QStringLiteral("%1 \"%2\"").arg(w->objectName(), text);
        const int needed = advance(w, text);
        if (needed > room || height > roomHeight)
            cut << QStringLiteral("%1 \"%2\": %3 px in %4, %5 px high in %6")
                       .arg(w->objectName(), text)
                       .arg(needed)
                       .arg(room)
                       .arg(height)
                       .arg(roomHeight);
    }

    void label(const QLabel *l)
    {
        // The room is the contents rect less the label's margin on all four sides.
        const QRect room = l->contentsRect().marginsRemoved(QMargins(l->margin(), l->margin(), l->margin(), l->margin()));
        const QFontMetrics metrics(l->font());
        // A wrapping label fits any width by wrapping, so only the wrapped height is compared; "x"
        // stands in for the text so the width always fits.
        if (l->wordWrap()) {
            const QRect wrapped = metrics.boundingRect(room, Qt::TextWordWrap | int(l->alignment()), l->text());
            check(l, QString(u'x'), room.width(), wrapped.height(), room.height());
            return;
        }
        const int lines = int(l->text().count(u'\n')) + 1;
        // A label always gets at least one line of height, so a single line in a box lower than
        // the font line is not reported.
        check(l, l->text(), room.width(), lines * metrics.height(), std::max(room.height(), metrics.height()));
    }

    void button(const QAbstractButton *b)
    {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox *>(b))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton *>(b))
            contents = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<const QPushButton *>(b))
            return; // tool buttons of the tab bar and the menus: no caption
        // The style gives the rect a caption is drawn in, from an option set from the button's
        // state and text.
        const QRect room = b->style()->subElementRect(contents, &option, b);
        // A TWrapCheckBox wraps its caption, so, as with labels, only the height of the wrapped
        // text counts; the mnemonic flag keeps "&" marks out of the measure.
        if (qobject_cast<const TWrapCheckBox *>(b)) {
            const QRect wrapped = QFontMetrics(b->font()).boundingRect(room, Qt::TextWordWrap | Qt::TextShowMnemonic,
                                                                       b->text());
            check(b, QString(u'x'), room.width(), wrapped.height(), room.height());
            return;
        }
        check(b, b->text(), room.width());
    }

    void group(const QGroupBox *g)
    {
        QStyleOptionGroupBox option;
        option.initFrom(g);
        option.text = g->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = g->alignment();
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
        // The label's rect is cut to the group box, so a part the style places outside it gives no
        // room.
        check(g, g->title(), label.intersected(g->rect()).width());
    }

    void combo(const QComboBox *c, int room)
    {
        for (int i = 0; i < c->count(); ++i)
            check(c, c->itemText(i), room);
    }

    void combo(const QComboBox *c)
    {
        QStyleOptionComboBox option;
        option.initFrom(c);
        option.editable = c->isEditable();
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
        combo(c, field.width() - 2); // the label is drawn a pixel in from either side
    }

    void list(const QListWidget *l)
    {
        for (int i = 0; i < l->count(); ++i) {
            const QListWidgetItem *item = l->item(i);
            QStyleOptionViewItem option;
            option.initFrom(l);
            option.font = l->font();
            option.fontMetrics = QFontMetrics(l->font());
            // The item's rect spans the viewport's width at its own row height, with a check
            // indicator, so the text rect leaves room for the box.
            option.rect = QRect(0, 0, l->viewport()->width(), l->visualItemRect(item).height());
            option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasCheckIndicator;
            option.text = item->text();
            const QRect text = l->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, l);
            // The style's focus frame margin plus one pixel is taken off on either side.
            const int margin = l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
            check(l, item->text(), text.width() - 2 * margin);
        }
    }

    void grid(const TStringGrid *g)
    {
        // A cell is drawn without its grid line, its text 2 pixels in from either side.
        for (int col = 0; col < g->colCount(); ++col)
            for (int row = 0; row < g->rowCount(); ++row)
                check(g, g->cell(col, row), g->colWidth(col) - 1 - 2 * 2);
    }

    void tabs(const QTabBar *bar)
    {
        for (int i = 0; i < bar->count(); ++i) {
            const QRect tab = bar->tabRect(i);
            // A tab not wholly inside the bar, as when tabs scroll, gets no room, so its text
            // always counts as cut.
            const bool inside = bar->rect().contains(tab);
            check(bar, bar->tabText(i), inside ? tab.width() : 0);
        }
    }

    void menu(const QMenu *m)
    {
        for (QAction *a : m->actions()) {
            if (a->isSeparator())
                continue;
            check(m, a->text(), m->actionGeometry(a).width());
            if (a->menu())
                menu(a->menu());
        }
    }

    void menuBar(const QMenuBar *bar)
    {
        for (QAction *a : bar->actions()) {
            const QRect place = bar->actionGeometry(a);
            // Likewise a menu bar item outside the bar, such as one moved into an overflow, counts
            // as cut.
            check(bar, a->text(), bar->rect().contains(place) ? place.width() : 0);
            if (a->menu()) {
                // Polishing and sizing the menu first gives its items their geometry without the
                // menu being opened.
                a->menu()->ensurePolished();
                a->menu()->adjustSize();
                menu(a->menu());
            }
        }
    }

    // The widgets of `root` shown now.
    void shown(QWidget *root)
    {
        // Only visible widgets count, which is why the test walks the window once per page.
        for (QWidget *w : root->findChildren<QWidget *>()) {
            if (!w->isVisible())
                continue;
            // Labels and buttons exclude each other, but the other kinds are checked on their own,
            // so a widget matching several is checked for each.
            if (auto *l = qobject_cast<QLabel *>(w))
                label(l);
            else if (auto *b = qobject_cast<QAbstractButton *>(w))
                button(b);
            if (auto *g = qobject_cast<QGroupBox *>(w))
                group(g);
            if (auto *c = qobject_cast<QComboBox *>(w))
                combo(c);
            if (auto *l = qobject_cast<QListWidget *>(w))
                list(l);
            if (auto *g = qobject_cast<TStringGrid *>(w))
                grid(g);
            if (auto *bar = qobject_cast<QTabBar *>(w))
                tabs(bar);
            if (auto *bar = qobject_cast<QMenuBar *>(w))
                menuBar(bar);
        }
    }
};

} // namespace

class EnglishFitTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextShowsWhole_data()
    {
        QTest::addColumn<QString>("style");
        // One row per style installed with Qt.
        for (const QString &style : QStyleFactory::keys())
            QTest::newRow(qPrintable(style)) << style;
    }

    // Each style in a process of its own: the window's control style copies
    // the application style once, when first asked for.
    void everyTextShowsWhole()
    {
        QFETCH(QString, style);
        // The parent runs itself again with the marker set, asking only for this test's row for
        // the style ("function:tag") on the offscreen platform, and judges by the child's exit.
        if (!qEnvironmentVariableIsSet(kChild)) {
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QString::fromLatin1(kChild), QStringLiteral("1"));
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("everyTextShowsWhole:") + style, QStringLiteral("-platform"),
                         QStringLiteral("offscreen")});
            // The child gets up to two minutes; a hang fails the row.
            QVERIFY(child.waitForFinished(120000));
            const bool passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
            // On failure only the child's warnings, failures and their locations are passed on.
            if (!passed)
                for (const QByteArray &line : child.readAll().split('\n'))
                    if (line.startsWith("QWARN") || line.startsWith("FAIL") || line.contains("   Loc:"))
                        qWarning().noquote() << QString::fromUtf8(line);
            QVERIFY2(passed, qPrintable(style + QStringLiteral(": texts not whole, or the check did not run")));
            return;
        }
        // The style and the English translations are set before the window is made.
        const ApplicationStyle applied(style);
        const TWindowTranslations english(quorvane::UiLanguage::English);
        // Exactly one catalog, the English one, is installed.
        QCOMPARE(english.installed(), std::vector<std::string>{"quorvane_en.qm"});
        // The sample save is opened so the lists and grids hold their texts.
        WindowUnderTest t({QStringLiteral(QV_SAMPLE_SAVE)});
        QVERIFY(!openFileName(*t.w).isEmpty());
        // Style names are compared case-folded, as keys and names differ in case.
        QCOMPARE(t.w->style()->name().toCaseFolded(), style.toCaseFolded());
        testsupport::buildPagesOf(*t.w);
        t.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.w.get()));
        Walk walk;
        auto *pages = t.w->findChild<QTabWidget *>();
        QVERIFY(pages && pages->count() == 3);
        for (int page = 0; page < pages->count(); ++page) {
            // Making each page current and processing events shows its widgets before the walk.
            pages->setCurrentIndex(page);
            QApplication::processEvents();
            walk.shown(t.w.get());
        }
        // The code pickers fill the name cells: each entry in the cell.
        const TStringGrid *inventory = sGrid(*t.w, 3);
        const TStringGrid *equipment = sGrid(*t.w, 2);
        // A code picker's entries must fit the name column they fill: its width less the grid line
        // and 2 pixels a side.
        walk.combo(control<QComboBox>(*t.w, "cmbItem"),
                   inventory->colWidth(quorvane::inventoryGrid().nameColumn()) - 1 - 2 * 2);
        walk.combo(control<QComboBox>(*t.w, "cmbTec"),
                   equipment->colWidth(quorvane::equipmentGrid().nameColumn()) - 1 - 2 * 2);
        QDialog &dialog = nameDialog(*t.w);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        walk.shown(&dialog);
        dialog.hide();
        // Over 900 texts shows the walk reached the filled lists and grids, not empty ones.
        QVERIFY(walk.texts > 900); // the lists and grids are filled
        for (const QString &cut : std::as_const(walk.cut))
            qWarning().noquote() << cut;
        QVERIFY2(walk.cut.isEmpty(), qPrintable(QStringLiteral("%1 texts not whole").arg(walk.cut.size())));
        // Nothing is left in Japanese, not even what a screen reader says.
        for (const QWidget *root : {static_cast<const QWidget *>(t.w.get()), static_cast<const QWidget *>(&dialog)})
            for (const QWidget *w : root->findChildren<const QWidget *>())
                if (hasJapanese(w->accessibleName()))
                    walk.japanese << QStringLiteral("%1 accessible name \"%2\"").arg(w->objectName(), w->accessibleName());
        for (const QString &left : std::as_const(walk.japanese))
            qWarning().noquote() << left;
        QVERIFY2(walk.japanese.isEmpty(), qPrintable(QStringLiteral("%1 texts in Japanese").arg(walk.japanese.size())));
    }
};

QTEST_MAIN(EnglishFitTest)
#include "englishfit_uitest.moc"
