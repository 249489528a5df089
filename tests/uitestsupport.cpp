// SPDX-License-Identifier: GPL-3.0-or-later
#include "uitestsupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include "controls/checklist_ui.h"
#include "controls/myedit_ui.h"
#include "controls/stringgrid_ui.h"
#include "gamedata/gamedata.h"
#include "grids/codepickers_ui.h"
#include "naming/heropanel_ui.h"
#include "naming/unisetname_ui.h"
#include "party/partypanel_ui.h"
#include "techniques/techpanel_ui.h"

// Every byte gets (i * 7 + 3) & 0xFF, so byte 0 is 3, byte 1 is 10 and byte 40 is 283 & 0xFF = 27.
// Slots not listed get their first 10 bytes zeroed; listed slots get byte 272 set to 3. The size
// checks keep a small size from writing past the end.
QByteArray makeSaveBytes(std::initializer_list<int> validSlots, int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    // kSlotFileOffset is indexed 0..2 for slots 1..3.
    for (int slot = 1; slot <= 3; ++slot) {
        const int base = kSlotFileOffset[slot - 1];
        const bool valid = std::find(validSlots.begin(), validSlots.end(), slot) != validSlots.end();
        if (!valid) {
            for (int k = 0; k < 10 && base + k < size; ++k)
                bytes[base + k] = 0;
            continue;
        }
        if (base + 272 < size)
            bytes[base + 272] = 3; // party size
    }
    return bytes;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    // A short write counts as a failure; qFatal ends the run rather than leaving tests with a
    // partial fixture.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty array.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// The window asks its questions through prompter, so tests answer them by queuing replies there.
WindowUnderTest::WindowUnderTest(QStringList arguments, TSaveFileIo *fileIo)
    : w(TFrmMain::build(nativePaths(arguments), &prompter, fileIo))
{
    w->show();
    // Only warns; the test goes on with a window that may not be exposed.
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("window not exposed");
}

WindowUnderTest::~WindowUnderTest() = default;

void WindowUnderTest::openThroughMenu(const QString &path)
{
    // The name has to be queued before Ctrl+O, since the open prompt is answered while the key is
    // handled.
    prompter.openNames.push_back(path);
    QTest::keyClick(w.get(), Qt::Key_O, Qt::ControlModifier);
}

void WindowUnderTest::saveAnswering(bool yes)
{
    // The answer is queued before Ctrl+S for the same reason.
    prompter.answers.push_back(yes);
    QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
}

bool WindowUnderTest::saveWithYes()
{
    const std::size_t before = prompter.shown.size();
    saveAnswering(true);
    // True only when the save showed exactly one more prompt and that prompt was a question.
    return prompter.shown.size() == before + 1 && prompter.shown.back().kind == QLatin1String("question");
}

// writeFile uses dir, so dir has to be constructed before path is initialised.
WindowOnFile::WindowOnFile(const QString &name, const QByteArray &bytes) : path(writeFile(dir, name, bytes))
{
    t.openThroughMenu(path);
}

LoadedWindow::LoadedWindow(bool activateFirst)
{
    // Two orders: activate the window and load only if that worked, or load first and then
    // activate.
    if (activateFirst) {
        w.activateWindow();
        active = QTest::qWaitForWindowActive(&w);
        if (active)
            t.openThroughMenu(writeFile(dir, "loaded.srm", makeSaveBytes({1})));
        return;
    }
    t.openThroughMenu(writeFile(dir, "loaded.srm", makeSaveBytes({1})));
    QApplication::setActiveWindow(&w);
    active = QTest::qWaitForWindowActive(&w);
}

// Ready needs both an active window and a loaded file name.
bool LoadedWindow::ready() const { return active && !openFileName(w).isEmpty(); }

void LoadedWindow::moveTo(TStringGrid *grid, int col, int row)
{
    showPage(w, pageOf(w, grid));
    grid->setFocus(Qt::OtherFocusReason);
    // The cursor starts one row off and a real arrow key moves it onto the target: row 1 starts
    // from row 2 with Up, row 5 from row 4 with Down.
    const bool fromAbove = row > 1;
    grid->setCurrentCellQuietly(col, fromAbove ? row - 1 : row + 1);
    keyinput::press(fromAbove ? Qt::Key_Down : Qt::Key_Up);
}

void LoadedWindow::enterText(TStringGrid *grid, int col, int row, const QString &text)
{
    moveTo(grid, col, row);
    keyinput::typeText(text);
    keyinput::press(Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor commits on Enter once the key is handled
}

void LoadedWindow::openPicker(TStringGrid *grid, int row)
{
    showPage(w, pageOf(w, grid));
    grid->setFocus(Qt::OtherFocusReason);
    grid->setCurrentCellQuietly(1, row);
    // The click lands on column 2 for sGrid2 and on column 3 for any other grid.
    keyinput::clickCell(grid, grid == sGrid(w, 2) ? 2 : 3, row);
}

QLineEdit *LoadedWindow::typeInto(const QString &kind, const QString &text)
{
    // kind is either a numericEdit name or a grid name with a column and row, as in "sGrid2 3,4"
    // for column 3, row 4.
    if (kind.startsWith(QLatin1String("numericEdit"))) {
        TMyEdit *edit = control<TMyEdit>(w, kind);
        showPage(w, pageOf(w, edit));
        QTest::mouseClick(edit, Qt::LeftButton);
        // Selects the old text so typing replaces it.
        edit->selectAll();
        keyinput::typeText(text);
        return edit;
    }
    const QStringList parts = kind.split(u' ');
    const QStringList at = parts[1].split(u',');
    auto *grid = control<TStringGrid>(w, parts[0]);
    moveTo(grid, at[0].toInt(), at[1].toInt());
    keyinput::typeText(text);
    // Returns the grid's visible editor, or null if typing opened none.
    return keyinput::openEditor(grid);
}

namespace testsupport {

bool buildPagesOf(QObject &root)
{
    // False when root is not a main window or its pages already exist, true after building them.
    auto *window = qobject_cast<TFrmMain *>(&root);
    if (!window || window->slotCommands().allPagesBuilt())
        return false;
    window->slotCommands().buildAllPages();
    return true;
}

void missingControl(const QObject &root, const QString &name, int found, const char *type)
{
    // Ends the run, since each control name must match exactly one object.
    qFatal("%d objects of type %s named \"%s\" below \"%s\", expected one", found, type, qPrintable(name),
           qPrintable(root.objectName()));
}

} // namespace testsupport

TStringGrid *sGrid(QObject &w, int n) { return control<TStringGrid>(w, QStringLiteral("sGrid%1").arg(n)); }
QRadioButton *rdChara(QObject &w, int k) { return control<QRadioButton>(w, QStringLiteral("rdChara%1").arg(k)); }
QRadioButton *rdTec(QObject &w, int k) { return control<QRadioButton>(w, QStringLiteral("rdTec%1").arg(k)); }
QCheckBox *chkEvent(QObject &w, int k)
{
    // Zero-padded to two digits: 5 gives chkEvent05.
    return control<QCheckBox>(w, QStringLiteral("chkEvent%1").arg(k, 2, 10, QChar(u'0')));
}
TMyEdit *numericEdit(QObject &w, int i) { return control<TMyEdit>(w, QStringLiteral("numericEdit%1").arg(i)); }
QLabel *Img(QObject &w, int k) { return control<QLabel>(w, QStringLiteral("Img%1").arg(k, 2, 10, QChar(u'0'))); }
QAction *menuSelSave(QObject &w, int n) { return control<QAction>(w, QStringLiteral("menuSelSave%1").arg(n)); }
TMyEdit *editNmCode(QObject &d, int k) { return control<TMyEdit>(d, QStringLiteral("editNmCode%1").arg(k)); }
QAction *action(QObject &w, const QString &name) { return control<QAction>(w, name); }

// The one place of the tests that reads the window's own members.
const quorvane::SaveImage &saveImage(TFrmMain &w) { return w.slotCommands().session().image(); }
quorvane::SlotBytes slotBytes(TFrmMain &w, int slot) { return w.slotCommands().session().slotNumbered(slot); }
QString openFileName(TFrmMain &w) { return w.slotCommands().openFileName(); }
int selectedSlot(TFrmMain &w) { return w.slotCommands().session().slotNumber(); }
int shownMember(TFrmMain &w) { return control<TPartyPanel>(w, QStringLiteral("partyPanel"))->shownMember(); }
int techniqueMode(TFrmMain &w) { return control<TTechniquesPanel>(w, QStringLiteral("grp6"))->mode(); }
std::array<std::uint8_t, 8> nameCodes(TFrmMain &w) { return control<THeroPanel>(w, QStringLiteral("grp4"))->nameCodes(); }
// Made when first asked for, as the rename button asks for it.
QDialog &nameDialog(TFrmMain &w) { return control<THeroPanel>(w, QStringLiteral("grp4"))->nameDialog(); }
int pickerGrid(TFrmMain &w)
{
    // The number in the served grid's name: 2 for sGrid2, 3 for sGrid3.
    const TStringGrid *grid = control<TCodePickers>(w, QStringLiteral("codePickers"))->pickerGrid();
    // mid(5) skips "sGrid"; 0 means no grid is served.
    return grid ? grid->objectName().mid(5).toInt() : 0;
}

QRect pickerPlaceOver(TStringGrid *grid, int col, int row, const QComboBox *picker)
{
    // Grid items are 0-based while col and row here are 1-based.
    const QRect r = grid->visualItemRect(grid->item(row - 1, col - 1));
    // The picker sits 2 pixels up and left of the cell and is 4 pixels wider, with its own height.
    const QPoint at = grid->viewport()->mapTo(picker->parentWidget(), r.topLeft()) - QPoint(2, 2);
    return QRect(at, QSize(r.width() + 4, picker->height()));
}

bool pickerCoversCell(TStringGrid *grid, int col, int row, QComboBox *picker)
{
    const QRect r = grid->visualItemRect(grid->item(row - 1, col - 1));
    // A cell partly scrolled out, or a hidden picker, never counts as covered.
    if (!grid->viewport()->rect().contains(r) || !picker->isVisible())
        return false;
    QWidget *parent = picker->parentWidget();
    const QRect cell(grid->viewport()->mapTo(parent, r.topLeft()), r.size());
    // Each corner and the centre must hit the picker or one of its children.
    for (QPoint p : {cell.topLeft(), cell.bottomRight(), cell.topRight(), cell.bottomLeft(), cell.center()}) {
        QWidget *shown = parent->childAt(p);
        if (shown != picker && !picker->isAncestorOf(shown))
            return false;
    }
    return true;
}
void focusPages(TFrmMain &w) { w.focusPageControl(); }
// Calls the handler directly, bypassing the radio buttons.
void techniqueModeClick(TFrmMain &w, int mode) { control<TTechniquesPanel>(w, QStringLiteral("grp6"))->rdTecClick(mode); }

QString itemText(int code) { return u8(quorvane::itemName(code)); }
QString techniqueText(int code) { return u8(quorvane::techniqueName(code, true)); }
QString noneText() { return QStringLiteral("（なし）"); }

void showPage(TFrmMain &w, int index)
{
    QTabBar *bar = control<QTabWidget>(w, QStringLiteral("pgCtrl"))->tabBar();
    // A real click on the tab's centre; qFatal ends the run if the page did not change.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    if (control<QTabWidget>(w, QStringLiteral("pgCtrl"))->currentIndex() != index)
        qFatal("page %d not shown by a click on its tab", index);
}

int pageOf(TFrmMain &w, QWidget *control)
{
    auto *pages = ::control<QTabWidget>(w, QStringLiteral("pgCtrl"));
    for (int i = 0; i < pages->count(); ++i)
        if (pages->widget(i)->isAncestorOf(control))
            return i;
    // -1 when no page contains the control.
    return -1;
}

namespace keyinput {

QWidget *focused() { return QApplication::focusWidget(); }

void press(Qt::Key key, Qt::KeyboardModifiers mods) { QTest::keyClick(focused(), key, mods); }

void typeText(const QString &text)
{
    for (QChar ch : text) {
        // A '\b' in the text is sent as Backspace.
        if (ch == u'\b') {
            press(Qt::Key_Backspace);
            continue;
        }
        // ASCII characters carry Qt's key code, which for letters is the upper-case code, so 'a'
        // goes as Qt::Key_A with text "a"; other characters go as Key_unknown with only their
        // text.
        const auto code = ch.unicode() < 0x80 ? Qt::Key(ch.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, focused(), code, QString(ch), Qt::NoModifier);
    }
}

QLineEdit *openEditor(TStringGrid *grid)
{
    // The first visible line edit in the viewport is taken as the open cell editor; null when
    // there is none.
    for (QLineEdit *editor : grid->viewport()->findChildren<QLineEdit *>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

QPoint cellCentre(TStringGrid *grid, int col, int row)
{
    // col and row are 1-based, as in the other helpers.
    return grid->visualItemRect(grid->item(row - 1, col - 1)).center();
}

void clickCell(TStringGrid *grid, int col, int row)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, col, row));
}

void typeIntoCell(TStringGrid *grid, int col, int row, const QString &text)
{
    clickCell(grid, col, row);
    typeText(text);
}

void enterIntoCell(TStringGrid *grid, int col, int row, const QString &text)
{
    typeIntoCell(grid, col, row, text);
    press(Qt::Key_Return);
    QCoreApplication::processEvents(); // Enter commits the editor through a queued call
}

void typeIntoEdit(QLineEdit *edit, const QString &text)
{
    edit->setFocus(Qt::MouseFocusReason);
    // Ctrl+A selects the old text so the new text replaces it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

void clickItem(TCheckListBox *list, int index)
{
    QListWidgetItem *item = list->item(index);
    // Scrolled first so that the item's rectangle lies inside the viewport.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

bool toggleItem(TCheckListBox *list, int index)
{
    clickItem(list, index);
    // False when the click did not make the row current, since Space would then toggle another
    // row.
    if (list->currentRow() != index)
        return false;
    // Space toggles the check of the current row.
    QTest::keyClick(list, Qt::Key_Space);
    return true;
}

} // namespace keyinput
