// SPDX-License-Identifier: GPL-3.0-or-later
// The player's guide (ヘルプ → ガイド, F1): the README's sections for players,
// compiled into the program with their pictures (cmake/guide.cmake), shown
// with Qt's Markdown support in a window of its own, so that it needs
// neither a network nor an installed copy. A link to one of its headings
// goes there; a web link opens in the system's browser when clicked; a link
// to a file of the source tree leads nowhere, as no such file comes with the
// program.
#pragma once

#include <QWidget>

class QTextBrowser;
class QUrl;

class TGuideWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own that closes with `owner`'s; hidden until shown.
    explicit TGuideWindow(QWidget *owner);

    QTextBrowser *browser() const { return m_browser; }
    // Scrolls the heading whose anchor (headingAnchor) is `anchor` to the
    // top and puts the cursor there; false when the guide has none.
    bool goToAnchor(const QString &anchor);

private:
    void followLink(const QUrl &url);

    QTextBrowser *m_browser = nullptr;
};

// The anchor a heading gets on the code host that shows the README, which
// is what its links name: lower case, spaces as hyphens, without
// punctuation and symbols ("Event changes (その他・イベント設定)" gives
// "event-changes-その他イベント設定").
QString headingAnchor(const QString &heading);
