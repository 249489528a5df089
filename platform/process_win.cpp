// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process.h"

namespace platform {

// Windows raises no signal for a write past a size limit; the write fails
// with an error of its own.
void ignoreFileSizeSignal() {}

} // namespace platform
