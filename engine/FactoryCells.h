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

// Writes one cell in the binary form (padding 0); usable at compile time for constant tables.
constexpr void writeFactoryCell(const FactoryCell& cell, std::span<std::uint8_t, factoryCellBytes> bytes) noexcept
{
    const auto put = [&bytes](std::size_t at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    for (auto& b : bytes)
        b = 0;
    put(cellLayout::id, static_cast<std::uint32_t>(cell.id), 4);
    put(cellLayout::block, cell.program.block, 1);
    put(cellLayout::choice, cell.program.choice, 1);
    put(cellLayout::count, static_cast<std::uint32_t>(cell.program.count), 4);
    for (std::size_t i = 0; i < cell.program.words.size(); ++i)
        put(cellLayout::words + 2 * i, static_cast<std::uint16_t>(cell.program.words[i]), 2);
    for (std::size_t s = 0; s < compiledStepCount; ++s)
    {
        put(cellLayout::control + 2 * s, cell.compiled.control[s], 2);
        put(cellLayout::address + 4 * s, cell.compiled.address[s], 4);
        put(cellLayout::coefficient + 2 * s, static_cast<std::uint16_t>(cell.compiled.coefficient[s]), 2);
    }
}
} // namespace q5
