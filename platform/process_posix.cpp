// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process.h"

#include <csignal>

namespace platform {

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

} // namespace platform
