// SPDX-License-Identifier: GPL-3.0-or-later
// TNumericEdit: one of the ten numeric edits (numericEdit0..9). Its number
// gives its limit (numericEditLimit) and so its most characters; every
// change of its text, typed or set by the program, is brought to the normal
// text of a number within that limit.
#pragma once

#include "controls/myedit_ui.h"

class TNumericEdit : public TMyEdit {
    Q_OBJECT
public:
    // Edit `number` at its designed place on `parent`, showing "0".
    TNumericEdit(int number, QWidget *parent, int left, int top, int width);

    int number() const { return m_number; }

    void edtStChange();
    void edtStDblClick();

private:
    int m_number;
};
