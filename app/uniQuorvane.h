// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: the editor's one window, a working copy of one save slot.
//
// The members below are the window's controls (named as their objectName)
// and the module state shared by its handlers. Handlers are defined in the
// folder of the subsystem they belong to (savefile/, party/, grids/,
// settings/, techniques/, naming/); the layout and the empty state are in
// app/.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "savefile/saveimage.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TCheckListBox;
class TMyEdit;
class TPrompter;
class TSaveFileIo;
class TStringGrid;

inline constexpr auto kAppTitle = "Quorvane セーブ変更ツール";

class TFrmMain : public QMainWindow {
    Q_OBJECT
public:
    // `prompter` and `fileIo` may be null for the real message boxes and files.
    explicit TFrmMain(QStringList arguments = {}, TPrompter *prompter = nullptr, TSaveFileIo *fileIo = nullptr);
    ~TFrmMain() override;

    // Start-up: clips the pickers, shows the first page, empties the window
    // and loads a file named on the command line.
    void FormCreate();

    // --- window shell -------------------------------------------------
    void resetToEmpty();
    QString expandLongPath(const QString &path) const;
    void pgCtrlChange();
    void menuExitClick();

    // --- save file ----------------------------------------------------
    void menuFileOpenClick();
    void loadSaveFile(bool fromCommandLine);
    bool findValidSlots();
    void menuFileSaveClick();
    // True when the selected slot's bytes in the file differ from diskImage.
    bool slotChangedOnDisk();
    void menuSelSaveClick(QObject *sender);

    // --- party members ------------------------------------------------
    void readCharaRecord();
    void writeCharaRecord();
    void readPartySize();  // first step of readSlotSettings
    void writePartySize(); // first step of writeSlotSettings
    void rdCharaClick(QObject *sender);
    void cmbPartyClick();
    void btnSetStatusClick(QObject *sender);
    void cmbJutuClick(QObject *sender);
    void menuCopyClick();
    void menuPasteClick();
    void menuCancelClick();

    // --- grid editing and code pickers ----------------------------------
    void sGridClick(TStringGrid *grid);
    int sGridGetEditText(TStringGrid *grid, int col, int row);
    void sGridKeyPress(TStringGrid *grid, QChar &key);
    void sGridSetEditText(TStringGrid *grid, int col, int row, const QString &text, bool ends);
    void sGridEditCancelled(TStringGrid *grid);
    Qt::Alignment sGridDrawCell(TStringGrid *grid, int col, int row);
    void sGridMouseMove(TStringGrid *grid, int x, int y);
    void sGrid2KeyDown(TStringGrid *grid, int key);
    void sGrid2TopLeftChanged(TStringGrid *grid);
    void sGrid2Exit(TStringGrid *grid);
    void cmbDmyChange(QObject *sender);
    void cmbDmyKeyDown(QObject *sender, int key);
    void cmbDmyExit(QObject *sender);

    // --- slot-wide settings -------------------------------------------
    void readSlotSettings();
    void writeSlotSettings();
    void readSlotValues();  // step 2: the eight value edits
    void writeSlotValues();
    void readSlotChoices(); // step 4: star, weapon, dialogue type
    void writeSlotChoices();
    void edtStChange(QObject *sender);
    void edtStDblClick(QObject *sender);
    void cmbCharaMsgClick();
    void showDialogueType(int index); // portrait and sample line of a dialogue type
    void readInventory();
    void writeInventory();
    void btnSetItemClick();
    void readEnemyLevels();
    void writeEnemyLevels();
    void btnSetLevelClick();
    void syncPlaceFlags(int mode);
    void btnSelPlaceClick(QObject *sender);
    void readEventBoxes();
    void writeEventBoxes();
    void chkEventSetClick();
    void applyEventFlags();

    // --- learned techniques -------------------------------------------
    void fillTecList(int mode);
    void readTecChecks();
    void writeTecChecks();
    void rdTecClick(QObject *sender);
    void btnSelWazClick(QObject *sender);

    // --- protagonist name ---------------------------------------------
    void loadCharaName();
    void storeCharaName();
    void btnRenameClick();

    // The selected slot of the image.
    quorvane::SlotBytes slot() { return quorvane::slotAt(saveImage, slotBase); }
    TPrompter &prompter() const { return *m_prompter; }
    TSaveFileIo &fileIo() const { return *m_fileIo; }

    // --- module state ---------------------------------------------------
    quorvane::SaveImage saveImage{};
    // The file's bytes as the last load read them, each slot updated when a
    // save writes it: what the disk held when the user began editing.
    quorvane::SaveImage diskImage{};
    std::size_t slotBase = 0;
    QString openFileName;
    int currentChara = 1;
    int tecMode = 1;
    int copySource = 1;
    std::array<std::array<std::uint8_t, 19>, 3> eventState{};
    std::array<std::uint8_t, 8> charaNameCodes{};
    QString lastEditText;
    bool lastEditTextSet = false;
    int pickerGrid = 0;

    // --- controls -------------------------------------------------------
    QMenu *menuFile = nullptr;
    QAction *menuFileOpen = nullptr;
    QAction *menuFileSave = nullptr;
    QAction *menuExit = nullptr;
    QMenu *menuEdit = nullptr;
    QAction *menuCancel = nullptr;
    QAction *menuCopy = nullptr;
    QAction *menuPaste = nullptr;
    QMenu *menuSelSave = nullptr;
    std::array<QAction *, 3> menuSelSaveItems{}; // menuSelSave1..3

    QTabWidget *pgCtrl = nullptr;
    QWidget *tab1 = nullptr;
    QWidget *tab2 = nullptr;
    QWidget *tab3 = nullptr;
    QComboBox *cmbTec = nullptr;
    QComboBox *cmbItem = nullptr;

    // tab1 "ステータス設定"
    QGroupBox *grp1 = nullptr;
    QComboBox *cmbParty = nullptr;
    QGroupBox *grp2 = nullptr;
    std::array<QRadioButton *, 6> rdChara{}; // rdChara1..6
    TStringGrid *sGrid1 = nullptr;
    QPushButton *btnSetStatus1 = nullptr;
    QPushButton *btnSetStatus2 = nullptr;
    QGroupBox *grp3 = nullptr;
    QLabel *lblSt1 = nullptr;
    QLabel *lblSt2 = nullptr;
    QLabel *lblSt3 = nullptr;
    QComboBox *cmbChara1 = nullptr;
    QComboBox *cmbChara2 = nullptr;
    QComboBox *cmbJutu1 = nullptr;
    QComboBox *cmbJutu2 = nullptr;
    TStringGrid *sGrid2 = nullptr;

    // tab2 "習得技・アイテム設定"
    QLabel *lblSt4 = nullptr;
    QLabel *lblSt5 = nullptr;
    QLabel *lblSt6 = nullptr;
    QLabel *lblSt7 = nullptr;
    QLabel *lblSt8 = nullptr;
    QLabel *lblSt9 = nullptr;
    QLabel *lblSt10 = nullptr;
    std::array<TMyEdit *, 10> numericEdit{};
    QGroupBox *grp4 = nullptr;
    QLabel *lblSt11 = nullptr;
    QLabel *lblSt12 = nullptr;
    QLabel *lblSt13 = nullptr;
    QLineEdit *editCharaName = nullptr;
    QPushButton *btnRename = nullptr;
    QComboBox *cmbSt01 = nullptr;
    QComboBox *cmbSt02 = nullptr;
    QGroupBox *grp6 = nullptr;
    TCheckListBox *clstTec = nullptr;
    std::array<QRadioButton *, 3> rdTec{}; // rdTec1..3
    QPushButton *btnSelWaz1 = nullptr;
    QPushButton *btnSelWaz2 = nullptr;
    TStringGrid *sGrid3 = nullptr;
    QGroupBox *grp5 = nullptr;
    QLabel *lblSt14 = nullptr;
    QPushButton *btnSetItem = nullptr;

    // tab3 "その他・イベント設定"
    TStringGrid *sGrid4 = nullptr;
    QGroupBox *grp9 = nullptr;
    TCheckListBox *clstPlace = nullptr;
    QCheckBox *chkPlace = nullptr;
    QPushButton *btnSelPlace1 = nullptr;
    QPushButton *btnSelPlace2 = nullptr;
    QGroupBox *grp10 = nullptr;
    QCheckBox *chkEventSet = nullptr;
    std::array<QCheckBox *, 18> chkEvent{}; // chkEvent01..18
    QGroupBox *grp7 = nullptr;
    QLabel *lblSt15 = nullptr;
    QPushButton *btnSetLevel = nullptr;
    QGroupBox *grp8 = nullptr;
    QComboBox *cmbCharaMsg = nullptr;
    QLabel *lblSt16 = nullptr;
    std::array<QLabel *, 8> Img{}; // Img00..07

    class TFrmName *FrmName = nullptr; // the name-change dialog, set at start-up

protected:
    // --- desktop integration --------------------------------------------
    // Dropping one .srm file on the window opens it like the open command;
    // any other drop is refused without a message.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // Gives every control an accessible name from its caption or label.
    void setAccessibleNames();

private:
    void buildDesignedWindow();
    void buildMenus();
    void buildTab1();
    void buildTab2();
    void buildTab3();
    void createNumericEdits();
    void setDesignedTabOrder();
    void connectHandlers();
    void clipPickers();

    QStringList m_arguments;
    std::unique_ptr<TPrompter> m_ownPrompter;
    std::unique_ptr<TSaveFileIo> m_ownFileIo;
    TPrompter *m_prompter = nullptr;
    TSaveFileIo *m_fileIo = nullptr;
    QObject *m_pickerEvents = nullptr; // key and focus events of the pickers
};

// The `Tag` of a control (0 when it has none).
int tagOf(const QObject *control);
void setTag(QObject *control, int tag);
// Moves the keyboard focus to the page control, which ends any edit in progress.
void focusPageControl(TFrmMain &w);
