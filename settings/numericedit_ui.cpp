// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/numericedit_ui.h"

#include <string>

#include "settings/settingsgrids.h"
#include "settings/slotvalues.h"

namespace {

std::uint32_t gridColumnLimit(int number)
{
    switch (number) {
    case 8:
        return static_cast<std::uint32_t>(quorvane::inventoryGrid().countLimit);
    case 9:
        return static_cast<std::uint32_t>(quorvane::enemyLevelGrid().numberLimit);
    default:
        return 255;
    }
}

} // namespace

TNumericEdit::TNumericEdit(int number, std::uint32_t limit, QWidget *parent, int left, int top, int width)
    : TMyEdit(parent), m_number(number), m_limit(limit)
{
    setObjectName(QStringLiteral("numericEdit%1").arg(number));
    setText(QStringLiteral("0"));
    setGeometry(left, top, width, 20);
    setMaxLength(static_cast<int>(std::to_string(m_limit).size()));
    fitDigits();
    connect(this, &QLineEdit::textChanged, this, &TNumericEdit::edtStChange);
    connect(this, &TMyEdit::doubleClicked, this, &TNumericEdit::edtStDblClick);
}

TNumericEdit::TNumericEdit(int number, QWidget *parent, int left, int top, int width)
    : TNumericEdit(number, gridColumnLimit(number), parent, left, top, width)
{
}

void TNumericEdit::edtStChange()
{
    const QString normal = QString::fromStdString(quorvane::normaliseNumberText(text().toStdString(), m_limit));
    // Setting the normal text runs this handler once more, which then finds
    // nothing to change.
    if (text() != normal)
        setText(normal);
    // "0" selected, so the next digit typed replaces it.
    if (normal == QLatin1String("0"))
        selectAll();
}

void TNumericEdit::edtStDblClick() { selectAll(); }
