// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's command line, read before the application object exists, so
// that help, the version and a mistake are answered without a display.
#pragma once

#include <QStringList>
#include <string>
#include <vector>

struct TCommandLine {
    enum class Action {
        Run,         // start the editor
        ShowHelp,    // -h, --help: the usage on standard output, exit code 0
        ShowVersion, // --version: the version on standard output, exit code 0
        Refuse,      // an option not known, or one without its value: exit code 2
    };
    Action action = Action::Run;
    // The arguments that are no option, in their order, as the system holds
    // them; the first is the file to open.
    std::vector<std::string> files;
    // Qt's own options, each followed by its value, for the application
    // object after the program's name; as Qt reads them, whatever spelling
    // was given ("--style=Fusion" becomes "-style", "Fusion").
    std::vector<std::string> qtOptions;
    // Refuse: one line for standard error, naming the option and --help.
    std::string problem;
};

// `arguments`: the program's name, then its arguments, as the system holds
// them (platform::commandLineArguments). Options and file names may come in
// any order; "--" ends the options, and "-" is a file name.
TCommandLine readCommandLine(const std::vector<std::string> &arguments);

// The text of --help, ending in a line feed.
extern const char kUsage[];
