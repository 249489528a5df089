// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's run: single-instance guard, application object, the two
// windows and the message loop.
#include "app/editorapp_ui.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "app/prompter_ui.h"
#include "gamedata/usergametexts_ui.h"
#include "platform/instance.h"
#include "platform/process.h"
#include "app/uniQuorvane_ui.h"
#include "savefile/fileio_ui.h"

namespace {

QString appTitle() { return QString::fromUtf8(kAppTitle); }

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

} // namespace

void loadJapaneseTranslations(QApplication &app)
{
    // Qt's own texts (message-box buttons, the open dialog) in Japanese,
    // whatever the system locale.
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *name : {"qtbase_ja", "qt_ja"}) {
        auto *translator = new QTranslator(&app);
        if (translator->load(QString::fromLatin1(name), dir))
            QApplication::installTranslator(translator);
        else
            delete translator;
    }
}

namespace {

const char kUsage[] =
    "Usage: quorvane [--] [FILE.srm]\n"
    "Opens the battery save FILE.srm (8192 or 16384 bytes) in the save editor;\n"
    "without FILE, an empty window. One copy runs per user: another start ends\n"
    "at once with exit code 1.\n"
    "\n"
    "  -h, --help     show this text and exit\n"
    "      --version  show the version and exit\n"
    "      --         end of options: the next argument is the file, even if it\n"
    "                 starts with a dash\n";

// The arguments after the program's name, without Qt's own options and
// without a leading "--". POSIX
// names are bytes, kept whole whatever their encoding; Windows gives them
// as UTF-16 to Qt.
QStringList commandLinePaths(int argc, char *argv[])
{
#ifdef _WIN32
    (void)argc;
    (void)argv;
    QStringList paths = QApplication::arguments().mid(1);
#else
    QStringList paths;
    for (int i = 1; i < argc; ++i)
        paths << pathText(argv[i]);
#endif
    if (!paths.isEmpty() && paths.constFirst() == QStringLiteral("--"))
        paths.removeFirst();
    return paths;
}

// An unguarded start is said in the window too, once it is shown: started
// from a menu, the editor has no terminal to read standard error.
void reportUnguardedStart(TFrmMain &frmMain, const std::string &problem)
{
    if (problem.empty())
        return;
    const QString text = QStringLiteral("二重起動を防ぐロックを作れないため、ロックなしで起動しました。"
                                        "同じユーザーのほかのコピーと同時に使わないでください。\n原因: %1")
                             .arg(QString::fromLocal8Bit(problem));
    QTimer::singleShot(0, &frmMain, [&frmMain, text] { frmMain.prompter().showError(&frmMain, text); });
}

} // namespace

void reportGameTextFaults(TFrmMain &frmMain, const QString &faults)
{
    if (faults.isEmpty())
        return;
    QTimer::singleShot(0, &frmMain, [&frmMain, faults] { frmMain.prompter().showError(&frmMain, faults); });
}

int runEditor(int argc, char *argv[], const std::function<void(TFrmMain &)> &beforeShow)
{
    // Answered before anything needs a display or the guard.
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        std::fflush(stdout);
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("quorvane %s\n", QV_VERSION);
        std::fflush(stdout);
        return 0;
    }
    SingleInstanceGuard guard("Quorvane");
    if (guard.state() == SingleInstanceGuard::State::HeldElsewhere) {
        // Nothing is shown and the running copy is left alone; the line
        // tells a terminal why nothing happened.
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

    TApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(QV_APP_ID));
    QApplication::setWindowIcon(TFrmMain::applicationIcon()); // the name dialog's too
    try {
        loadJapaneseTranslations(app);
        // The window's lists are filled from the tables when it is built.
        const QString gameTextFaults = loadUserGameTexts(userGameTextFolder());
        const std::unique_ptr<TFrmMain> frmMain = TFrmMain::create(commandLinePaths(argc, argv));
        if (beforeShow)
            beforeShow(*frmMain);
        frmMain->show();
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
