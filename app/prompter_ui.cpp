// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/prompter_ui.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <algorithm>
#include <cmath>

namespace {

// Lines of the details that the box shows at once when they have more.
constexpr int kDetailLines = 20;
// Pixels between the details' frame and their text, drawn as the focus mark.
constexpr int kFocusMark = 1;

// The details of a box: read-only, one line per line of text, never wrapped.
// Its size hint is set by fitTo().
class DetailsView : public QPlainTextEdit {
public:
    explicit DetailsView(const QString &details)
    {
        setObjectName(QStringLiteral("details"));
        setAccessibleName(QCoreApplication::translate("TMessageBoxPrompter", "詳細"));
        setPlainText(details);
        setReadOnly(true);
        // A caret that arrow keys and PageUp/PageDown move, so the keyboard
        // scrolls and selects; Tab goes on to the next control.
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setTabChangesFocus(true);
        setLineWrapMode(QPlainTextEdit::NoWrap);
        setFocusPolicy(Qt::StrongFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Room beside the frame for the focus mark.
        setViewportMargins(kFocusMark, kFocusMark, kFocusMark, kFocusMark);
    }

    // The hint: as wide as the longest line, at most `maxWidth`, and as high
    // as the first kDetailLines lines (all of them when they are fewer).
    void fitTo(int maxWidth)
    {
        ensurePolished();
        QAbstractTextDocumentLayout *layout = document()->documentLayout();
        qreal widest = 0;
        qreal height = 0;
        int lines = 0;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            layout->blockBoundingRect(block); // lays the line out, in the fonts it is drawn with
            const QTextLayout *line = block.layout();
            for (int i = 0; i < line->lineCount(); ++i)
                widest = std::max(widest, line->lineAt(i).naturalTextWidth());
            if (lines < kDetailLines) {
                height += line->boundingRect().height();
                ++lines;
            }
        }
        // Room for both scroll bars, needed or not: with the bars that the
        // view showed while the box was smaller, the text still fits, so
        // they go again.
        const int margins = 2 * (frameWidth() + kFocusMark) + int(std::ceil(2 * document()->documentMargin()));
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        const int width = int(std::ceil(widest)) + margins + cursorWidth() + bar;
        // The view counts a line as shown when it ends a pixel above its
        // bottom margin.
        m_hint = QSize(std::min(width, maxWidth), int(std::ceil(height)) + margins + 1 + bar);
        updateGeometry();
    }

    QSize sizeHint() const override { return m_hint.isValid() ? m_hint : QPlainTextEdit::sizeHint(); }

protected:
    // While the view has the focus, its frame and the margin inside it are
    // drawn in the highlight colour: Fusion and the Windows styles mark no
    // focus around a text area.
    bool event(QEvent *event) override
    {
        const bool done = QPlainTextEdit::event(event);
        if (event->type() == QEvent::Paint && hasFocus()) {
            QPainter painter(this);
            const int width = frameWidth() + kFocusMark;
            QPen pen(palette().color(QPalette::Highlight), width);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
        }
        return done;
    }
    void focusInEvent(QFocusEvent *event) override
    {
        QPlainTextEdit::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QPlainTextEdit::focusOutEvent(event);
        update();
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QPlainTextEdit::resizeEvent(event);
        // A new width lays the text out anew, and the view lays out only the
        // lines it has shown: the horizontal scroll bar would span the
        // longest line only once it has been scrolled to. All are laid out.
        QAbstractTextDocumentLayout *layout = document()->documentLayout();
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
            layout->blockBoundingRect(block);
    }

private:
    QSize m_hint;
};

// A message box with a text, a standard icon, its buttons and, when it has
// details, a button that shows and hides them below. Unlike QMessageBox it is
// resizable, and its details are as wide and high as fitTo() makes them and
// take part in the Tab order.
class DetailsBox : public QDialog {
public:
    DetailsBox(QStyle::StandardPixmap icon, const QString &caption, const QString &text, const QString &details,
               QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton defaultButton,
               QWidget *parent)
        : QDialog(parent)
    {
        setWindowTitle(caption);
        setSizeGripEnabled(true);
        setAccessibleDescription(text);

        auto *iconLabel = new QLabel;
        iconLabel->setObjectName(QStringLiteral("icon"));
        const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        iconLabel->setPixmap(
            style()->standardIcon(icon, nullptr, this).pixmap(QSize(iconSize, iconSize), devicePixelRatio()));
        iconLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto *textLabel = new QLabel(text);
        textLabel->setObjectName(QStringLiteral("text"));
        textLabel->setTextFormat(Qt::PlainText);
        textLabel->setWordWrap(true);
        textLabel->setTextInteractionFlags(Qt::TextInteractionFlags(
            style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)));
        textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Each line whole, as far as half the screen; longer ones are wrapped.
        int textWidth = 0;
        for (const QString &line : text.split(u'\n'))
            textWidth = std::max(textWidth, textLabel->fontMetrics().horizontalAdvance(line));
        textLabel->setMinimumWidth(std::min(textWidth + 1, screen()->availableGeometry().width() / 2));

        auto *buttonBox = new QDialogButtonBox(buttons);
        buttonBox->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
        connect(buttonBox, &QDialogButtonBox::clicked, this, [this, buttonBox](QAbstractButton *button) {
            if (button != m_detailsButton)
                done(buttonBox->standardButton(button));
        });

        auto *layout = new QGridLayout(this);
        layout->addWidget(iconLabel, 0, 0, Qt::AlignTop);
        layout->addWidget(textLabel, 0, 1);
        layout->addWidget(buttonBox, 1, 0, 1, 2);
        layout->setColumnStretch(1, 1);
        // Once in the box, so that the box keeps it as its default.
        if (QPushButton *button = buttonBox->button(defaultButton)) {
            button->setDefault(true);
            button->setFocus();
        }
        if (!details.isEmpty()) {
            m_detailsButton = buttonBox->addButton(showText(), QDialogButtonBox::ActionRole);
            m_detailsButton->setObjectName(QStringLiteral("detailsButton"));
            m_detailsButton->setAutoDefault(false);
            connect(m_detailsButton, &QPushButton::clicked, this, [this] { setDetailsShown(m_details->isHidden()); });
            m_details = new DetailsView(details);
            m_details->hide();
            layout->addWidget(m_details, 2, 0, 1, 2);
            layout->setRowStretch(2, 1);
        }
    }

private:
    static QString showText() { return QCoreApplication::translate("QMessageBox", "Show Details..."); }
    static QString hideText() { return QCoreApplication::translate("QMessageBox", "Hide Details..."); }

    void setDetailsShown(bool shown)
    {
        m_details->setVisible(shown);
        m_detailsButton->setText(shown ? hideText() : showText());
        if (shown)
            fitDetails();
        else
            adjustSize();
    }

    // Sizes the box for its details within the screen's free area, and moves
    // it so that its frame stays inside that area.
    void fitDetails()
    {
        const QRect free = screen()->availableGeometry();
        const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
        const QMargins margins = layout()->contentsMargins();
        m_details->fitTo(free.width() - frame.width() - margins.left() - margins.right());
        layout()->activate();
        const QSize size = sizeHint().expandedTo(minimumSizeHint()).boundedTo(free.size() - frame);
        resize(size);
        if (!isVisible())
            return;
        QRect outer(pos(), size + frame);
        if (outer.right() > free.right())
            outer.moveRight(free.right());
        if (outer.bottom() > free.bottom())
            outer.moveBottom(free.bottom());
        outer.moveLeft(std::max(outer.left(), free.left()));
        outer.moveTop(std::max(outer.top(), free.top()));
        move(outer.topLeft());
    }

    QPushButton *m_detailsButton = nullptr;
    DetailsView *m_details = nullptr;
};

} // namespace

void TMessageBoxPrompter::showError(QWidget *parent, const QString &text, const QString &details)
{
    if (details.isEmpty()) {
        QMessageBox box(QMessageBox::Information, tr("Error"), text, QMessageBox::Ok, parent);
        box.exec();
        return;
    }
    DetailsBox box(QStyle::SP_MessageBoxInformation, tr("Error"), text, details, QDialogButtonBox::Ok,
                   QDialogButtonBox::Ok, parent);
    box.exec();
}

bool TMessageBoxPrompter::askYesNo(QWidget *parent, const QString &caption, const QString &text, const QString &details)
{
    // Escape and the window's close button answer No.
    DetailsBox box(QStyle::SP_MessageBoxQuestion, caption, text, details, QDialogButtonBox::Yes | QDialogButtonBox::No,
                   QDialogButtonBox::Yes, parent);
    return box.exec() == QDialogButtonBox::Yes;
}

QString TMessageBoxPrompter::askOpenFileName(QWidget *parent, const QString &filter)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::AnyFile); // the chosen name need not exist
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilter(filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void TMessageBoxPrompter::showException(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

void TMessageBoxPrompter::showAbout(QWidget *parent, const QString &caption, const QString &text)
{
    // Qt's box opens in place of this one, which comes back when it closes.
    for (;;) {
        QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
        QPushButton *aboutQt = box.addButton(tr("Qt について(&Q)"), QMessageBox::ActionRole);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        if (box.clickedButton() != aboutQt)
            return;
        QMessageBox::aboutQt(parent, tr("Qt について"));
    }
}
