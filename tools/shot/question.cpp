// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-question: saves a PNG of the save question with its details open,
// after a few edits of the save given, as README shows it.
//   quorvane-question SAVE.srm OUT.png
// Run it under the platform, screen and scale the picture is for. The save
// is not written. The box speaks the language the editor would choose
// (LANGUAGE=en gives the English one). README's picture is the Japanese box,
// made on a 1920x1080 screen at scale 1, from the top folder:
//   LANGUAGE=ja QT_QPA_PLATFORM=offscreen:configfile=tools/shot/screen-1920x1080.json
//   QT_SCALE_FACTOR=1 build/tools/shot/quorvane-question samples/sample.srm
//   deploy/screenshots/save-question.png
// (one command line).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "app/language_ui.h"
#include "app/prompter_ui.h"
#include "app/uniQuorvane_ui.h"
#include "controls/stringgrid_ui.h"

namespace {

// Shows the real question box, opens its details with its details button,
// takes its picture and answers No.
class QuestionCamera : public TMessageBoxPrompter {
public:
    explicit QuestionCamera(QString out) : m_out(std::move(out)) {}
    bool askYesNo(QWidget *parent, const QString &caption, const QString &text, const QString &details) override
    {
        QTimer::singleShot(0, [this] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            if (auto *button = box->findChild<QAbstractButton *>(QStringLiteral("detailsButton")))
                button->click();
            QApplication::processEvents();
            saved = box->grab().save(m_out);
            box->close();
        });
        TMessageBoxPrompter::askYesNo(parent, caption, text, details);
        return false;
    }
    bool saved = false;

private:
    QString m_out;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: quorvane-question SAVE.srm OUT.png\n");
        return 2;
    }
    QApplication app(argc, argv);
    const TWindowTranslations translations(quorvane::chooseUiLanguage(preferredUiLanguages()));
    QuestionCamera camera(QString::fromLocal8Bit(argv[2]));
    const auto window = TFrmMain::build({std::string(argv[1])}, &camera);
    window->show();
    window->slotCommands().buildAllPages(); // the edits below lie on every page, as once the player has looked at each
    auto *save = window->findChild<QAction *>(QStringLiteral("menuFileSave"));
    auto *money = window->findChild<QLineEdit *>(QStringLiteral("numericEdit0"));
    auto *status = window->findChild<TStringGrid *>(QStringLiteral("sGrid1"));
    auto *events = window->findChild<QCheckBox *>(QStringLiteral("chkEventSet"));
    auto *box = window->findChild<QCheckBox *>(QStringLiteral("chkEvent02"));
    if (!save || !save->isEnabled() || !money || !status || !events || !box) {
        std::fprintf(stderr, "quorvane-question: %s did not load\n", argv[1]);
        return 1;
    }
    money->setText(QStringLiteral("50000"));
    status->setCell(1, 1, QStringLiteral("850"));
    events->setChecked(true);
    box->setChecked(true);
    save->trigger();
    if (!camera.saved) {
        std::fprintf(stderr, "quorvane-question: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
