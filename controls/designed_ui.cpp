// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/designed.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleFactory>

#include "controls/stringgrid.h"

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

} // namespace

QStringList texts(std::span<const std::string_view> rows)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(rows.size()));
    for (std::string_view row : rows)
        list.append(u8(row));
    return list;
}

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

QComboBox *combo(QWidget *parent, const char *name, int left, int top, int width, const QStringList &items)
{
    auto *c = place(new QComboBox(parent), name, left, top, width, 20);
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

QString plainCaption(QString text)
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

} // namespace designed
