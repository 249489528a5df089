// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: construction of the designed window: the menus, the three pages
// with the table of their panels, the code pickers above the pages, the tab
// order, and the menus set from what the slot commands tell.
#include "app/uniQuorvane_ui.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "app/appicon_ui.h"
#include "app/prompter_ui.h"
#include "controls/designed_ui.h"
#include "controls/firstshow_ui.h"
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

namespace {

const char *const kPageCaptions[3] = {QT_TRANSLATE_NOOP("TFrmMain", "ステータス設定"),
                                      QT_TRANSLATE_NOOP("TFrmMain", "習得技・アイテム設定"),
                                      QT_TRANSLATE_NOOP("TFrmMain", "その他・イベント設定")};

QStringList pageTitles()
{
    QStringList titles;
    for (const char *caption : kPageCaptions)
        titles << QCoreApplication::translate("TFrmMain", caption);
    return titles;
}

} // namespace

std::unique_ptr<TFrmMain> TFrmMain::build(std::vector<std::string> files, TPrompter *prompter, TSaveFileIo *fileIo)
{
    std::unique_ptr<TFrmMain> window(new TFrmMain(std::move(files), prompter, fileIo));
    window->FormCreate();
    return window;
}

TFrmMain::TFrmMain(std::vector<std::string> files, TPrompter *prompter, TSaveFileIo *fileIo)
    : QMainWindow(nullptr), m_files(std::move(files))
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
    m_commands = std::make_unique<TSlotCommands>(*prompter, *fileIo, pageTitles(), this);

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
    followCommands();

    // Fixed client area of 428 x 384 below the menu bar; not resizable.
    centralWidget()->setFixedSize(428, 384);
    adjustSize();
    setFixedSize(sizeHint());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setAcceptDrops(true);
    nameControls();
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
    const QStringList titles = pageTitles();
    for (int i = 0; i < 3; ++i) {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("tab%1").arg(i + 1));
        m_pgCtrl->addTab(page, titles[i]);
        m_tabs[static_cast<std::size_t>(i)] = page;
        // A page's first show builds it.
        designed::onFirstShow(page, [this, i] { m_commands->buildPage(i); });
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
    quorvane::SelectedSlot &slot = m_commands->selectedSlot();
    auto *partySize = new TPartySizePanel(status);
    auto *party = new TPartyPanel(status, slot, *m_grids, *partySize, {m_menuCancel, m_menuCopy, m_menuPaste});
    // A panel whose controls show every stored value and store it back
    // unchanged leaves the slot as it is while its page is not built.
    const auto keepsTheSlot = [](quorvane::SlotBytes) {};
    using enum TSlotCommands::SlotPair;
    m_commands->setPanels({
        {Settings, 0, partySize, {}},
        {Settings, 1, nullptr, [items] { return new TSlotValuesPanel(items); }, TSlotValuesPanel::storeUnbuilt},
        {Settings, 1, nullptr, [items] { return new THeroPanel(items); }, keepsTheSlot},
        {Settings, 2, nullptr, [other] { return new TDialoguePanel(other); }, keepsTheSlot},
        {Settings, 1, nullptr, [this, items] { return new TInventoryPanel(items, *m_grids); }, keepsTheSlot},
        {Settings, 2, nullptr, [this, other] { return new TEnemyLevelsPanel(other, *m_grids); }, keepsTheSlot},
        {Settings, 2, nullptr, [other, &slot] { return new TEventsPanel(other, slot); }, keepsTheSlot,
         TEventsPanel::applyUnbuilt, TEventsPanel::describeRebuiltBytes},
        {Settings, 2, nullptr, [other] { return new TPlacesPanel(other); }, keepsTheSlot},
        {Member, 0, party, {}},
        {Techniques, 1, nullptr, [items, &slot] { return new TTechniquesPanel(items, slot); }, keepsTheSlot},
    });
}

void TFrmMain::followCommands()
{
    TSlotCommands *commands = m_commands.get();
    connect(commands, &TSlotCommands::editingMustEnd, this, [this] { focusPageControl(); });
    connect(commands, &TSlotCommands::emptied, this, [this] {
        m_menuFileSave->setEnabled(false);
        for (QAction *item : m_menuSelSaveItems) {
            item->setEnabled(false);
            item->setChecked(false);
        }
        // Picker lists: entry index = code.
        m_pickers->clearLists();
        m_pickers->fillLists();
    });
    connect(commands, &TSlotCommands::fileOpened, this, [this] { m_menuFileSave->setEnabled(true); });
    connect(commands, &TSlotCommands::slotsOffered, this, [this](const TSlotCommands::SlotValidity &valid) {
        for (std::size_t i = 0; i < m_menuSelSaveItems.size(); ++i) {
            m_menuSelSaveItems[i]->setChecked(false);
            m_menuSelSaveItems[i]->setEnabled(valid[i]);
        }
    });
    connect(commands, &TSlotCommands::slotSelected, this, [this](int slotNumber) {
        for (std::size_t i = 0; i < m_menuSelSaveItems.size(); ++i)
            m_menuSelSaveItems[i]->setChecked(static_cast<int>(i) + 1 == slotNumber);
    });
    connect(commands, &TSlotCommands::pagePanelsMade, this, [this] {
        m_pickers->clipPickers();
        setDesignedTabOrder();
    });
    connect(commands, &TSlotCommands::pageBuiltNow, this, [this](int page, const std::vector<TSlotPanel *> &made) {
        nameControls();
        // Controls made on a page already shown stay hidden until shown.
        if (m_tabs[static_cast<std::size_t>(page)]->isVisible())
            for (TSlotPanel *panel : made)
                panel->asWidget()->show();
    });
}

void TFrmMain::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("Menu"));
    m_menuFile = bar->addMenu(tr("ファイル(&F)"));
    m_menuFile->setObjectName(QStringLiteral("menuFile"));
    m_menuFileOpen = m_menuFile->addAction(tr("ファイルを開く(&O)..."));
    m_menuFileOpen->setObjectName(QStringLiteral("menuFileOpen"));
    m_menuFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m_menuFileSave = m_menuFile->addAction(tr("データ保存(&S)"));
    m_menuFileSave->setObjectName(QStringLiteral("menuFileSave"));
    m_menuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_menuFile->addSeparator()->setObjectName(QStringLiteral("bar0"));
    m_menuExit = m_menuFile->addAction(tr("終了(&X)"));
    m_menuExit->setObjectName(QStringLiteral("menuExit"));
    m_menuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q)); // the desktops' quit key, on every system

    m_menuEdit = bar->addMenu(tr("編集(&E)"));
    m_menuEdit->setObjectName(QStringLiteral("menuEdit"));
    m_menuCancel = m_menuEdit->addAction(tr("取り消し(&U)"));
    m_menuCancel->setObjectName(QStringLiteral("menuCancel"));
    m_menuCancel->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    m_menuEdit->addSeparator()->setObjectName(QStringLiteral("bar1"));
    m_menuCopy = m_menuEdit->addAction(tr("キャラデータコピー(&R)"));
    m_menuCopy->setObjectName(QStringLiteral("menuCopy"));
    m_menuCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    m_menuPaste = m_menuEdit->addAction(tr("キャラデータ貼り付け(&W)"));
    m_menuPaste->setObjectName(QStringLiteral("menuPaste"));
    m_menuPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));

    m_menuSelSave = bar->addMenu(tr("セーブ選択(&V)"));
    m_menuSelSave->setObjectName(QStringLiteral("menuSelSave"));
    for (int n = 1; n <= quorvane::kSlotCount; ++n) {
        QAction *item = m_menuSelSave->addAction(tr("セーブNo.%1(&%1)").arg(n));
        item->setObjectName(QStringLiteral("menuSelSave%1").arg(n));
        item->setCheckable(true);
        m_menuSelSaveItems[static_cast<std::size_t>(n - 1)] = item;
    }

    // After the designed menus, as desktop programs have it.
    m_menuHelp = bar->addMenu(tr("ヘルプ(&H)"));
    m_menuHelp->setObjectName(QStringLiteral("menuHelp"));
    m_menuGuide = m_menuHelp->addAction(tr("ガイド(&G)"));
    m_menuGuide->setObjectName(QStringLiteral("menuGuide"));
    m_menuGuide->setShortcut(QKeySequence(Qt::Key_F1));
    m_menuHelp->addSeparator()->setObjectName(QStringLiteral("bar2"));
    m_menuAbout = m_menuHelp->addAction(tr("バージョン情報(&A)"));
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
    connect(m_menuFileOpen, &QAction::triggered, this, [this] { m_commands->openChosen(); });
    connect(m_menuFileSave, &QAction::triggered, this, [this] { m_commands->save(); });
    connect(m_menuExit, &QAction::triggered, this, [this] { menuExitClick(); });
    connect(m_menuGuide, &QAction::triggered, this, [this] { menuGuideClick(); });
    connect(m_menuAbout, &QAction::triggered, this, [this] { menuAboutClick(); });
    for (int n = 1; n <= quorvane::kSlotCount; ++n)
        connect(m_menuSelSaveItems[static_cast<std::size_t>(n - 1)], &QAction::triggered, this,
                [this, n] { m_commands->switchToSlot(n); });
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

