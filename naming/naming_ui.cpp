// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: the protagonist's name, slot bytes 248..255, held between reading
// and storing the slot in charaNameCodes and shown in editCharaName.
#include <QLineEdit>

#include "app/uniQuorvane.h"
#include "naming/namecodes.h"
#include "naming/unisetname.h"

using namespace quorvane;

void TFrmMain::loadCharaName()
{
    charaNameCodes = decodeNameCodes(slot());
    // All eight glyphs: the blanks padding a short name show as ideographic spaces.
    editCharaName->setText(fromShiftJis(loadedNameText(charaNameCodes)));
}

void TFrmMain::storeCharaName()
{
    // Every time, whether or not the dialog was used; the checksum is the save's.
    encodeNameCodes(charaNameCodes, slot());
}

void TFrmMain::btnRenameClick()
{
    if (FrmName)
        FrmName->exec(); // the result is not used: OK has already handed the name back
}
