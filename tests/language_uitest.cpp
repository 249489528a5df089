// SPDX-License-Identifier: GPL-3.0-or-later
// The window's language: the translation source is complete and sound, the
// editor speaks the language the environment asks for, and Qt's own texts
// follow it.
#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/editorapp_ui.h"
#include "app/guide_ui.h"
#include "app/language_ui.h"
#include "uitestsupport.h"

namespace {

// Set in the environment of the child of languageFollowsTheEnvironment.
constexpr char kPrintLanguage[] = "QV_TEST_PRINT_LANGUAGE";

// The placeholders of a text (%1 to %99, %n; %L1 counts as %1), each once.
QStringList placeholders(const QString &text)
{
    // The group captures only the digits or n, so %L1 and %1 both become "%1". For example, "%L1
    // of %2, %1" yields %1, %2, %1, which the next two lines reduce to "%1 %2".
    static const QRegularExpression placeholder(QStringLiteral("%L?([0-9]{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << u'%' + match.captured(1);
    // Sorting before removing duplicates makes the comparison of two lists ignore both order and
    // repetition. Thus "%2 then %1" matches "%1 then %2", and "%1 %1" matches "%1".
    found.sort();
    found.removeDuplicates();
    return found;
}

// The accelerator marks of a text: "&" before a character, "&&" being a
// written ampersand.
int accelerators(const QString &text)
{
    // The loop stops one short of the end, so a lone "&" as the last character is not counted as a
    // mark.
    int count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            ++count;
        // The character after every "&" is consumed here, so "&&" is taken as one pair and never
        // as a mark. In "&&&Q" the first pair is skipped and the following "&Q" counts once,
        // giving 1.
        ++i;
    }
    return count;
}

// The faults of a translation source, one line each: a text with no
// finished translation, a translation whose placeholders or accelerator
// marks differ from its source's, a file that cannot be read. Entries the
// sources no longer have (vanished, obsolete) are passed over.
QStringList translationFaults(const QByteArray &ts, int *messages = nullptr)
{
    // These variables carry the state of the message being read across the streaming loop below.
    // The opening of a message element resets them, and its end element hands them to check.
    QStringList faults;
    QXmlStreamReader xml(ts);
    QString context;
    QString source;
    QString type;
    QStringList forms;
    bool numerus = false;
    bool translated = false;
    int count = 0;
    // Runs at the end of each message element. Vanished and obsolete entries return before the
    // count, so they neither count towards the message total nor raise faults.
    const auto check = [&] {
        if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
            return;
        ++count;
        const QString where = context + QStringLiteral(" | ") + source + QStringLiteral(": ");
        // translated stays false when the message has no translation element. forms stays empty
        // when a numerus translation holds no numerusform. Either case gives this single fault,
        // and the form checks are skipped.
        if (!translated || type == QLatin1String("unfinished") || forms.isEmpty()) {
            faults << where + QStringLiteral("no finished translation");
            return;
        }
        // Each form is checked on its own, and the else-if chain reports at most one fault per
        // form, the first that applies. A numerus translation can therefore yield one line per bad
        // form.
        for (const QString &form : forms) {
            if (form.isEmpty())
                faults << where + QStringLiteral("an empty translation");
            else if (placeholders(form) != placeholders(source))
                faults << where + QStringLiteral("placeholders %1 in the source, %2 in \"%3\"")
                                      .arg(placeholders(source).join(u' '), placeholders(form).join(u' '), form);
            else if (accelerators(form) != accelerators(source))
                faults << where + QStringLiteral("%1 accelerator marks in the source, %2 in \"%3\"")
                                      .arg(accelerators(source))
                                      .arg(accelerators(form))
                                      .arg(form);
        }
    };
    // After a parse error atEnd() turns true, so the loop ends and any message left open is never
    // checked.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            check();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        // Clearing the name at each context start keeps a context that has no name element from
        // inheriting the previous one's.
        if (name == QLatin1String("context")) {
            context.clear();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // The numerus attribute decides where forms come from: the translation's own text, or
            // the numerusform elements that the loop meets later as start elements.
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            source.clear();
            type.clear();
            forms.clear();
            translated = false;
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // Set even for an empty translation element, so an empty text reaches the "an empty
            // translation" check instead of "no finished translation".
            translated = true;
            type = xml.attributes().value(QLatin1String("type")).toString();
            if (!numerus)
                forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QLatin1String("numerusform")) {
            forms << xml.readElementText();
        }
    }
    // Faults found before the error are kept, and the unreadable-file line is added after them.
    if (xml.hasError())
        faults << QStringLiteral("not readable at line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    // The count is written whether or not faults were found.
    if (messages)
        *messages = count;
    return faults;
}

QByteArray tsWith(const QByteArray &messages)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
           "<TS version=\"2.1\" language=\"en\" sourcelanguage=\"ja\">\n<context>\n<name>TSample</name>\n" +
           messages + "\n</context>\n</TS>\n";
}

// Runs `inBox` on the modal box that `open` shows, then closes it if it is
// still open; false when no box came.
bool withBox(const std::function<void()> &open, const std::function<void(QWidget &)> &inBox)
{
    // The timer is queued before open runs. It fires inside the modal event loop that open enters,
    // when the box is the active modal widget.
    bool came = false;
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        came = true;
        inBox(*box);
        if (box->isVisible())
            box->close();
    });
    open();
    return came;
}

QStringList buttonTexts(const QWidget &box)
{
    // Sorted so that comparisons do not depend on the order in which the box lays out its buttons.
    QStringList texts;
    for (const QAbstractButton *button : box.findChildren<QAbstractButton *>())
        texts << button->text();
    texts.sort();
    return texts;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    // Every text of the translation source has a finished English
    // translation with the placeholders and accelerator marks of its source.
    void everyTextHasAFinishedEnglishTranslation()
    {
        // The file is the one named by the QV_TS_FILE macro, and the macro also labels the
        // failure.
        QFile file(QStringLiteral(QV_TS_FILE));
        QVERIFY2(file.open(QIODevice::ReadOnly), QV_TS_FILE);
        const QByteArray ts = file.readAll();
        // A separate reader is used here only to reach the root TS element and read its language
        // attributes.
        QXmlStreamReader header(ts);
        QVERIFY(header.readNextStartElement());
        QCOMPARE(header.attributes().value(QLatin1String("sourcelanguage")).toString(), QStringLiteral("ja"));
        QCOMPARE(header.attributes().value(QLatin1String("language")).toString(), QStringLiteral("en"));
        int messages = 0;
        const QStringList faults = translationFaults(ts, &messages);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // Guards against a source with no live messages, which would otherwise pass with no
        // faults.
        QVERIFY(messages > 0);
    }

    // What the check above finds in a translation source, entry by entry.
    void faultsOfATranslationAreFound_data()
    {
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<QString>("fault"); // empty: none
        QTest::newRow("finished")
            << QByteArray("<message><source>セーブ%1</source><translation>Save %1</translation></message>") << QString();
        QTest::newRow("unfinished") << QByteArray("<message><source>ガイド</source>"
                                                  "<translation type=\"unfinished\">Guide</translation></message>")
                                    << "TSample | ガイド: no finished translation";
        QTest::newRow("no translation") << QByteArray("<message><source>ガイド</source></message>")
                                        << "TSample | ガイド: no finished translation";
        QTest::newRow("empty") << QByteArray("<message><source>ガイド</source><translation></translation></message>")
                               << "TSample | ガイド: an empty translation";
        // Both sides are compared as lists of placeholders. The translation has none, so its
        // joined list is empty, which leaves two spaces in the expected text.
        QTest::newRow("a placeholder lost")
            << QByteArray("<message><source>原因: %1</source><translation>Cause</translation></message>")
            << "TSample | 原因: %1: placeholders %1 in the source,  in \"Cause\"";
        QTest::newRow("a placeholder renumbered")
            << QByteArray("<message><source>%1 と %2</source><translation>%1 and %3</translation></message>")
            << "TSample | %1 と %2: placeholders %1 %2 in the source, %1 %3 in \"%1 and %3\"";
        // The first form "%n entry" passes; only the second form lacks %n, so exactly one fault is
        // expected.
        QTest::newRow("a numerus form without %n")
            << QByteArray("<message numerus=\"yes\"><source>%n 件</source><translation><numerusform>%n entry"
                          "</numerusform><numerusform>entries</numerusform></translation></message>")
            << "TSample | %n 件: placeholders %n in the source,  in \"entries\"";
        // "&amp;" is read as "&", so the source holds "(&Q)" with one mark, against none in the
        // translation.
        QTest::newRow("an accelerator lost")
            << QByteArray("<message><source>Qt について(&amp;Q)</source><translation>About Qt</translation></message>")
            << "TSample | Qt について(&Q): 1 accelerator marks in the source, 0 in \"About Qt\"";
        // The doubled ampersand reads as "&&", a written ampersand with no mark, so a translation
        // without marks matches it.
        QTest::newRow("a written ampersand is no accelerator")
            << QByteArray("<message><source>技&amp;&amp;術</source>"
                          "<translation>Techniques and spells</translation></message>")
            << QString();
        // This entry would be an empty translation, but it is vanished and so skipped entirely.
        QTest::newRow("a vanished entry") << QByteArray(
            "<message><source>古い</source><translation type=\"vanished\"></translation></message>") << QString();
        // The closing </translation> does not match the open <source>. The reader stops with an
        // error, the message never ends, and only the unreadable-file fault appears.
        QTest::newRow("not XML") << QByteArray("<message><source>ガイド</translation></message>")
                                 << "not readable at line 6: Opening and ending tag mismatch.";
    }
    void faultsOfATranslationAreFound()
    {
        QFETCH(QByteArray, messages);
        QFETCH(QString, fault);
        const QStringList faults = translationFaults(tsWith(messages));
        // An empty fault column stands for an empty list of faults, not for one empty line.
        QCOMPARE(faults, fault.isEmpty() ? QStringList() : QStringList{fault});
    }

    // The editor, started with these languages, names its window and the
    // question's buttons in the language they ask for.
    void languageFollowsTheEnvironment_data()
    {
        QTest::addColumn<QStringList>("variables"); // NAME=VALUE to set; NAME alone to remove
        QTest::addColumn<bool>("english");
        QTest::newRow("LANGUAGE=ja") << QStringList{"LANGUAGE=ja"} << false;
        QTest::newRow("LANGUAGE=en") << QStringList{"LANGUAGE=en"} << true;
        QTest::newRow("LANGUAGE=en_GB:ja") << QStringList{"LANGUAGE=en_GB:ja"} << true;
        // The expectation: with de listed first, the run still ends up Japanese because ja follows
        // in the list. LANGUAGE=de alone is expected to give English.
        QTest::newRow("LANGUAGE=de:ja") << QStringList{"LANGUAGE=de:ja"} << false;
        QTest::newRow("LANGUAGE=de") << QStringList{"LANGUAGE=de"} << true;
#ifndef _WIN32
        // The system's languages, where no LANGUAGE is set.
        QTest::newRow("C locale") << QStringList{"LANGUAGE", "LC_MESSAGES", "LANG", "LC_ALL=C"} << false;
        QTest::newRow("POSIX locale") << QStringList{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG=POSIX"} << false;
        QTest::newRow("no locale at all") << QStringList{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"} << false;
        QTest::newRow("Japanese locale") << QStringList{"LANGUAGE", "LC_ALL=ja_JP.UTF-8"} << false;
        QTest::newRow("English locale") << QStringList{"LANGUAGE", "LC_ALL=en_US.UTF-8"} << true;
        // Only LC_MESSAGES names English here, and the expectation is English, so message language
        // is taken from it over LANG.
        QTest::newRow("English messages, Japanese otherwise")
            << QStringList{"LANGUAGE", "LC_ALL", "LANG=ja_JP.UTF-8", "LC_MESSAGES=en_US.UTF-8"} << true;
#endif
    }
    void languageFollowsTheEnvironment()
    {
        QFETCH(QStringList, variables);
        QFETCH(bool, english);
        // The directory lives until this function returns, which is after the child has finished
        // or been given up on.
        QTemporaryDir runtime;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime.path()); // a guard of its own
        // Makes main take the child branch instead of running the tests again.
        env.insert(QString::fromLatin1(kPrintLanguage), "1");
        for (const QString &variable : variables) {
            // The split is at the first '=' only, so a value that itself contains '=' is kept
            // whole.
            const qsizetype equals = variable.indexOf(u'=');
            if (equals < 0)
                env.remove(variable);
            else
                env.insert(variable.left(equals), variable.mid(equals + 1));
        }
        QProcess p;
        p.setProcessEnvironment(env);
        // The child is this same test program. The offscreen platform lets it run without a
        // display.
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-platform"), QStringLiteral("offscreen")});
        // The child's own 20-second timer in main ends it with code 3 before this 30-second wait
        // runs out.
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        // Carriage returns are dropped so that output with CRLF line ends compares equal to the
        // expected text.
        const QString shown = QString::fromUtf8(p.readAllStandardOutput()).remove(u'\r');
        QCOMPARE(shown, english ? QStringLiteral("Quorvane Save Editor\n&No,&Yes\n")
                                : QStringLiteral("Quorvane セーブ変更ツール\nいいえ(&N),はい(&Y)\n"));
    }

    // The catalogues each language installs: Qt's Japanese once, or the
    // window's English alone.
    void eachLanguageInstallsItsCatalogues()
    {
        // Japanese is expected to install only Qt's own Japanese catalogue, and English only the
        // window's catalogue.
        QCOMPARE(TWindowTranslations(quorvane::UiLanguage::Japanese).installed(),
                 std::vector<std::string>{"qtbase_ja.qm"});
        QCOMPARE(TWindowTranslations(quorvane::UiLanguage::English).installed(),
                 std::vector<std::string>{"quorvane_en.qm"});
    }

    // The texts of the run, the guide and the boxes, in each language.
    void textsOfTheShellFollowTheLanguage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("guide");
        QTest::addColumn<QString>("guideName");
        QTest::addColumn<QString>("detailsName");
        QTest::addColumn<QString>("aboutQt");
        QTest::newRow("Japanese") << false << "Quorvane セーブ変更ツール"
                                  << "ガイド - Quorvane セーブ変更ツール"
                                  << "ガイド"
                                  << "詳細"
                                  << "Qt について(&Q)";
        QTest::newRow("English") << true << "Quorvane Save Editor"
                                 << "Guide - Quorvane Save Editor"
                                 << "Guide"
                                 << "Details"
                                 << "About &Qt";
    }
    void textsOfTheShellFollowTheLanguage()
    {
        QFETCH(bool, english);
        QFETCH(QString, title);
        QFETCH(QString, guide);
        QFETCH(QString, guideName);
        QFETCH(QString, detailsName);
        QFETCH(QString, aboutQt);
        // Constructed before the window and kept until the end of the function, across the window,
        // the guide and both boxes.
        const TWindowTranslations translations(english ? quorvane::UiLanguage::English
                                                       : quorvane::UiLanguage::Japanese);
        WindowUnderTest t;
        QCOMPARE(t.w->windowTitle(), title);
        t.w->menuGuideClick();
        auto *guideWindow = t.w->findChild<TGuideWindow *>(QStringLiteral("FrmGuide"));
        QVERIFY(guideWindow);
        QCOMPARE(guideWindow->windowTitle(), guide);
        QCOMPARE(guideWindow->browser()->accessibleName(), guideName);
        guideWindow->close();

        TMessageBoxPrompter prompter;
        QString shownDetailsName;
        QVERIFY(withBox([&] { prompter.showError(nullptr, QStringLiteral("text"), QStringLiteral("details")); },
                        [&](QWidget &box) {
                            // The details field is found by its object name. If it is absent,
                            // shownDetailsName stays empty and the comparison below fails.
                            if (auto *details = box.findChild<QPlainTextEdit *>(QStringLiteral("details")))
                                shownDetailsName = details->accessibleName();
                        }));
        QCOMPARE(shownDetailsName, detailsName);
        QStringList aboutButtons;
        QVERIFY(withBox([&] { prompter.showAbout(nullptr, QStringLiteral("caption"), QStringLiteral("text")); },
                        [&](QWidget &box) {
                            // The button texts are read before the click closes the box.
                            aboutButtons = buttonTexts(box);
                            if (auto *messageBox = qobject_cast<QMessageBox *>(&box))
                                messageBox->button(QMessageBox::Ok)->click(); // it has no escape button
                        }));
        // Sorted the same way buttonTexts sorts, so the comparison ignores button order.
        QStringList expected{QStringLiteral("OK"), aboutQt};
        expected.sort();
        QCOMPARE(aboutButtons, expected);
    }
};

// A hand-written main instead of QTEST_MAIN, so that the child branch can run the editor before
// any test application exists.
int main(int argc, char *argv[])
{
    // The child of languageFollowsTheEnvironment: the editor, with this
    // process's arguments and environment, prints its window's title and the
    // buttons of a question it asks (sorted, separated by commas), and ends;
    // exit code 3 when no question came.
    if (qEnvironmentVariableIsSet(kPrintLanguage))
        return runEditor(argc, argv, [](TFrmMain &w) {
            // Deferred until runEditor's event loop is running with the window built.
            QTimer::singleShot(0, &w, [&w] {
                // Queued before askYesNo, which is modal. This timer fires inside the question's
                // own event loop, while the box is the active modal widget.
                QTimer::singleShot(0, [&w] {
                    const QWidget *box = QApplication::activeModalWidget();
                    // std::_Exit ends the process at once, without unwinding the modal loop or
                    // running destructors.
                    if (!box)
                        std::_Exit(3);
                    const QString line = w.windowTitle() + u'\n' + buttonTexts(*box).join(u',') + u'\n';
                    std::fputs(line.toUtf8().constData(), stdout);
                    // Flushed explicitly because std::_Exit does not promise to flush stdio
                    // buffers.
                    std::fflush(stdout);
                    std::_Exit(0);
                });
                w.prompter().askYesNo(&w, QStringLiteral("caption"), QStringLiteral("text"));
            });
            // A fallback that ends the child with code 3 if neither the window nor the question
            // shows up in time.
            QTimer::singleShot(20000, [] { std::_Exit(3); });
        });
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true); // as QTEST_MAIN sets it
    LanguageTest test;
    // QTEST_SET_MAIN_SOURCE_PATH records this source's location for QTest, as QTEST_MAIN would,
    // before the tests run.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "language_uitest.moc"
