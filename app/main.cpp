// SPDX-License-Identifier: GPL-3.0-or-later
// Process entry of the editor.
#include "app/editorapp_ui.h"

int main(int argc, char *argv[]) { return runEditor(argc, argv); }
