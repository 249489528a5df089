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

#include <unistd.h>

#include "childrun.h"

namespace {

using childrun::printFigure;
using childrun::quantile;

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
    const childrun::Exit exit = childrun::run(args, outPath, logPath, "firstvisit_runner");
    std::ifstream report(outPath);
    std::string line, word, mode;
    RunResult result{-1, -1, static_cast<double>(exit.usage.ru_maxrss) / 1024.0};
    long long boxes = -1;
    while (std::getline(report, line))
        if (line.rfind("first-visit: ", 0) == 0) {
            std::istringstream fields(line);
            fields >> word >> mode >> result.visitMs >> result.visitCpuMs >> boxes;
        }
    if (!exit.normal || result.visitMs < 0) {
        std::string command;
        for (const std::string &a : args)
            command += a + ' ';
        std::printf("RESULT|first visits: %s|-|-|-|-|FAILED: status %d, no report; see %s\n", command.c_str(),
                    exit.status, logPath.c_str());
        std::exit(1);
    }
    return result;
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
    childrun::killRunsThatHang();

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
