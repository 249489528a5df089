// TFrmName: the modal name-change dialog (pending).
#pragma once

#include <QDialog>

class TFrmMain;

class TFrmName : public QDialog {
    Q_OBJECT
public:
    explicit TFrmName(TFrmMain *frmMain);
};
