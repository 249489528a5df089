// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and memory of the editor beside a bare Qt Widgets program: starts
// both the same number of times, interleaved (the order alternates per pair),
// and takes each run's wall time from fork to exit, its CPU time (user and
// system) and its peak resident memory from wait4. Prints
// "RESULT|figure|wall median|wall p95|cpu median|target|met" lines. The time
// ratio is judged on the wall-clock times; the CPU ratio beside it is the
// one that other programs running on a busy machine disturb least.
//
// With a third program TEXT (the bare window with one line of Japanese text)
// the three are interleaved, and its time and memory are reported beside
// the bare window's too, to tell the cost of showing text apart.
//
// Usage: startup_runner EDITOR BARE SAVEFILE RUNS [TEXT]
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
// values; a target is judged on the median of `values`.
void printFigure(const char *label, const std::vector<double> &values, const std::vector<double> &cpu,
                 const char *unit, double target)
{
    const char *format = *unit == '\0' ? "%.3f%s" : "%.1f%s"; // ratios with three places
    const auto text = [&](double v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, format, v, unit);
        return std::string(buf);
    };
    const double judged = quantile(values, 0.5);
    char targetText[32] = "-";
    if (target != 0)
        std::snprintf(targetText, sizeof targetText, "<= %.1f", target);
    std::printf("RESULT|%s|%s|%s|%s|%s|%s\n", label, text(quantile(values, 0.5)).c_str(),
                text(quantile(values, 0.95)).c_str(), cpu.empty() ? "-" : text(quantile(cpu, 0.5)).c_str(), targetText,
                target == 0 ? "-" : (judged <= target ? "met" : "MISSED"));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: startup_runner EDITOR BARE SAVEFILE RUNS [TEXT]\n");
        return 2;
    }
    const std::string editor = argv[1];
    const std::string bare = argv[2];
    const int runs = std::max(1, std::atoi(argv[4]));
    const bool withText = argc == 6;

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

    const std::vector<std::string> editorArgs{editor, save.string()};
    const std::vector<std::string> bareArgs{bare};
    const std::vector<std::string> textArgs{withText ? argv[5] : ""};
    const std::string log = (dir / "run.log").string();

    // One untimed run of each fills the page cache.
    runOnce(editorArgs, log);
    runOnce(bareArgs, log);
    if (withText)
        runOnce(textArgs, log);

    std::vector<double> editorMs, bareMs, timeRatio, editorCpu, bareCpu, cpuRatio, editorMb, bareMb, memoryRatio;
    std::vector<double> textMs, textCpu, textRatio, textCpuRatio, textMb, textMemoryRatio;
    for (int i = 0; i < runs; ++i) {
        RunResult e{}, b{}, t{};
        // The order turns round from one round to the next.
        const int programs = withText ? 3 : 2;
        for (int k = 0; k < programs; ++k) {
            switch ((i + k) % programs) {
            case 0: e = runOnce(editorArgs, log); break;
            case 1: b = runOnce(bareArgs, log); break;
            default: t = runOnce(textArgs, log); break;
            }
        }
        if (withText) {
            textMs.push_back(t.ms);
            textCpu.push_back(t.cpuMs);
            textRatio.push_back(t.ms / b.ms);
            textCpuRatio.push_back(t.cpuMs / b.cpuMs);
            textMb.push_back(static_cast<double>(t.maxRssKb) / 1024.0);
            textMemoryRatio.push_back(static_cast<double>(t.maxRssKb) / static_cast<double>(b.maxRssKb));
        }
        editorMs.push_back(e.ms);
        bareMs.push_back(b.ms);
        timeRatio.push_back(e.ms / b.ms);
        editorCpu.push_back(e.cpuMs);
        bareCpu.push_back(b.cpuMs);
        cpuRatio.push_back(e.cpuMs / b.cpuMs);
        editorMb.push_back(static_cast<double>(e.maxRssKb) / 1024.0);
        bareMb.push_back(static_cast<double>(b.maxRssKb) / 1024.0);
        memoryRatio.push_back(static_cast<double>(e.maxRssKb) / static_cast<double>(b.maxRssKb));
    }
    std::filesystem::remove_all(dir);

    std::fprintf(stderr, "startup_runner: %d runs of each program, interleaved\n", runs);
    printFigure("start-up: editor with file, to first show", editorMs, editorCpu, " ms", 0);
    printFigure("start-up: bare Qt window, to first show", bareMs, bareCpu, " ms", 0);
    printFigure("start-up: time ratio editor / bare (per pair)", timeRatio, cpuRatio, "", 1.3);
    printFigure("peak resident memory: editor", editorMb, {}, " MB", 0);
    printFigure("peak resident memory: bare Qt window", bareMb, {}, " MB", 0);
    printFigure("peak resident memory: ratio editor / bare (per pair)", memoryRatio, {}, "", 1.3);
    if (withText) {
        printFigure("start-up: one line of text, to first show", textMs, textCpu, " ms", 0);
        printFigure("start-up: time ratio text / bare (per pair)", textRatio, textCpuRatio, "", 0);
        printFigure("peak resident memory: one line of text", textMb, {}, " MB", 0);
        printFigure("peak resident memory: ratio text / bare (per pair)", textMemoryRatio, {}, "", 0);
    }
    return 0;
}
