// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's run: single-instance guard, application object, the two
// windows and the message loop.
#include "app/editorapp_ui.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#ifdef _WIN32
#include <QWinEventNotifier>
#else
#include <QSocketNotifier>
#endif
#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/appicon_ui.h"
#include "app/commandline_ui.h"
#include "app/language_ui.h"
#include "app/prompter_ui.h"
#include "gamedata/usergametexts_ui.h"
#include "platform/instance.h"
#include "platform/process.h"
#include "app/uniQuorvane_ui.h"

namespace {

// Exceptions thrown inside an event handler are shown and the loop goes on.
class TApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception &e) {
            TMessageBoxPrompter().showException(nullptr, appTitle(), QString::fromLocal8Bit(e.what()));
        } catch (...) {
            TMessageBoxPrompter().showException(nullptr, appTitle(), QString());
        }
        return false;
    }
};

// An unguarded start is said in the window too, once it is shown: started
// from a menu, the editor has no terminal to read standard error.
void reportUnguardedStart(TFrmMain &frmMain, const std::string &problem)
{
    if (problem.empty())
        return;
    const QString text = QCoreApplication::translate("EditorApp",
                                                     "二重起動を防ぐロックを作れないため、ロックなしで起動しました。"
                                                     "同じユーザーのほかのコピーと同時に使わないでください。\n原因: %1")
                             .arg(QString::fromLocal8Bit(problem));
    QTimer::singleShot(0, &frmMain, [&frmMain, text] { frmMain.prompter().showError(&frmMain, text); });
}

} // namespace

void bringToFrontOnRequest(SingleInstanceGuard &guard, TFrmMain &frmMain)
{
    const auto onRequest = [&guard, &frmMain] {
        if (guard.takeRaiseRequest())
            frmMain.bringToFront();
    };
#ifdef _WIN32
    if (void *event = guard.raiseRequestEvent()) {
        auto *notifier = new QWinEventNotifier(event, &frmMain);
        QObject::connect(notifier, &QWinEventNotifier::activated, &frmMain, onRequest);
    }
#else
    if (const int descriptor = guard.raiseRequestDescriptor(); descriptor >= 0) {
        auto *notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, &frmMain);
        QObject::connect(notifier, &QSocketNotifier::activated, &frmMain, onRequest);
    }
#endif
}

void reportGameTextFaults(TFrmMain &frmMain, const QString &faults)
{
    if (faults.isEmpty())
        return;
    QTimer::singleShot(0, &frmMain, [&frmMain, faults] { frmMain.prompter().showError(&frmMain, faults); });
}

int runEditor(int argc, char *argv[], const std::function<void(TFrmMain &)> &beforeShow)
{
    // Answered before anything needs a display or the guard.
    const TCommandLine commandLine = readCommandLine(platform::commandLineArguments(argc, argv));
    switch (commandLine.action) {
    case TCommandLine::Action::ShowHelp:
        std::fputs(kUsage, stdout);
        std::fflush(stdout);
        return 0;
    case TCommandLine::Action::ShowVersion:
        std::printf("quorvane %s\n", QV_VERSION);
        std::fflush(stdout);
        return 0;
    case TCommandLine::Action::Refuse:
        std::fputs(commandLine.problem.c_str(), stderr);
        return 2;
    case TCommandLine::Action::Run:
        break;
    }
    SingleInstanceGuard guard("Quorvane");
    if (guard.state() == SingleInstanceGuard::State::HeldElsewhere) {
        // The running copy is asked to come to the front, and told nothing
        // else: opening a file named here would drop its edits. The line
        // tells a terminal why no window came.
        guard.askToRaise();
        std::fputs("Quorvane: another copy is already running for this user.\n", stderr);
        return 1;
    }
    // Where no place can hold the lock (the user's own folders are at fault:
    // no other user can bring this about) the editor still starts, but never
    // in silence: one line here and a message in the window.
    std::string unguarded;
    if (guard.state() == SingleInstanceGuard::State::Unavailable) {
        unguarded = guard.problem();
        std::replace(unguarded.begin(), unguarded.end(), '\n', ' ');
        std::fprintf(stderr, "Quorvane: starting without the single-instance guard: %s\n", unguarded.c_str());
    }
    platform::ignoreFileSizeSignal();

    // The application object gets the program's name and Qt's own options,
    // never a file name: Qt would take a file called "-reverse" after "--"
    // for its option.
    std::vector<std::string> qtArguments{argc > 0 && argv[0] ? argv[0] : "quorvane"};
    qtArguments.insert(qtArguments.end(), commandLine.qtOptions.begin(), commandLine.qtOptions.end());
    std::vector<char *> qtArgv;
    for (std::string &argument : qtArguments)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArguments.size());
    TApplication app(qtArgc, qtArgv.data());
    QGuiApplication::setDesktopFileName(QStringLiteral(QV_APP_ID));
    QApplication::setWindowIcon(applicationIcon()); // the name dialog's too
    // The window's language and Qt's own texts in it, for the whole run.
    const TWindowTranslations translations(quorvane::chooseUiLanguage(preferredUiLanguages()));
    try {
        // The window's lists are filled from the tables when it is built.
        const QString gameTextFaults = loadUserGameTexts(userGameTextFolder());
        const std::unique_ptr<TFrmMain> frmMain = TFrmMain::build(commandLine.files);
        if (beforeShow)
            beforeShow(*frmMain);
        frmMain->show();
        bringToFrontOnRequest(guard, *frmMain);
        reportUnguardedStart(*frmMain, unguarded);
        reportGameTextFaults(*frmMain, gameTextFaults);
        QApplication::exec();
    } catch (const std::exception &e) {
        TMessageBoxPrompter().showException(nullptr, appTitle(), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        TMessageBoxPrompter().showException(nullptr, appTitle(), QString());
    }
    return 0;
}
