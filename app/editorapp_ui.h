// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's whole run: single-instance guard, application object, the two
// windows and the message loop. Returns the process exit code.
#pragma once

#include <functional>

class QString;
class SingleInstanceGuard;
class TFrmMain;

// `beforeShow` runs once the main window is created and filled, just before
// it is first shown.
int runEditor(int argc, char *argv[], const std::function<void(TFrmMain &)> &beforeShow = {});

// From now on a request of the next copy, taken through `guard` (which
// holds the guard and outlives the window), brings `frmMain` to the front.
void bringToFrontOnRequest(SingleInstanceGuard &guard, TFrmMain &frmMain);

// Shows the message of loadUserGameTexts (usergametexts.h) once through the
// window's prompter, when the event loop next runs after the window is
// shown; nothing when `faults` is empty.
void reportGameTextFaults(TFrmMain &frmMain, const QString &faults);
