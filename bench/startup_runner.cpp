// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and memory of the editor beside two small Qt Widgets programs:
// a bare window, and the bare window with one line of Japanese text in the
// editor's fonts (TEXT), which pays what any window that shows text pays
// (font matching, glyphs, shaping). The editor is started with a copy of
// SAVEFILE and, as the empty window, without one. All four are started the
// same number of times, interleaved (the order turns round per round); each
// run's wall time runs from fork to exit, its CPU time (user and system) and
// its peak resident memory come from wait4. Prints
// "RESULT|figure|wall median|wall p95|cpu median|target|met" lines. Ratios
// are taken per round, then their median. The CPU time is given beside the
// wall time: other programs on a busy machine disturb it least. None of these
// figures has a target: the text window is below what the editor's first page
// costs in plain Qt, and the start-up is judged against the replica of that
// page instead (firstvisit_runner, and bench/run.sh's instruction counts).
//
// Usage: startup_runner EDITOR BARE SAVEFILE RUNS TEXT
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

volatile pid_t runningChild = 0;

void killRunningChild(int)
{
    if (runningChild > 0)
        ::kill(runningChild, SIGKILL);
}

struct RunResult {
    double ms;
    double cpuMs;
    long maxRssKb;
};

double msOf(const timeval &t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; }

// Runs `argv` with stdout and stderr sent to `logPath`; ends the run after
// 60 s (a window that never shows, a message box waiting for an answer).
RunResult runOnce(const std::vector<std::string> &args, const std::string &logPath)
{
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);

    const auto t0 = Clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::perror("startup_runner: fork");
        std::exit(2);
    }
    if (pid == 0) {
        const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (log >= 0) {
            ::dup2(log, STDOUT_FILENO);
            ::dup2(log, STDERR_FILENO);
            ::close(log);
        }
        ::execv(argv[0], argv.data());
        std::_Exit(127);
    }
    runningChild = pid;
    ::alarm(60);
    int status = 0;
    struct rusage usage {};
    pid_t done;
    do {
        done = ::wait4(pid, &status, 0, &usage);
    } while (done < 0 && errno == EINTR);
    const auto t1 = Clock::now();
    ::alarm(0);
    runningChild = 0;
    if (done != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startup_runner: %s did not end normally (status %d); its output is in %s\n",
                     args[0].c_str(), status, logPath.c_str());
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(t1 - t0).count(), msOf(usage.ru_utime) + msOf(usage.ru_stime),
            usage.ru_maxrss};
}

double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(rank, values.size() - 1)];
}

// A figure with its wall (or only) values and, where there are any, CPU
// values; a target is judged on the median of the CPU values where there are
// any, else of `values`.
void printFigure(const char *label, const std::vector<double> &values, const std::vector<double> &cpu,
                 const char *unit, double target)
{
    const char *format = *unit == '\0' ? "%.3f%s" : "%.1f%s"; // ratios with three places
    const auto text = [&](double v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, format, v, unit);
        return std::string(buf);
    };
    const double judged = quantile(cpu.empty() ? values : cpu, 0.5);
    char targetText[32] = "-";
    if (target != 0)
        std::snprintf(targetText, sizeof targetText, "<= %g", target);
    std::printf("RESULT|%s|%s|%s|%s|%s|%s\n", label, text(quantile(values, 0.5)).c_str(),
                text(quantile(values, 0.95)).c_str(), cpu.empty() ? "-" : text(quantile(cpu, 0.5)).c_str(), targetText,
                target == 0 ? "-" : (judged <= target ? "met" : "MISSED"));
}

// The figures of one program over the rounds.
struct Runs {
    std::vector<double> ms, cpuMs, mb;
    void add(const RunResult &r)
    {
        ms.push_back(r.ms);
        cpuMs.push_back(r.cpuMs);
        mb.push_back(static_cast<double>(r.maxRssKb) / 1024.0);
    }
};

// Per-round ratios of `a` to `b`: wall time, CPU time, peak memory.
struct Ratios {
    std::vector<double> ms, cpuMs, mb;
    Ratios(const Runs &a, const Runs &b)
    {
        for (std::size_t i = 0; i < a.ms.size(); ++i) {
            ms.push_back(a.ms[i] / b.ms[i]);
            cpuMs.push_back(a.cpuMs[i] / b.cpuMs[i]);
            mb.push_back(a.mb[i] / b.mb[i]);
        }
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: startup_runner EDITOR BARE SAVEFILE RUNS TEXT\n");
        return 2;
    }
    const std::string editor = argv[1];
    const int runs = std::max(1, std::atoi(argv[4]));

    // A private runtime folder: the editor's single-instance lock lives
    // there, so a copy of the editor the user has open does not stop the runs.
    char tmpl[] = "/tmp/qv-startup-XXXXXX";
    if (!::mkdtemp(tmpl)) {
        std::perror("startup_runner: mkdtemp");
        return 2;
    }
    const std::filesystem::path dir = tmpl;
    const std::filesystem::path save = dir / "start.srm";
    std::filesystem::copy_file(argv[3], save);
    std::filesystem::permissions(save, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::signal(SIGALRM, killRunningChild);

    const std::vector<std::vector<std::string>> programs{
        {editor, save.string()}, {editor}, {argv[2]}, {argv[5]}}; // with file, empty, bare, text
    const std::string log = (dir / "run.log").string();

    // One untimed run of each fills the page cache.
    for (const auto &args : programs)
        runOnce(args, log);
    std::vector<Runs> results(programs.size());
    for (int i = 0; i < runs; ++i)
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t p = (static_cast<std::size_t>(i) + k) % programs.size();
            results[p].add(runOnce(programs[p], log));
        }
    std::filesystem::remove_all(dir);
    const Runs &withFile = results[0], &empty = results[1], &bare = results[2], &text = results[3];

    std::fprintf(stderr, "startup_runner: %d runs of each program, interleaved\n", runs);
    printFigure("start-up: editor with file, to first show", withFile.ms, withFile.cpuMs, " ms", 0);
    printFigure("start-up: empty editor, to first show", empty.ms, empty.cpuMs, " ms", 0);
    printFigure("start-up: one line of text, to first show", text.ms, text.cpuMs, " ms", 0);
    printFigure("start-up: bare Qt window, to first show", bare.ms, bare.cpuMs, " ms", 0);
    const Ratios fileToText(withFile, text), emptyToText(empty, text), fileToBare(withFile, bare),
        textToBare(text, bare);
    printFigure("start-up: time ratio editor with file / text", fileToText.ms, fileToText.cpuMs, "", 0);
    printFigure("start-up: time ratio empty editor / text", emptyToText.ms, emptyToText.cpuMs, "", 0);
    printFigure("start-up: time ratio editor with file / bare", fileToBare.ms, fileToBare.cpuMs, "", 0);
    printFigure("start-up: time ratio text / bare", textToBare.ms, textToBare.cpuMs, "", 0);
    printFigure("peak resident memory: editor with file", withFile.mb, {}, " MB", 0);
    printFigure("peak resident memory: empty editor", empty.mb, {}, " MB", 0);
    printFigure("peak resident memory: one line of text", text.mb, {}, " MB", 0);
    printFigure("peak resident memory: bare Qt window", bare.mb, {}, " MB", 0);
    printFigure("peak resident memory: ratio editor with file / text", fileToText.mb, {}, "", 0);
    printFigure("peak resident memory: ratio empty editor / text", emptyToText.mb, {}, "", 0);
    printFigure("peak resident memory: ratio editor with file / bare", fileToBare.mb, {}, "", 0);
    return 0;
}
