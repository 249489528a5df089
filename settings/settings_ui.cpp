// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: moving every slot-wide value between the selected slot of
// saveImage and the window, in a fixed step order. Neither routine touches
// the checksum or the file.
#include "app/uniQuorvane.h"

void TFrmMain::readSlotSettings()
{
    readPartySize();   // 1. party count and member buttons
    readSlotValues();  // 2. money, bank, time, position, greed
    loadCharaName();   // 3. protagonist name
    readSlotChoices(); // 4. star, weapon, dialogue type with sample and portrait
    readInventory();   // 5. sGrid3
    readEnemyLevels(); // 6. sGrid4
    readEventBoxes();  // 7. event boxes from eventState
    syncPlaceFlags(1); // 8. clstPlace from the place bits
}

void TFrmMain::writeSlotSettings()
{
    writePartySize();
    writeSlotValues();
    storeCharaName();
    writeSlotChoices();
    writeInventory();
    writeEnemyLevels();
    writeEventBoxes();
    syncPlaceFlags(2);
}
