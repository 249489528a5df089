// TFrmMain: technique checklists (pending).
#include "app/uniQuorvane.h"

void TFrmMain::fillTecList(int) {}
void TFrmMain::readTecChecks() {}
void TFrmMain::writeTecChecks() {}
void TFrmMain::rdTecClick(QObject *) {}
void TFrmMain::btnSelWazClick(QObject *) {}
