// SPDX-License-Identifier: GPL-3.0-or-later
// Process-wide settings made once at start-up.
#pragma once

namespace platform {

// A write that passes the file-size limit the system sets for the process
// fails with an error, which the save reports, instead of ending the process.
void ignoreFileSizeSignal();

} // namespace platform
