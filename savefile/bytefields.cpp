// SPDX-License-Identifier: GPL-3.0-or-later
#include "savefile/bytefields.h"

namespace quorvane {

std::uint32_t readField(std::span<const std::uint8_t> bytes, std::size_t offset, int n)
{
    std::uint32_t value = 0;
    // Bytes are read from the highest down, so each shift makes room for the next lower one: bytes
    // 34 12 give 0x1234.
    for (int k = n - 1; k >= 0; --k)
        value = (value << 8) | bytes[offset + static_cast<std::size_t>(k)];
    return value;
}

void writeField(std::span<std::uint8_t> bytes, std::size_t offset, int n, std::uint32_t value)
{
    for (int k = 0; k < n; ++k) {
        // Bytes beyond n are dropped: writing 0x1234 with n = 1 stores only 34.
        bytes[offset + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(value & 0xFF);
        value >>= 8;
    }
}

} // namespace quorvane
