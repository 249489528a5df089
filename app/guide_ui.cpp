// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/guide_ui.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "app/uniQuorvane_ui.h"

// The guide's resource is compiled into a static library: registered by
// hand, once.
static void registerGuide()
{
    // A function-local static is initialised only once, so the resource is registered on the first
    // window's construction and later windows skip it. The lambda gives the macro a place to run.
    static const bool registered = [] {
        Q_INIT_RESOURCE(guide);
        return true;
    }();
    (void)registered;
}

TGuideWindow::TGuideWindow(QWidget *owner) : QWidget(owner, Qt::Window)
{
    // Registration must come before the search path and the file below are used, or the guide file
    // cannot be opened and the browser stays empty.
    registerGuide();
    setObjectName(QStringLiteral("FrmGuide"));
    setWindowTitle(tr("ガイド - %1").arg(appTitle()));

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("guideText"));
    m_browser->setAccessibleName(tr("ガイド"));
    // The browser follows no link by itself. Every click arrives through anchorClicked at
    // followLink, which decides what happens.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    m_browser->document()->setDocumentMargin(12);
    // The pictures by the README's names, from the resource alone.
    m_browser->setSearchPaths({QStringLiteral(":/guide")});
    QFile guide(QStringLiteral(":/guide/guide.md"));
    // When the guide cannot be opened, the browser is left empty and nothing is reported.
    if (guide.open(QIODevice::ReadOnly))
        m_browser->setMarkdown(QString::fromUtf8(guide.readAll()));
    connect(m_browser, &QTextBrowser::anchorClicked, this, &TGuideWindow::followLink);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    // Wide enough for the screenshots, within the screen.
    QSize size(760, 700);
    // For example, an available area of 1280×720 bounds the size to 1152×648, which gives 760×648.
    // Without a primary screen the window keeps 760×700.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
}

bool TGuideWindow::goToAnchor(const QString &anchor)
{
    QTextDocument *document = m_browser->document();
    // The first heading block whose anchor matches wins, so of two equal headings the earlier one
    // is used. Text in a block that is not a heading never matches.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || headingAnchor(block.text()) != anchor)
            continue;
        m_browser->setTextCursor(QTextCursor(block));
        const QRectF place = document->documentLayout()->blockBoundingRect(block);
        // The value is the block's top in document coordinates. The scroll bar clamps it, so a
        // heading near the end may stay lower than the top.
        m_browser->verticalScrollBar()->setValue(qRound(place.top()));
        return true;
    }
    return false;
}

void TGuideWindow::followLink(const QUrl &url)
{
    // Only a bare fragment such as "#name" counts as a link within the guide. It is fully decoded
    // so that percent-encoded letters compare equal to headingAnchor's output. An unknown anchor
    // does nothing.
    if (url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment()) {
        goToAnchor(url.fragment(QUrl::FullyDecoded));
        return;
    }
    const QString scheme = url.scheme().toLower();
    // The scheme is compared in lower case. Relative file links and other schemes are ignored.
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http") || scheme == QLatin1String("mailto"))
        QDesktopServices::openUrl(url);
}

QString headingAnchor(const QString &heading)
{
    QString anchor;
    // Each code point is judged whole after lower-casing, so a character outside the basic plane
    // is never split into halves.
    for (const char32_t c : heading.toLower().toUcs4()) {
        const QChar::Category category = QChar::category(c);
        const bool letterOrDigit = QChar::isLetterOrNumber(c) || category == QChar::Mark_NonSpacing ||
                                   category == QChar::Mark_SpacingCombining || category == QChar::Mark_Enclosing;
        // Combining marks stay with their letters. Each space becomes its own hyphen, so "a  b"
        // gives "a--b". Tabs and other punctuation are dropped.
        if (letterOrDigit || c == U'-' || c == U'_')
            anchor += QString::fromUcs4(&c, 1);
        else if (c == U' ')
            anchor += u'-';
    }
    return anchor;
}
