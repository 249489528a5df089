// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-pages: saves a PNG of the window on each of its three pages, with
// the save given, as README and the package show them.
//   quorvane-pages SAVE.srm OUT-PAGE1.png OUT-PAGE2.png OUT-PAGE3.png
// Run it under the platform and scale the pictures are for, e.g.
// QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5. The window speaks the
// language the editor would choose (LANGUAGE=en gives the English window).
#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QTabWidget>
#include <cstdio>

#include "app/language_ui.h"
#include "app/uniQuorvane_ui.h"

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: quorvane-pages SAVE.srm PAGE1.png PAGE2.png PAGE3.png\n");
        return 2;
    }
    QApplication app(argc, argv);
    const TWindowTranslations translations(quorvane::chooseUiLanguage(preferredUiLanguages()));
    const auto window = TFrmMain::build({std::string(argv[1])});
    window->show();
    auto *pages = window->findChild<QTabWidget *>(QStringLiteral("pgCtrl"));
    auto *save = window->findChild<QAction *>(QStringLiteral("menuFileSave"));
    if (!pages || !save || !save->isEnabled()) {
        std::fprintf(stderr, "quorvane-pages: %s did not load\n", argv[1]);
        return 1;
    }
    for (int page = 0; page < 3; ++page) {
        pages->setCurrentIndex(page);
        QApplication::processEvents();
        if (!window->grab().save(QString::fromLocal8Bit(argv[2 + page]))) {
            std::fprintf(stderr, "quorvane-pages: cannot write %s\n", argv[2 + page]);
            return 1;
        }
    }
    return 0;
}
