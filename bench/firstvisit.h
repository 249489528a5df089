// SPDX-License-Identifier: GPL-3.0-or-later
// What a player does first in a fresh process, for the first-visit programs
// of the editor and of its replica, driven the same way in both:
// - "start": nothing; the program quits right after the main window is first
//   exposed (its first frame painted), as the start-up programs do.
// - "page2", "page3": once the window is first exposed, the page's tab of the
//   page control "pgCtrl" is chosen; the program quits once the page has
//   been painted.
// - "save": once the window is first exposed, the action "menuFileSave" is
//   triggered; each box that opens is answered with Return (its default
//   button, Yes for the save's question) once it is painted, and the
//   program quits once the save is done.
// At the end one line goes to standard output:
//   first-visit: MODE WALL_MS CPU_MS BOXES
// with the wall and CPU time from choosing the tab or triggering the save
// until the quit, and the number of boxes answered. A save that asked no
// question or showed a second box, or a visit that finds no page control or
// no enabled save, ends the process with status 3.
//
// With QV_PROFILE_VISIT set in the environment, callgrind's collection is
// toggled at the start and the end of the visit (bench/profile.sh runs
// callgrind with --collect-atstart=no): the profile holds the visit alone.
#pragma once

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QV_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#else
#define QV_TOGGLE_COLLECT() ((void)0)
#endif

namespace firstvisit {

enum class Visit { Start, Page2, Page3, Save };

inline std::optional<Visit> visitOf(const char *name)
{
    const struct {
        const char *name;
        Visit visit;
    } names[] = {{"start", Visit::Start}, {"page2", Visit::Page2}, {"page3", Visit::Page3}, {"save", Visit::Save}};
    for (const auto &n : names)
        if (name && std::strcmp(name, n.name) == 0)
            return n.visit;
    return std::nullopt;
}

inline const char *nameOf(Visit visit)
{
    switch (visit) {
    case Visit::Start: return "start";
    case Visit::Page2: return "page2";
    case Visit::Page3: return "page3";
    case Visit::Save: return "save";
    }
    return "?";
}

inline double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline double wallMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

class Driver : public QObject {
public:
    // Watches every event of the application, so an expose delivered inside
    // show() is seen too. Made before the window is shown.
    Driver(QWidget *window, Visit visit) : m_window(window), m_visit(visit)
    {
        QCoreApplication::instance()->installEventFilter(this);
        // A run that never gets there (under callgrind too) ends on its own.
        QTimer::singleShot(300'000, this, [] { fail("not done after 300 s"); });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose) {
            auto *exposed = qobject_cast<QWindow *>(watched);
            if (!exposed || !exposed->isExposed())
                return false;
            if (!m_begun && exposed == m_window->windowHandle()) {
                m_begun = true;
                QTimer::singleShot(0, this, [this] { begin(); });
            } else if (m_visit == Visit::Save && m_begun && exposed != m_window->windowHandle()) {
                for (QWidget *box : QApplication::topLevelWidgets())
                    if (box->windowHandle() == exposed && !m_answered.contains(box)) {
                        m_answered.append(box);
                        QTimer::singleShot(0, box, [box] { answer(box); });
                    }
            }
        } else if (event->type() == QEvent::Paint && m_page && watched == m_page && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, [this] { finish(); });
        }
        return false;
    }

private:
    static void answer(QWidget *box)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(box, &release);
    }

    [[noreturn]] static void fail(const char *what)
    {
        std::fprintf(stderr, "first-visit: %s\n", what);
        std::fflush(stderr);
        std::_Exit(3);
    }

    void toggleProfile() const
    {
        if (m_profile)
            QV_TOGGLE_COLLECT();
    }

    void begin()
    {
        toggleProfile();
        m_wall0 = wallMs();
        m_cpu0 = cpuMs();
        switch (m_visit) {
        case Visit::Start:
            finish();
            return;
        case Visit::Page2:
        case Visit::Page3: {
            auto *pages = m_window->findChild<QTabWidget *>(QStringLiteral("pgCtrl"));
            const int index = m_visit == Visit::Page2 ? 1 : 2;
            if (!pages || pages->count() <= index)
                fail("no page control with the page");
            m_page = pages->widget(index);
            pages->setCurrentIndex(index);
            return;
        }
        case Visit::Save: {
            auto *save = m_window->findChild<QAction *>(QStringLiteral("menuFileSave"));
            if (!save || !save->isEnabled())
                fail("no enabled save command");
            save->trigger();
            if (m_answered.size() != 1)
                fail(m_answered.isEmpty() ? "the save asked no question" : "the save showed more than one box");
            QTimer::singleShot(0, this, [this] { finish(); });
            return;
        }
        }
    }

    void finish()
    {
        toggleProfile();
        std::printf("first-visit: %s %.3f %.3f %lld\n", nameOf(m_visit), wallMs() - m_wall0, cpuMs() - m_cpu0,
                    static_cast<long long>(m_answered.size()));
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QWidget *m_window;
    Visit m_visit;
    const bool m_profile = qEnvironmentVariableIsSet("QV_PROFILE_VISIT");
    bool m_begun = false;
    bool m_painted = false;
    QPointer<QWidget> m_page;
    QList<QWidget *> m_answered;
    double m_wall0 = 0;
    double m_cpu0 = 0;
};

} // namespace firstvisit
