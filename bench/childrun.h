// SPDX-License-Identifier: GPL-3.0-or-later
// What the process runners share: a program run to its end with its output
// in files and its resources from wait4, and the figures' median lines.
#pragma once

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace childrun {

inline volatile pid_t runningChild = 0;

inline void killRunningChild(int)
{
    if (runningChild > 0)
        ::kill(runningChild, SIGKILL);
}

// A run that takes more than 60 s (a window that never shows, a message box
// waiting for an answer) is killed.
inline void killRunsThatHang() { std::signal(SIGALRM, killRunningChild); }

struct Exit {
    bool normal;       // ended by itself with exit code 0
    int status;        // as wait4 gave it
    rusage usage;      // its CPU times and peak resident memory
    double wallMs;     // from fork to its end
};

// Runs `args` (the program first) with standard output to `outPath`
// (emptied first) and standard error to `errPath` (emptied first when it is
// `outPath`, else added to).
inline Exit run(const std::vector<std::string> &args, const std::string &outPath, const std::string &errPath,
                const char *who)
{
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::fprintf(stderr, "%s: fork failed\n", who);
        std::exit(2);
    }
    if (pid == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = errPath == outPath ? out : ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (out >= 0)
            ::dup2(out, STDOUT_FILENO);
        if (err >= 0)
            ::dup2(err, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        std::_Exit(127);
    }
    runningChild = pid;
    ::alarm(60);
    Exit exit{false, 0, {}, 0};
    pid_t done;
    do {
        done = ::wait4(pid, &exit.status, 0, &exit.usage);
    } while (done < 0 && errno == EINTR);
    exit.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    ::alarm(0);
    runningChild = 0;
    exit.normal = done == pid && WIFEXITED(exit.status) && WEXITSTATUS(exit.status) == 0;
    return exit;
}

inline double msOf(const timeval &t)
{
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

inline double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(rank, values.size() - 1)];
}

// A figure with its wall (or only) values and, where there are any, CPU
// values; a target is judged on the median of the CPU values where there are
// any, else of `values`.
inline void printFigure(const std::string &label, const std::vector<double> &values, const std::vector<double> &cpu,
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
    std::printf("RESULT|%s|%s|%s|%s|%s|%s\n", label.c_str(), text(quantile(values, 0.5)).c_str(),
                text(quantile(values, 0.95)).c_str(), cpu.empty() ? "-" : text(quantile(cpu, 0.5)).c_str(), targetText,
                target == 0 ? "-" : (judged <= target ? "met" : "MISSED"));
}

} // namespace childrun
