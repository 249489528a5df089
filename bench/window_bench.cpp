// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the window's file and selection commands on the real TFrmMain,
// run headless (offscreen platform): load and show a file, slot switch,
// member switch, a grid edit, a page's first show, and save. Each command is timed from its call until the
// event queue is idle again (the changed controls repainted); the time the
// handler alone takes is printed beside it. One
// "RESULT|figure|wall median|wall p95|cpu median|target|met" line per figure
// on stdout, details on stderr. A target is judged on the wall-clock median,
// what the user waits for; the CPU time beside it shows how much of that the
// program itself spends (the rest is waiting: for the disk, or for other
// programs on a busy machine). The save's two flushes, the file's
// (fdatasync) and its folder's (fsync), are timed on their own as well.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <dlfcn.h>

#include "app/prompter_ui.h"
#include "app/uniQuorvane_ui.h"
#include "controls/stringgrid_ui.h"
#include "party/partypanel_ui.h"
#include "savefile/fileio_ui.h"

namespace {

using Clock = std::chrono::steady_clock;

// Answers every question with Yes and records errors, which end the run.
class YesPrompter : public TPrompter {
public:
    void showError(QWidget *, const QString &text, const QString &) override { errors.push_back(text); }
    bool askYesNo(QWidget *, const QString &, const QString &, const QString &) override { return true; }
    QString askOpenFileName(QWidget *, const QString &) override { return QString(); }
    void showException(QWidget *, const QString &, const QString &text) override { errors.push_back(text); }
    void showAbout(QWidget *, const QString &, const QString &) override {}
    QStringList errors;
};

// Counts every event the application delivers, and the paint events among them.
class EventCounter : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        ++events;
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    long events = 0;
    long paints = 0;
};

EventCounter *counter = nullptr;

// Runs the event loop until one pass delivers nothing: posted updates,
// layout requests and the repaint they cause are done by then.
void processUntilIdle()
{
    for (int pass = 0; pass < 100; ++pass) {
        const long before = counter->events;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (counter->events == before)
            return;
    }
}

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// CPU time of the process in milliseconds.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(rank, values.size() - 1)];
}

struct Op {
    const char *label;
    double targetMs;
    int repetitions;
    std::function<void(int)> prepare;   // untimed, before repetition i
    std::function<void(int)> run;       // timed
    std::function<QString(int)> verify; // empty when the command did what it should
};

bool failed = false;

void measure(const Op &op)
{
    constexpr int kWarmUp = 5;
    std::vector<double> handler, handlerCpu;
    std::vector<double> total, totalCpu;
    std::vector<double> paints;
    for (int i = 0; i < kWarmUp + op.repetitions; ++i) {
        if (op.prepare)
            op.prepare(i);
        processUntilIdle();
        const long paintsBefore = counter->paints;
        const double c0 = cpuMs();
        const auto t0 = Clock::now();
        op.run(i);
        const auto t1 = Clock::now();
        const double c1 = cpuMs();
        processUntilIdle();
        const auto t2 = Clock::now();
        const double c2 = cpuMs();
        if (const QString problem = op.verify(i); !problem.isEmpty()) {
            std::printf("RESULT|window: %s|-|-|-|<= %.0f ms|FAILED: %s\n", op.label, op.targetMs, qPrintable(problem));
            failed = true;
            return;
        }
        if (i < kWarmUp)
            continue;
        handler.push_back(ms(t1 - t0));
        handlerCpu.push_back(c1 - c0);
        total.push_back(ms(t2 - t0));
        totalCpu.push_back(c2 - c0);
        paints.push_back(static_cast<double>(counter->paints - paintsBefore));
    }
    const double median = quantile(total, 0.5);
    std::printf("RESULT|window: %s|%.2f ms|%.2f ms|%.2f ms|<= %.0f ms|%s\n", op.label, median, quantile(total, 0.95),
                quantile(totalCpu, 0.5), op.targetMs, median <= op.targetMs ? "met" : "MISSED");
    std::printf("RESULT|window: %s, handler alone|%.2f ms|%.2f ms|%.2f ms|-|-\n", op.label, quantile(handler, 0.5),
                quantile(handler, 0.95), quantile(handlerCpu, 0.5));
    std::fprintf(stderr, "window_bench: %s: %d runs, median %.0f paint events per run\n", op.label, op.repetitions,
                 quantile(paints, 0.5));
}

QAction *action(QObject &w, const char *name) { return w.findChild<QAction *>(QLatin1String(name)); }

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Durations of the flushes while a save is timed; null otherwise.
std::vector<double> *fileFlushes = nullptr;
std::vector<double> *folderFlushes = nullptr;

template <class Call>
int timedFlush(std::vector<double> *record, Call call)
{
    const auto t0 = Clock::now();
    const int result = call();
    if (record)
        record->push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    return result;
}

} // namespace

// The editor's own calls of the two flushes end here, and go on to the
// system's.
extern "C" int fdatasync(int fd)
{
    static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
    return timedFlush(fileFlushes, [fd] { return system(fd); });
}

extern "C" int fsync(int fd)
{
    static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return timedFlush(folderFlushes, [fd] { return system(fd); });
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int scale = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1; // more repetitions

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.srm"));
    if (!dir.isValid() || !QFile::copy(QStringLiteral(QV_SAMPLE_FILE), path)) {
        std::fprintf(stderr, "window_bench: cannot copy %s\n", QV_SAMPLE_FILE);
        return 2;
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    counter = new EventCounter;
    app.installEventFilter(counter);

    // As at start-up: the ready window, shown; with every page built, as
    // once the player has looked at each (the commands then update them all).
    YesPrompter prompter;
    const std::unique_ptr<TFrmMain> window = TFrmMain::build({}, &prompter);
    TFrmMain &w = *window;
    w.slotCommands().buildAllPages();
    w.show();
    for (int i = 0; i < 1000 && !(w.windowHandle() && w.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    processUntilIdle();

    const auto noErrors = [&]() -> QString {
        return prompter.errors.isEmpty() ? QString() : QStringLiteral("message box: ") + prompter.errors.join(" / ");
    };

    measure({"load and show (no dialog)", 10, 60 * scale,
             [&](int) { w.slotCommands().emptyWindow(); },
             [&](int) { w.slotCommands().openPath(path); },
             [&](int) -> QString {
                 if (w.slotCommands().openFileName().isEmpty() || !action(w, "menuSelSave1")->isChecked() ||
                     !action(w, "menuFileSave")->isEnabled())
                     return QStringLiteral("the file did not load");
                 return noErrors();
             }});

    // The sample holds slots 1 and 2 (party sizes 4 and 6).
    measure({"slot switch", 5, 200 * scale, nullptr,
             [&](int i) { w.slotCommands().switchToSlot(i % 2 == 0 ? 2 : 1); },
             [&](int i) -> QString {
                 if (w.slotCommands().session().slotNumber() != (i % 2 == 0 ? 2 : 1))
                     return QStringLiteral("the selected slot did not follow the chosen one");
                 return noErrors();
             }});

    measure({"member switch", 1, 400 * scale, nullptr,
             [&](int i) { w.findChild<QRadioButton *>(QLatin1String(i % 2 == 0 ? "rdChara2" : "rdChara1"))->setChecked(true); },
             [&](int i) -> QString {
                 if (w.findChild<TPartyPanel *>()->shownMember() != (i % 2 == 0 ? 2 : 1))
                     return QStringLiteral("the shown member did not follow the checked button");
                 return noErrors();
             }});

    // A grid edit as typed: three digits into the first cell of sGrid1, then
    // Enter, which ends the edit and stores the value.
    auto *grid = w.findChild<TStringGrid *>(QStringLiteral("sGrid1"));
    const auto type = [](QWidget *target, int key, const QString &text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &release);
    };
    measure({"grid edit (three digits and Enter)", 1, 200 * scale,
             [&](int) {
                 // Onto the cell with an arrow key, as the user moves: the
                 // grid's click handler decides whether the cell takes typing.
                 grid->setFocus();
                 grid->setCurrentCellQuietly(1, 2);
                 type(grid, Qt::Key_Up, QString());
             },
             [&](int i) {
                 const QString digits = QString::number(120 + i % 2 * 3);
                 for (const QChar digit : digits)
                     type(w.focusWidget(), Qt::Key_0 + digit.digitValue(), QString(digit));
                 type(w.focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
             },
             [&](int i) -> QString {
                 if (grid->cell(1, 1) != QString::number(120 + i % 2 * 3))
                     return QStringLiteral("the typed value is not in its cell");
                 return noErrors();
             }});

    // A page's first show builds it: a new window for each run, loaded, then
    // the page's tab chosen.
    for (const int page : {1, 2}) {
        std::unique_ptr<TFrmMain> fresh;
        const QByteArray label = QByteArrayLiteral("first show of page ") + QByteArray::number(page + 1) + " (built then)";
        measure({label.constData(), 20, 20 * scale,
                 [&](int) {
                     fresh = TFrmMain::build({nativePath(path)}, &prompter);
                     fresh->show();
                     for (int i = 0; i < 1000 && !(fresh->windowHandle() && fresh->windowHandle()->isExposed()); ++i)
                         QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                 },
                 [&](int) { fresh->findChild<QTabWidget *>(QStringLiteral("pgCtrl"))->setCurrentIndex(page); },
                 [&](int) -> QString {
                     if (!fresh->findChild<QWidget *>(QLatin1String(page == 1 ? "sGrid3" : "sGrid4")))
                         return QStringLiteral("the page was not built");
                     return noErrors();
                 }});
    }

    std::vector<double> fileFlushMs, folderFlushMs;
    fileFlushes = &fileFlushMs;
    folderFlushes = &folderFlushMs;
    measure({"save (question answered Yes)", 5, 100 * scale, nullptr, [&](int) { w.slotCommands().save(); },
             [&](int) -> QString {
                 const QByteArray disk = readAll(path);
                 const auto slot = w.slotCommands().session().slot();
                 const QByteArray memory(reinterpret_cast<const char *>(slot.data()),
                                         static_cast<qsizetype>(quorvane::kSlotSize));
                 const auto at = static_cast<qsizetype>(w.slotCommands().session().slotFileOffset());
                 if (disk.mid(at, static_cast<qsizetype>(quorvane::kSlotSize)) != memory)
                     return QStringLiteral("the slot on disk differs from the slot in memory");
                 return noErrors();
             }});
    fileFlushes = folderFlushes = nullptr;
    for (const auto &[label, flushes] : {std::pair{"file flush (fdatasync)", &fileFlushMs},
                                         std::pair{"folder flush (fsync)", &folderFlushMs}}) {
        if (flushes->empty()) {
            std::printf("RESULT|window: save, %s|-|-|-|-|FAILED: no such call in a save\n", label);
            failed = true;
            continue;
        }
        std::printf("RESULT|window: save, %s|%.2f ms|%.2f ms|-|-|-\n", label, quantile(*flushes, 0.5),
                    quantile(*flushes, 0.95));
    }

    return failed ? 1 : 0;
}
