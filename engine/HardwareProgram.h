#pragma once

#include "UnitType.h"

#include <array>
#include <cstdint>
#include <string>

namespace q5
{
inline constexpr int maxProgramWords = 256;

// The unit's parameter program: its type and the words the unit keeps for it. A value-initialised
// program is the all-zero pass-through program (reverb "Off").
struct HardwareProgram
{
    std::uint8_t block = 0;
    std::uint8_t choice = 0;
    std::int32_t count = 0;
    std::array<std::int16_t, maxProgramWords> words{};

    // Type and count equal, and the first count words; words beyond count take no part.
    bool equals(const HardwareProgram& other) const noexcept;
};

// "%02x %02x" for block and choice, then " %04x" per word.
std::string programText(const HardwareProgram& program);

// Reads a program text up to its first unreadable place; null or unreadable gives the all-zero program.
// Allocates nothing.
HardwareProgram parseProgramText(const char* text) noexcept;

// Type words of a dual-mono block (without its four level words); 0 for any other type.
constexpr int blockWordCount(std::uint8_t type) noexcept
{
    switch (type)
    {
        case MonoPlateType:
            return 12;
        case MonoGateType:
            return 16;
        case MonoEarlyRefType:
            return 94;
        case Delay1Type:
            return 20;
        case Delay2Type:
            return 19;
        default:
            return 0;
    }
}

// The default text of a program type, keyed by block * 256 + choice; null when the type has none.
const char* defaultProgramText(std::uint8_t block, std::uint8_t choice) noexcept;
} // namespace q5
