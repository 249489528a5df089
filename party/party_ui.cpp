// TFrmMain: the status tab (pending).
#include "app/uniQuorvane.h"

void TFrmMain::readCharaRecord() {}
void TFrmMain::writeCharaRecord() {}
void TFrmMain::readPartySize() {}
void TFrmMain::writePartySize() {}
void TFrmMain::rdCharaClick(QObject *) {}
void TFrmMain::cmbPartyClick() {}
void TFrmMain::btnSetStatusClick(QObject *) {}
void TFrmMain::cmbJutuClick(QObject *) {}
void TFrmMain::menuCopyClick() {}
void TFrmMain::menuPasteClick() {}
void TFrmMain::menuCancelClick() {}
