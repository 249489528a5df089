// TFrmMain: protagonist name (pending).
#include "app/uniQuorvane.h"

void TFrmMain::loadCharaName() {}
void TFrmMain::storeCharaName() {}
void TFrmMain::btnRenameClick() {}
