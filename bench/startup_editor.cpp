// The editor's start-up for the start-up benchmark: what app/main.cpp does,
// line for line, plus one exit rule: the program quits right after the main
// window (filled from the file named on the command line) is first exposed.
// It prints nothing. Keep it in step with app/main.cpp.
#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <exception>

#include "app/prompter.h"
#include "app/singleinstance.h"
#include "app/uniQuorvane.h"
#include "bench/firstexpose.h"
#include "naming/unisetname.h"

namespace {

QString appTitle() { return QString::fromUtf8(kAppTitle); }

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

void loadJapaneseTranslations(QApplication &app)
{
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *name : {"qtbase_ja", "qt_ja"}) {
        auto *translator = new QTranslator(&app);
        if (translator->load(QString::fromLatin1(name), dir))
            QApplication::installTranslator(translator);
        else
            delete translator;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    SingleInstanceGuard guard("Quorvane");
    if (!guard.acquired())
        return 1;

    TApplication app(argc, argv);
    try {
        loadJapaneseTranslations(app);
        TFrmMain frmMain(QApplication::arguments().mid(1));
        frmMain.FormCreate();
        TFrmName frmName(&frmMain);
        frmMain.FrmName = &frmName;
        QuitAfterFirstExpose quit(&frmMain); // the one addition
        frmMain.show();
        QApplication::exec();
    } catch (const std::exception &e) {
        TMessageBoxPrompter().showException(nullptr, appTitle(), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        TMessageBoxPrompter().showException(nullptr, appTitle(), QString());
    }
    return 0;
}
