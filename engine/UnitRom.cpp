#include "RomSegments.h"

#include <array>

namespace q5
{
namespace
{
// Until the unit's algorithms and tables are laid out, the ROM holds only what the pass-through
// program needs: the fill control word and the pass-through image. Every other byte is 0.
constexpr std::uint32_t segment9Start = 0x1B17E;

constexpr std::array<std::uint8_t, 6973> buildSegment9()
{
    std::array<std::uint8_t, 6973> s{};
    constexpr std::uint32_t fillWord = 0x1B1BE;
    s[fillWord - segment9Start] = 0x05;
    s[fillWord - segment9Start + 1] = 0x0B;

    // Pass-through image, 7 bytes a step: control, high address, low address, coefficient.
    constexpr std::uint32_t passThroughImage = 0x1B1C5;
    constexpr std::uint8_t records[5][7] = {
        {0x05, 0x0B, 0x00, 0x00, 0x00, 0x00, 0x00}, // read, operand memRead, x0
        {0x05, 0x12, 0x00, 0x00, 0x00, 0x04, 0x00}, // left input x1
        {0x05, 0x10, 0x00, 0x00, 0x00, 0x04, 0x00}, // acc = left; right input x1
        {0x04, 0x8B, 0x00, 0x00, 0x00, 0x00, 0x00}, // outL = left; acc = right
        {0x05, 0x8B, 0x00, 0x00, 0x00, 0x00, 0x00}, // outR = right
    };
    for (std::uint32_t r = 0; r < 5; ++r)
        for (std::uint32_t j = 0; j < 7; ++j)
            s[passThroughImage - segment9Start + 7 * r + j] = records[r][j];
    return s;
}

constexpr std::array<std::uint8_t, 32> segment0{};
constexpr std::array<std::uint8_t, 32> segment1{};
constexpr std::array<std::uint8_t, 28> segment2{};
constexpr std::array<std::uint8_t, 280> segment3{};
constexpr std::array<std::uint8_t, 32> segment4{};
constexpr std::array<std::uint8_t, 946> segment5{};
constexpr std::array<std::uint8_t, 32> segment6{};
constexpr std::array<std::uint8_t, 1364> segment7{};
constexpr std::array<std::uint8_t, 5180> segment8{};
constexpr std::array<std::uint8_t, 6973> segment9 = buildSegment9();
constexpr std::array<std::uint8_t, 6465> segment10{};
constexpr std::array<std::uint8_t, 3050> segment11{};
} // namespace

constexpr std::array<RomSegment, unitRomSegmentCount> unitRom = {{
    {0x03392, 0x033B2, segment0.data()},
    {0x17FB4, 0x17FD4, segment1.data()},
    {0x1833C, 0x18358, segment2.data()},
    {0x18408, 0x18520, segment3.data()},
    {0x18538, 0x18558, segment4.data()},
    {0x1865C, 0x18A0E, segment5.data()},
    {0x18A26, 0x18A46, segment6.data()},
    {0x18B28, 0x1907C, segment7.data()},
    {0x192CC, 0x1A708, segment8.data()},
    {segment9Start, 0x1CCBB, segment9.data()},
    {0x1CCBB, 0x1E5FC, segment10.data()},
    {0x1E5FC, 0x1F1E6, segment11.data()},
}};

static_assert(unitRom[0].end - unitRom[0].start == segment0.size() && unitRom[1].end - unitRom[1].start == segment1.size() &&
              unitRom[2].end - unitRom[2].start == segment2.size() && unitRom[3].end - unitRom[3].start == segment3.size() &&
              unitRom[4].end - unitRom[4].start == segment4.size() && unitRom[5].end - unitRom[5].start == segment5.size() &&
              unitRom[6].end - unitRom[6].start == segment6.size() && unitRom[7].end - unitRom[7].start == segment7.size() &&
              unitRom[8].end - unitRom[8].start == segment8.size() && unitRom[9].end - unitRom[9].start == segment9.size() &&
              unitRom[10].end - unitRom[10].start == segment10.size() &&
              unitRom[11].end - unitRom[11].start == segment11.size());
} // namespace q5
