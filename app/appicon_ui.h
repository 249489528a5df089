// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's icon at the sizes title bars, task bars and icon files use.
#pragma once

#include <QIcon>

// One icon for the application and its windows, made once per application object.
QIcon applicationIcon();
