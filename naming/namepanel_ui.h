// SPDX-License-Identifier: GPL-3.0-or-later
// TNamePanel: the protagonist's name, slot bytes 248..255, held between
// reading and storing the slot in the session's name codes and shown in
// editCharaName; btnRename opens the name-change dialog.
#pragma once

#include <QObject>
#include <QString>

#include "naming/namecodes.h"
#include "session/editsession.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFrmName;

class TNamePanel : public QObject {
    Q_OBJECT
public:
    // The controls go into the hero group; the dialog belongs to `window`.
    TNamePanel(QGroupBox *heroGroup, QWidget *window, quorvane::EditSession &session);

    void loadCharaName();
    void storeCharaName();
    void btnRenameClick();

    // What the dialog starts from and hands back.
    QString shownName() const;
    quorvane::NameCodes nameCodes() const { return m_session.nameCodes; }
    void takeName(const QString &text, const quorvane::NameCodes &codes);

    TFrmName &dialog() const { return *m_frmName; }

    void resetToEmpty();
    void enableForFile();
    void setAccessibleNames();

private:
    quorvane::EditSession &m_session;
    QLabel *m_lblSt11 = nullptr;
    QLineEdit *m_editCharaName = nullptr;
    QPushButton *m_btnRename = nullptr;
    TFrmName *m_frmName = nullptr;
};
