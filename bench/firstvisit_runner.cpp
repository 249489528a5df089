// SPDX-License-Identifier: GPL-3.0-or-later
// The first visits as a player meets them, each in a fresh process, for the
// editor (firstvisit_editor, started with a fresh copy of SAVEFILE each
// time) and its plain-Qt replica (replica): the start-up alone, the first
// visit of page 2, of page 3, and the first save with its question answered
// (bench/firstvisit.h). All eight are started the same number of times,
// interleaved (the order turns round per round). The time of a visit or
// save is the program's own, from choosing the tab or the save until the
// page is painted or the save done; the peak resident memory of the whole
// process comes from wait4. Ratios are taken per round, then their median.
// Prints "RESULT|figure|median|p95|cpu median|target|met" lines.
//
// Usage: firstvisit_runner EDITOR REPLICA SAVEFILE RUNS
#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

volatile pid_t runningChild = 0;

void killRunningChild(int)
{
    if (runningChild > 0)
        ::kill(runningChild, SIGKILL);
}

struct RunResult {
    double visitMs;
    double visitCpuMs;
    double peakMb;
};

// Runs `args` with standard output to `outPath` and standard error to
// `logPath`; ends the run after 60 s. The program's report line gives the
// visit's times.
RunResult runOnce(const std::vector<std::string> &args, const std::string &outPath, const std::string &logPath)
{
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::perror("firstvisit_runner: fork");
        std::exit(2);
    }
    if (pid == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (out >= 0)
            ::dup2(out, STDOUT_FILENO);
        if (log >= 0)
            ::dup2(log, STDERR_FILENO);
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
    ::alarm(0);
    runningChild = 0;
    std::ifstream report(outPath);
    std::string line, word, mode;
    RunResult result{-1, -1, static_cast<double>(usage.ru_maxrss) / 1024.0};
    long long boxes = -1;
    while (std::getline(report, line))
        if (line.rfind("first-visit: ", 0) == 0) {
            std::istringstream fields(line);
            fields >> word >> mode >> result.visitMs >> result.visitCpuMs >> boxes;
        }
    if (done != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || result.visitMs < 0) {
        std::string command;
        for (const std::string &a : args)
            command += a + ' ';
        std::printf("RESULT|first visits: %s|-|-|-|-|FAILED: status %d, no report; see %s\n", command.c_str(),
                    status, logPath.c_str());
        std::exit(1);
    }
    return result;
}

double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(rank, values.size() - 1)];
}

// Judged on the CPU values where there are any, else on `values`.
void printFigure(const std::string &label, const std::vector<double> &values, const std::vector<double> &cpu,
                 const char *unit, double target)
{
    const char *format = *unit == '\0' ? "%.3f%s" : "%.1f%s";
    const auto text = [&](double v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, format, v, unit);
        return std::string(buf);
    };
    const double judged = quantile(cpu.empty() ? values : cpu, 0.5);
    char targetText[32] = "-";
    if (target != 0)
        std::snprintf(targetText, sizeof targetText, "<= %g", target);
    std::printf("RESULT|%s|%s|%s|%s|%s|%s\n", label.c_str(), text(quantile(values, 0.5)).c_str(),
                text(quantile(values, 0.95)).c_str(), cpu.empty() ? "-" : text(quantile(cpu, 0.5)).c_str(),
                targetText, target == 0 ? "-" : (judged <= target ? "met" : "MISSED"));
}

struct Runs {
    std::vector<double> ms, cpuMs, mb;
    void add(const RunResult &r)
    {
        ms.push_back(r.visitMs);
        cpuMs.push_back(r.visitCpuMs);
        mb.push_back(r.peakMb);
    }
};

std::vector<double> ratios(const std::vector<double> &a, const std::vector<double> &b)
{
    std::vector<double> r;
    for (std::size_t i = 0; i < a.size(); ++i)
        r.push_back(a[i] / b[i]);
    return r;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: firstvisit_runner EDITOR REPLICA SAVEFILE RUNS\n");
        return 2;
    }
    const std::string editor = argv[1], replica = argv[2], sample = argv[3];
    const int runs = std::max(1, std::atoi(argv[4]));

    // A private runtime folder (the editor's single-instance lock) and an
    // empty data folder (no user game texts: the built-in tables the
    // replica was written from).
    char tmpl[] = "/tmp/qv-firstvisit-XXXXXX";
    if (!::mkdtemp(tmpl)) {
        std::perror("firstvisit_runner: mkdtemp");
        return 2;
    }
    const std::filesystem::path dir = tmpl;
    std::filesystem::create_directory(dir / "data");
    const std::filesystem::path save = dir / "visit.srm";
    ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::signal(SIGALRM, killRunningChild);

    const std::array<const char *, 4> visits{"start", "page2", "page3", "save"};
    struct Program {
        std::vector<std::string> args;
        bool editor;
    };
    std::vector<Program> programs;
    for (const char *visit : visits) {
        programs.push_back({{editor, visit, save.string()}, true});
        programs.push_back({{replica, visit}, false});
    }
    const std::string out = (dir / "report.txt").string();
    const std::string log = (dir / "run.log").string();
    const auto run = [&](const Program &p) {
        // The save writes the file: every start gets the sample as it is.
        if (p.editor) {
            std::filesystem::copy_file(sample, save, std::filesystem::copy_options::overwrite_existing);
            std::filesystem::permissions(save, std::filesystem::perms::owner_read |
                                                   std::filesystem::perms::owner_write);
        }
        return runOnce(p.args, out, log);
    };

    for (const Program &p : programs) // one untimed run of each fills the page cache
        run(p);
    std::vector<Runs> results(programs.size());
    for (int i = 0; i < runs; ++i)
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t p = (static_cast<std::size_t>(i) + k) % programs.size();
            results[p].add(run(programs[p]));
        }
    std::filesystem::remove_all(dir);
    std::fprintf(stderr, "firstvisit_runner: %d runs of each program, interleaved\n", runs);

    const Runs &editorStart = results[0], &replicaStart = results[1];
    const char *names[] = {"", "first visit of page 2", "first visit of page 3", "first save"};
    for (std::size_t v = 1; v < visits.size(); ++v) {
        const Runs &e = results[2 * v], &r = results[2 * v + 1];
        const std::string what = std::string("fresh process, ") + names[v];
        printFigure(what + (v == 3 ? ": editor (question answered at once)" : ": editor"), e.ms, e.cpuMs, " ms", 0);
        printFigure(what + (v == 3 ? ": replica (the question box)" : ": replica"), r.ms, r.cpuMs, " ms", 0);
        printFigure(what + ": time ratio editor / replica", ratios(e.ms, r.ms), ratios(e.cpuMs, r.cpuMs), "", 0);
    }
    printFigure("peak resident memory, fresh start-up: editor with file", editorStart.mb, {}, " MB", 0);
    printFigure("peak resident memory, fresh start-up: replica", replicaStart.mb, {}, " MB", 0);
    printFigure("peak resident memory, fresh start-up: ratio editor / replica", ratios(editorStart.mb, replicaStart.mb),
                {}, "", 1.02);
    const char *after[] = {"", "page 2 visited", "page 3 visited", "first save"};
    for (std::size_t v = 1; v < visits.size(); ++v) {
        const std::string what = std::string("peak resident memory, ") + after[v];
        printFigure(what + ": editor", results[2 * v].mb, {}, " MB", 0);
        printFigure(what + ": replica", results[2 * v + 1].mb, {}, " MB", 0);
        printFigure(what + ": ratio editor / replica", ratios(results[2 * v].mb, results[2 * v + 1].mb), {}, "", 0);
    }
    return 0;
}
