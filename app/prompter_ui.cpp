// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/prompter_ui.h"

#include <QApplication>
#include <QFileDialog>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

void TMessageBoxPrompter::showError(QWidget *parent, const QString &text, const QString &details)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Error"), text, QMessageBox::Ok, parent);
    box.setDetailedText(details);
    box.exec();
}

bool TMessageBoxPrompter::askYesNo(QWidget *parent, const QString &caption, const QString &text, const QString &details)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setDetailedText(details);
    return box.exec() == QMessageBox::Yes;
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
        QPushButton *aboutQt = box.addButton(QStringLiteral("Qt について(&Q)"), QMessageBox::ActionRole);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        if (box.clickedButton() != aboutQt)
            return;
        QMessageBox::aboutQt(parent, QStringLiteral("Qt について"));
    }
}
