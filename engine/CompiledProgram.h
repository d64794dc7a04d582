#pragma once

#include <array>
#include <cstdint>

namespace q5
{
inline constexpr int compiledStepCount = 109;

// The microprogram the reverb runs once per sample: per step a 15-bit control word, a 17-bit
// delay-memory address and a 12-bit signed coefficient (held sign-extended).
struct CompiledProgram
{
    std::array<std::uint16_t, compiledStepCount> control{};
    std::array<std::uint32_t, compiledStepCount> address{};
    std::array<std::int16_t, compiledStepCount> coefficient{};

    bool operator==(const CompiledProgram&) const = default;
};
} // namespace q5
