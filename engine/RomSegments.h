#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace q5
{
// One contiguous stretch of the unit ROM: the unit addresses start <= a < end and their bytes.
struct RomSegment
{
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    const std::uint8_t* bytes = nullptr;
};

// The segments the compiler reads, searched in order. The product ROM and test ROMs plug in the same way.
using RomView = std::span<const RomSegment>;

inline constexpr int unitRomSegmentCount = 12;

// The unit ROM: 24,414 bytes in 12 segments.
extern const std::array<RomSegment, unitRomSegmentCount> unitRom;

// The byte at a unit address, from the first segment that holds it; 0 and one more miss when none does.
std::uint8_t readRomByte(RomView rom, std::uint32_t address, std::int32_t& misses) noexcept;
} // namespace q5
