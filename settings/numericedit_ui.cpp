// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/numericedit_ui.h"

#include <string>

#include "settings/slotvalues.h"

TNumericEdit::TNumericEdit(int number, QWidget *parent, int left, int top, int width)
    : TMyEdit(parent), m_number(number)
{
    setObjectName(QStringLiteral("numericEdit%1").arg(number));
    setText(QStringLiteral("0"));
    setGeometry(left, top, width, 20);
    setMaxLength(static_cast<int>(std::to_string(quorvane::numericEditLimit(number)).size()));
    fitDigits();
    connect(this, &QLineEdit::textChanged, this, &TNumericEdit::edtStChange);
    connect(this, &TMyEdit::doubleClicked, this, &TNumericEdit::edtStDblClick);
}

void TNumericEdit::edtStChange()
{
    const QString normal = QString::fromStdString(quorvane::normaliseNumericText(m_number, text().toStdString()));
    // Setting the normal text runs this handler once more, which then finds
    // nothing to change.
    if (text() != normal)
        setText(normal);
    // "0" selected, so the next digit typed replaces it.
    if (normal == QLatin1String("0"))
        selectAll();
}

void TNumericEdit::edtStDblClick() { selectAll(); }
