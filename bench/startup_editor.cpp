// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's start-up for the start-up benchmark: the editor's own run,
// plus one exit rule: the program quits right after the main window (filled
// from the file named on the command line) is first exposed. It prints nothing.
#include "app/editorapp_ui.h"
#include "app/uniQuorvane_ui.h"
#include "bench/firstexpose.h"

int main(int argc, char *argv[])
{
    return runEditor(argc, argv, [](TFrmMain &frmMain) {
        auto *quit = new QuitAfterFirstExpose(&frmMain);
        quit->setParent(&frmMain);
    });
}
