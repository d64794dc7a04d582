#pragma once

#include "CompiledProgram.h"
#include "HardwareProgram.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace q5
{
// One precompiled program: cell i (from 0) has id i + 1 and belongs to FACTORY preset i.
struct FactoryCell
{
    std::int32_t id = 0;
    HardwareProgram program;
    CompiledProgram compiled;
};

inline constexpr int factoryCellCount = 100;
inline constexpr std::size_t factoryCellBytes = 1400;
inline constexpr std::size_t factoryCellTableBytes = factoryCellCount * factoryCellBytes;

// A cell table in its binary form: 100 cells of 1400 bytes, little-endian.
using FactoryCellTable = std::span<const std::uint8_t, factoryCellTableBytes>;

// Byte offsets inside one cell.
namespace cellLayout
{
inline constexpr std::size_t id = 0;
inline constexpr std::size_t block = 4;
inline constexpr std::size_t choice = 5;
inline constexpr std::size_t count = 8;
inline constexpr std::size_t words = 12;
inline constexpr std::size_t control = 524;
inline constexpr std::size_t address = 744;
inline constexpr std::size_t coefficient = 1180;
} // namespace cellLayout

// The product's 100 factory cells.
extern const std::array<std::uint8_t, factoryCellTableBytes> factoryCells;

// The cell at clamp(index, 0, 99).
FactoryCell factoryCellAt(int index, FactoryCellTable cells = factoryCells) noexcept;

// Writes one cell in the binary form, padding 0.
void writeFactoryCell(const FactoryCell& cell, std::span<std::uint8_t, factoryCellBytes> bytes) noexcept;
} // namespace q5
