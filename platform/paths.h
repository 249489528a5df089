// SPDX-License-Identifier: GPL-3.0-or-later
// Long forms of file names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The UTF-8 path with every component in its long form, found by a
// directory search for each component in turn; nullopt when a component
// does not exist. A relative path is taken against the current directory;
// "." and ".." components are folded.
// Systems without short names give the absolute path of an existing file
// as it was written (symbolic links are not followed).
std::optional<std::string> longPathName(std::string_view path);

} // namespace platform
