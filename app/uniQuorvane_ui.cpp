// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: construction of the designed window, the ten numeric edits and
// the wiring of every handler.
#include "app/uniQuorvane.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <vector>

#include "app/prompter.h"
#include "controls/captiongroup.h"
#include "controls/checklist.h"
#include "controls/myedit.h"
#include "controls/stringgrid.h"
#include "controls/wrapcheckbox.h"
#include "gamedata/gamedata.h"
#include "gamedata/usergametexts.h"
#include "platform/fonts.h"
#include "savefile/fileio.h"

namespace {

QString u8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QStringList texts(std::span<const std::string_view> rows)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(rows.size()));
    for (std::string_view row : rows)
        list.append(u8(row));
    return list;
}

template <class W>
W *place(W *w, const char *name, int left, int top, int width, int height)
{
    w->setObjectName(QLatin1String(name));
    w->setGeometry(left, top, width, height);
    return w;
}

QLabel *label(QWidget *parent, const char *name, int left, int top, const QString &caption)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->move(left, top);
    l->adjustSize();
    return l;
}

// The window's own metrics on top of the application style.
// - Drop-down lists open below their box with at most maxVisibleItems rows. A
//   style that shows pick-only lists as a menu over the box ignores that
//   count and can open a list the height of the screen, so the window's combo
//   boxes ask for the plain list.
// - The member buttons stand 50 pixels apart; a narrow gap between indicator
//   and label keeps each label clear of the next button's indicator.
class DesignedControlStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_RadioButtonLabelSpacing)
            return 2;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle *designedControlStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new DesignedControlStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

QComboBox *combo(QWidget *parent, const char *name, int left, int top, int width, const QStringList &items = {})
{
    auto *c = place(new QComboBox(parent), name, left, top, width, 20);
    c->setStyle(designedControlStyle());
    c->setEditable(false);
    c->setAttribute(Qt::WA_InputMethodEnabled, false);
    c->addItems(items);
    return c;
}

QPushButton *button(QWidget *parent, const char *name, int left, int top, int width, int height, const QString &caption)
{
    return place(new QPushButton(caption, parent), name, left, top, width, height);
}

QGroupBox *group(QWidget *parent, const char *name, int left, int top, int width, int height, const QString &caption)
{
    return place(new QGroupBox(caption, parent), name, left, top, width, height);
}

TStringGrid *grid(QWidget *parent, const char *name, int tag, int cols, int rows, int left, int top, int width,
                  int height, std::initializer_list<int> widths)
{
    auto *g = place(new TStringGrid(cols, rows, parent), name, left, top, width, height);
    setTag(g, tag);
    g->setDefaultColWidth(*widths.begin());
    int c = 0;
    for (int w : widths)
        g->setColWidth(c++, w);
    g->viewport()->setCursor(Qt::IBeamCursor);
    return g;
}

} // namespace

int tagOf(const QObject *control) { return control ? control->property("Tag").toInt() : 0; }
void setTag(QObject *control, int tag) { control->setProperty("Tag", tag); }

TFrmMain::TFrmMain(QStringList arguments, TPrompter *prompter, TSaveFileIo *fileIo)
    : QMainWindow(nullptr), m_arguments(std::move(arguments))
{
    if (!prompter) {
        m_ownPrompter = std::make_unique<TMessageBoxPrompter>();
        prompter = m_ownPrompter.get();
    }
    if (!fileIo) {
        m_ownFileIo = std::make_unique<TDiskSaveFileIo>();
        fileIo = m_ownFileIo.get();
    }
    m_prompter = prompter;
    m_fileIo = fileIo;

    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QString::fromUtf8(kAppTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont font;
    QStringList families;
    for (const std::string &family : platform::uiFontFamilies())
        families << QString::fromStdString(family);
    font.setFamilies(families);
    font.setPixelSize(12);
    setFont(font);

    buildDesignedWindow();
    createNumericEdits();
    connectHandlers();

    // Fixed client area of 428 x 384 below the menu bar; not resizable.
    centralWidget()->setFixedSize(428, 384);
    adjustSize();
    setFixedSize(sizeHint());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setAcceptDrops(true);
    setAccessibleNames();
}

TFrmMain::~TFrmMain()
{
    // The controls are deleted after this body, and an open editor or a
    // picker losing the focus would still report to handlers of a window
    // that is gone: cut every path from them to the window first.
    for (TStringGrid *grid : {sGrid1, sGrid2, sGrid3, sGrid4})
        grid->detachHandlers();
    for (QObject *child : findChildren<QObject *>())
        QObject::disconnect(child, nullptr, this, nullptr);
    for (QComboBox *picker : {cmbItem, cmbTec})
        picker->removeEventFilter(m_pickerEvents);
}

void TFrmMain::buildDesignedWindow()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    buildMenus();

    pgCtrl = place(new QTabWidget(client), "pgCtrl", 1, 8, 427, 376);
    tab1 = new QWidget;
    tab1->setObjectName(QStringLiteral("tab1"));
    tab2 = new QWidget;
    tab2->setObjectName(QStringLiteral("tab2"));
    tab3 = new QWidget;
    tab3->setObjectName(QStringLiteral("tab3"));
    pgCtrl->addTab(tab1, QStringLiteral("ステータス設定"));
    pgCtrl->addTab(tab2, QStringLiteral("習得技・アイテム設定"));
    pgCtrl->addTab(tab3, QStringLiteral("その他・イベント設定"));
    pgCtrl->setFocusPolicy(Qt::StrongFocus);
    buildTab1();
    buildTab2();
    buildTab3();

    // The code pickers lie on the window itself, above the pages.
    cmbTec = combo(client, "cmbTec", 357, 7, 32);
    setTag(cmbTec, 1);
    cmbTec->setMaxVisibleItems(20);
    cmbItem = combo(client, "cmbItem", 389, 7, 32);
    setTag(cmbItem, 0);
    cmbItem->setMaxVisibleItems(20);
    for (QComboBox *picker : {cmbTec, cmbItem}) {
        picker->setFocusPolicy(Qt::ClickFocus); // not a tab stop
        picker->hide();
        picker->raise();
    }
    pgCtrl->setCurrentIndex(2); // the designed active page
}

void TFrmMain::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("Menu"));
    menuFile = bar->addMenu(QStringLiteral("ファイル(&F)"));
    menuFile->setObjectName(QStringLiteral("menuFile"));
    menuFileOpen = menuFile->addAction(QStringLiteral("ファイルを開く(&O)..."));
    menuFileOpen->setObjectName(QStringLiteral("menuFileOpen"));
    menuFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    menuFileSave = menuFile->addAction(QStringLiteral("データ保存(&S)"));
    menuFileSave->setObjectName(QStringLiteral("menuFileSave"));
    menuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    menuFile->addSeparator()->setObjectName(QStringLiteral("bar0"));
    menuExit = menuFile->addAction(QStringLiteral("終了(&X)"));
    menuExit->setObjectName(QStringLiteral("menuExit"));

    menuEdit = bar->addMenu(QStringLiteral("編集(&E)"));
    menuEdit->setObjectName(QStringLiteral("menuEdit"));
    menuCancel = menuEdit->addAction(QStringLiteral("取り消し(&U)"));
    menuCancel->setObjectName(QStringLiteral("menuCancel"));
    menuCancel->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    menuEdit->addSeparator()->setObjectName(QStringLiteral("bar1"));
    menuCopy = menuEdit->addAction(QStringLiteral("キャラデータコピー(&R)"));
    menuCopy->setObjectName(QStringLiteral("menuCopy"));
    menuCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    menuPaste = menuEdit->addAction(QStringLiteral("キャラデータ貼り付け(&W)"));
    menuPaste->setObjectName(QStringLiteral("menuPaste"));
    menuPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));

    menuSelSave = bar->addMenu(QStringLiteral("セーブ選択(&V)"));
    menuSelSave->setObjectName(QStringLiteral("menuSelSave"));
    for (int n = 1; n <= 3; ++n) {
        QAction *item = menuSelSave->addAction(QStringLiteral("セーブNo.%1(&%1)").arg(n));
        item->setObjectName(QStringLiteral("menuSelSave%1").arg(n));
        item->setCheckable(true);
        setTag(item, n);
        menuSelSaveItems[static_cast<std::size_t>(n - 1)] = item;
    }
    // Shortcuts work while a menu is closed and whatever page has the focus.
    for (QAction *a : {menuFileOpen, menuFileSave, menuCancel, menuCopy, menuPaste})
        a->setShortcutContext(Qt::WindowShortcut);
}

void TFrmMain::buildTab1()
{
    grp1 = group(tab1, "grp1", 10, 7, 69, 46, QStringLiteral("パーティー"));
    cmbParty = combo(grp1, "cmbParty", 9, 16, 51,
                     {QStringLiteral("1人"), QStringLiteral("2人"), QStringLiteral("3人"), QStringLiteral("4人"),
                      QStringLiteral("5人"), QStringLiteral("6人")});
    grp2 = group(tab1, "grp2", 85, 7, 323, 46, QStringLiteral("変更キャラ"));
    for (int k = 1; k <= 6; ++k) {
        auto *rd = new QRadioButton(QStringLiteral("%1番目").arg(k), grp2);
        const QByteArray name = "rdChara" + QByteArray::number(k);
        place(rd, name.constData(), 10 + 50 * (k - 1), 18, 50, 17);
        setTag(rd, k);
        rd->setStyle(designedControlStyle());
        rd->setEnabled(false);
        rdChara[static_cast<std::size_t>(k - 1)] = rd;
    }
    rdChara[0]->setChecked(true);

    sGrid1 = grid(tab1, "sGrid1", 1, 2, 14, 10, 62, 120, 242, {65, 49});
    btnSetStatus1 = button(tab1, "btnSetStatus1", 10, 312, 59, 23, QStringLiteral("最 弱"));
    setTag(btnSetStatus1, 1);
    btnSetStatus2 = button(tab1, "btnSetStatus2", 70, 312, 59, 23, QStringLiteral("最 強"));
    setTag(btnSetStatus2, 2);

    grp3 = group(tab1, "grp3", 137, 58, 271, 97, QStringLiteral("特性"));
    lblSt1 = label(grp3, "lblSt1", 12, 21, QStringLiteral("キャラの名前 :"));
    lblSt2 = label(grp3, "lblSt2", 12, 45, QStringLiteral("キャラの姿 :"));
    lblSt3 = label(grp3, "lblSt3", 12, 69, QStringLiteral("所持術名1・2 :"));
    cmbChara1 = combo(grp3, "cmbChara1", 94, 17, 167);
    cmbChara1->setMaxVisibleItems(20);
    cmbChara1->addItems(texts(quorvane::charaNameEntries()));
    cmbChara2 = combo(grp3, "cmbChara2", 94, 41, 167);
    cmbChara2->setMaxVisibleItems(20);
    cmbChara2->addItems(texts(quorvane::appearanceEntries()));
    cmbJutu1 = combo(grp3, "cmbJutu1", 94, 65, 82,
                     {QStringLiteral("（なし）"), QStringLiteral("玄武術"), QStringLiteral("蒼龍術"),
                      QStringLiteral("白虎術"), QStringLiteral("朱鳥術")});
    setTag(cmbJutu1, 1);
    cmbJutu2 = combo(grp3, "cmbJutu2", 179, 65, 82,
                     {QStringLiteral("（なし）"), QStringLiteral("太陽術"), QStringLiteral("月術")});
    setTag(cmbJutu2, 2);

    sGrid2 = grid(tab1, "sGrid2", 2, 3, 25, 137, 164, 271, 174, {65, 40, 143});
}

void TFrmMain::buildTab2()
{
    lblSt4 = label(tab2, "lblSt4", 10, 17, QStringLiteral("所持金 :"));
    lblSt5 = label(tab2, "lblSt5", 10, 41, QStringLiteral("預金額 :"));
    lblSt6 = label(tab2, "lblSt6", 10, 65, QStringLiteral("時間 :"));
    lblSt7 = label(tab2, "lblSt7", 90, 64, QStringLiteral("："));
    lblSt8 = label(tab2, "lblSt8", 10, 89, QStringLiteral("X・Y軸 :"));
    lblSt9 = label(tab2, "lblSt9", 10, 113, QStringLiteral("Z軸 :"));
    lblSt10 = label(tab2, "lblSt10", 10, 137, QStringLiteral("がめつさ :"));

    grp4 = group(tab2, "grp4", 10, 160, 118, 116, QStringLiteral("主人公設定"));
    lblSt11 = label(grp4, "lblSt11", 10, 20, QStringLiteral("名前 :"));
    lblSt12 = label(grp4, "lblSt12", 10, 65, QStringLiteral("宿星 :"));
    lblSt13 = label(grp4, "lblSt13", 10, 89, QStringLiteral("得意 :"));
    editCharaName = place(new QLineEdit(grp4), "editCharaName", 10, 34, 98, 20);
    editCharaName->setReadOnly(true);
    editCharaName->setEnabled(false);
    editCharaName->setFocusPolicy(Qt::NoFocus);
    editCharaName->setAttribute(Qt::WA_InputMethodEnabled, false);
    editCharaName->setCursor(Qt::ArrowCursor);
    {
        QPalette pal = editCharaName->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(group, QPalette::Base, pal.color(group, QPalette::Button));
        editCharaName->setPalette(pal);
    }
    btnRename = button(grp4, "btnRename", 90, 16, 18, 16, QStringLiteral("..."));
    cmbSt01 = combo(grp4, "cmbSt01", 48, 61, 60,
                    {QStringLiteral("歳星"), QStringLiteral("螢惑"), QStringLiteral("鎮星"), QStringLiteral("太白"),
                     QStringLiteral("辰星")});
    cmbSt02 = combo(grp4, "cmbSt02", 48, 85, 60,
                    {QStringLiteral("剣"), QStringLiteral("大剣"), QStringLiteral("斧"), QStringLiteral("棍棒"),
                     QStringLiteral("小剣"), QStringLiteral("槍"), QStringLiteral("弓"), QStringLiteral("素手"),
                     QStringLiteral("なし")});
    cmbSt02->setMaxVisibleItems(10);

    grp6 = group(tab2, "grp6", 137, 7, 271, 148, QStringLiteral("極意習得した技"));
    clstTec = place(new TCheckListBox(grp6), "clstTec", 87, 14, 174, 124);
    const char *tecCaptions[] = {"技極意", "見切り", "固有技"};
    for (int k = 1; k <= 3; ++k) {
        auto *rd = new QRadioButton(QString::fromUtf8(tecCaptions[k - 1]), grp6);
        const QByteArray name = "rdTec" + QByteArray::number(k);
        place(rd, name.constData(), 14, 22 + 20 * (k - 1), 60, 17);
        setTag(rd, k);
        rdTec[static_cast<std::size_t>(k - 1)] = rd;
    }
    rdTec[0]->setChecked(true);
    btnSelWaz1 = button(grp6, "btnSelWaz1", 12, 89, 62, 23, QStringLiteral("全選択"));
    setTag(btnSelWaz1, 1);
    btnSelWaz2 = button(grp6, "btnSelWaz2", 12, 112, 62, 23, QStringLiteral("全解除"));
    setTag(btnSelWaz2, 2);

    sGrid3 = grid(tab2, "sGrid3", 3, 4, 33, 137, 164, 271, 174, {50, 37, 35, 125});

    grp5 = group(tab2, "grp5", 10, 286, 118, 52, QStringLiteral("アイテム個数"));
    lblSt14 = label(grp5, "lblSt14", 42, 24, QStringLiteral("個に"));
    btnSetItem = button(grp5, "btnSetItem", 69, 18, 40, 23, QStringLiteral("設定"));
}

void TFrmMain::buildTab3()
{
    sGrid4 = grid(tab3, "sGrid4", 4, 2, 18, 10, 13, 118, 191, {55, 40});

    grp9 = group(tab3, "grp9", 137, 7, 271, 148, QStringLiteral("地名表示の選択"));
    clstPlace = place(new TCheckListBox(grp9), "clstPlace", 87, 14, 174, 124);
    for (std::string_view name : quorvane::placeNames())
        clstPlace->addCheckItem(u8(name));
    chkPlace = place(new TWrapCheckBox(QStringLiteral("没地名を含む"), grp9), "chkPlace", 12, 44, 68, 37);
    chkPlace->setChecked(true);
    btnSelPlace1 = button(grp9, "btnSelPlace1", 12, 89, 62, 23, QStringLiteral("全選択"));
    setTag(btnSelPlace1, 1);
    btnSelPlace2 = button(grp9, "btnSelPlace2", 12, 112, 62, 23, QStringLiteral("全解除"));
    setTag(btnSelPlace2, 2);

    auto *eventGroup = place(new TCaptionGroupBox(QString(12, QChar(0x3000)), tab3), "grp10", 137, 161, 271, 176);
    grp10 = eventGroup;
    const auto captions = quorvane::eventCaptions();
    for (int k = 1; k <= 18; ++k) {
        auto *box = new QCheckBox(u8(captions[static_cast<std::size_t>(k - 1)]), grp10);
        const QByteArray name = "chkEvent" + QByteArray::number(k).rightJustified(2, '0');
        const int top = 20 + 16 * ((k - 1) % 9);
        place(box, name.constData(), k <= 9 ? 12 : 142, top, 122, 17);
        setTag(box, k);
        chkEvent[static_cast<std::size_t>(k - 1)] = box;
    }
    chkEventSet = place(new QCheckBox(QStringLiteral("イベントフラグを設定する"), tab3), "chkEventSet", 149, 160, 147, 17);
    setTag(chkEventSet, 1);
    chkEventSet->raise();
    eventGroup->setCaptionButton(chkEventSet); // the check box is the group's caption

    grp7 = group(tab3, "grp7", 10, 210, 119, 52, QStringLiteral("全敵LV"));
    lblSt15 = label(grp7, "lblSt15", 41, 24, QStringLiteral("LVに"));
    btnSetLevel = button(grp7, "btnSetLevel", 69, 18, 40, 23, QStringLiteral("設定"));

    grp8 = group(tab3, "grp8", 10, 268, 119, 69, QStringLiteral("台詞タイプ設定"));
    cmbCharaMsg = combo(grp8, "cmbCharaMsg", 35, 21, 75);
    setTag(cmbCharaMsg, 1);
    cmbCharaMsg->setMaxVisibleItems(9);
    for (std::string_view name : quorvane::protagonistNames())
        cmbCharaMsg->addItem(u8(name));
    cmbCharaMsg->addItem(QStringLiteral("？？？"));
    lblSt16 = label(grp8, "lblSt16", 35, 46, QStringLiteral("「～あるな。」"));
    {
        QFont small = lblSt16->font();
        small.setPixelSize(10);
        lblSt16->setFont(small);
        lblSt16->adjustSize();
    }
    Q_INIT_RESOURCE(portraits); // gamedata/portraits.qrc lives in a static library
    struct Portrait { int left, top, width, height; };
    const Portrait portraits[8] = {{8, 26, 22, 29}, {8, 25, 22, 30}, {8, 26, 21, 29}, {10, 26, 19, 29},
                                   {10, 28, 17, 27}, {8, 27, 21, 28}, {9, 25, 18, 30}, {8, 28, 22, 27}};
    for (int k = 0; k < 8; ++k) {
        auto *img = new QLabel(grp8);
        const QByteArray name = "Img" + QByteArray::number(k).rightJustified(2, '0');
        const Portrait &p = portraits[k];
        place(img, name.constData(), p.left, p.top, p.width, p.height);
        setTag(img, k);
        img->setAttribute(Qt::WA_TranslucentBackground);
        img->setPixmap(portraitPixmap(k, QSize(p.width, p.height)));
        img->hide();
        Img[static_cast<std::size_t>(k)] = img;
    }
}

void TFrmMain::createNumericEdits()
{
    struct EditPlace { QWidget *parent; int left, top, width, maxLength; };
    const EditPlace places[10] = {
        {tab2, 56, 13, 72, 5},  {tab2, 56, 37, 72, 10}, {tab2, 56, 61, 32, 3}, {tab2, 96, 61, 32, 3},
        {tab2, 56, 85, 32, 3},  {tab2, 96, 85, 32, 3},  {tab2, 56, 109, 72, 5}, {tab2, 96, 133, 32, 2},
        {grp5, 8, 20, 30, 2},   {grp7, 8, 20, 30, 3},
    };
    for (int i = 0; i < 10; ++i) {
        auto *edit = new TMyEdit(this);
        edit->setObjectName(QStringLiteral("numericEdit%1").arg(i));
        edit->setText(QStringLiteral("0"));
        setTag(edit, i);
        edit->setParent(places[i].parent);
        numericEdit[static_cast<std::size_t>(i)] = edit;
    }
    for (int i = 0; i < 10; ++i) {
        const EditPlace &p = places[i];
        TMyEdit *edit = numericEdit[static_cast<std::size_t>(i)];
        edit->setGeometry(p.left, p.top, p.width, 20);
        edit->setMaxLength(p.maxLength);
        edit->show();
    }
    setDesignedTabOrder();
}

void TFrmMain::setDesignedTabOrder()
{
    // The keyboard follows the layout, group by group: on each page the top
    // row, then the left column top to bottom, then the right column; inside
    // a group its left column before its right. Edits 0..7 come first on
    // their page, edits 8 and 9 first in their groups.
    std::vector<QWidget *> order{pgCtrl, cmbParty};
    order.insert(order.end(), rdChara.begin(), rdChara.end());
    for (QWidget *w : std::initializer_list<QWidget *>{sGrid1, btnSetStatus1, btnSetStatus2, cmbChara1, cmbChara2,
                                                       cmbJutu1, cmbJutu2, sGrid2})
        order.push_back(w);
    order.insert(order.end(), numericEdit.begin(), numericEdit.begin() + 8);
    for (QWidget *w : std::initializer_list<QWidget *>{btnRename, cmbSt01, cmbSt02, numericEdit[8], btnSetItem})
        order.push_back(w);
    order.insert(order.end(), rdTec.begin(), rdTec.end());
    for (QWidget *w : std::initializer_list<QWidget *>{btnSelWaz1, btnSelWaz2, clstTec, sGrid3, sGrid4,
                                                       numericEdit[9], btnSetLevel, cmbCharaMsg, chkPlace,
                                                       btnSelPlace1, btnSelPlace2, clstPlace, chkEventSet})
        order.push_back(w);
    order.insert(order.end(), chkEvent.begin(), chkEvent.end());
    for (std::size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

void TFrmMain::clipPickers()
{
    // Cut two pixels of each picker's own frame at the left, top and bottom,
    // and its last pixel column over the widest name cell (sGrid2's column 2,
    // 158 - w wide for a scroll bar w wide): the right edge lies at 145 for
    // w = 16 or wider, further right where the style's scroll bar is
    // narrower, whatever width the picker has.
    const int w = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sGrid2);
    const int right = qMax(145, 158 - w + 3);
    for (QComboBox *picker : {cmbItem, cmbTec})
        picker->setMask(QRegion(QRect(QPoint(2, 2), QPoint(right - 1, picker->height() - 2 - 1))));
}
