// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: handler wiring, start-up, the empty state and the page change.
//
// Event rule, settled here for every control: a selection, a check-list
// check or a grid cell set by the program runs no handler (combo boxes answer
// `activated`, check lists and grids are set quietly); an edit's text and a
// check box's or radio button's check changed by the program do run their
// handlers (`textChanged`, `toggled`; a radio button reacts only when it
// becomes checked).
#include "app/uniQuorvane.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>

#include "controls/checklist.h"
#include "controls/myedit.h"
#include "controls/stringgrid.h"
#include "gamedata/gamedata.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "settings/slotvalues.h"

namespace {

QString u8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Key-down and focus-loss events of the two code pickers.
class PickerEvents : public QObject {
public:
    explicit PickerEvents(TFrmMain *w) : QObject(w), m_w(w) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_w->cmbDmyKeyDown(watched, key);
                return true;
            }
        } else if (event->type() == QEvent::Wheel) {
            // A wheel choice is a choice like any other: the picker takes the
            // focus first, so that leaving it writes the name.
            auto *picker = static_cast<QComboBox *>(watched);
            if (!picker->hasFocus())
                picker->setFocus(Qt::MouseFocusReason);
        } else if (event->type() == QEvent::FocusOut) {
            // Opening the picker's own list is not leaving it, whatever reason
            // the focus change carries (on X11 the first list to open takes
            // the window's activation); nor is another window taking the
            // focus, which comes back to the picker.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            const auto *picker = static_cast<QComboBox *>(watched);
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && !picker->view()->isVisible())
                m_w->cmbDmyExit(watched);
        }
        return false;
    }

private:
    TFrmMain *m_w;
};

void hookGrid(TFrmMain *w, TStringGrid *g, bool withPicker)
{
    g->onClick = [w](TStringGrid *grid) { w->sGridClick(grid); };
    g->onGetEditText = [w](TStringGrid *grid, int c, int r) { return w->sGridGetEditText(grid, c, r); };
    g->onKeyPress = [w](TStringGrid *grid, QChar &key) { w->sGridKeyPress(grid, key); };
    g->onSetEditText = [w](TStringGrid *grid, int c, int r, const QString &t, bool ends) {
        w->sGridSetEditText(grid, c, r, t, ends);
    };
    g->onEditCancelled = [w](TStringGrid *grid) { w->sGridEditCancelled(grid); };
    g->onDrawCell = [w](TStringGrid *grid, int c, int r) { return w->sGridDrawCell(grid, c, r); };
    g->onMouseMove = [w](TStringGrid *grid, int x, int y) { w->sGridMouseMove(grid, x, y); };
    if (withPicker) {
        g->onKeyDown = [w](TStringGrid *grid, int key) { w->sGrid2KeyDown(grid, key); };
        g->onTopLeftChanged = [w](TStringGrid *grid) { w->sGrid2TopLeftChanged(grid); };
        g->onExit = [w](TStringGrid *grid) { w->sGrid2Exit(grid); };
    }
}

} // namespace

void focusPageControl(TFrmMain &w)
{
    // The tab control passes its focus on to its tab bar.
    QWidget *before = w.focusWidget();
    w.pgCtrl->setFocus(Qt::OtherFocusReason);
    QWidget *now = w.focusWidget();
    const bool onPages = now && (now == w.pgCtrl || now == w.pgCtrl->focusProxy());
    // A control that cannot take the focus now (the window hidden) still
    // gives it up, so that an open editor commits.
    if (!onPages && before)
        before->clearFocus();
}

void TFrmMain::connectHandlers()
{
    connect(menuFileOpen, &QAction::triggered, this, [this] { menuFileOpenClick(); });
    connect(menuFileSave, &QAction::triggered, this, [this] { menuFileSaveClick(); });
    connect(menuExit, &QAction::triggered, this, [this] { menuExitClick(); });
    connect(menuCancel, &QAction::triggered, this, [this] { menuCancelClick(); });
    connect(menuCopy, &QAction::triggered, this, [this] { menuCopyClick(); });
    connect(menuPaste, &QAction::triggered, this, [this] { menuPasteClick(); });
    for (QAction *item : menuSelSaveItems)
        connect(item, &QAction::triggered, this, [this, item] { menuSelSaveClick(item); });
    connect(pgCtrl, &QTabWidget::currentChanged, this, [this] { pgCtrlChange(); });

    connect(cmbParty, &QComboBox::activated, this, [this] { cmbPartyClick(); });
    for (QRadioButton *rd : rdChara)
        connect(rd, &QRadioButton::toggled, this, [this, rd](bool on) { if (on) rdCharaClick(rd); });
    for (QPushButton *b : {btnSetStatus1, btnSetStatus2})
        connect(b, &QPushButton::clicked, this, [this, b] { btnSetStatusClick(b); });
    for (QComboBox *c : {cmbJutu1, cmbJutu2})
        connect(c, &QComboBox::activated, this, [this, c] { cmbJutuClick(c); });

    hookGrid(this, sGrid1, false);
    hookGrid(this, sGrid2, true);
    hookGrid(this, sGrid3, true);
    hookGrid(this, sGrid4, false);
    m_pickerEvents = new PickerEvents(this);
    for (QComboBox *picker : {cmbItem, cmbTec}) {
        connect(picker, &QComboBox::activated, this, [this, picker] { cmbDmyChange(picker); });
        picker->installEventFilter(m_pickerEvents);
    }

    for (TMyEdit *edit : numericEdit) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { edtStChange(edit); });
        connect(edit, &TMyEdit::doubleClicked, this, [this, edit] { edtStDblClick(edit); });
    }
    connect(btnRename, &QPushButton::clicked, this, [this] { btnRenameClick(); });
    connect(cmbCharaMsg, &QComboBox::activated, this, [this] { cmbCharaMsgClick(); });
    for (QRadioButton *rd : rdTec)
        connect(rd, &QRadioButton::toggled, this, [this, rd](bool on) { if (on) rdTecClick(rd); });
    for (QPushButton *b : {btnSelWaz1, btnSelWaz2})
        connect(b, &QPushButton::clicked, this, [this, b] { btnSelWazClick(b); });
    connect(btnSetItem, &QPushButton::clicked, this, [this] { btnSetItemClick(); });
    connect(btnSetLevel, &QPushButton::clicked, this, [this] { btnSetLevelClick(); });
    for (QPushButton *b : {btnSelPlace1, btnSelPlace2})
        connect(b, &QPushButton::clicked, this, [this, b] { btnSelPlaceClick(b); });
    connect(chkEventSet, &QCheckBox::toggled, this, [this] { chkEventSetClick(); });
}

void TFrmMain::FormCreate()
{
    clipPickers();
    pgCtrl->setCurrentIndex(0);
    resetToEmpty();
    if (!m_arguments.isEmpty()) {
        const QString given = m_arguments.constFirst();
        const QString path = expandLongPath(given);
        if (!path.isEmpty() && QFileInfo(path).isFile()) {
            openFileName = path;
            loadSaveFile(true);
        } else if (!given.isEmpty() &&
                   platform::pathState(given.toStdString()) == platform::PathState::Unknown) {
            // A path the system cannot even look up (too long, say) is not a
            // missing file: the load reports it as unreadable.
            openFileName = QFileInfo(given).absoluteFilePath();
            loadSaveFile(true);
        }
    }
}

QString TFrmMain::expandLongPath(const QString &path) const
{
    // Absolute, with every component in its long form (a relative name
    // against the current directory); empty when the path does not exist.
    const auto expanded = platform::longPathName(path.toStdString());
    return expanded ? QDir::fromNativeSeparators(QString::fromStdString(*expanded)) : QString();
}

void TFrmMain::resetToEmpty()
{
    // 1. Module state first, so handlers fired below see the empty window.
    slotBase = 0;
    currentChara = 1;
    tecMode = 1;
    copySource = 1;
    openFileName.clear();
    // 2, 3. Commands that need a file.
    for (QAction *a : {menuFileSave, menuCancel, menuCopy, menuPaste})
        a->setEnabled(false);
    QWidget *needFile[] = {cmbParty, btnSetStatus1, btnSetStatus2, btnRename, btnSetItem, btnSelWaz1,
                           btnSelWaz2, btnSetLevel, btnSelPlace1, btnSelPlace2, rdTec[0], rdTec[1], rdTec[2]};
    for (QWidget *w : needFile)
        w->setEnabled(false);
    for (QRadioButton *rd : rdChara)
        rd->setEnabled(false);
    // 4.
    rdChara[0]->setChecked(true);
    rdTec[0]->setChecked(true);
    chkPlace->setChecked(true);
    chkPlace->setEnabled(false);
    chkEventSet->setChecked(false);
    // 5.
    for (QComboBox *c : {cmbParty, cmbSt01, cmbSt02, cmbChara1, cmbChara2, cmbJutu1, cmbJutu2, cmbCharaMsg})
        c->setCurrentIndex(0);
    // 6.
    lblSt16->setText(u8(quorvane::dialogueSample(0)));
    lblSt16->adjustSize();
    editCharaName->clear();
    // 7. Name columns take what the vertical scroll bar leaves.
    const int w = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sGrid2);
    sGrid2->setColWidth(1, 40);
    sGrid2->setColWidth(2, 158 - w);
    sGrid3->setColWidth(1, 36);
    sGrid3->setColWidth(2, 36);
    sGrid3->setColWidth(3, 140 - w);
    // 8.
    for (QAction *item : menuSelSaveItems) {
        item->setEnabled(false);
        item->setChecked(false);
    }
    // 9.
    for (QCheckBox *box : chkEvent) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    // 10.
    for (QLabel *img : Img)
        img->setVisible(tagOf(img) == cmbCharaMsg->currentIndex());
    // 11.
    for (auto &record : eventState)
        record.fill(0);
    // 12.
    for (TMyEdit *edit : numericEdit)
        edit->setText(QStringLiteral("0"));
    // 13. Column headers.
    sGrid1->setCell(1, 0, QStringLiteral("値"));
    sGrid2->setCell(1, 0, QStringLiteral("Code"));
    sGrid2->setCell(2, 0, QStringLiteral("装備武具・技・術名"));
    sGrid3->setCell(1, 0, QStringLiteral("Code"));
    sGrid3->setCell(2, 0, QStringLiteral("個数"));
    sGrid3->setCell(3, 0, QStringLiteral("アイテム名"));
    sGrid4->setCell(1, 0, QStringLiteral("敵LV"));
    // 14.
    {
        const QSignalBlocker quietItem(cmbItem);
        const QSignalBlocker quietTec(cmbTec);
        cmbItem->clear();
        cmbTec->clear();
    }
    clstTec->clearItems();
    // 15..18. Row labels and empty values.
    static const char *const status[13] = {"HP",   "現在LP", "現在WP", "最大WP", "現在JP", "最大JP", "剣LV",
                                           "斧LV", "槍LV",   "弓LV",   "体術LV", "術1LV",  "術2LV"};
    for (int r = 1; r <= 13; ++r) {
        sGrid1->setCell(0, r, QStringLiteral(" ") + QString::fromUtf8(status[r - 1]));
        sGrid1->setCell(1, r, QStringLiteral("0"));
    }
    for (int r = 1; r <= 24; ++r) {
        QString labelText;
        if (r <= 4)
            labelText = QStringLiteral("武器(%1)").arg(r);
        else if (r <= 8)
            labelText = QStringLiteral("防具(%1)").arg(r - 4);
        else if (r <= 16)
            labelText = QStringLiteral("技名(%1)").arg(r - 8);
        else
            labelText = QStringLiteral("術名(%1)").arg(r - 16);
        sGrid2->setCell(0, r, QStringLiteral(" ") + labelText);
        sGrid2->setCell(1, r, QStringLiteral("-"));
        sGrid2->setCell(2, r, QStringLiteral("（なし）"));
    }
    for (int r = 1; r <= 32; ++r) {
        sGrid3->setCell(0, r, QStringLiteral(" 持物%1").arg(r, 2, 10, QChar(u'0')));
        sGrid3->setCell(1, r, QStringLiteral("-"));
        sGrid3->setCell(2, r, QStringLiteral("0"));
        sGrid3->setCell(3, r, QStringLiteral("（なし）"));
    }
    static const char *const enemies[17] = {"お供",   "骸骨系", "悪魔系", "獣系",   "魚系",   "獣人系",
                                            "植物系", "水棲系", "精霊系", "不死系", "両生系", "蛇系",
                                            "無機系", "昆虫系", "有翼系", "亡霊系", "妖精系"};
    for (int r = 1; r <= 17; ++r) {
        sGrid4->setCell(0, r, QStringLiteral(" ") + QString::fromUtf8(enemies[r - 1]));
        sGrid4->setCell(1, r, QStringLiteral("0"));
    }
    // 19. Picker lists: entry index = code.
    {
        const QSignalBlocker quietItem(cmbItem);
        const QSignalBlocker quietTec(cmbTec);
        QStringList items, techniques;
        for (int code = 0; code <= 255; ++code) {
            items.append(u8(quorvane::itemName(code)));
            techniques.append(u8(quorvane::techniqueName(code, true)));
        }
        cmbItem->addItems(items);
        cmbTec->addItems(techniques);
        cmbItem->setCurrentIndex(0);
        cmbTec->setCurrentIndex(0);
    }
    // 20, 21.
    fillTecList(1);
    for (int i = 0; i < clstTec->itemCount(); ++i)
        clstTec->setChecked(i, false);
    clstTec->setItemIndex(0);
    for (int i = 0; i < clstPlace->itemCount(); ++i)
        clstPlace->setChecked(i, false);
    clstPlace->setItemIndex(0);
}

void TFrmMain::pgCtrlChange()
{
    cmbItem->hide();
    cmbTec->hide();
}

void TFrmMain::menuExitClick()
{
    // Nothing is saved or asked.
    close();
    QApplication::quit();
}
