// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmName: the modal name-change dialog. The protagonist's name is edited as
// text (editSetName) or as eight character codes (editNmCode1..8); the dialog
// keeps the two views in step and, on OK or Return, returns both to whoever
// asked. Cancel, Esc and the close box return nothing.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <array>
#include <optional>

#include "naming/namecodes.h"

class QLabel;
class QPushButton;
class TMyEdit;

// The widest name the codes can give in `font`: the widest glyph of a code,
// once for every character of the name.
QString widestName(const QFont &font);

// The name field: an edit holding at most `kMaxNameBytes` bytes of Shift-JIS
// text. A change by typing, pasting or dropping that would pass the limit
// keeps only as much of the inserted text as fits.
class TNameEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kMaxNameBytes = 16;
    explicit TNameEdit(QWidget *parent = nullptr);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

// What OK or Return commits: the name text and its eight codes.
struct NameChoice {
    QString text;
    quorvane::NameCodes codes{};
};

class TFrmName : public QDialog {
    Q_OBJECT
public:
    // A dialog of `window`.
    explicit TFrmName(QWidget *window);

    // Runs the dialog, modal, over the name `text` with `codes`: what OK or
    // Return committed, or nothing when it was cancelled or closed.
    std::optional<NameChoice> askName(const QString &text, const quorvane::NameCodes &codes);

    // Runs on every showing: the name codes and name text it was asked
    // about, the focus on the name field with its text selected.
    void FormShow();
    // Name text to the eight code fields, through the full-width mapping.
    void nameToCodes();
    // Code fields to name text, trailing blanks dropped.
    void codesToName();
    // Takes the name text and codes as the answer and closes the dialog.
    void commitName();

    // A key pressed in the name field: Return turns the name into codes and
    // back and commits it. True when the key is taken, so that neither the
    // field nor the dialog's default button sees it.
    bool editSetNameKeyDown(int key);
    void editSetNameExit();
    void editNmCodeChange(QLineEdit *field);
    // A key pressed in a code field: Return turns the codes into the name and
    // commits it. True when the key is taken.
    bool editNmCodeKeyDown(int key);
    void editNmCodeExit();
    void editNmCodeDblClick(QLineEdit *field);
    void btnNameOkClick();
    void btnNameNoClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createCodeFields();
    void setAccessibleNames();
    int codeFieldNumber(std::size_t index) const;

    NameChoice m_asked;                 // what the dialog starts from
    std::optional<NameChoice> m_chosen; // set by commitName
    QLabel *m_lblNm2 = nullptr;
    QLabel *m_lblNm3 = nullptr;
    TNameEdit *m_editSetName = nullptr;
    QPushButton *m_btnNameOk = nullptr;
    QPushButton *m_btnNameNo = nullptr;
    std::array<TMyEdit *, 8> m_editNmCode{}; // editNmCode1..8, left to right
};
