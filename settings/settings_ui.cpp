// TFrmMain: slot-wide settings (pending).
#include "app/uniQuorvane.h"

void TFrmMain::readSlotSettings() { readPartySize(); readSlotValues(); loadCharaName(); readInventory(); readEnemyLevels(); readEventBoxes(); syncPlaceFlags(1); }
void TFrmMain::writeSlotSettings() { writePartySize(); writeSlotValues(); storeCharaName(); writeInventory(); writeEnemyLevels(); writeEventBoxes(); syncPlaceFlags(2); }
void TFrmMain::readSlotValues() {}
void TFrmMain::writeSlotValues() {}
void TFrmMain::edtStChange(QObject *) {}
void TFrmMain::edtStDblClick(QObject *) {}
void TFrmMain::cmbCharaMsgClick() {}
void TFrmMain::showDialogueType(int) {}
void TFrmMain::readInventory() {}
void TFrmMain::writeInventory() {}
void TFrmMain::btnSetItemClick() {}
void TFrmMain::readEnemyLevels() {}
void TFrmMain::writeEnemyLevels() {}
void TFrmMain::btnSetLevelClick() {}
void TFrmMain::syncPlaceFlags(int) {}
void TFrmMain::btnSelPlaceClick(QObject *) {}
void TFrmMain::readEventBoxes() {}
void TFrmMain::writeEventBoxes() {}
void TFrmMain::chkEventSetClick() {}
void TFrmMain::applyEventFlags() {}
