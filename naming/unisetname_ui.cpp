// SPDX-License-Identifier: GPL-3.0-or-later
#include "naming/unisetname_ui.h"

#include <algorithm>

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QValidator>

#include "controls/designed_ui.h"
#include "controls/myedit_ui.h"
#include "controls/text_ui.h"
#include "naming/namecodes.h"

using namespace quorvane;

namespace {

// Keeps the name field within TNameEdit::kMaxNameBytes bytes, as a maximum
// length counted in bytes would: of a change that would pass the limit, the
// inserted text itself is cut, whole characters at a time from its end, to
// what still fits. The text, cursor and selection before the change are
// remembered; the change replaced the selection (or inserted at the cursor).
class ShiftJisByteLimit : public QValidator {
public:
    ShiftJisByteLimit(QLineEdit *edit, int limit) : QValidator(edit), m_limit(limit)
    {
        remember(edit);
        // Emitted once the change is made, so at validation they still
        // describe the text before it.
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { remember(edit); });
        connect(edit, &QLineEdit::selectionChanged, this, [this, edit] { remember(edit); });
        connect(edit, &QLineEdit::cursorPositionChanged, this, [this, edit] { remember(edit); });
    }

    State validate(QString &input, int &pos) const override
    {
        if (shiftJisLength(input) <= m_limit)
            return Acceptable;
        QString head = m_text.left(m_from);
        QString tail = m_text.mid(m_to);
        if (input.size() < head.size() + tail.size() || !input.startsWith(head) || !input.endsWith(tail)) {
            // Not an edit of the remembered text: the whole text is new.
            head.clear();
            tail.clear();
        }
        const QStringView inserted = QStringView(input).mid(head.size(), input.size() - head.size() - tail.size());
        int budget = m_limit - shiftJisLength(head) - shiftJisLength(tail);
        QString kept;
        for (qsizetype i = 0; i < inserted.size();) {
            const qsizetype n = characterLength(inserted, i);
            const int bytes = shiftJisLength(inserted.mid(i, n));
            if (bytes > budget)
                break;
            budget -= bytes;
            kept += inserted.mid(i, n);
            i += n;
        }
        QString result = head + kept + tail;
        // Only when the kept parts alone pass the limit, which no text that
        // came through here can do: cut from the end.
        while (shiftJisLength(result) > m_limit)
            result.chop(result.size() >= 2 && result.back().isLowSurrogate() ? 2 : 1);
        input = result;
        pos = static_cast<int>(std::min(head.size() + kept.size(), result.size()));
        return Acceptable;
    }

private:
    void remember(const QLineEdit *edit)
    {
        m_text = edit->text();
        if (edit->hasSelectedText()) {
            m_from = edit->selectionStart();
            m_to = edit->selectionEnd();
        } else {
            m_from = m_to = edit->cursorPosition();
        }
    }

    int m_limit;
    QString m_text;
    qsizetype m_from = 0;
    qsizetype m_to = 0;
};

bool isReturnKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

QLabel *dialogLabel(QWidget *parent, const char *name, int left, int top, int width, int height, const QString &caption)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    // Never narrower than the designed box; wider where the font needs it.
    const QSize hint = l->sizeHint();
    l->setGeometry(left, top, std::max(width, hint.width()), std::max(height, hint.height()));
    return l;
}

QPushButton *dialogButton(QWidget *parent, const char *name, int left, int top, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(left, top, 90, 21);
    return b;
}

} // namespace

QString widestName(const QFont &font)
{
    // Measured once per font: the name field and the dialog's edit share one.
    static QHash<QString, QString> measured;
    if (const auto known = measured.constFind(font.key()); known != measured.cend())
        return *known;
    // The first of the widest glyphs in code order, each glyph once (codes
    // 0..80 all show "△"). A lone character is measured by its advance, as
    // shaping it would give, without the shaping.
    const QFontMetricsF metrics(font);
    QSet<QString> seen;
    QString widest;
    qreal width = -1;
    for (int code = 0; code <= 255; ++code) {
        const QString glyph = fromShiftJis(nameGlyph(code));
        if (seen.contains(glyph))
            continue;
        seen.insert(glyph);
        const qreal w = glyph.size() == 1 ? metrics.horizontalAdvance(glyph.front()) : metrics.horizontalAdvance(glyph);
        if (w > width) {
            widest = glyph;
            width = w;
        }
    }
    widest = widest.repeated(static_cast<qsizetype>(kNameLength));
    measured.insert(font.key(), widest);
    return widest;
}

TNameEdit::TNameEdit(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(kMaxNameBytes); // never more characters than bytes
    setValidator(new ShiftJisByteLimit(this, kMaxNameBytes));
}

void TNameEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

TFrmName::TFrmName(QWidget *window) : QDialog(window)
{
    setObjectName(QStringLiteral("FrmName"));
    setWindowTitle(tr("名前変更"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(window->font()); // a dialog window does not inherit its parent's font
    {
        QPalette pal = palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(group, QPalette::Window, pal.color(group, QPalette::Button));
        setPalette(pal);
    }
    setFixedSize(314, 129);

    dialogLabel(this, "lblNm1", 14, 16, 230, 12, tr("変更する名前またはCodeを入力してください。"));
    m_lblNm2 = dialogLabel(this, "lblNm2", 14, 40, 30, 12, tr("名前 :"));
    m_lblNm3 = dialogLabel(this, "lblNm3", 14, 64, 32, 12, tr("Code :"));
    m_editSetName = new TNameEdit(this);
    m_editSetName->setObjectName(QStringLiteral("editSetName"));
    m_editSetName->setGeometry(52, 36, 123, 20);
    m_editSetName->setAttribute(Qt::WA_InputMethodEnabled, true);
    designed::fitText(m_editSetName, widestName(m_editSetName->font()));
    m_btnNameOk = dialogButton(this, "btnNameOk", 64, 93, tr("OK"));
    m_btnNameNo = dialogButton(this, "btnNameNo", 161, 93, tr("キャンセル"));

    connect(m_editSetName, &TNameEdit::doubleClicked, this, [this] { editNmCodeDblClick(m_editSetName); });
    m_editSetName->installEventFilter(this);
    connect(m_btnNameOk, &QPushButton::clicked, this, [this] { btnNameOkClick(); });
    connect(m_btnNameNo, &QPushButton::clicked, this, [this] { btnNameNoClick(); });

    createCodeFields();
    setAccessibleNames();
}

void TFrmName::setAccessibleNames()
{
    // The name field takes its label; the code fields, one per character of
    // the name, take theirs with the character's place: "Code（1文字目）".
    m_lblNm2->setBuddy(m_editSetName);
    m_lblNm3->setBuddy(m_editNmCode.front());
    m_editSetName->setAccessibleName(designed::plainCaption(m_lblNm2->text()));
    const QString code = designed::plainCaption(m_lblNm3->text());
    for (std::size_t i = 0; i < m_editNmCode.size(); ++i)
        m_editNmCode[i]->setAccessibleName(tr("%1（%2文字目）").arg(code, QString::number(i + 1)));
}

void TFrmName::createCodeFields()
{
    for (std::size_t i = 0; i < m_editNmCode.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        auto *field = new TMyEdit(this);
        field->setObjectName(QStringLiteral("editNmCode%1").arg(k));
        field->setText(QStringLiteral("0"));
        field->setMaxLength(3);
        field->setGeometry(52 + 31 * (k - 1), 59, 30, 20);
        field->fitDigits();
        connect(field, &QLineEdit::textChanged, this, [this, field] { editNmCodeChange(field); });
        connect(field, &TMyEdit::doubleClicked, this, [this, field] { editNmCodeDblClick(field); });
        field->installEventFilter(this);
        m_editNmCode[i] = field;
    }
    // editSetName, editNmCode1..8, btnNameOk, btnNameNo.
    QWidget *previous = m_editSetName;
    for (TMyEdit *field : m_editNmCode) {
        QWidget::setTabOrder(previous, field);
        previous = field;
    }
    QWidget::setTabOrder(previous, m_btnNameOk);
    QWidget::setTabOrder(m_btnNameOk, m_btnNameNo);
}

int TFrmName::codeFieldNumber(std::size_t index) const
{
    return codeFieldValue(m_editNmCode[index]->text().toStdString());
}

void TFrmName::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

std::optional<NameChoice> TFrmName::askName(const QString &text, const NameCodes &codes)
{
    m_asked = {text, codes};
    m_chosen.reset();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_chosen;
}

void TFrmName::FormShow()
{
    for (std::size_t i = 0; i < m_editNmCode.size(); ++i)
        m_editNmCode[i]->setText(QString::number(m_asked.codes[i]));
    m_editSetName->setText(m_asked.text);
    m_editSetName->setFocus(Qt::OtherFocusReason);
    m_editSetName->selectAll();
}

void TFrmName::nameToCodes()
{
    const NameCodeFields codes = codesFromName(toShiftJis(m_editSetName->text()));
    for (std::size_t i = 0; i < m_editNmCode.size(); ++i)
        m_editNmCode[i]->setText(QString::number(codes[i]));
}

void TFrmName::codesToName()
{
    NameCodeFields codes{};
    for (std::size_t i = 0; i < codes.size(); ++i)
        codes[i] = codeFieldNumber(i);
    m_editSetName->setText(fromShiftJis(nameFromCodes(codes)));
}

void TFrmName::commitName()
{
    NameCodes codes{};
    for (std::size_t i = 0; i < m_editNmCode.size(); ++i)
        codes[i] = static_cast<std::uint8_t>(codeFieldNumber(i) & 0xFF);
    m_chosen = NameChoice{m_editSetName->text(), codes};
    accept();
}

bool TFrmName::editSetNameKeyDown(int key)
{
    if (!isReturnKey(key))
        return false;
    nameToCodes();
    codesToName();
    commitName();
    return true;
}

void TFrmName::editSetNameExit()
{
    nameToCodes();
    codesToName();
}

void TFrmName::editNmCodeChange(QLineEdit *field)
{
    const int n = codeFieldValue(field->text().toStdString());
    const QString normal = QString::number(n);
    if (field->text() != normal)
        field->setText(normal); // runs this handler once more, which finds it normal
    if (n == 0)
        field->selectAll(); // the next digit replaces the 0
}

bool TFrmName::editNmCodeKeyDown(int key)
{
    if (!isReturnKey(key))
        return false;
    codesToName();
    commitName();
    return true;
}

void TFrmName::editNmCodeExit() { codesToName(); }

void TFrmName::editNmCodeDblClick(QLineEdit *field) { field->selectAll(); }

void TFrmName::btnNameOkClick() { commitName(); }

void TFrmName::btnNameNoClick() { reject(); }

void TFrmName::keyPressEvent(QKeyEvent *event)
{
    // Esc clicks the cancel button.
    if (event->matches(QKeySequence::Cancel)) {
        m_btnNameNo->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TFrmName::eventFilter(QObject *watched, QEvent *event)
{
    const bool isName = watched == m_editSetName;
    const bool isCode = std::find(m_editNmCode.begin(), m_editNmCode.end(), watched) != m_editNmCode.end();
    if (!isName && !isCode)
        return QDialog::eventFilter(watched, event);

    if (event->type() == QEvent::KeyPress) {
        // A key the handler takes ends here: a Return would otherwise go on
        // from the field to the dialog, which clicks its default button.
        const int key = static_cast<QKeyEvent *>(event)->key();
        return isName ? editSetNameKeyDown(key) : editNmCodeKeyDown(key);
    }
    if (event->type() == QEvent::FocusOut) {
        // Leaving the field for another control of the dialog; a context menu
        // or another window taking the focus is not an exit.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return false;
        if (isName)
            editSetNameExit();
        else
            editNmCodeExit();
    }
    return false;
}
