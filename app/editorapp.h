// The editor's whole run: single-instance guard, application object, the two
// windows and the message loop. Returns the process exit code.
#pragma once

#include <functional>

class TFrmMain;

// `beforeShow` runs once the main window is created and filled, just before
// it is first shown.
int runEditor(int argc, char *argv[], const std::function<void(TFrmMain &)> &beforeShow = {});
