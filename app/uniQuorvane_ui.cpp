// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: construction of the designed window: the menus, the three pages
// with their panels, the code pickers above the pages, the tab order.
#include "app/uniQuorvane_ui.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "app/prompter_ui.h"
#include "controls/designed_ui.h"
#include "grids/codepickers_ui.h"
#include "grids/gridedits_ui.h"
#include "naming/heropanel_ui.h"
#include "party/partypanel_ui.h"
#include "platform/fonts.h"
#include "savefile/fileio_ui.h"
#include "settings/dialoguepanel_ui.h"
#include "settings/enemylevelspanel_ui.h"
#include "settings/eventspanel_ui.h"
#include "settings/inventorypanel_ui.h"
#include "settings/placespanel_ui.h"
#include "settings/slotvaluespanel_ui.h"
#include "techniques/techpanel_ui.h"

std::unique_ptr<TFrmMain> TFrmMain::create(QStringList arguments, TPrompter *prompter, TSaveFileIo *fileIo)
{
    std::unique_ptr<TFrmMain> window(new TFrmMain(std::move(arguments), prompter, fileIo));
    window->FormCreate();
    return window;
}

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
    setWindowTitle(appTitle());
    setWindowIcon(applicationIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont font;
    // The installed families of the chain, in its order: a first family that
    // is not installed would send every font of the window through the
    // fallback search each time one is resolved.
    const std::vector<std::string> chain = platform::uiFontFamilies();
    QStringList families = designed::installedFamilies(chain);
    if (families.isEmpty())
        for (const std::string &name : chain)
            families << QString::fromStdString(name);
    font.setFamilies(families);
    font.setPixelSize(12);
    setFont(font);

    buildPages();
    connectMenus();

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
    // The pages, panels and controls are deleted after this body; a page
    // control dropping its pages or a control losing the focus must not
    // reach a window that is partly gone.
    for (QObject *child : findChildren<QObject *>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

void TFrmMain::buildPages()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    buildMenus();

    m_pgCtrl = designed::place(new QTabWidget(client), "pgCtrl", 1, 8, 427, 376);
    const char *captions[3] = {"ステータス設定", "習得技・アイテム設定", "その他・イベント設定"};
    for (int i = 0; i < 3; ++i) {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("tab%1").arg(i + 1));
        m_pgCtrl->addTab(page, QString::fromUtf8(captions[i]));
        m_tabs[static_cast<std::size_t>(i)] = page;
        page->installEventFilter(this);
    }
    m_pgCtrl->setFocusPolicy(Qt::StrongFocus);

    buildPanels();
    m_pgCtrl->setCurrentIndex(2); // the designed active page
    setDesignedTabOrder();
}

void TFrmMain::buildPanels()
{
    // The code pickers lie on the window itself, above the pages.
    m_pickers = new TCodePickers(centralWidget());
    m_pickers->setObjectName(QStringLiteral("codePickers"));
    m_grids = new TGridEdits(*m_pickers, this);
    m_grids->setObjectName(QStringLiteral("gridEdits"));

    QWidget *status = m_tabs[0]; // "ステータス設定", built with the window
    QWidget *items = m_tabs[1];  // "習得技・アイテム設定"
    QWidget *other = m_tabs[2];  // "その他・イベント設定"
    auto *partySize = new TPartySizePanel(status);
    auto *party = new TPartyPanel(status, m_session, *m_grids, *partySize, {m_menuCancel, m_menuCopy, m_menuPaste});
    using enum SlotPair;
    m_steps = {
        {partySize, Settings, 0, {}},
        {nullptr, Settings, 1, [items] { return new TSlotValuesPanel(items); }},
        {nullptr, Settings, 1, [items] { return new THeroPanel(items); }},
        {nullptr, Settings, 2, [other] { return new TDialoguePanel(other); }},
        {nullptr, Settings, 1, [this, items] { return new TInventoryPanel(items, *m_grids); }},
        {nullptr, Settings, 2, [this, other] { return new TEnemyLevelsPanel(other, *m_grids); }},
        {nullptr, Settings, 2, [this, other] { return new TEventsPanel(other, m_session); }},
        {nullptr, Settings, 2, [other] { return new TPlacesPanel(other); }},
        {party, Member, 0, {}},
        {nullptr, Techniques, 1, [this, items] { return new TTechniquesPanel(items, m_session); }},
    };
    m_pageBuilt[0] = true;
}

void TFrmMain::buildPage(int page)
{
    const auto index = static_cast<std::size_t>(page);
    if (m_pageBuilt[index])
        return;
    m_pageBuilt[index] = true;
    std::vector<TSlotPanel *> made;
    for (PanelStep &step : m_steps)
        if (step.page == page && !step.panel)
            made.push_back(step.panel = step.make());
    m_pickers->clipPickers();
    setDesignedTabOrder();
    // As the window's start-up and its last load left every panel.
    for (TSlotPanel *panel : made)
        panel->resetToEmpty();
    if (m_session.fileOpen()) {
        for (TSlotPanel *panel : made)
            panel->enableForFile();
        for (TSlotPanel *panel : made)
            panel->showSlot(m_session.slot());
    }
    setAccessibleNames();
    // Controls made on a page already shown stay hidden until shown.
    if (m_tabs[index]->isVisible())
        for (TSlotPanel *panel : made)
            if (auto *widget = dynamic_cast<QWidget *>(panel))
                widget->show();
}

void TFrmMain::buildAllPages()
{
    for (int page = 0; page < static_cast<int>(m_tabs.size()); ++page)
        buildPage(page);
}

bool TFrmMain::allPagesBuilt() const
{
    return std::all_of(m_pageBuilt.begin(), m_pageBuilt.end(), [](bool built) { return built; });
}

bool TFrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show)
        for (std::size_t i = 0; i < m_tabs.size(); ++i)
            if (watched == m_tabs[i] && !m_pageBuilt[i])
                buildPage(static_cast<int>(i));
    return QMainWindow::eventFilter(watched, event);
}

std::vector<TSlotPanel *> TFrmMain::panelsOf(std::initializer_list<SlotPair> pairs) const
{
    std::vector<TSlotPanel *> panels;
    for (const SlotPair pair : pairs)
        for (const PanelStep &step : m_steps)
            if (step.pair == pair && step.panel)
                panels.push_back(step.panel);
    return panels;
}

std::vector<TSlotPanel *> TFrmMain::builtPanels() const
{
    std::vector<TSlotPanel *> panels;
    for (const PanelStep &step : m_steps)
        if (step.panel)
            panels.push_back(step.panel);
    return panels;
}

void TFrmMain::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("Menu"));
    m_menuFile = bar->addMenu(QStringLiteral("ファイル(&F)"));
    m_menuFile->setObjectName(QStringLiteral("menuFile"));
    m_menuFileOpen = m_menuFile->addAction(QStringLiteral("ファイルを開く(&O)..."));
    m_menuFileOpen->setObjectName(QStringLiteral("menuFileOpen"));
    m_menuFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m_menuFileSave = m_menuFile->addAction(QStringLiteral("データ保存(&S)"));
    m_menuFileSave->setObjectName(QStringLiteral("menuFileSave"));
    m_menuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_menuFile->addSeparator()->setObjectName(QStringLiteral("bar0"));
    m_menuExit = m_menuFile->addAction(QStringLiteral("終了(&X)"));
    m_menuExit->setObjectName(QStringLiteral("menuExit"));
    m_menuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q)); // the desktops' quit key, on every system

    m_menuEdit = bar->addMenu(QStringLiteral("編集(&E)"));
    m_menuEdit->setObjectName(QStringLiteral("menuEdit"));
    m_menuCancel = m_menuEdit->addAction(QStringLiteral("取り消し(&U)"));
    m_menuCancel->setObjectName(QStringLiteral("menuCancel"));
    m_menuCancel->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    m_menuEdit->addSeparator()->setObjectName(QStringLiteral("bar1"));
    m_menuCopy = m_menuEdit->addAction(QStringLiteral("キャラデータコピー(&R)"));
    m_menuCopy->setObjectName(QStringLiteral("menuCopy"));
    m_menuCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    m_menuPaste = m_menuEdit->addAction(QStringLiteral("キャラデータ貼り付け(&W)"));
    m_menuPaste->setObjectName(QStringLiteral("menuPaste"));
    m_menuPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));

    m_menuSelSave = bar->addMenu(QStringLiteral("セーブ選択(&V)"));
    m_menuSelSave->setObjectName(QStringLiteral("menuSelSave"));
    for (int n = 1; n <= quorvane::kSlotCount; ++n) {
        QAction *item = m_menuSelSave->addAction(QStringLiteral("セーブNo.%1(&%1)").arg(n));
        item->setObjectName(QStringLiteral("menuSelSave%1").arg(n));
        item->setCheckable(true);
        m_menuSelSaveItems[static_cast<std::size_t>(n - 1)] = item;
    }

    // After the designed menus, as desktop programs have it.
    m_menuHelp = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
    m_menuHelp->setObjectName(QStringLiteral("menuHelp"));
    m_menuGuide = m_menuHelp->addAction(QStringLiteral("ガイド(&G)"));
    m_menuGuide->setObjectName(QStringLiteral("menuGuide"));
    m_menuGuide->setShortcut(QKeySequence(Qt::Key_F1));
    m_menuHelp->addSeparator()->setObjectName(QStringLiteral("bar2"));
    m_menuAbout = m_menuHelp->addAction(QStringLiteral("バージョン情報(&A)"));
    m_menuAbout->setObjectName(QStringLiteral("menuAbout"));

    // Shortcuts work while a menu is closed and whatever page has the focus.
    for (QAction *a : {m_menuFileOpen, m_menuFileSave, m_menuExit, m_menuCancel, m_menuCopy, m_menuPaste, m_menuGuide})
        a->setShortcutContext(Qt::WindowShortcut);
    // Each Edit command first moves the focus to the page control, so a cell
    // being edited is validated and in its cell before the page is read or
    // stored; the party panel's own handler runs after this one.
    for (QAction *a : {m_menuCancel, m_menuCopy, m_menuPaste})
        connect(a, &QAction::triggered, this, [this] { focusPageControl(); });
}

void TFrmMain::setDesignedTabOrder()
{
    // The keyboard follows the layout, group by group: on each page the top
    // row, then the left column top to bottom, then the right column; inside
    // a group its left column before its right. Edits 0..7 come first on
    // their page, edits 8 and 9 first in their groups.
    QStringList order{QStringLiteral("cmbParty")};
    for (int k = 1; k <= 6; ++k)
        order << QStringLiteral("rdChara%1").arg(k);
    order << QStringLiteral("sGrid1") << QStringLiteral("btnSetStatus1") << QStringLiteral("btnSetStatus2")
          << QStringLiteral("cmbChara1") << QStringLiteral("cmbChara2") << QStringLiteral("cmbJutu1")
          << QStringLiteral("cmbJutu2") << QStringLiteral("sGrid2");
    for (int i = 0; i < 8; ++i)
        order << QStringLiteral("numericEdit%1").arg(i);
    order << QStringLiteral("btnRename") << QStringLiteral("cmbSt01") << QStringLiteral("cmbSt02")
          << QStringLiteral("numericEdit8") << QStringLiteral("btnSetItem");
    for (int k = 1; k <= 3; ++k)
        order << QStringLiteral("rdTec%1").arg(k);
    order << QStringLiteral("btnSelWaz1") << QStringLiteral("btnSelWaz2") << QStringLiteral("clstTec")
          << QStringLiteral("sGrid3") << QStringLiteral("sGrid4") << QStringLiteral("numericEdit9")
          << QStringLiteral("btnSetLevel") << QStringLiteral("cmbCharaMsg") << QStringLiteral("chkPlace")
          << QStringLiteral("btnSelPlace1") << QStringLiteral("btnSelPlace2") << QStringLiteral("clstPlace")
          << QStringLiteral("chkEventSet");
    for (int k = 1; k <= 18; ++k)
        order << QStringLiteral("chkEvent%1").arg(k, 2, 10, QChar(u'0'));
    // Set again as each page is built, over the controls built so far. The
    // chain starts at the tab bar, the page control's focus proxy: Qt puts a
    // control set after the page control itself behind the page control's
    // focusable descendants that follow the bar, which splits the chain into
    // loops without the bar once pages are built late; Tab would never leave
    // the bar for their controls.
    QHash<QString, QWidget *> byName;
    for (QWidget *w : findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            byName.insert(w->objectName(), w);
    QWidget *previous = m_pgCtrl->tabBar();
    for (const QString &name : order) {
        QWidget *w = byName.value(name);
        if (!w)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void TFrmMain::connectMenus()
{
    connect(m_menuFileOpen, &QAction::triggered, this, [this] { menuFileOpenClick(); });
    connect(m_menuFileSave, &QAction::triggered, this, [this] { menuFileSaveClick(); });
    connect(m_menuExit, &QAction::triggered, this, [this] { menuExitClick(); });
    connect(m_menuGuide, &QAction::triggered, this, [this] { menuGuideClick(); });
    connect(m_menuAbout, &QAction::triggered, this, [this] { menuAboutClick(); });
    for (int n = 1; n <= quorvane::kSlotCount; ++n)
        connect(m_menuSelSaveItems[static_cast<std::size_t>(n - 1)], &QAction::triggered, this,
                [this, n] { menuSelSaveClick(n); });
    connect(m_pgCtrl, &QTabWidget::currentChanged, this, [this] { pgCtrlChange(); });
    // The page keys of a tab control, from whichever control has the focus:
    // a drop-down list would otherwise take them for its own.
    const struct {
        QKeyCombination keys;
        int step;
    } pageKeys[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},
        {Qt::CTRL | Qt::Key_PageDown, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
        {Qt::CTRL | Qt::Key_PageUp, -1},
    };
    for (const auto &[keys, step] : pageKeys) {
        auto *shortcut = new QShortcut(QKeySequence(keys), this);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] {
            const int count = m_pgCtrl->count();
            m_pgCtrl->setCurrentIndex((m_pgCtrl->currentIndex() + step + count) % count);
        });
    }
}

