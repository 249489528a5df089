// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the rules tests.
#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "savefile/saveimage.h"

using Slot = std::array<std::uint8_t, quorvane::kSlotSize>;

// A slot of bytes drawn from a generator seeded with `seed`.
inline Slot randomSlot(unsigned seed)
{
    std::mt19937 gen(seed);
    Slot s{};
    for (auto &b : s)
        b = static_cast<std::uint8_t>(gen());
    return s;
}
