// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-question: saves a PNG of the save question with its details open,
// after a few edits of the save given, as README shows it.
//   quorvane-question SAVE.srm OUT.png
// Run it under the platform and scale the picture is for, e.g.
// QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5. The save is not written.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <cstdio>

#include "app/prompter_ui.h"
#include "app/uniQuorvane_ui.h"
#include "controls/stringgrid_ui.h"

namespace {

// Shows the real question box, opens its details, takes its picture and answers No.
class QuestionCamera : public TMessageBoxPrompter {
public:
    explicit QuestionCamera(QString out) : m_out(std::move(out)) {}
    bool askYesNo(QWidget *parent, const QString &caption, const QString &text, const QString &details) override
    {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
        box.setDefaultButton(QMessageBox::Yes);
        box.setDetailedText(details);
        box.show();
        for (QAbstractButton *button : box.findChildren<QAbstractButton *>())
            if (box.buttonRole(button) == QMessageBox::ActionRole)
                button->click(); // the details button
        QApplication::processEvents();
        saved = box.grab().save(m_out);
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
    QuestionCamera camera(QString::fromLocal8Bit(argv[2]));
    const auto window = TFrmMain::create({QString::fromLocal8Bit(argv[1])}, &camera);
    window->show();
    window->buildAllPages(); // the edits below lie on every page, as once the player has looked at each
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
