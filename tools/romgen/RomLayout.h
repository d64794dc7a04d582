#pragma once

#include "RomSegments.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace romgen
{
// Unit addresses of the ROM directory and the tables the firmware reads.
namespace rom
{
inline constexpr std::uint32_t wordCounts = 0x03392;
inline constexpr std::uint32_t exponentMantissas = 0x17FB4;
inline constexpr std::uint32_t defaultStreams = 0x1833C;
inline constexpr std::uint32_t blockHeader = 0x18408;
inline constexpr std::uint32_t routineLists = 0x18538;
inline constexpr std::uint32_t dualLevelRoutines = 0x1865C;
inline constexpr std::uint32_t singleLevelRoutines = 0x18664;
inline constexpr std::uint32_t singleArgumentTables = 0x18A26;
inline constexpr std::uint32_t dualArgumentTables = 0x18A0E;
inline constexpr std::uint32_t singleImages = 0x1B17E;
inline constexpr std::uint32_t dualImages = 0x1B14E;
inline constexpr std::uint32_t fillControlWord = 0x1B1BE;
inline constexpr std::uint32_t passThroughImage = 0x1B1C5;
inline constexpr std::uint32_t firstImage = 0x1B1E8;
inline constexpr std::uint32_t dampingRows = 0x1CCB9;
inline constexpr std::uint32_t decayRows = 0x1CD04;
inline constexpr std::uint32_t sizeRows = 0x1D150;
inline constexpr std::uint32_t spreadRows = 0x1D910;
inline constexpr std::uint32_t gateRows = 0x1DB04;
inline constexpr std::uint32_t eqTables = 0x1E5FC;
} // namespace rom

// A ROM byte pattern to place: -1 marks a byte the firmware never reads, which other data may use.
using Pattern = std::vector<int>;

// The 12 segments of the unit ROM as the generator fills them: every byte knows whether it is
// taken, so that tables cannot overlap and the packer can reuse bytes nobody reads.
class RomLayout
{
public:
    RomLayout();

    void put8(std::uint32_t address, unsigned value);
    void put16(std::uint32_t address, unsigned value);
    bool taken(std::uint32_t address) const;

    // Sequential data of one segment (streams, routine lists, argument tables, images).
    std::uint32_t append(int segment, const std::vector<std::uint8_t>& bytes);
    std::uint32_t appendWords(int segment, const std::vector<std::uint16_t>& words);
    // First place in the segment where the pattern agrees with every byte already there.
    std::uint32_t place(int segment, const Pattern& pattern, int alignment = 1);

    // The first run of count bytes of the segment that nothing uses.
    std::uint32_t freeRun(int segment, std::uint32_t count) const;
    std::uint32_t freeBytes(int segment) const;
    std::uint32_t usedBytes(int segment) const;
    std::uint32_t start(int segment) const { return segments[segment].start; }
    std::uint32_t end(int segment) const { return segments[segment].end; }
    const std::vector<std::uint8_t>& bytes(int segment) const { return segments[segment].bytes; }

    // A view the compiler can read.
    std::array<q5::RomSegment, q5::unitRomSegmentCount> view() const;

private:
    struct Segment
    {
        std::uint32_t start = 0, end = 0;
        std::vector<std::uint8_t> bytes;
        std::vector<bool> used;
        std::uint32_t next = 0; // sequential fill point
    };
    int segmentOf(std::uint32_t address) const;
    std::array<Segment, q5::unitRomSegmentCount> segments;
};

// A ROM pointer holds the low 16 bits of an address in the upper 64 K.
std::uint16_t pointer(std::uint32_t address);
} // namespace romgen
