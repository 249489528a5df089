// SPDX-License-Identifier: GPL-3.0-or-later
// A widget's first show, as a call: made before the widget is painted.
#pragma once

#include <functional>

class QWidget;

namespace designed {

// Calls `action` once, when `widget` is first shown (before its show event
// reaches it). A widget shown already is not called back until it is shown again.
void onFirstShow(QWidget *widget, std::function<void()> action);

} // namespace designed
