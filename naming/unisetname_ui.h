// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmName: the modal name-change dialog. The protagonist's name is edited as
// text (editSetName) or as eight character codes (editNmCode1..8); the dialog
// keeps the two views in step and, on OK or Return, hands both back to the
// name panel (editCharaName and the session's name codes). Cancel, Esc and
// the close box hand back nothing.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <array>

class QLabel;
class QPushButton;
class TMyEdit;
class THeroPanel;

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

class TFrmName : public QDialog {
    Q_OBJECT
public:
    // A dialog of `window` for the name that `panel` shows.
    TFrmName(THeroPanel &panel, QWidget *window);

    // Runs on every showing: the panel's name codes and name text, the focus
    // on the name field with its text selected.
    void FormShow();
    // Name text to the eight code fields, through the full-width mapping.
    void nameToCodes();
    // Code fields to name text, trailing blanks dropped.
    void codesToName();
    // Hands name text and codes to the panel and closes the dialog.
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

    THeroPanel &m_panel;
    QLabel *m_lblNm2 = nullptr;
    QLabel *m_lblNm3 = nullptr;
    TNameEdit *m_editSetName = nullptr;
    QPushButton *m_btnNameOk = nullptr;
    QPushButton *m_btnNameNo = nullptr;
    std::array<TMyEdit *, 8> m_editNmCode{}; // editNmCode1..8, left to right
};
