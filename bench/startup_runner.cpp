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

#include <unistd.h>

#include "childrun.h"

namespace {

using childrun::printFigure;
using childrun::quantile;

struct RunResult {
    double ms;
    double cpuMs;
    long maxRssKb;
};

// Runs `argv` with stdout and stderr sent to `logPath`; ends the run after
// 60 s (a window that never shows, a message box waiting for an answer).
RunResult runOnce(const std::vector<std::string> &args, const std::string &logPath)
{
    const childrun::Exit exit = childrun::run(args, logPath, logPath, "startup_runner");
    if (!exit.normal) {
        std::fprintf(stderr, "startup_runner: %s did not end normally (status %d); its output is in %s\n",
                     args[0].c_str(), exit.status, logPath.c_str());
        std::exit(1);
    }
    return {exit.wallMs, childrun::msOf(exit.usage.ru_utime) + childrun::msOf(exit.usage.ru_stime),
            exit.usage.ru_maxrss};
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
    childrun::killRunsThatHang();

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
