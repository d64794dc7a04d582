/*
 * Keeps a byte image of the 12 ROM segments together with a flag per byte that tells written bytes
 * from untouched ones. Writes at fixed addresses, sequential appends and pattern placement all end
 * in put8, which sets the flag and refuses a conflicting value. Appending moves a fill point per
 * segment, while the other writes leave it alone, so tables at fixed addresses should go in before
 * data that has to flow around them. Failures throw std::runtime_error.
 */
#include "RomLayout.h"

#include <stdexcept>

namespace romgen
{
namespace
{
// Start and end unit address of each segment, the end exclusive: 0x1CCBB ends segment 9 and is the
// first byte of segment 10. The row index is the segment number that callers pass.
constexpr std::uint32_t layout[q5::unitRomSegmentCount][2] = {
    { 0x03392, 0x033B2 }, { 0x17FB4, 0x17FD4 }, { 0x1833C, 0x18358 }, { 0x18408, 0x18520 },
    { 0x18538, 0x18558 }, { 0x1865C, 0x18A0E }, { 0x18A26, 0x18A46 }, { 0x18B28, 0x1907C },
    { 0x192CC, 0x1A708 }, { 0x1B17E, 0x1CCBB }, { 0x1CCBB, 0x1E5FC }, { 0x1E5FC, 0x1F1E6 }
};
}

RomLayout::RomLayout()
{
    for (int i = 0; i < q5::unitRomSegmentCount; ++i)
    {
        Segment& s = segments[i];
        s.start = layout[i][0];
        s.end = layout[i][1];
        // The vectors get their full size here and are not resized later, which keeps the pointers
        // from view() valid.
        s.bytes.assign(s.end - s.start, 0);
        s.used.assign(s.end - s.start, false);
        s.next = s.start;
    }
}

// Addresses in the gaps between segments throw as well.
int RomLayout::segmentOf(std::uint32_t address) const
{
    for (int i = 0; i < q5::unitRomSegmentCount; ++i)
        if (address >= segments[i].start && address < segments[i].end)
            return i;
    throw std::runtime_error("address outside the ROM: " + std::to_string(address));
}

void RomLayout::put8(std::uint32_t address, unsigned value)
{
    if (value > 0xFF)
        throw std::runtime_error("byte out of range at " + std::to_string(address));
    Segment& s = segments[segmentOf(address)];
    const std::uint32_t i = address - s.start;
    // Writing the same value twice is allowed, which lets place() overlap a pattern with equal
    // bytes.
    if (s.used[i] && s.bytes[i] != value)
        throw std::runtime_error("two tables claim the byte at " + std::to_string(address));
    s.bytes[i] = static_cast<std::uint8_t>(value);
    s.used[i] = true;
}

void RomLayout::put16(std::uint32_t address, unsigned value)
{
    if (value > 0xFFFF)
        throw std::runtime_error("word out of range at " + std::to_string(address));
    // High byte first, at any address, odd ones included.
    put8(address, value >> 8);
    put8(address + 1, value & 0xFF);
}

bool RomLayout::taken(std::uint32_t address) const
{
    const Segment& s = segments[segmentOf(address)];
    return s.used[address - s.start];
}

std::uint32_t RomLayout::append(int segment, const std::vector<std::uint8_t>& bytes)
{
    Segment& s = segments[segment];
    // Skips bytes already taken by fixed or placed data. Only the first byte is sought this way; a
    // later one that is taken with another value makes put8 throw.
    while (s.next < s.end && s.used[s.next - s.start])
        ++s.next;
    const std::uint32_t at = s.next;
    if (at + bytes.size() > s.end)
        throw std::runtime_error("segment " + std::to_string(segment) + " is full");
    for (std::size_t i = 0; i < bytes.size(); ++i)
        put8(at + static_cast<std::uint32_t>(i), bytes[i]);
    s.next = at + static_cast<std::uint32_t>(bytes.size());
    return at;
}

std::uint32_t RomLayout::appendWords(int segment, const std::vector<std::uint16_t>& words)
{
    std::vector<std::uint8_t> bytes;
    for (std::uint16_t w : words)
    {
        bytes.push_back(static_cast<std::uint8_t>(w >> 8));
        bytes.push_back(static_cast<std::uint8_t>(w));
    }
    return append(segment, bytes);
}

std::uint32_t RomLayout::place(int segment, const Pattern& pattern, int alignment)
{
    Segment& s = segments[segment];
    for (std::uint32_t at = s.start; at + pattern.size() <= s.end; ++at)
    {
        // Alignment applies to the unit address, not to the offset in the segment, and must not be
        // 0.
        if (at % static_cast<std::uint32_t>(alignment) != 0)
            continue;
        bool fits = true;
        for (std::size_t i = 0; i < pattern.size() && fits; ++i)
        {
            const std::uint32_t k = at - s.start + static_cast<std::uint32_t>(i);
            // A byte fits if the pattern ignores it, if it is free, or if it already holds the
            // wanted value.
            fits = pattern[i] < 0 || !s.used[k] || s.bytes[k] == pattern[i];
        }
        if (!fits)
            continue;
        // Bytes marked -1 stay unclaimed, so later data can fill them.
        for (std::size_t i = 0; i < pattern.size(); ++i)
            if (pattern[i] >= 0)
                put8(at + static_cast<std::uint32_t>(i), static_cast<unsigned>(pattern[i]));
        return at;
    }
    throw std::runtime_error("segment " + std::to_string(segment) + " has no room for a pattern of "
                             + std::to_string(pattern.size()) + " bytes");
}

// Finds the run without claiming it. With bytes 0 to 3 used and count 4, the run reaches 4 at i =
// 7 and the result is start + 4.
std::uint32_t RomLayout::freeRun(int segment, std::uint32_t count) const
{
    const Segment& s = segments[segment];
    std::uint32_t run = 0;
    for (std::uint32_t i = 0; i < s.used.size(); ++i)
    {
        run = s.used[i] ? 0 : run + 1;
        if (run == count)
            return s.start + i + 1 - count;
    }
    throw std::runtime_error("segment " + std::to_string(segment) + " has no free run of " + std::to_string(count)
                             + " bytes");
}

std::uint32_t RomLayout::usedBytes(int segment) const
{
    std::uint32_t n = 0;
    for (bool u : segments[segment].used)
        n += u;
    return n;
}

// A total over all gaps, so a single block of this size may still not fit.
std::uint32_t RomLayout::freeBytes(int segment) const
{
    return static_cast<std::uint32_t>(segments[segment].used.size()) - usedBytes(segment);
}

// The entries point into this object's own bytes: they must not outlive it, and later writes show
// through.
std::array<q5::RomSegment, q5::unitRomSegmentCount> RomLayout::view() const
{
    std::array<q5::RomSegment, q5::unitRomSegmentCount> v{};
    for (int i = 0; i < q5::unitRomSegmentCount; ++i)
        v[i] = { segments[i].start, segments[i].end, segments[i].bytes.data() };
    return v;
}

// 0x1833C becomes 0x833C; an address in segment 0 throws.
std::uint16_t pointer(std::uint32_t address)
{
    if (address < 0x10000 || address > 0x1FFFF)
        throw std::runtime_error("a ROM pointer must lie in the upper 64 K");
    return static_cast<std::uint16_t>(address & 0xFFFF);
}
} // namespace romgen
