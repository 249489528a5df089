// SPDX-License-Identifier: GPL-3.0-or-later
// Process-wide settings made once at start-up, and the program's arguments.
#pragma once

#include <string>
#include <vector>

namespace platform {

// A write that passes the file-size limit the system sets for the process
// fails with an error, which the save reports, instead of ending the process.
void ignoreFileSizeSignal();

// The program's arguments, its name first, as the system holds them. POSIX:
// the bytes of argv, whatever their encoding. Windows: the UTF-16 command
// line as UTF-8, since argv holds it in the ANSI code page, which loses every
// character outside it; where `argv` is not the whole of the process's own
// list (a caller that passes part of it), argv converted from that code page.
std::vector<std::string> commandLineArguments(int argc, char *argv[]);

} // namespace platform
