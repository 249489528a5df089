// SPDX-License-Identifier: GPL-3.0-or-later
// The editor as a player meets it in a fresh process: its own run
// (app/main.cpp's), with the save file named on the command line, and one
// first step of bench/firstvisit.h.
//
// Usage: firstvisit_editor start|page2|page3|save [editor arguments...]
#include <cstdio>
#include <vector>

#include "app/editorapp_ui.h"
#include "app/uniQuorvane_ui.h"
#include "bench/firstvisit.h"

int main(int argc, char *argv[])
{
    const auto visit = argc > 1 ? firstvisit::visitOf(argv[1]) : std::nullopt;
    if (!visit) {
        std::fprintf(stderr, "usage: firstvisit_editor start|page2|page3|save [editor arguments...]\n");
        return 2;
    }
    std::vector<char *> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    return runEditor(static_cast<int>(arguments.size()) - 1, arguments.data(), [visit](TFrmMain &frmMain) {
        auto *driver = new firstvisit::Driver(&frmMain, *visit);
        driver->setParent(&frmMain);
    });
}
