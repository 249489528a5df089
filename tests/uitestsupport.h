// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the window tests: a prompter that records and answers
// message boxes, save-file fixtures and a window under test.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <memory>
#include <vector>

#include "app/prompter.h"
#include "app/uniQuorvane.h"

struct ShownMessage {
    QString kind; // "error", "question", "exception"
    QString caption;
    QString text;
};

class FakePrompter : public TPrompter {
public:
    void showError(QWidget *, const QString &text) override { shown.push_back({"error", "Error", text}); }
    bool askYesNo(QWidget *, const QString &caption, const QString &text) override
    {
        shown.push_back({"question", caption, text});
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
        shown.push_back({"exception", caption, text});
    }

    std::vector<ShownMessage> shown;
    std::deque<bool> answers;
    std::deque<QString> openNames;
    QString lastFilter;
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
};

class QLineEdit;
class TStringGrid;

// Keys and clicks as a user gives them, to whatever has the focus.
namespace keyinput {
QWidget *focused();
void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
// Types digits (and "-") one key at a time.
void typeText(const QString &text);
// The grid's open in-place editor, or null.
QLineEdit *openEditor(TStringGrid *grid);
// Clicks cell (col, row), 1-based as the grid counts its value cells.
void clickCell(TStringGrid *grid, int col, int row);
} // namespace keyinput

template <class T>
T *findNamed(QObject *root, const QString &name)
{
    return root->findChild<T *>(name);
}
