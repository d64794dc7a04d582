/*
 * Finds ROM bytes by linear search; since misses only accumulates, callers can check it once after
 * many reads.
 */
#include "RomSegments.h"

namespace q5
{
std::uint8_t readRomByte(RomView rom, std::uint32_t address, std::int32_t& misses) noexcept
{
    for (const RomSegment& segment : rom)
        if (address >= segment.start && address < segment.end)
            return segment.bytes[address - segment.start];
    ++misses;
    return 0;
}
} // namespace q5
