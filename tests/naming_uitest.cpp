// SPDX-License-Identifier: GPL-3.0-or-later
// The protagonist's name and the name-change dialog, driven with real keys
// and clicks. The dialog is modal: each test clicks "..." and drives the
// dialog from inside its event loop. First, the Shift-JIS text of names.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

#include "app/language_ui.h"
#include "controls/myedit_ui.h"
#include "controls/text_ui.h"
#include "naming/heropanel_ui.h"
#include "naming/namecodes.h"
#include "naming/unisetname_ui.h"
#include "uitestsupport.h"

namespace {

using Codes = std::array<int, 8>;
// The name's eight code bytes start this many bytes into a slot. saveWithNames adds it to a slot's
// file offset, and slotNameBytes adds it to a slot's start in the in-memory image.
constexpr int kNameOffset = 248;
// U+3000 is the full-width space. A blank code inside a name shows as this character, as in "ア" +
// kSpace + "イ".
const QString kSpace(QChar(0x3000));

// Builds a save from makeSaveBytes({1, 2}) and writes slot1's codes into the first slot's name and
// slot2's into the second's. The result also serves as the expected file when nothing may have
// been written.
QByteArray saveWithNames(const Codes &slot1, const Codes &slot2)
{
    QByteArray bytes = makeSaveBytes({1, 2});
    for (int i = 0; i < 8; ++i) {
        // The char cast keeps each code's low byte, so 130 is stored as the byte 0x82 even where
        // char is signed.
        bytes[kSlotFileOffset[0] + kNameOffset + i] = static_cast<char>(slot1[static_cast<std::size_t>(i)]);
        bytes[kSlotFileOffset[1] + kNameOffset + i] = static_cast<char>(slot2[static_cast<std::size_t>(i)]);
    }
    return bytes;
}

// Copies the window's current eight name codes into a plain array so that codesText can compare
// them.
Codes codesOf(TFrmMain &w)
{
    Codes c{};
    for (std::size_t i = 0; i < 8; ++i)
        c[i] = nameCodes(w)[i];
    return c;
}

// Reads a slot's name from the in-memory save image rather than the file. Slots are 1-based and
// 2730 bytes apart, so slot 2's name starts at 2730 + 248 = 2978.
Codes slotNameBytes(TFrmMain &w, int slot)
{
    Codes c{};
    for (std::size_t i = 0; i < 8; ++i)
        c[i] = saveImage(w)[static_cast<std::size_t>(2730 * (slot - 1) + kNameOffset) + i];
    return c;
}

// Joins the codes as "130 131 80 …" so a failed QCOMPARE prints readable numbers instead of two
// arrays.
QString codesText(const Codes &c)
{
    QStringList parts;
    for (int v : c)
        parts << QString::number(v);
    return parts.join(u' ');
}

// Types text one character at a time, as key presses carrying the character.
void typeText(QWidget *widget, const QString &text)
{
    // Each QChar goes as its own key event with Key_unknown and the character as text. Characters
    // with no key on the keyboard, such as あ, therefore reach the edit as typed input.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Pasting goes through the clipboard and Ctrl+V, so the edit's own paste handling, including any
// length limit, decides what is inserted. The system clipboard is overwritten.
void paste(QWidget *widget, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

void clickInto(QLineEdit *edit)
{
    // A click at the centre moves the focus by mouse, as a user does, rather than by setFocus.
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
}

// Counts the key presses that reach `target` itself, from its children
// included.
class KeyPressCounter : public QObject {
public:
    // The filter is installed in the constructor, and Qt removes it when the counter is destroyed.
    // A counter on the stack therefore only counts while it is in scope.
    explicit KeyPressCounter(QObject &target) : m_target(&target) { target.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A key press the child does not accept propagates to its parent with the parent as
        // `watched`. Checking `watched` therefore counts what reaches the target, whether sent to
        // it or passed up from a child.
        if (watched == m_target && event->type() == QEvent::KeyPress)
            ++count;
        // Returning false lets every event through unchanged, so counting never alters what the
        // dialog does.
        return false;
    }

private:
    QObject *m_target;
};

// Codes 130 and 131 show as ア and イ, and each 80 is a blank that loads as U+3000. The half-width
// row of returnStoresTheTypedName_data shows 130…137 as アイウエオカキク.
const Codes kAi{130, 131, 80, 80, 80, 80, 80, 80}; // アイ
const Codes kEo{133, 134, 80, 80, 80, 80, 80, 80}; // オカ

// Writes names.srm with the two given names into a temporary directory, opens it through the menu
// and shows page 1 before any test looks at the name. The members are destroyed in reverse order,
// so the window goes before the directory and its file are removed.
struct Fixture {
    Fixture(const Codes &slot1 = kAi, const Codes &slot2 = kEo)
    {
        path = writeFile(dir, "names.srm", saveWithNames(slot1, slot2));
        t.openThroughMenu(path);
        showPage(*t.w, 1);
    }
    // Clicks "..." and runs `drive` on the shown, active dialog. Returns whether
    // `drive` closed it; a dialog left open is cancelled so the test goes on.
    bool runDialog(const std::function<void(QDialog &)> &drive)
    {
        // The dialog is fetched before the click so that the timer below can be tied to it.
        QDialog &d = nameDialog(*t.w);
        bool closed = false;
        // A zero timer fires only once an event loop runs. Here that is the dialog's own loop,
        // started by the click below, so `drive` works inside the modal dialog. The captured
        // references stay valid because the click does not return until that loop ends.
        QTimer::singleShot(0, &d, [&] {
            // A dialog counts as active while its parent is; wait for the
            // focus to arrive in the dialog itself.
            d.activateWindow();
            // qWaitFor keeps processing events until the condition holds or its timeout passes. A
            // timeout only warns, and `drive` still runs.
            if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &d; }))
                qWarning("dialog not active");
            drive(d);
            // What `drive` did is recorded before any cancel, so a reject issued here is not
            // counted as the dialog closing.
            closed = !d.isVisible();
            // Without this reject, a dialog left open would keep its loop running and the click
            // below would never return.
            if (d.isVisible())
                d.reject();
        });
        // The click blocks inside the dialog's event loop until the dialog is closed.
        QTest::mouseClick(control<QPushButton>(*t.w, "btnRename"), Qt::LeftButton);
        // Counts as closed only if `drive` closed the dialog and it is still hidden once the loop
        // has returned.
        return closed && !d.isVisible();
    }
    QTemporaryDir dir;
    QString path;
    WindowUnderTest t;
};

} // namespace

class NamingTest : public QObject {
    Q_OBJECT

private slots:
    // Names read from a save may hold any bytes: what is not Shift-JIS as a
    // whole is read one character at a time, a lead byte with the byte after
    // it, and what does not decode shows as U+FFFD.
    void shiftJisBytesToText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const QString bad(QChar::ReplacementCharacter);
        QTest::newRow("Shift-JIS") << QByteArray("\x82\xA0\xB1\x8C\xBE") << QStringLiteral("あｱ言");
        // A lead byte with no byte after it becomes one U+FFFD.
        QTest::newRow("lead byte at the end") << QByteArray("\x82\xA0\x82") << QStringLiteral("あ") + bad;
        // 0x82 takes the space after it as its second byte. The pair does not decode, so the two
        // bytes give one U+FFFD and the "A" after them survives.
        QTest::newRow("lead byte takes a byte that cannot trail") << QByteArray("\x82 A") << bad + QStringLiteral("A");
        // The literal is split because a hex escape runs on through hex digits, and "\xFDA" would
        // be one escape. Each of FD, FE and FF is replaced on its own without taking the byte
        // after it.
        QTest::newRow("FD..FF stand alone") << QByteArray("\xFD" "A\xFE\x82\xA0\xFF\xB1")
                                            << bad + QStringLiteral("A") + bad + QStringLiteral("あ") + bad + QStringLiteral("ｱ");
        // A0 gives one U+FFFD and leaves the following 0x82 to start its own character.
        QTest::newRow("A0 stands alone") << QByteArray("\xA0\x82\xA0") << bad + QStringLiteral("あ");
    }
    void shiftJisBytesToText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // The view is given the array's size explicitly, so all of its bytes are decoded.
        QCOMPARE(fromShiftJis(std::string_view(bytes.constData(), std::size_t(bytes.size()))), text);
    }

    // One step per character: one that Shift-JIS cannot encode (one outside
    // the BMP, a lone surrogate) becomes the two bytes of "△".
    void textToShiftJisBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QString() << QByteArray();
        // "\x83\x41" "1" is split so the '1' is not read as a further hex digit of the escape.
        QTest::newRow("one and two bytes") << QStringLiteral("ｱア1") << QByteArray("\xB1\x83\x41" "1");
        // ☃ has no Shift-JIS form and becomes 81 A2 between the two katakana, one step for one
        // character.
        QTest::newRow("no form") << QStringLiteral("ア☃イ") << QByteArray("\x83\x41\x81\xA2\x83\x43");
        // The emoji is two UTF-16 units but one character, so it gives a single two-byte △ and not
        // two.
        QTest::newRow("outside the BMP") << QStringLiteral("\U0001F600ア") << QByteArray("\x81\xA2\x83\x41");
        // An unpaired high surrogate also becomes one △, and it does not swallow the ア after it.
        QTest::newRow("lone surrogate") << QChar(0xD800) + QStringLiteral("ア") << QByteArray("\x81\xA2\x83\x41");
    }
    void textToShiftJisBytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(QByteArray::fromStdString(toShiftJis(text)), bytes);
        // shiftJisLength must agree with the encoded size, since the name field's limit is
        // measured in these bytes.
        QCOMPARE(shiftJisLength(text), int(bytes.size()));
    }

    // The English window's hero panel and name dialog, their accessible
    // names and the name's line in the save details.
    void heroPanelAndDialogSpeakEnglish()
    {
        // Made before the window and kept to the end, so the window and its dialog are built while
        // it is in force.
        const TWindowTranslations english(quorvane::UiLanguage::English);
        LoadedWindow l;
        QVERIFY(l.ready());
        TFrmMain &w = l.w;
        auto *hero = control<THeroPanel>(w, "grp4");
        QCOMPARE(hero->title(), QStringLiteral("Hero"));
        QCOMPARE(control<QLabel>(w, "lblSt11")->text(), QStringLiteral("Name :"));
        QCOMPARE(control<QLabel>(w, "lblSt12")->text(), QStringLiteral("Star :"));
        QCOMPARE(control<QLabel>(w, "lblSt13")->text(), QStringLiteral("Best :"));
        QCOMPARE(control<QLineEdit>(w, "editCharaName")->accessibleName(), QStringLiteral("Name"));
        QCOMPARE(control<QPushButton>(w, "btnRename")->accessibleName(), QStringLiteral("Name..."));
        QCOMPARE(control<QComboBox>(w, "cmbSt02")->accessibleName(), QStringLiteral("Best"));

        // The dialog's texts are checked without showing it.
        QDialog &d = nameDialog(w);
        QCOMPARE(d.windowTitle(), QStringLiteral("Rename"));
        QCOMPARE(control<QLabel>(d, "lblNm1")->text(), QStringLiteral("Type the new name or its codes."));
        QCOMPARE(control<QLabel>(d, "lblNm2")->text(), QStringLiteral("Name:"));
        QCOMPARE(control<QPushButton>(d, "btnNameNo")->text(), QStringLiteral("Cancel"));
        QCOMPARE(control<QLineEdit>(d, "editSetName")->accessibleName(), QStringLiteral("Name"));
        QCOMPARE(editNmCode(d, 1)->accessibleName(), QStringLiteral("Code (letter 1)"));
        QCOMPARE(editNmCode(d, 8)->accessibleName(), QStringLiteral("Code (letter 8)"));

        // Codes below 81 have no glyph: the line names the codes too.
        quorvane::NameCodes codes{};
        // Seven codes of 81 and a last code of 5. Code 5 has no glyph, so the details line must
        // give the codes alongside the text.
        codes.fill(81);
        codes[7] = 5;
        // The text is made the way a load makes it from these codes, so the panel holds the same
        // pair a loaded save would give.
        const QString text = fromShiftJis(quorvane::loadedNameText(codes));
        hero->takeName(text, codes);
        // Answering No leaves the file as it was, while the prompt and its details are still
        // recorded.
        l.t.saveAnswering(false);
        QVERIFY(!l.t.prompter.shown.empty());
        const QString details = l.t.prompter.shown.back().details;
        // The details line pairs the shown text with all eight codes in slot order.
        QVERIFY2(details.contains(QStringLiteral(" → %1 (codes 81 81 81 81 81 81 81 5)").arg(text)), qPrintable(details));
    }

    void dialogLayout()
    {
        WindowUnderTest t;
        QDialog &d = nameDialog(*t.w);
        QCOMPARE(d.windowTitle(), QStringLiteral("名前変更"));
        // The dialog keeps a fixed size of 314 by 129.
        QCOMPARE(d.size(), QSize(314, 129));
        QCOMPARE(d.font(), t.w->font());
        QCOMPARE(findNamed<QLineEdit>(&d, "editSetName")->geometry(), QRect(52, 36, 123, 20));
        QCOMPARE(findNamed<QPushButton>(&d, "btnNameNo")->text(), QStringLiteral("キャンセル"));
        QList<QWidget *> order{control<QLineEdit>(d, "editSetName")};
        for (int k = 1; k <= 8; ++k) {
            auto *field = findNamed<TMyEdit>(&d, QStringLiteral("editNmCode%1").arg(k));
            QVERIFY(field);
            // Field k sits at x = 52 + 31(k − 1): field 1 at 52 and field 8 at 269. Each is 30
            // wide, leaving a one-pixel gap and ending at 299, inside the dialog.
            QCOMPARE(field->geometry(), QRect(52 + 31 * (k - 1), 59, 30, 20));
            // Three characters are enough for any code from 0 to 255.
            QCOMPARE(field->maxLength(), 3);
            order << field;
        }
        order << control<QPushButton>(d, "btnNameOk") << control<QPushButton>(d, "btnNameNo");
        // Tab goes from the name through code fields 1 to 8, then to OK and then Cancel.
        for (qsizetype i = 1; i < order.size(); ++i)
            QCOMPARE(order[i - 1]->nextInFocusChain(), order[i]);
    }

    void okKeepsCodesAndDropsTrailingBlanks_data()
    {
        QTest::addColumn<Codes>("stored");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<Codes>("committed");
        QTest::addColumn<QString>("name");
        // A loaded name is padded to eight characters with U+3000. OK keeps the codes, and the
        // main window's field drops the trailing blanks.
        QTest::newRow("アイ") << kAi << QStringLiteral("アイ") + QString(6, QChar(0x3000)) << kAi
                              << QStringLiteral("アイ");
        // Trace: 5 and 0 show as △ and 230 as U+3000. OK turns all three into 80. The name keeps
        // its two inner blanks between ア and イ but loses the three trailing ones.
        QTest::newRow("codes without a glyph and 230 become 80")
            << Codes{130, 5, 230, 131, 0, 80, 80, 80} << QStringLiteral("ア△") + kSpace + QStringLiteral("イ△")
                   + QString(3, QChar(0x3000))
            << Codes{130, 80, 80, 131, 80, 80, 80, 80} << QStringLiteral("ア") + kSpace + kSpace + QStringLiteral("イ");
    }
    void okKeepsCodesAndDropsTrailingBlanks()
    {
        QFETCH(Codes, stored);
        QFETCH(QString, loaded);
        QFETCH(Codes, committed);
        QFETCH(QString, name);
        // Slot 1 gets the stored codes and slot 2 keeps kEo.
        Fixture f(stored);
        TFrmMain &w = *f.t.w;
        QCOMPARE(control<QLineEdit>(w, "editCharaName")->text(), loaded);
        // Loading keeps the codes exactly as stored, including those with no glyph.
        QCOMPARE(codesText(codesOf(w)), codesText(stored));
        const bool closed = f.runDialog([&](QDialog &d) {
            for (std::size_t i = 0; i < 8; ++i)
                QCOMPARE(editNmCode(d, int(i) + 1)->text(), QString::number(stored[i]));
            QCOMPARE(control<QLineEdit>(d, "editSetName")->text(), loaded);
            // The dialog opens with the focus in the name field and the whole name selected. That
            // is why typing elsewhere replaces the name.
            QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(d, "editSetName"));
            QCOMPARE(control<QLineEdit>(d, "editSetName")->selectedText(), loaded);
            QTest::mouseClick(control<QPushButton>(d, "btnNameOk"), Qt::LeftButton);
        });
        QVERIFY(closed);
        QCOMPARE(codesText(codesOf(w)), codesText(committed));
        QCOMPARE(control<QLineEdit>(w, "editCharaName")->text(), name);
    }

    void returnStoresTheTypedName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Codes>("codes");
        QTest::addColumn<QString>("name");
        // あいう becomes the codes 81, 82 and 83, and the five letters left over are blank.
        QTest::newRow("あいう") << QStringLiteral("あいう") << Codes{81, 82, 83, 80, 80, 80, 80, 80}
                                << QStringLiteral("あいう");
        // ☃ still takes letter 2, as the blank 80, which shows as a full-width space between ア and
        // イ.
        QTest::newRow("an unencodable character keeps its step")
            << QStringLiteral("ア☃イ") << Codes{130, 80, 131, 80, 80, 80, 80, 80} << QStringLiteral("ア") + kSpace + QStringLiteral("イ");
        // Sixteen half-width kana fill the field's 16 bytes. Only the first eight become codes,
        // 130 to 137, shown as full-width katakana.
        QTest::newRow("sixteen half-width characters") << QStringLiteral("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀ")
                                                       << Codes{130, 131, 132, 133, 134, 135, 136, 137}
                                                       << QStringLiteral("アイウエオカキク");
    }
    void returnStoresTheTypedName()
    {
        QFETCH(QString, typed);
        QFETCH(Codes, codes);
        QFETCH(QString, name);
        Fixture f;
        TFrmMain &w = *f.t.w;
        const bool closed = f.runDialog([&](QDialog &d) {
            typeText(control<QLineEdit>(d, "editSetName"), typed); // replaces the selected name
            QCOMPARE(control<QLineEdit>(d, "editSetName")->text(), typed);
            QTest::keyClick(control<QLineEdit>(d, "editSetName"), Qt::Key_Return);
        });
        QVERIFY(closed);
        QCOMPARE(codesText(codesOf(w)), codesText(codes));
        QCOMPARE(control<QLineEdit>(w, "editCharaName")->text(), name);

        // A slot switch stores the name into the old slot in memory only.
        menuSelSave(w, 2)->trigger();
        QCOMPARE(codesText(slotNameBytes(w, 1)), codesText(codes));
        QCOMPARE(codesText(codesOf(w)), codesText(kEo));
        // The file on disk is still the one written at the start, so the switch did not save.
        QCOMPARE(readFile(f.path), saveWithNames(kAi, kEo));
    }

    // Return commits from the field it is pressed in and goes no further: the
    // dialog, and so its default button, never sees it.
    void returnCommitsFromTheFieldAlone_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<Codes>("codes");
        // Typing ウ over the selected name gives 132 in letter 1 and blanks after it.
        const Codes typedName{132, 80, 80, 80, 80, 80, 80, 80}; // ウ
        // Typing 7 over field 2's 131 keeps ア in letter 1.
        const Codes typedCode{130, 7, 80, 80, 80, 80, 80, 80};  // 7 in field 2
        QTest::newRow("name field, Return") << "editSetName" << int(Qt::Key_Return) << typedName;
        QTest::newRow("name field, Enter") << "editSetName" << int(Qt::Key_Enter) << typedName;
        QTest::newRow("code field, Return") << "editNmCode2" << int(Qt::Key_Return) << typedCode;
        QTest::newRow("code field, Enter") << "editNmCode2" << int(Qt::Key_Enter) << typedCode;
    }
    void returnCommitsFromTheFieldAlone()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(Codes, codes);
        Fixture f;
        TFrmMain &w = *f.t.w;
        // -1 means `drive` never got as far as the key, which the comparison below also catches.
        int reachedDialog = -1;
        const bool closed = f.runDialog([&](QDialog &d) {
            auto *edit = control<QLineEdit>(d, field);
            edit->setFocus();
            // The field's text is selected so the typed character replaces it.
            edit->selectAll();
            typeText(edit, field == "editSetName" ? QStringLiteral("ウ") : QStringLiteral("7"));
            // The counter is made after the typing, so it counts only the Return or Enter press.
            KeyPressCounter toDialog(d);
            QTest::keyClick(edit, Qt::Key(key));
            // The count is read before the counter goes out of scope and its filter is removed.
            reachedDialog = toDialog.count;
        });
        QVERIFY(closed);
        // Zero means the field took the key and did not pass it to the dialog, where the default
        // button would act on it.
        QCOMPARE(reachedDialog, 0);
        QCOMPARE(codesText(codesOf(w)), codesText(codes));
    }

    void codeFieldsNormaliseWhatIsEntered_data()
    {
        QTest::addColumn<QString>("entered"); // typed, or "paste:" text, or "clear"
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("selected");
        // Values above 255 are shown as 255.
        QTest::newRow("300") << "300" << "255" << false;
        // Leading zeros are dropped.
        QTest::newRow("007") << "007" << "7" << false;
        // An emptied field shows 0, selected so that the next digit replaces it.
        QTest::newRow("cleared") << "clear" << "0" << true;
        // A negative paste also ends as a selected 0.
        QTest::newRow("pasted -5") << "paste:-5" << "0" << true;
    }
    void codeFieldsNormaliseWhatIsEntered()
    {
        QFETCH(QString, entered);
        QFETCH(QString, shown);
        QFETCH(bool, selected);
        Fixture f;
        TFrmMain &w = *f.t.w;
        QString seen, seenSelection;
        const bool closed = f.runDialog([&](QDialog &d) {
            TMyEdit *field = editNmCode(d, 2);
            // The click places the cursor, and selectAll then lets the typed or pasted text
            // replace 131.
            clickInto(field);
            field->selectAll();
            if (entered == "clear")
                QTest::keyClick(field, Qt::Key_Backspace);
            else if (entered.startsWith("paste:"))
                paste(field, entered.mid(6));
            else
                QTest::keyClicks(field, entered);
            seen = field->text();
            seenSelection = field->selectedText();
            QTest::keyClick(field, Qt::Key_Return); // commit the codes as shown
        });
        QVERIFY(closed);
        QCOMPARE(seen, shown);
        // Only the rows that end on 0 expect it selected.
        QCOMPARE(seenSelection, selected ? shown : QString());
        // Field 2 is index 1 of the name codes.
        QCOMPARE(int(nameCodes(w)[1]), shown.toInt());
    }

    void codeWithoutGlyphShowsTriangleAndReadsBackAsBlank()
    {
        Fixture f;
        TFrmMain &w = *f.t.w;
        const bool closed = f.runDialog([&](QDialog &d) {
            TMyEdit *third = editNmCode(d, 3);
            clickInto(third);
            third->selectAll();
            QTest::keyClicks(third, "5");
            // Leaving a code field rewrites the name from the codes, so code 5 shows as △ in
            // letter 3.
            QTest::keyClick(third, Qt::Key_Tab); // leaves the field
            QCOMPARE(control<QLineEdit>(d, "editSetName")->text(), QStringLiteral("アイ△"));
            clickInto(control<QLineEdit>(d, "editSetName"));
            // Entering a code field from the name reads the name back into the codes. △ reads as
            // the blank 80, and the name is rewritten without it.
            QTest::keyClick(control<QLineEdit>(d, "editSetName"), Qt::Key_Tab); // enters field 1: the name is read back
            QCOMPARE(third->text(), QStringLiteral("80"));
            QCOMPARE(control<QLineEdit>(d, "editSetName")->text(), QStringLiteral("アイ"));
            // Cancelling afterwards leaves the window's codes as they were loaded.
            QTest::mouseClick(control<QPushButton>(d, "btnNameNo"), Qt::LeftButton);
        });
        QVERIFY(closed);
        QCOMPARE(codesText(codesOf(w)), codesText(kAi));
    }

    void cancellingChangesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc") << "esc";
        QTest::newRow("キャンセル") << "button";
        QTest::newRow("close box") << "close";
    }
    void cancellingChangesNothing()
    {
        QFETCH(QString, how);
        Fixture f;
        TFrmMain &w = *f.t.w;
        const QString before = control<QLineEdit>(w, "editCharaName")->text();
        const bool closed = f.runDialog([&](QDialog &d) {
            typeText(control<QLineEdit>(d, "editSetName"), QStringLiteral("ウエ"));
            QTest::keyClick(control<QLineEdit>(d, "editSetName"), Qt::Key_Tab); // codes follow the name
            // ウ is 132, the first letter of the typed name.
            QCOMPARE(editNmCode(d, 1)->text(), QStringLiteral("132"));
            QTest::keyClicks(editNmCode(d, 1), "7");
            if (how == "esc")
                QTest::keyClick(editNmCode(d, 1), Qt::Key_Escape);
            else if (how == "button")
                QTest::mouseClick(control<QPushButton>(d, "btnNameNo"), Qt::LeftButton);
            else
                d.close();
        });
        QVERIFY(closed);
        QCOMPARE(control<QLineEdit>(w, "editCharaName")->text(), before);
        QCOMPARE(codesText(codesOf(w)), codesText(kAi));

        // The next showing starts again from the main window's name.
        f.runDialog([&](QDialog &d) {
            QCOMPARE(control<QLineEdit>(d, "editSetName")->text(), before);
            QCOMPARE(editNmCode(d, 1)->text(), QStringLiteral("130"));
            QTest::keyClick(control<QLineEdit>(d, "editSetName"), Qt::Key_Escape);
        });
    }

    void nameFieldHoldsSixteenShiftJisBytes_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("entered"); // typed, or "paste:" text
        QTest::addColumn<QString>("result");
        const QString seven = QStringLiteral("あいうえおかき"); // 14 bytes
        // The seventeenth 'a' is refused, and the first sixteen stay.
        QTest::newRow("typing past 16 bytes") << QString() << 0 << QString(17, u'a') << QString(16, u'a');
        // あ needs two bytes with only one free, so it is refused whole rather than split.
        QTest::newRow("a two-byte character does not fit one byte")
            << QString(15, u'a') << 15 << QStringLiteral("あ") << QString(15, u'a');
        // Fourteen bytes leave room for two, so only "AB" of the paste goes in at the cursor,
        // after あ.
        QTest::newRow("paste cut at the cursor")
            << seven << 1 << "paste:ABCD" << QStringLiteral("あABいうえおかき");
        // Seven two-byte characters leave two bytes free. ☃ counts two, as the △ it will encode
        // as, so it fits and the x is dropped.
        QTest::newRow("unencodable counts two bytes")
            << seven << 7 << QStringLiteral("paste:☃x") << seven + QStringLiteral("☃");
        // Each half-width kana is one byte, so the seventeenth is dropped.
        QTest::newRow("half-width kana are one byte each")
            << QString() << 0 << QStringLiteral("paste:ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁ") << QStringLiteral("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀ");
    }
    void nameFieldHoldsSixteenShiftJisBytes()
    {
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(QString, entered);
        QFETCH(QString, result);
        Fixture f;
        QString seen;
        f.runDialog([&](QDialog &d) {
            // Delete removes the selected loaded name so the field starts empty.
            QTest::keyClick(control<QLineEdit>(d, "editSetName"), Qt::Key_Delete); // the selected name
            typeText(control<QLineEdit>(d, "editSetName"), start);
            control<QLineEdit>(d, "editSetName")->setCursorPosition(cursor);
            if (entered.startsWith("paste:"))
                paste(control<QLineEdit>(d, "editSetName"), entered.mid(6));
            else
                typeText(control<QLineEdit>(d, "editSetName"), entered);
            seen = control<QLineEdit>(d, "editSetName")->text();
            // Esc discards the edit, since only the field's text is checked.
            QTest::keyClick(control<QLineEdit>(d, "editSetName"), Qt::Key_Escape);
        });
        QCOMPARE(seen, result);
        QVERIFY(shiftJisLength(seen) <= 16);
    }

    // An overflowing paste keeps the start of the pasted text, whatever it
    // shares with the text it replaces.
    void overflowingPasteKeepsItsOwnStart_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("selectFrom");
        QTest::addColumn<int>("selectLength");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("result");
        // Replacing all three characters frees the full 16 bytes, eight full-width characters. The
        // first eight of the ten pasted stay, even though the paste ends with the very text it
        // replaces.
        QTest::newRow("whole name replaced, paste ends with it")
            << QStringLiteral("アイウ") << 0 << 3 << QStringLiteral("サシスセソタチアイウ")
            << QStringLiteral("サシスセソタチア");
        // ウ keeps two bytes, leaving fourteen, or seven characters. The paste's first seven go in
        // before ウ, and its trailing イ is dropped.
        QTest::newRow("start replaced, paste ends with the rest")
            << QStringLiteral("アイウ") << 0 << 2 << QStringLiteral("カキクケコサシイ")
            << QStringLiteral("カキクケコサシウ");
        // ア and エ keep four bytes, leaving twelve, or six characters. カキクケコサ goes between them,
        // and the rest of the paste is dropped.
        QTest::newRow("middle replaced, paste ends with its last character")
            << QStringLiteral("アイウエ") << 1 << 2 << QStringLiteral("カキクケコサシウ")
            << QStringLiteral("アカキクケコサエ");
    }
    void overflowingPasteKeepsItsOwnStart()
    {
        QFETCH(QString, start);
        QFETCH(int, selectFrom);
        QFETCH(int, selectLength);
        QFETCH(QString, pasted);
        QFETCH(QString, result);
        Fixture f;
        QString seen;
        f.runDialog([&](QDialog &d) {
            QTest::keyClick(control<QLineEdit>(d, "editSetName"), Qt::Key_Delete);
            typeText(control<QLineEdit>(d, "editSetName"), start);
            control<QLineEdit>(d, "editSetName")->setSelection(selectFrom, selectLength);
            paste(control<QLineEdit>(d, "editSetName"), pasted);
            seen = control<QLineEdit>(d, "editSetName")->text();
            QTest::keyClick(control<QLineEdit>(d, "editSetName"), Qt::Key_Escape);
        });
        QCOMPARE(seen, result);
    }

    // The dialog needs no name panel: it starts from the name it is asked
    // about and returns what Return commits, or nothing on Esc.
    void dialogReturnsItsAnswer_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("answered");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    }
    void dialogReturnsItsAnswer()
    {
        QFETCH(int, key);
        QFETCH(bool, answered);
        QWidget window;
        // The dialog is made with a plain widget as its parent, with no main window and no hero
        // panel.
        TFrmName d(&window);
        QString asked;
        // This is the same pattern as Fixture::runDialog. askName below runs the dialog's loop,
        // and this timer drives it from inside that loop.
        QTimer::singleShot(0, &d, [&] {
            d.activateWindow();
            if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &d; }))
                qWarning("dialog not active");
            // Records the name the dialog starts from, so the check below can show it came from
            // askName's argument.
            asked = control<QLineEdit>(d, "editSetName")->text();
            typeText(control<QLineEdit>(d, "editSetName"), QStringLiteral("あい")); // replaces the selected name
            QTest::keyClick(control<QLineEdit>(d, "editSetName"), Qt::Key(key));
            // A dialog still open is rejected so that askName returns and the test goes on.
            if (d.isVisible())
                d.reject();
        });
        // askName blocks until the dialog closes. It gives a value only when a name is committed.
        const std::optional<NameChoice> answer = d.askName(QStringLiteral("オカ"), {133, 134, 80, 80, 80, 80, 80, 80});
        QCOMPARE(asked, QStringLiteral("オカ"));
        QCOMPARE(answer.has_value(), answered);
        if (answered) {
            QCOMPARE(answer->text, QStringLiteral("あい"));
            // The answer's codes are copied into a Codes one by one so codesText can compare them.
            // あい gives 81 and 82, followed by blanks.
            QCOMPARE(codesText(Codes{answer->codes[0], answer->codes[1], answer->codes[2], answer->codes[3],
                                     answer->codes[4], answer->codes[5], answer->codes[6], answer->codes[7]}),
                     codesText({81, 82, 80, 80, 80, 80, 80, 80}));
        }
    }
};

// QTEST_MAIN creates the application object that the widgets need and runs every private slot of
// NamingTest as a test.
QTEST_MAIN(NamingTest)
#include "naming_uitest.moc"
