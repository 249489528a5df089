// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the window tests: a prompter that records and answers
// message boxes, save-file fixtures and a window under test.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/prompter_ui.h"
#include "app/uniQuorvane_ui.h"
#include "controls/text_ui.h"
#include "savefile/fileio_ui.h"

// The system's form of file names given as text, as the command line hands them to the window.
inline std::vector<std::string> nativePaths(const QStringList &paths)
{
    std::vector<std::string> native;
    for (const QString &path : paths)
        native.push_back(nativePath(path));
    return native;
}

// The application style `key` while it lives, then the one before it.
class ApplicationStyle {
public:
    explicit ApplicationStyle(const QString &key) : m_before(QApplication::style()->name())
    {
        QApplication::setStyle(QStyleFactory::create(key));
    }
    ~ApplicationStyle() { QApplication::setStyle(QStyleFactory::create(m_before)); }
    ApplicationStyle(const ApplicationStyle &) = delete;
    ApplicationStyle &operator=(const ApplicationStyle &) = delete;

private:
    QString m_before;
};

struct ShownMessage {
    QString kind; // "error", "question", "exception", "about"
    QString caption;
    QString text;
    QString details; // the box's detailed text; empty when it has none
};

class FakePrompter : public TPrompter {
public:
    void showError(QWidget *, const QString &text, const QString &details) override
    {
        shown.push_back({"error", "Error", text, details});
    }
    bool askYesNo(QWidget *, const QString &caption, const QString &text, const QString &details) override
    {
        shown.push_back({"question", caption, text, details});
        if (duringQuestion)
            duringQuestion();
        if (answers.empty())
            return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    QString askOpenFileName(QWidget *, const QString &filter) override
    {
        lastFilter = filter;
        if (openNames.empty())
            return QString();
        const QString name = openNames.front();
        openNames.pop_front();
        return name;
    }
    void showException(QWidget *, const QString &caption, const QString &text) override
    {
        shown.push_back({"exception", caption, text, {}});
    }
    void showAbout(QWidget *, const QString &caption, const QString &text) override
    {
        shown.push_back({"about", caption, text, {}});
    }

    std::vector<ShownMessage> shown;
    std::deque<bool> answers;
    std::deque<QString> openNames;
    QString lastFilter;
    // Runs while a question is open, before it is answered: what another
    // program does meanwhile.
    std::function<void()> duringQuestion;
};

// Slot offsets used by fixtures.
inline constexpr int kSlotFileOffset[3] = {2, 2732, 5462};

// A file image of `size` bytes (pattern-filled so every byte is distinct
// enough to spot a stray write) whose listed slots pass the validity test and
// whose other slots are blank.
QByteArray makeSaveBytes(std::initializer_list<int> validSlots, int size = 8192);
// Writes bytes to a new file in `dir`; returns its path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// A window with a recording prompter, created and started like the real one.
struct WindowUnderTest {
    explicit WindowUnderTest(QStringList arguments = {}, TSaveFileIo *fileIo = nullptr);
    ~WindowUnderTest();
    FakePrompter prompter;
    std::unique_ptr<TFrmMain> w;
    // Loads a file through the open command, as a user would.
    void openThroughMenu(const QString &path);
    // Saves through Ctrl+S, answering the question with `yes`.
    void saveAnswering(bool yes);
    // Saves through Ctrl+S answering yes; true when the save showed exactly
    // one message, its question.
    bool saveWithYes();
};

// A new file of `bytes` named `name` in a temporary folder of its own, and
// a window with a recording prompter that opened it through the open
// command: the prologue of most window tests. A test names the parts as
// its own:
//     WindowOnFile opened("a.srm", bytes);
//     auto &[dir, path, t] = opened;
// The bindings follow the members' order, which also makes the window
// after the file is written and closes it before the folder goes.
struct WindowOnFile {
    WindowOnFile(const QString &name, const QByteArray &bytes);
    QTemporaryDir dir;
    const QString path;
    WindowUnderTest t;
};

class QAction;
class QCheckBox;
class QComboBox;
class TCheckListBox;
class QDialog;
class QLabel;
class QLineEdit;
class QRadioButton;
class TMyEdit;
class TStringGrid;

// A window holding a loaded slot 1, active so that the focus follows clicks
// and keys. With `activateFirst` the window is made active before the file
// is opened, as an X server gives it the input focus before anything else.
struct LoadedWindow {
    explicit LoadedWindow(bool activateFirst = false);
    bool ready() const;
    // Makes (col, row) the current cell with an arrow key from its
    // neighbour, so the grid runs its click handler as for any move.
    void moveTo(TStringGrid *grid, int col, int row);
    // Types into (col, row) and ends the edit with Enter.
    void enterText(TStringGrid *grid, int col, int row, const QString &text);
    // Clicks the name cell of a row of sGrid2 or sGrid3, which opens its picker.
    void openPicker(TStringGrid *grid, int row);
    // Types `text` into a digit control: "numericEditN", or the cell editor
    // of "sGridN col,row" opened by the typing. Returns the control that
    // holds the text, the focus in it.
    QLineEdit *typeInto(const QString &kind, const QString &text);

    QTemporaryDir dir;
    WindowUnderTest t;
    TFrmMain &w = *t.w;
    bool active = false;
};

// --- controls by their objectName ---------------------------------------
namespace testsupport {
[[noreturn]] void missingControl(const QObject &root, const QString &name, int found, const char *type);
// Builds the pages of a window not built yet (a page is otherwise built when
// first shown), so that a test finds every control as a user would find it
// on its page; false when `root` is no window or had every page built.
bool buildPagesOf(QObject &root);
} // namespace testsupport

// The one object below `root` named `name` and of type T. Ends the test
// program with a message naming it when there is none or more than one.
template <class T = QWidget>
T *control(QObject &root, const QString &name)
{
    QList<T *> found = root.findChildren<T *>(name);
    if (found.isEmpty() && testsupport::buildPagesOf(root))
        found = root.findChildren<T *>(name);
    if (found.size() != 1)
        testsupport::missingControl(root, name, int(found.size()), T::staticMetaObject.className());
    return found.front();
}

// The designed families of controls, by the number in their objectName.
TStringGrid *sGrid(QObject &w, int n);   // sGrid1..4
QRadioButton *rdChara(QObject &w, int k); // rdChara1..6
QRadioButton *rdTec(QObject &w, int k);   // rdTec1..3
QCheckBox *chkEvent(QObject &w, int k);   // chkEvent01..18
TMyEdit *numericEdit(QObject &w, int i);  // numericEdit0..9
QLabel *Img(QObject &w, int k);           // Img00..07
QAction *menuSelSave(QObject &w, int n);  // menuSelSave1..3
TMyEdit *editNmCode(QObject &d, int k);   // the name dialog's editNmCode1..8
QAction *action(QObject &w, const QString &name);

// --- window state ---------------------------------------------------------
// The working copy of the file's slots, as the window holds it.
const quorvane::SaveImage &saveImage(TFrmMain &w);
// Slot 1..3 of the working copy, to change in memory.
quorvane::SlotBytes slotBytes(TFrmMain &w, int slot);
// The name of the open file; empty when none is open.
QString openFileName(TFrmMain &w);
// The selected slot, 1..3.
int selectedSlot(TFrmMain &w);
// The party member the status tab shows, 1..6.
int shownMember(TFrmMain &w);
// The technique list's mode, 1..3 (rdTec1..3).
int techniqueMode(TFrmMain &w);
// The protagonist's eight name codes as the window holds them.
std::array<std::uint8_t, 8> nameCodes(TFrmMain &w);
// The name-change dialog.
QDialog &nameDialog(TFrmMain &w);
// The number of the grid (2 or 3) whose name cell the shown picker serves.
int pickerGrid(TFrmMain &w);
// Where a code picker shown over name cell (col, row) of a grid lies, in the
// picker's parent: over the cell's rectangle (without the grid line), two
// pixels further out at the left and top and four pixels wider, since its
// clip region cuts two pixels of its frame; its height is its own.
QRect pickerPlaceOver(TStringGrid *grid, int col, int row, const QComboBox *picker);
// Whether name cell (col, row) lies wholly in view and the shown picker is
// what the window shows over every pixel of it.
bool pickerCoversCell(TStringGrid *grid, int col, int row, QComboBox *picker);
// Moves the focus to the page control, as the window does before a command.
void focusPages(TFrmMain &w);
// Runs the technique list's mode handler for `mode` as a mode button would.
void techniqueModeClick(TFrmMain &w, int mode);

// --- game texts as the window shows them ------------------------------------
// The name of item `code` (255: the empty entry).
QString itemText(int code);
// The name of technique `code`, with the mark where the technique has one.
QString techniqueText(int code);
// The name of the empty entry, code 255.
QString noneText();

// --- pages ----------------------------------------------------------------
// Shows page `index` (0..2) with a click on its tab.
void showPage(TFrmMain &w, int index);
// The page (0..2) that holds `control`; -1 when none does.
int pageOf(TFrmMain &w, QWidget *control);

// Keys and clicks as a user gives them, to whatever has the focus.
namespace keyinput {
QWidget *focused();
void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
// Types each character into whatever has the focus, as the keyboard would:
// on a grid the first one opens its editor, the rest reach the editor.
// "\b" is Backspace.
void typeText(const QString &text);
// The grid's open in-place editor (a closed one is hidden until deleted), or null.
QLineEdit *openEditor(TStringGrid *grid);
// The centre of cell (col, row), 1-based as the grid counts its value
// cells, in viewport coordinates.
QPoint cellCentre(TStringGrid *grid, int col, int row);
// Clicks cell (col, row).
void clickCell(TStringGrid *grid, int col, int row);
// Clicks cell (col, row) and types into it; the editor stays open.
void typeIntoCell(TStringGrid *grid, int col, int row, const QString &text);
// Clicks cell (col, row), types into it and ends the edit with Enter.
void enterIntoCell(TStringGrid *grid, int col, int row, const QString &text);
// Replaces an edit's whole text by typing, as a user would.
void typeIntoEdit(QLineEdit *edit, const QString &text);
// Selects list item `index` with the mouse.
void clickItem(TCheckListBox *list, int index);
// Selects list item `index` with the mouse and toggles its tick with the
// space bar; false when the click did not make it the current item.
[[nodiscard]] bool toggleItem(TCheckListBox *list, int index);
} // namespace keyinput

template <class T>
T *findNamed(QObject *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found && testsupport::buildPagesOf(*root))
        found = root->findChild<T *>(name);
    return found;
}
