// SPDX-License-Identifier: GPL-3.0-or-later
// Byte-level access to the save image: little-endian fields, single bits and
// nibbles. Every rule of the save format goes through these helpers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "savefile/slotlayout.h"

namespace quorvane {

// Unsigned little-endian number of n bytes (1..4) at `offset`.
std::uint32_t readField(std::span<const std::uint8_t> bytes, std::size_t offset, int n);

// Stores `value` mod 256^n as n little-endian bytes (1..4) at `offset`.
void writeField(std::span<std::uint8_t> bytes, std::size_t offset, int n, std::uint32_t value);

// The same for a field of 1..4 bytes of the slot layout (or of a record).
inline std::uint32_t readField(std::span<const std::uint8_t> bytes, slotlayout::Range field)
{
    return readField(bytes, field.offset, static_cast<int>(field.length));
}
inline void writeField(std::span<std::uint8_t> bytes, slotlayout::Range field, std::uint32_t value)
{
    writeField(bytes, field.offset, static_cast<int>(field.length), value);
}

// Bit `bit` (0 = least significant) of byte `offset`.
inline bool getBit(std::span<const std::uint8_t> bytes, std::size_t offset, int bit)
{
    return (bytes[offset] >> bit) & 1u;
}

// Sets or clears one bit; every other bit of the byte keeps its value.
inline void setBit(std::span<std::uint8_t> bytes, std::size_t offset, int bit, bool on)
{
    const auto mask = static_cast<std::uint8_t>(1u << bit);
    if (on)
        bytes[offset] = static_cast<std::uint8_t>(bytes[offset] | mask);
    else
        bytes[offset] = static_cast<std::uint8_t>(bytes[offset] & ~mask);
}

// Bit `bit` of a value.
constexpr bool getBit(std::uint32_t value, int bit) { return (value >> bit) & 1u; }

// Bits first..first + count - 1 of a value, as a number.
constexpr std::uint32_t bitField(std::uint32_t value, int first, int count)
{
    return (value >> first) & ((1u << count) - 1);
}
// `value` with bits first..first + count - 1 replaced by the low bits of `field`.
constexpr std::uint32_t withBitField(std::uint32_t value, int first, int count, std::uint32_t field)
{
    const std::uint32_t mask = ((1u << count) - 1) << first;
    return (value & ~mask) | ((field << first) & mask);
}

// High (bits 4..7) and low (bits 0..3) nibble of a byte.
inline int highNibble(std::uint8_t b) { return b >> 4; }
inline int lowNibble(std::uint8_t b) { return b & 0x0F; }
inline void setHighNibble(std::uint8_t &b, int v)
{
    b = static_cast<std::uint8_t>((b & 0x0F) | ((v & 0x0F) << 4));
}
inline void setLowNibble(std::uint8_t &b, int v)
{
    b = static_cast<std::uint8_t>((b & 0xF0) | (v & 0x0F));
}

} // namespace quorvane
