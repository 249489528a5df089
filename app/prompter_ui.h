// SPDX-License-Identifier: GPL-3.0-or-later
// Every message box and the open dialog go through this interface, so that
// tests can answer them.
#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

class TPrompter {
public:
    virtual ~TPrompter() = default;
    // Caption "Error", information icon, OK. `details`, when not empty, are
    // shown below the buttons by the details button: a read-only text area
    // as wide as their longest line and about 20 lines high, within the
    // screen, scrolled by the keys and reached by Tab; the box is resizable.
    virtual void showError(QWidget *parent, const QString &text, const QString &details = QString()) = 0;
    // Caption `caption`, question icon, Yes/No with Yes as the default; true
    // for Yes, false for No, Escape and closing. `details` as for showError.
    virtual bool askYesNo(QWidget *parent, const QString &caption, const QString &text,
                          const QString &details = QString()) = 0;
    // The file-open dialog; an empty result means the user cancelled.
    virtual QString askOpenFileName(QWidget *parent, const QString &filter) = 0;
    // The box that shows an exception that reached the top.
    virtual void showException(QWidget *parent, const QString &caption, const QString &text) = 0;
    // The program's own box: caption `caption`, the program's icon, `text`
    // (plain), OK, and a button that opens Qt's box about itself.
    virtual void showAbout(QWidget *parent, const QString &caption, const QString &text) = 0;
};

// Real message boxes and the platform's open dialog. A box with details names
// its details button "detailsButton" and its text area "details".
class TMessageBoxPrompter : public TPrompter {
    Q_DECLARE_TR_FUNCTIONS(TMessageBoxPrompter)

public:
    void showError(QWidget *parent, const QString &text, const QString &details) override;
    bool askYesNo(QWidget *parent, const QString &caption, const QString &text, const QString &details) override;
    QString askOpenFileName(QWidget *parent, const QString &filter) override;
    void showException(QWidget *parent, const QString &caption, const QString &text) override;
    void showAbout(QWidget *parent, const QString &caption, const QString &text) override;
};
