// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the replica true to the editor's window: both are started with the
// sample save in one process, one after the other, each page's tab chosen in
// turn as a player does, and each page grabbed whole (menu bar and tabs
// included). The pictures are compared pixel by pixel outside the grids,
// whose cells and fixed cells the editor draws itself, and once more outside
// the check lists' rows as well, which the editor draws itself too (their
// boxes and ticks): two "RESULT|replica check: page N, ...|share|..." lines
// a page, and on standard error the controls where the differing
// pixels lie. With a folder named, the three pictures of each page go there:
// the editor's, the replica's and the differences in red.
//
// Usage: replica_check [SAVEFILE [FOLDER]]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "app/editorapp_ui.h"
#include "app/prompter_ui.h"
#include "app/language_ui.h"
#include "app/uniQuorvane_ui.h"
#include "savefile/fileio_ui.h"
#include "bench/replica.h"
#include "windowwait.h"

namespace {

// Writes a RESULT line with every field but the last set to "-" and the message as FAILED on
// standard output, so a reader of the RESULT lines sees the failure, then exits with status 1.
[[noreturn]] void fail(const QString &message)
{
    std::printf("RESULT|replica check|-|-|-|-|FAILED: %s\n", qPrintable(message));
    std::exit(1);
}

// Any error or exception box the editor raises ends the run through fail; each yes/no question is
// answered No and each file request gets an empty name, so no box waits for a player.
class FailingPrompter : public TPrompter {
public:
    void showError(QWidget *, const QString &text, const QString &) override { fail(text); }
    bool askYesNo(QWidget *, const QString &, const QString &, const QString &) override { return false; }
    QString askOpenFileName(QWidget *, const QString &) override { return QString(); }
    void showException(QWidget *, const QString &, const QString &text) override { fail(text); }
    void showAbout(QWidget *, const QString &, const QString &) override {}
};

void processEvents() { windowwait::settle(); }

// Fails the run when the window never shows, since no grab could follow.
void showAndWait(QWidget &window)
{
    if (!windowwait::showAndWait(window))
        fail(QStringLiteral("a window was never shown"));
}

// A named control, used to tell in which control a differing pixel lies and whether both windows
// place it alike.
struct Control {
    QString name;
    QRect rect; // in the window
};

// One page's grab: both percentages leave out the grids, and the second also leaves out listRows.
struct Shot {
    QImage image;
    QRegion grids;
    QRegion listRows; // the check lists' rows, inside their frames
    std::vector<Control> controls; // the named controls shown
};

// Chooses each tab in turn and lets events settle before grabbing, so a page that builds its
// controls when first shown is complete in its picture; the ARGB32 conversion gives both windows'
// pictures one format for pixel() to compare.
std::array<Shot, 3> shootPages(QWidget &window)
{
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("pgCtrl"));
    if (!tabs || tabs->count() != 3)
        fail(QStringLiteral("%1 has no page control of three pages").arg(window.objectName()));
    std::array<Shot, 3> shots;
    for (int page = 0; page < 3; ++page) {
        tabs->setCurrentIndex(page);
        processEvents();
        Shot &shot = shots[static_cast<std::size_t>(page)];
        shot.image = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        for (QWidget *w : window.findChildren<QWidget *>()) {
            // Hidden widgets and those of other top-level windows are not in the grab, so they add
            // no region or control.
            if (!w->isVisible() || w->window() != &window)
                continue;
            const QRect inWindow(w->mapTo(&window, QPoint(0, 0)), w->size());
            // The table's whole rectangle is left out, its headers and scroll bars included.
            if (qobject_cast<QTableWidget *>(w))
                shot.grids += inWindow;
            // Only the list's viewport is left out, so its frame and scroll bars are still
            // compared.
            if (auto *list = qobject_cast<QListWidget *>(w))
                shot.listRows += QRect(list->viewport()->mapTo(&window, QPoint(0, 0)), list->viewport()->size());
            // Unnamed widgets and Qt's own "qt_" children are not listed as controls.
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                shot.controls.push_back({w->objectName(), inWindow});
        }
    }
    return shots;
}

// The smallest named control that holds `p`.
QString controlAt(const std::vector<Control> &controls, QPoint p)
{
    // The smallest area wins: a 20 x 20 box (400) inside a 200 x 100 group (20000) names the box;
    // on equal areas the first listed stays.
    const Control *best = nullptr;
    for (const Control &c : controls)
        if (c.rect.contains(p) && (!best || c.rect.width() * c.rect.height() < best->rect.width() * best->rect.height()))
            best = &c;
    return best ? best->name : QStringLiteral("(window)");
}

} // namespace

int main(int argc, char *argv[])
{
    // Offscreen by default, so the grabs do not depend on a screen; a platform the caller set is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The Japanese texts hold for both windows while this object lives.
    const TWindowTranslations translations(quorvane::UiLanguage::Japanese);
    const QString sample = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(QV_SAMPLE_FILE);
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    QTemporaryDir dir;
    // The editor works on a copy in a temporary folder, made readable and writable by its owner.
    const QString save = dir.filePath(QStringLiteral("check.srm"));
    if (!dir.isValid() || !QFile::copy(sample, save))
        fail(QStringLiteral("cannot copy %1").arg(sample));
    QFile::setPermissions(save, QFile::ReadOwner | QFile::WriteOwner);

    FailingPrompter prompter;
    std::array<Shot, 3> editor;
    {
        const std::unique_ptr<TFrmMain> window = TFrmMain::build({nativePath(save)}, &prompter);
        showAndWait(*window);
        editor = shootPages(*window);
    }
    std::array<Shot, 3> replica;
    {
        const replica::Window built = replica::buildWindow();
        const std::unique_ptr<QMainWindow> window(built.window);
        // Must come before showing, so pages 2 and 3 are built when their tabs are first chosen,
        // as in the editor.
        replica::buildPagesWhenShown(built);
        showAndWait(*window);
        replica = shootPages(*window);
    }

    for (int page = 0; page < 3; ++page) {
        const Shot &a = editor[static_cast<std::size_t>(page)];
        const Shot &b = replica[static_cast<std::size_t>(page)];
        // The pixel loop reads both pictures at the same points, so differing sizes end the run.
        if (a.image.size() != b.image.size())
            fail(QStringLiteral("page %1 is %2 x %3 in the editor, %4 x %5 in the replica")
                     .arg(page + 1)
                     .arg(a.image.width())
                     .arg(a.image.height())
                     .arg(b.image.width())
                     .arg(b.image.height()));
        // The union leaves out a grid wherever either window has one, even when the two place it
        // apart.
        const QRegion grids = a.grids + b.grids;
        // The differences picture is the editor's, faded under white at 190 of 255, with differing
        // pixels painted red.
        QImage diff = a.image;
        {
            QPainter fade(&diff);
            fade.fillRect(diff.rect(), QColor(255, 255, 255, 190));
        }
        const QRegion listRows = a.listRows + b.listRows;
        long compared = 0;
        long equal = 0;
        long outsideLists = 0;
        long equalOutsideLists = 0;
        std::map<QString, long> differing;
        // Example: 1000 compared pixels, 200 of them in list rows, 950 equal, 180 of those in list
        // rows: the first line reads 95.00 %, the second 770 of 800, 96.25 %.
        for (int y = 0; y < a.image.height(); ++y)
            for (int x = 0; x < a.image.width(); ++x) {
                if (grids.contains(QPoint(x, y)))
                    continue;
                ++compared;
                const bool inList = listRows.contains(QPoint(x, y));
                outsideLists += inList ? 0 : 1;
                if (a.image.pixel(x, y) == b.image.pixel(x, y)) {
                    ++equal;
                    equalOutsideLists += inList ? 0 : 1;
                    continue;
                }
                // A differing pixel is put down to the smallest named control of the editor's
                // window that holds it.
                ++differing[controlAt(a.controls, QPoint(x, y))];
                diff.setPixel(x, y, qRgb(255, 0, 0));
            }
        std::printf("RESULT|replica check: page %d, equal pixels outside the grids|%.2f %%|-|-|-|-\n", page + 1,
                    100.0 * static_cast<double>(equal) / static_cast<double>(compared));
        std::printf("RESULT|replica check: page %d, equal pixels outside grids and check-list rows|%.2f %%|-|-|-|-\n",
                    page + 1, 100.0 * static_cast<double>(equalOutsideLists) / static_cast<double>(outsideLists));
        // The named controls shown, at the same place in both windows.
        long placed = 0;
        // Each editor control is matched with the first replica control of its name and counts
        // only on an equal rectangle; replica controls the editor lacks are not reported.
        for (const Control &c : a.controls) {
            const auto same = std::find_if(b.controls.begin(), b.controls.end(),
                                           [&c](const Control &d) { return d.name == c.name; });
            if (same != b.controls.end() && same->rect == c.rect)
                ++placed;
            else
                std::fprintf(stderr, "replica_check: page %d: %s is %s in the replica\n", page + 1,
                             qPrintable(c.name), same == b.controls.end() ? "not shown" : "elsewhere");
        }
        std::printf("RESULT|replica check: page %d, named controls at the editor's places|%ld of %zu|-|-|-|-\n",
                    page + 1, placed, a.controls.size());
        std::vector<std::pair<long, QString>> byControl;
        for (const auto &[name, count] : differing)
            byControl.emplace_back(count, name);
        // Sorting the pairs backwards puts the most differing pixels first; equal counts fall in
        // reverse name order, and at most 12 controls are printed.
        std::sort(byControl.rbegin(), byControl.rend());
        std::fprintf(stderr, "replica_check: page %d: %ld of %ld pixels outside the grids equal", page + 1, equal,
                     compared);
        for (std::size_t i = 0; i < byControl.size() && i < 12; ++i)
            std::fprintf(stderr, "%s %s %ld", i == 0 ? "; differing in" : ",", qPrintable(byControl[i].second),
                         byControl[i].first);
        std::fprintf(stderr, "\n");
        // The folder is made when missing, and the three pictures go there as pageN-editor.png,
        // pageN-replica.png and pageN-differences.png; any picture not written ends the run.
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            const QString stem = QDir(folder).filePath(QStringLiteral("page%1-").arg(page + 1));
            if (!a.image.save(stem + QStringLiteral("editor.png")) || !b.image.save(stem + QStringLiteral("replica.png")) ||
                !diff.save(stem + QStringLiteral("differences.png")))
                fail(QStringLiteral("cannot write the pictures to %1").arg(folder));
        }
    }
    // The percentages never fail the run; only fail returns a status other than 0.
    return 0;
}
