// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process.h"

#include <csignal>

namespace platform {

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

std::vector<std::string> commandLineArguments(int argc, char *argv[])
{
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.emplace_back(argv[i] ? argv[i] : "");
    return arguments;
}

} // namespace platform
