// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

#include <algorithm>
#include <utility>

namespace platform {

SmallFile readOpenedSmallFile(std::uint64_t statedSize, std::size_t limit, const ReadSome &readSome)
{
    SmallFile result;
    if (statedSize > limit) {
        result.outcome = SmallFile::Outcome::TooLarge;
        return result;
    }
    // Room for the stated size and one byte more, which tells a file that
    // grew since; more, up to the limit and one byte, only while it grows.
    std::string bytes(static_cast<std::size_t>(statedSize) + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() > limit)
                break;
            bytes.resize(std::min(limit + 1, 2 * bytes.size()));
        }
        const std::ptrdiff_t n = readSome(bytes.data() + got, bytes.size() - got);
        if (n < 0)
            return result;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    if (got > limit) {
        result.outcome = SmallFile::Outcome::TooLarge;
        return result;
    }
    bytes.resize(got);
    result.outcome = SmallFile::Outcome::Read;
    result.bytes = std::move(bytes);
    return result;
}

} // namespace platform
