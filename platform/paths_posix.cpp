// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

#include <filesystem>
#include <system_error>

namespace platform {

std::optional<std::string> longPathName(std::string_view path)
{
    if (path.empty())
        return std::nullopt;
    std::error_code error;
    // "." and ".." are folded as written, as the Windows calls fold them.
    const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(path), error).lexically_normal();
    if (error || !std::filesystem::exists(std::filesystem::symlink_status(absolute, error)))
        return std::nullopt;
    return absolute.string();
}

} // namespace platform
