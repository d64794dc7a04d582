#pragma once

#include <cstdint>

namespace q5
{
// Program type numbers of the emulated unit. Single programs have block 0 and one of the first five as
// choice; a dual-mono program names its REV2 type in block and its REV1 type in choice, each 9..13.
enum UnitType : std::uint8_t
{
    PassThroughType = 0,
    HallType = 1,
    RoomType = 2,
    PlateType = 3,
    GateType = 4,
    EarlyRefType = 5,
    MonoPlateType = 9,
    MonoGateType = 10,
    MonoEarlyRefType = 11,
    Delay1Type = 12,
    Delay2Type = 13,
};

constexpr bool isSingleType(unsigned type) noexcept
{
    return type >= HallType && type <= EarlyRefType;
}

constexpr bool isMonoBlockType(unsigned type) noexcept
{
    return type >= MonoPlateType && type <= Delay2Type;
}
} // namespace q5
