// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-written part of the replica: the control style, the pages built
// when first shown, and the save's question box.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTabWidget>

#include <array>

#include "bench/replica.h"

namespace {

// Wraps the running application's style, looked up by name, and changes only two hints; all others
// fall through to the wrapped style.
class ControlStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // Zero turns off the popup-style drop-down for combo boxes.
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        // Two pixels between a radio button's indicator and its label.
        return metric == PM_RadioButtonLabelSpacing ? 2 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Builds tabs 1 and 2 on their first Show; tab 0 is never watched, and slot 0 of both arrays stays
// empty.
class PageBuilder : public QObject {
public:
    PageBuilder(QTabWidget *pages, QObject *parent) : QObject(parent)
    {
        // Expects the tab widget to hold at least three pages.
        for (int i = 1; i < 3; ++i) {
            m_pages[static_cast<std::size_t>(i)] = pages->widget(i);
            pages->widget(i)->installEventFilter(this);
        }
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            for (int i = 1; i < 3; ++i) {
                const auto k = static_cast<std::size_t>(i);
                // The flag makes each page build once, so switching back to a tab does not rebuild
                // it.
                if (watched == m_pages[k] && !m_built[k]) {
                    m_built[k] = true;
                    replica::buildPage(i, m_pages[k]);
                }
            }
        // Returning false lets the Show event reach the page as usual.
        return false;
    }

private:
    std::array<QWidget *, 3> m_pages{};
    std::array<bool, 3> m_built{};
};

} // namespace

QStyle *replica::controlStyle()
{
    // QPointer turns null if the style is destroyed, so the next call makes a fresh one.
    static QPointer<QStyle> style;
    if (!style) {
        style = new ControlStyle(QStyleFactory::create(QApplication::style()->name()));
        // Parenting to qApp ties the style's lifetime to the application, which must already
        // exist.
        style->setParent(qApp);
    }
    return style;
}

// Parented to the window, so the filter lives exactly as long as it.
void replica::buildPagesWhenShown(const Window &window) { new PageBuilder(window.pages, window.window); }

void replica::askOnSave(const Window &window)
{
    QMainWindow *parent = window.window;
    // The window as context object drops the connection when the window is destroyed.
    QObject::connect(window.save, &QAction::triggered, parent, [parent] {
        const Question &q = saveQuestion();
        QMessageBox box(QMessageBox::Question, q.caption, q.text, QMessageBox::Yes | QMessageBox::No, parent);
        box.setDefaultButton(QMessageBox::Yes);
        box.setDetailedText(q.details);
        box.exec();
    });
}
