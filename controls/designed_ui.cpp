// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/designed_ui.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

#include "controls/accessible_ui.h"
#include "controls/stringgrid_ui.h"
#include "gamedata/showntexts_ui.h"
#include "platform/fonts.h"

namespace designed {

namespace {

class DesignedControlStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_RadioButtonLabelSpacing)
            return 2;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// A list's rows of a fixed height, drawn by the delegate the list had.
class FixedRowHeight : public QAbstractItemDelegate {
public:
    FixedRowHeight(QAbstractItemDelegate *rows, int height, QObject *parent)
        : QAbstractItemDelegate(parent), m_rows(rows), m_height(height)
    {
        m_rows->setParent(this);
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        m_rows->paint(painter, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(m_rows->sizeHint(option, index).width(), m_height);
    }

private:
    QAbstractItemDelegate *m_rows;
    int m_height;
};

// What QLineEdit keeps clear between its contents rectangle and its text, on
// each side.
constexpr int kLineEditMargin = 2;

int widthOf(const QFont &font, const QString &text)
{
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

} // namespace

QStringList texts(std::span<const std::string_view> rows) { return shownGameTexts(rows); }

QStyle *controlStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new DesignedControlStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

QLabel *label(QWidget *parent, const char *name, int left, int top, const QString &caption)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->move(left, top);
    l->adjustSize();
    return l;
}

QLabel *label(QWidget *parent, const char *name, int left, int top, int width, int height, const QString &caption)
{
    return place(new QLabel(caption, parent), name, left, top, width, height);
}

void setItemHeight(QComboBox *box, int height)
{
    box->setItemDelegate(new FixedRowHeight(box->itemDelegate(), height, box));
}

namespace {

QRect lineEditContents(const QLineEdit *edit)
{
    // As QLineEdit lays out its text: the frame option it paints with and the
    // contents rectangle the style gives for it.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
}

} // namespace

int textRoom(const QLineEdit *edit)
{
    const QRect contents = lineEditContents(edit);
    const QMargins text = edit->textMargins();
    return contents.width() - text.left() - text.right() - 2 * kLineEditMargin - 1;
}

int textRoom(const QLabel *label) { return label->contentsRect().width() - 2 * label->margin(); }

QStringList installedFamilies(const std::vector<std::string> &families)
{
    QStringList found;
    const QStringList installed = QFontDatabase::families();
    for (const std::string &name : families) {
        const QString family = QString::fromStdString(name);
        if (installed.contains(family, Qt::CaseInsensitive))
            found << family;
    }
    return found;
}

namespace {

QFont measuredFittingFont(const QFont &font, const QString &widest, int room);

} // namespace

QFont fittingFont(const QFont &font, const QString &widest, int room)
{
    // Boxes of one kind ask the same question: each answer is measured once,
    // until the fonts installed change.
    static QHash<QString, QFont> answers;
    static const bool cleared = [] {
        if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [] { answers.clear(); });
        return true;
    }();
    (void)cleared;
    const QString question = font.key() + u'\x1f' + font.families().join(u',') + u'\x1f' + widest + u'\x1f' +
                             QString().setNum(room);
    if (const auto known = answers.constFind(question); known != answers.cend())
        return *known;
    const QFont answer = measuredFittingFont(font, widest, room);
    answers.insert(question, answer);
    return answer;
}

namespace {

QFont measuredFittingFont(const QFont &font, const QString &widest, int room)
{
    const int full = widthOf(font, widest);
    if (full <= room)
        return font;
    const QStringList halfWidth = installedFamilies(platform::halfWidthFontFamilies());
    if (!halfWidth.isEmpty()) {
        QFont narrow = font;
        narrow.setFamilies(halfWidth + font.families());
        if (widthOf(narrow, widest) <= room)
            return narrow;
    }
    // The widest stretch from 99 down to 70 in which `widest` fits. A text
    // grows with the stretch, about in proportion: the walk starts at the
    // stretch the width at 100 gives and ends where one stretch fits and the
    // one above it does not, in two fonts where the estimate is right rather
    // than one font per stretch from 99 down.
    const auto stretched = [&font](int stretch) {
        QFont narrow = font;
        narrow.setStretch(stretch);
        return narrow;
    };
    const auto fits = [&](int stretch) { return widthOf(stretched(stretch), widest) <= room; };
    int stretch = std::clamp(static_cast<int>(100LL * std::max(room, 0) / full), 70, 99);
    if (fits(stretch)) {
        while (stretch < 99 && fits(stretch + 1))
            ++stretch;
        return stretched(stretch);
    }
    while (--stretch >= 70)
        if (fits(stretch))
            return stretched(stretch);
    QFont smaller = font;
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    for (int size = pixels - 1; size >= 8; --size) {
        smaller.setPixelSize(size);
        if (widthOf(smaller, widest) <= room)
            break;
    }
    return smaller;
}

} // namespace

void fitText(QLineEdit *edit, const QString &widest)
{
    // A style may give an edit text margins of its own when it polishes it
    // (several pixels a side for any edit it finds wide enough). Where they
    // leave too little room they give way before the font does: the box
    // keeps its designed size and, where it can, its designed font.
    edit->ensurePolished();
    QMargins margins = edit->textMargins();
    if (widthOf(edit->font(), widest) > textRoom(edit)) {
        margins.setLeft(0);
        margins.setRight(0);
        edit->setTextMargins(margins);
    }
    const QFont font = fittingFont(edit->font(), widest, textRoom(edit));
    if (font != edit->font())
        edit->setFont(font);
    // Nor may they leave the line less than its height.
    const QFontMetrics metrics(font);
    const int height = std::max(metrics.height(), metrics.boundingRect(widest).height());
    if (height > lineEditContents(edit).height() - margins.top() - margins.bottom()) {
        margins.setTop(0);
        margins.setBottom(0);
        edit->setTextMargins(margins);
    }
}

void fitText(QLabel *label, const QString &widest)
{
    const QFont font = fittingFont(label->font(), widest, textRoom(label));
    if (font != label->font())
        label->setFont(font);
}

QComboBox *combo(QWidget *parent, const char *name, int left, int top, int width, const QStringList &items)
{
    auto *c = place(new QComboBox(parent), name, left, top, width, 20);
    accessible::useOwnInterface(c);
    c->setStyle(controlStyle());
    c->setEditable(false);
    c->setAttribute(Qt::WA_InputMethodEnabled, false);
    c->addItems(items);
    return c;
}

QPushButton *button(QWidget *parent, const char *name, int left, int top, int width, int height,
                    const QString &caption)
{
    return place(new QPushButton(caption, parent), name, left, top, width, height);
}

QGroupBox *group(QWidget *parent, const char *name, int left, int top, int width, int height,
                 const QString &caption)
{
    return place(new QGroupBox(caption, parent), name, left, top, width, height);
}

TStringGrid *grid(QWidget *parent, const char *name, int cols, int rows, int left, int top, int width, int height,
                  std::initializer_list<int> widths)
{
    auto *g = place(new TStringGrid(cols, rows, parent), name, left, top, width, height);
    g->setDefaultColWidth(*widths.begin());
    int c = 0;
    for (int w : widths)
        g->setColWidth(c++, w);
    g->viewport()->setCursor(Qt::IBeamCursor);
    return g;
}

namespace {

// The rules below count characters as code points: a surrogate pair is one
// character. A line feed is no character for "(&x)" and "&x".
qsizetype characterLength(const QString &text, qsizetype at)
{
    return at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

bool isMnemonicCharacter(const QString &text, qsizetype at) { return at < text.size() && text[at] != u'\n'; }

// What a label's colon may stand after: ASCII white space.
bool isAsciiSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// A character outside Latin-1; either half of a surrogate pair is one.
bool isWide(QChar c) { return c.unicode() > 0xff; }

} // namespace

QString plainCaption(QString text)
{
    // Mnemonic groups "(&x)" go whole.
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == u'(' && i + 1 < text.size() && text[i + 1] == u'&' && isMnemonicCharacter(text, i + 2)) {
            const qsizetype close = i + 2 + characterLength(text, i + 2);
            if (close < text.size() && text[close] == u')') {
                i = close + 1;
                continue;
            }
        }
        plain += text[i++];
    }
    // A lone "&x" leaves its character; "&&" is one "&".
    text.clear();
    for (qsizetype i = 0; i < plain.size();) {
        if (plain[i] == u'&' && isMnemonicCharacter(plain, i + 1)) {
            const qsizetype length = characterLength(plain, i + 1);
            text += QStringView(plain).mid(i + 1, length);
            i += 1 + length;
            continue;
        }
        text += plain[i++];
    }
    // A label's trailing ":" or "：", with the spaces before it.
    text = text.trimmed();
    if (!text.isEmpty() && (text.back() == u':' || text.back() == u'：')) {
        qsizetype end = text.size() - 1;
        while (end > 0 && isAsciiSpace(text[end - 1]))
            --end;
        text.truncate(end);
    }
    // A space between two wide characters only spreads them out.
    plain.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u' ' && i > 0 && i + 1 < text.size() && isWide(text[i - 1]) && isWide(text[i + 1]))
            continue;
        plain += text[i];
    }
    return plain.trimmed();
}

} // namespace designed
