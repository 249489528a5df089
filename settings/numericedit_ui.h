// SPDX-License-Identifier: GPL-3.0-or-later
// TNumericEdit: one of the ten numeric edits (numericEdit0..9). Its limit
// gives its most characters; every change of its text, typed or set by the
// program, is brought to the normal text of a number within that limit.
#pragma once

#include <cstdint>

#include "controls/myedit_ui.h"

class TNumericEdit : public TMyEdit {
    Q_OBJECT
public:
    // Edit `number` for values up to `limit`, at its designed place on
    // `parent`, showing "0".
    TNumericEdit(int number, std::uint32_t limit, QWidget *parent, int left, int top, int width);
    // Edit 8, the count for every inventory place, or 9, the level for every
    // enemy category: limited like the grid column it fills.
    TNumericEdit(int number, QWidget *parent, int left, int top, int width);

    int number() const { return m_number; }
    std::uint32_t limit() const { return m_limit; }

    void edtStChange();
    void edtStDblClick();

private:
    int m_number;
    std::uint32_t m_limit;
};
