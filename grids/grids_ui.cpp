// TFrmMain: grid editing and code pickers (pending).
#include "app/uniQuorvane.h"

void TFrmMain::sGridClick(TStringGrid *) {}
int TFrmMain::sGridGetEditText(TStringGrid *, int, int) { return 3; }
void TFrmMain::sGridKeyPress(TStringGrid *, QChar &) {}
void TFrmMain::sGridSetEditText(TStringGrid *, int, int, const QString &) {}
void TFrmMain::sGridEditCancelled(TStringGrid *) {}
Qt::Alignment TFrmMain::sGridDrawCell(TStringGrid *, int, int) { return Qt::AlignLeft; }
void TFrmMain::sGridMouseMove(TStringGrid *, int, int) {}
void TFrmMain::sGrid2KeyDown(TStringGrid *, int) {}
void TFrmMain::sGrid2TopLeftChanged(TStringGrid *) {}
void TFrmMain::sGrid2Exit(TStringGrid *) {}
void TFrmMain::cmbDmyChange(QObject *) {}
void TFrmMain::cmbDmyKeyDown(QObject *, int) {}
void TFrmMain::cmbDmyExit(QObject *) {}
