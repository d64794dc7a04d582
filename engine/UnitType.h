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

// The "rev_algorithm" choices (Off, Hall, Room, Plate, Early Ref, Gate, Mono-ST) and the program
// each encodes to; Off and Mono-ST map to PassThroughType (dual mono has a type per block).
inline constexpr int dualMonoAlgorithm = 6;

constexpr UnitType singleTypeOfAlgorithm(long long algorithm) noexcept
{
    switch (algorithm)
    {
        case 1:
            return HallType;
        case 2:
            return RoomType;
        case 3:
            return PlateType;
        case 4:
            return EarlyRefType;
        case 5:
            return GateType;
        default:
            return PassThroughType;
    }
}

// The block type of a "mono_rev1" / "mono_rev2" choice 1..5 (Plate, Gate, Early Ref, Delay 1,
// Delay 2); choice 0 (Off) keeps a plate program whose output is muted.
constexpr UnitType monoBlockTypeOfChoice(int choice) noexcept
{
    return choice <= 0 ? MonoPlateType : static_cast<UnitType>(MonoPlateType - 1 + choice);
}

constexpr bool isSingleType(unsigned type) noexcept { return type >= HallType && type <= EarlyRefType; }

constexpr bool isMonoBlockType(unsigned type) noexcept { return type >= MonoPlateType && type <= Delay2Type; }
} // namespace q5
