// SPDX-License-Identifier: GPL-3.0-or-later
// Keys of the digit controls (numeric edits and grid cell editors) that are
// not theirs to take: the window's menu shortcuts and every Alt or Meta
// combination go on to the window's shortcuts and menu mnemonics, never into
// the control's text.
#pragma once

class QKeyEvent;
class QWidget;

// Whether `event` is the shortcut of a command of the window `control` lies in,
// whether that command is enabled or not.
bool isWindowShortcut(const QWidget *control, const QKeyEvent *event);

// Whether a digit control leaves `event` to the window: a window shortcut, or
// a key held with Alt or Meta.
bool leavesKeyToWindow(const QWidget *control, const QKeyEvent *event);
