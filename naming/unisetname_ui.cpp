#include "naming/unisetname.h"

#include "app/uniQuorvane.h"

TFrmName::TFrmName(TFrmMain *frmMain) : QDialog(frmMain) {}
