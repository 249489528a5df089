// SPDX-License-Identifier: GPL-3.0-or-later
// The window's font: the first installed family of the chain, a glyph for
// every character the window and the name dialog show, and the widest text
// of each box whole at the box's designed size under every style installed.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "controls/designed_ui.h"
#include "controls/stringgrid_ui.h"
#include "controls/text_ui.h"
#include "gamedata/gamedata.h"
#include "party/partygrids.h"
#include "settings/numericedit_ui.h"
#include "settings/settingsgrids.h"
#include "naming/namecodes.h"
#include "naming/unisetname_ui.h"
#include "platform/fonts.h"
#include "settings/slotvalues.h"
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
    testsupport::buildPagesOf(*root);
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

// The widest decimal text, in `font`, of a number from 0 to `limit` written
// in at most `digits` digits without leading zeros. Digits may differ in
// width, so the limit's own text need not be the widest: the candidates are
// the limit, every number that follows a prefix of the limit with a smaller
// digit and then the widest digit, and the widest digit repeated one digit
// shorter than the limit.
QString widestNumber(const QFont &font, long long limit, int digits)
{
    long long cap = 1;
    for (int i = 0; i < digits; ++i)
        cap *= 10;
    const QString top = QString::number(std::min(limit, cap - 1));
    const QFontMetricsF metrics(font);
    QChar wide = u'0';
    for (QChar d = u'1'; d <= u'9'; d = QChar(d.unicode() + 1))
        if (metrics.horizontalAdvance(d) > metrics.horizontalAdvance(wide))
            wide = d;
    QStringList candidates{top};
    if (top.size() > 1)
        candidates << QString(top.size() - 1, wide);
    for (qsizetype k = 0; k < top.size(); ++k)
        for (QChar d = k == 0 ? u'1' : u'0'; d < top[k]; d = QChar(d.unicode() + 1))
            candidates << top.left(k) + d + QString(top.size() - k - 1, wide);
    return *std::max_element(candidates.begin(), candidates.end(), [&](const QString &a, const QString &b) {
        return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
    });
}

// The widest name the codes can give: eight times the widest glyph of a code.
QString widestNameText(const QFont &font)
{
    const QFontMetricsF metrics(font);
    QString glyph;
    for (int code = 0; code <= 255; ++code) {
        const QString g = fromShiftJis(quorvane::nameGlyph(code));
        if (glyph.isEmpty() || metrics.horizontalAdvance(g) > metrics.horizontalAdvance(glyph))
            glyph = g;
    }
    return glyph.repeated(static_cast<qsizetype>(quorvane::kNameLength));
}

// designed::fittingFont as it tried each stretch from 99 down: the
// reference its shorter walk must agree with.
QFont fittingFontStretchByStretch(const QFont &font, const QString &widest, int room)
{
    const auto width = [&widest](const QFont &f) {
        return static_cast<int>(std::ceil(QFontMetricsF(f).horizontalAdvance(widest)));
    };
    if (width(font) <= room)
        return font;
    QStringList halfWidth;
    const QStringList installed = QFontDatabase::families();
    for (const std::string &name : platform::halfWidthFontFamilies())
        if (installed.contains(QString::fromStdString(name), Qt::CaseInsensitive))
            halfWidth << QString::fromStdString(name);
    if (!halfWidth.isEmpty()) {
        QFont narrow = font;
        narrow.setFamilies(halfWidth + font.families());
        if (width(narrow) <= room)
            return narrow;
    }
    for (int stretch = 99; stretch >= 70; --stretch) {
        QFont narrow = font;
        narrow.setStretch(stretch);
        if (width(narrow) <= room)
            return narrow;
    }
    QFont smaller = font;
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    for (int size = pixels - 1; size >= 8; --size) {
        smaller.setPixelSize(size);
        if (width(smaller) <= room)
            break;
    }
    return smaller;
}

// The width a line edit lays its text out in: the contents rectangle its
// style gives for its frame, less its text margins and the 2 pixels a side
// QLineEdit keeps clear.
int lineEditRoom(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.width() - edit->textMargins().left() - edit->textMargins().right() - 2 * 2;
}

// The rectangle a line edit clips its text to: the contents rectangle its
// style gives for its frame, less its text margins.
QRect lineEditClip(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.state |= QStyle::State_Sunken;
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).marginsRemoved(edit->textMargins());
}

// The pixels `text` covers in `edit` as the edit draws it: where a grab
// with the text differs from one without it.
QRect inkInEdit(QLineEdit *edit, const QString &text)
{
    const QSignalBlocker quiet(edit); // a numeric edit would turn no text into "0"
    edit->setText(QString());
    const QImage blank = edit->grab().toImage();
    edit->setText(text);
    const QImage shown = edit->grab().toImage();
    QRect ink;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != blank.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The pixels `text` covers drawn on its own in `font`, all of it, in `pen`
// over `ground`: black over nothing keeps every trace of a glyph.
QRect inkOfText(const QFont &font, const QString &text, const QColor &pen = Qt::black,
                const QColor &ground = Qt::transparent)
{
    const QFontMetrics metrics(font);
    const int pad = metrics.height();
    QImage image(metrics.horizontalAdvance(text) + 2 * pad, 3 * pad, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    const QRgb blank = image.pixel(0, 0);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(pen);
    painter.drawText(pad, pad + metrics.ascent(), text);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != blank)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The pixels `text` covers drawn on its own as `edit` draws it: its font,
// in its text colour over its base for the state it is in. The faintest
// edge of a glyph, under a pixel's step of the contrast between the two
// (a disabled edit's grey on grey), is then lost here as in the edit.
QRect inkOfText(const QLineEdit *edit, const QString &text)
{
    const QPalette &palette = edit->palette(); // in the colour group of the edit's state
    return inkOfText(edit->font(), text, palette.color(QPalette::Text), palette.color(QPalette::Base));
}

// The name glyphs that reach highest and lowest, side by side.
QString tallestNameText(const QFont &font)
{
    QString top;
    QString bottom;
    QRect high;
    QRect low;
    for (int code = 0; code <= 255; ++code) {
        const QString g = fromShiftJis(quorvane::nameGlyph(code));
        const QRect ink = inkOfText(font, g);
        if (ink.isEmpty())
            continue;
        if (top.isEmpty() || ink.top() < high.top()) {
            top = g;
            high = ink;
        }
        if (bottom.isEmpty() || ink.bottom() > low.bottom()) {
            bottom = g;
            low = ink;
        }
    }
    return top == bottom ? top : top + bottom;
}

// Where `edit` does not draw `text` whole, what it draws and where it
// clips: every glyph must lie inside the rectangle the edit clips its text
// to, none of it cut off (a pixel of antialiasing aside). Empty when whole.
QString cutOff(QLineEdit *edit, const QString &text)
{
    const QRect ink = inkInEdit(edit, text);
    const QRect whole = inkOfText(edit, text);
    const QRect clip = lineEditClip(edit);
    if (clip.contains(ink) && ink.width() >= whole.width() - 1 && ink.height() >= whole.height() - 1)
        return {};
    const auto rect = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("\"%1\" drawn over %2 of %3x%4, clipped to %5")
        .arg(text, rect(ink))
        .arg(whole.width())
        .arg(whole.height())
        .arg(rect(clip));
}

// Puts `text` into `edit` and tells how far the edit scrolls it between
// showing its end and its start: 0 when the whole text shows.
int scrollBetweenEnds(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    edit->end(false);
    edit->grab(); // the edit places its text when it paints
    const int atEnd = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    edit->home(false);
    edit->grab();
    const int atHome = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    QTextLayout layout(text, edit->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const int span = qRound(line.cursorToX(static_cast<int>(text.size()))) - qRound(line.cursorToX(0));
    return span - (atEnd - atHome);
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
        // The font asks for that family first, not for one it must fall back from.
        QCOMPARE(t.w->font().families().value(0).toCaseFolded(), installed.toCaseFolded());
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

    // Each box shows the widest text it can hold whole at its designed size,
    // in the font it really gets, under every style installed: the ten
    // numeric edits and the name dialog's code fields (their largest value in
    // their digits), the name fields (eight of the widest glyph) and the
    // grids' number and code columns, drawn and in their cell editor.
    void widestTextShowsWhole_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("box");
        QStringList boxes;
        for (int i = 0; i < 10; ++i)
            boxes << QStringLiteral("numericEdit%1").arg(i);
        for (int k = 1; k <= 8; ++k)
            boxes << QStringLiteral("editNmCode%1").arg(k);
        boxes << QStringLiteral("editCharaName") << QStringLiteral("editSetName");
        for (int tag = 1; tag <= 4; ++tag)
            boxes << QStringLiteral("sGrid%1").arg(tag);
        QStringList styles = QStyleFactory::keys();
#ifdef Q_OS_LINUX
        // Adwaita gives edits wide text margins of its own; its absence is shown.
        if (!styles.contains(QStringLiteral("Adwaita"), Qt::CaseInsensitive))
            styles << QStringLiteral("Adwaita");
#endif
        for (const QString &style : std::as_const(styles))
            for (const QString &box : std::as_const(boxes))
                QTest::newRow(qPrintable(style + u'/' + box)) << style << box;
    }

    void widestTextShowsWhole()
    {
        QFETCH(QString, style);
        QFETCH(QString, box);
        if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
            QSKIP(qPrintable(style + QStringLiteral(" style not installed (tools/setup.sh installs adwaita-qt6)")));
        const ApplicationStyle applied(style);
        if (box.startsWith(QLatin1String("sGrid"))) {
            LoadedWindow lw; // the grids take typing once a slot is loaded
            QVERIFY(lw.ready());
            QCOMPARE(lw.w.style()->name().toCaseFolded(), style.toCaseFolded());
            const int n = box.mid(5).toInt();
            TStringGrid *grid = sGrid(lw.w, n);
            const quorvane::GridDescription &d = n == 1   ? quorvane::statusGrid()
                                                 : n == 2 ? quorvane::equipmentGrid()
                                                 : n == 3 ? quorvane::inventoryGrid()
                                                          : quorvane::enemyLevelGrid();
            for (int col = 1; col < grid->colCount(); ++col) {
                if (col == d.nameColumn())
                    continue;
                QString widest;
                int widestRow = 1;
                const QFontMetrics metrics(grid->font());
                for (int row = 1; row < grid->rowCount(); ++row) {
                    const QString number = widestNumber(grid->font(), quorvane::gridValueLimit(d, col, row),
                                                        quorvane::gridTextLimit(d, row));
                    if (metrics.horizontalAdvance(number) > metrics.horizontalAdvance(widest)) {
                        widest = number;
                        widestRow = row;
                    }
                }
                if (d.kind(col) == quorvane::GridDescription::Kind::Code &&
                    metrics.horizontalAdvance(QStringLiteral("-")) > metrics.horizontalAdvance(widest))
                    widest = QStringLiteral("-");
                // The cell is drawn without its grid line, its text 2 pixels in from either side.
                const int room = grid->cellRect(col, 1).width() - 1 - 2 * 2;
                QVERIFY2(metrics.horizontalAdvance(widest) <= room,
                         qPrintable(QStringLiteral("column %1: \"%2\" is %3 px, the cell has %4")
                                        .arg(col)
                                        .arg(widest)
                                        .arg(metrics.horizontalAdvance(widest))
                                        .arg(room)));
                // The cell's editor lays it out whole too.
                lw.moveTo(grid, col, widestRow);
                keyinput::press(Qt::Key_F2);
                QLineEdit *editor = keyinput::openEditor(grid);
                QVERIFY2(editor, qPrintable(QStringLiteral("no editor in column %1").arg(col)));
                QCOMPARE(scrollBetweenEnds(editor, widest), 0);
                const int advance = QFontMetrics(editor->font()).horizontalAdvance(widest);
                QVERIFY2(advance + 1 <= lineEditRoom(editor),
                         qPrintable(QStringLiteral("column %1: \"%2\" is %3 px, the editor lays out %4")
                                        .arg(col)
                                        .arg(widest)
                                        .arg(advance)
                                        .arg(lineEditRoom(editor))));
                keyinput::press(Qt::Key_Escape);
            }
            return;
        }
        WindowUnderTest t;
        QCOMPARE(t.w->style()->name().toCaseFolded(), style.toCaseFolded());
        QDialog &dialog = nameDialog(*t.w);
        QLineEdit *edit = nullptr;
        QString widest;
        if (box.startsWith(QLatin1String("numericEdit"))) {
            auto *numeric = control<TNumericEdit>(*t.w, box);
            edit = numeric;
            widest = widestNumber(edit->font(), numeric->limit(), edit->maxLength());
        } else if (box.startsWith(QLatin1String("editNmCode"))) {
            edit = control<QLineEdit>(dialog, box);
            const std::string nines(static_cast<std::size_t>(edit->maxLength()), '9');
            const long long largest = quorvane::codeFieldValue(nines); // the value a field keeps at most
            widest = widestNumber(edit->font(), largest, edit->maxLength());
        } else {
            edit = box == QLatin1String("editCharaName") ? control<QLineEdit>(*t.w, box)
                                                         : control<QLineEdit>(dialog, box);
            widest = widestNameText(edit->font());
        }
        QCOMPARE(scrollBetweenEnds(edit, widest), 0);
        QCOMPARE(edit->text(), widest);
        const int advance = QFontMetrics(edit->font()).horizontalAdvance(widest);
        // One pixel after the text is the cursor's.
        QVERIFY2(advance + 1 <= lineEditRoom(edit),
                 qPrintable(QStringLiteral("\"%1\" is %2 px, the edit lays out %3")
                                .arg(widest)
                                .arg(advance)
                                .arg(lineEditRoom(edit))));
        // As drawn, and for a name also its highest and lowest glyph.
        QStringList drawn{widest};
        if (box.endsWith(QLatin1String("Name")))
            drawn << tallestNameText(edit->font());
        for (const QString &text : std::as_const(drawn)) {
            const QString cut = cutOff(edit, text);
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
        }
    }

    // The name boxes' widest name, read from the glyphs' advances, is the
    // one that shaping every glyph gives, in the fonts the boxes have and in
    // the fonts fitting may give them.
    void widestNameIsTheShapedWidest()
    {
        WindowUnderTest t;
        QList<QFont> fonts{t.w->font(), control<QLineEdit>(*t.w, "editCharaName")->font(),
                           control<QLineEdit>(nameDialog(*t.w), "editSetName")->font()};
        for (const int stretch : {99, 85, 70}) {
            QFont narrow = t.w->font();
            narrow.setStretch(stretch);
            fonts << narrow;
        }
        QFont plain = t.w->font();
        plain.setFamilies({QStringLiteral("DejaVu Sans")});
        fonts << plain;
        for (const QFont &font : std::as_const(fonts))
            QCOMPARE(widestName(font), widestNameText(font));
    }

    // The fitting font, for the texts the window fits and every room from
    // wide enough down to narrower than the narrowest stretch, is the font
    // that trying each stretch from 99 down gives.
    void fittingFontIsTheFirstStretchThatFits()
    {
        WindowUnderTest t;
        const QFont window = t.w->font();
        QFont sample = control<QLabel>(*t.w, "lblSt16")->font();
        QFont plain = window;
        plain.setFamilies({QStringLiteral("DejaVu Sans")});
        QStringList texts{widestNameText(window), u8(quorvane::dialogueSample(0))};
        for (int digits = 1; digits <= 8; ++digits)
            texts << QString(digits, u'0') << QString(digits, u'8');
        int compared = 0;
        int stretched = 0;
        for (const QFont &font : {window, sample, plain}) {
            for (const QString &text : std::as_const(texts)) {
                const int full = static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
                for (int room = full; room >= full * 65 / 100 - 2; --room) {
                    const QFont got = designed::fittingFont(font, text, room);
                    const QFont expected = fittingFontStretchByStretch(font, text, room);
                    QVERIFY2(got == expected, qPrintable(QStringLiteral("\"%1\" in %2 px: %3, expected %4")
                                                             .arg(text)
                                                             .arg(room)
                                                             .arg(got.toString(), expected.toString())));
                    ++compared;
                    stretched += got.stretch() != font.stretch();
                }
            }
        }
        QVERIFY(compared > 500);
        QVERIFY(stretched > 100); // the stretch walk itself was compared
    }

    // lblSt16 keeps its designed box, 54 x 10 at 35, 46 of grp8, whatever
    // sample it shows, and shows each sample whole.
    void dialogueSampleKeepsItsDesignedBox_data()
    {
        QTest::addColumn<int>("type");
        const int types = static_cast<int>(quorvane::protagonistNames().size()) + 1; // and "？？？"
        for (int type = 0; type < types; ++type)
            QTest::newRow(qPrintable(QStringLiteral("type %1").arg(type))) << type;
    }

    void dialogueSampleKeepsItsDesignedBox()
    {
        QFETCH(int, type);
        WindowUnderTest t;
        auto *sample = control<QLabel>(*t.w, "lblSt16");
        auto *types = control<QComboBox>(*t.w, "cmbCharaMsg");
        const QRect designed(35, 46, 54, 10);
        QCOMPARE(sample->geometry(), designed); // as the reset left it
        types->setCurrentIndex(type);
        emit types->activated(type); // chosen as a user chooses it
        QCOMPARE(sample->text(), u8(quorvane::dialogueSample(static_cast<unsigned>(type))));
        QCOMPARE(sample->geometry(), designed);
        const int advance = QFontMetrics(sample->font()).horizontalAdvance(sample->text());
        QVERIFY2(advance <= sample->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 px in %2").arg(advance).arg(sample->contentsRect().width())));
    }

    // The drop-down rows of the lists with a designed item height of 12.
    void dropDownRowsAreTwelvePixelsHigh_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("rowsShown");
        QTest::newRow("cmbTec") << QStringLiteral("cmbTec") << 20;
        QTest::newRow("cmbItem") << QStringLiteral("cmbItem") << 20;
        QTest::newRow("cmbCharaMsg") << QStringLiteral("cmbCharaMsg") << 9;
    }

    void dropDownRowsAreTwelvePixelsHigh()
    {
        QFETCH(QString, box);
        QFETCH(int, rowsShown);
        WindowUnderTest t;
        t.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.w.get()));
        auto *list = control<QComboBox>(*t.w, box);
        QCOMPARE(list->maxVisibleItems(), rowsShown);
        QVERIFY(list->count() >= rowsShown);
        list->show();
        list->showPopup();
        QAbstractItemView *view = list->view();
        QTRY_VERIFY(view->isVisible());
        for (int row = 0; row < list->count(); ++row) {
            const QModelIndex entry = list->model()->index(row, list->modelColumn(), list->rootModelIndex());
            QCOMPARE(view->visualRect(entry).height(), 12);
        }
        // The list opens just tall enough for its rows.
        QCOMPARE(view->viewport()->height(), rowsShown * 12);
        list->hidePopup();
    }
};

QTEST_MAIN(FontsTest)
#include "fonts_uitest.moc"
