// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: the character clipboard of the Edit menu. It holds a member
// number (`copySource`), not data: a paste shows that member's record as the
// selected slot stores it at that moment, and the pasted values reach the
// selected member's record only at its next store. Undo reshows the selected
// member's stored record.
//
// Each command first moves the focus to pgCtrl, so a cell being edited is
// validated and in its cell before the tab is read or stored.
#include "app/uniQuorvane.h"

#include <QAction>

void TFrmMain::menuCopyClick()
{
    focusPageControl(*this);
    if (openFileName.isEmpty())
        return;
    writeCharaRecord();
    copySource = currentChara;
    menuCancel->setEnabled(false);
    menuPaste->setEnabled(true);
}

void TFrmMain::menuPasteClick()
{
    focusPageControl(*this);
    if (openFileName.isEmpty())
        return;
    // The selection (button and currentChara) keeps naming the target member.
    const int target = currentChara;
    currentChara = copySource;
    readCharaRecord();
    currentChara = target;
    menuCancel->setEnabled(true);
}

void TFrmMain::menuCancelClick()
{
    focusPageControl(*this);
    if (openFileName.isEmpty())
        return;
    readCharaRecord();
    menuCancel->setEnabled(false);
}
