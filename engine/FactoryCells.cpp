/*
 * Serves precompiled programs from a binary table of fixed-size cells and uses them as substitutes
 * when a program does not compile. A cell holds a source program next to its microprogram; the
 * readers decode it at the offsets of cellLayout, and writeFactoryCell is their inverse, so both
 * sides must change together. compileWithFallback tries the real compiler first, then looks for
 * looser and looser matches in the table, and its return value tells which stage gave the result.
 */
#include "FactoryCells.h"

#include "ProgramCompiler.h"

#include <algorithm>

namespace q5
{
namespace
{
// Builds the value from the highest byte down, so the host's byte order does not matter: bytes 34
// 12 with size 2 give 0x12, then 0x1234.
std::uint32_t readLittle(const std::uint8_t* p, int size) noexcept
{
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = v << 8 | p[i];
    return v;
}

// Clamping keeps the pointer inside the table: index -1 yields cell 0, and 150 yields cell 99 at
// byte 138600.
const std::uint8_t* cellBytes(FactoryCellTable cells, int index) noexcept
{
    return cells.data() + factoryCellBytes * static_cast<std::size_t>(std::clamp(index, 0, factoryCellCount - 1));
}

HardwareProgram cellProgram(const std::uint8_t* cell) noexcept
{
    HardwareProgram program;
    program.block = cell[cellLayout::block];
    program.choice = cell[cellLayout::choice];
    // The count is taken as stored; equals() clamps it before using it as a length.
    program.count = static_cast<std::int32_t>(readLittle(cell + cellLayout::count, 4));
    for (std::size_t i = 0; i < program.words.size(); ++i)
        program.words[i] = static_cast<std::int16_t>(readLittle(cell + cellLayout::words + 2 * i, 2));
    return program;
}

void cellMicroprogram(const std::uint8_t* cell, CompiledProgram& out) noexcept
{
    for (std::size_t s = 0; s < compiledStepCount; ++s)
    {
        out.control[s] = static_cast<std::uint16_t>(readLittle(cell + cellLayout::control + 2 * s, 2));
        out.address[s] = readLittle(cell + cellLayout::address + 4 * s, 4);
        out.coefficient[s] = static_cast<std::int16_t>(readLittle(cell + cellLayout::coefficient + 2 * s, 2));
    }
}

std::int32_t cellId(const std::uint8_t* cell) noexcept
{
    return static_cast<std::int32_t>(readLittle(cell + cellLayout::id, 4));
}

bool sameType(const std::uint8_t* cell, std::uint8_t block, std::uint8_t choice) noexcept
{
    return cell[cellLayout::block] == block && cell[cellLayout::choice] == choice;
}
} // namespace

void writeFactoryCell(const FactoryCell& cell, std::span<std::uint8_t, factoryCellBytes> bytes) noexcept
{
    const auto put = [&bytes](std::size_t at, std::uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    // The fields leave gaps, such as bytes 6 and 7 between choice and count; clearing first makes
    // equal cells equal byte for byte.
    std::fill(bytes.begin(), bytes.end(), std::uint8_t{ 0 });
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

FactoryCell factoryCellAt(int index, FactoryCellTable cells) noexcept
{
    const std::uint8_t* cell = cellBytes(cells, index);
    FactoryCell result;
    result.id = cellId(cell);
    result.program = cellProgram(cell);
    cellMicroprogram(cell, result.compiled);
    return result;
}

// Returns compiledCode, or a base code plus the id of the cell used. The order matters: an
// identical program anywhere in the table wins over a hinted cell that merely shares block and
// choice.
int ProgramCompiler::compileWithFallback(const HardwareProgram& program, int presetHint, CompiledProgram& out,
                                         FactoryCellTable cells, RomView rom) noexcept
{
    // A local target, so that a failed attempt leaves nothing partial in out.
    CompiledProgram compiled;
    if (compile(program, compiled, rom) == compileOk)
    {
        out = compiled;
        return compiledCode;
    }

    const auto take = [&](const std::uint8_t* cell, int base)
    {
        cellMicroprogram(cell, out);
        return base + cellId(cell);
    };

    // An identical program; the hint is tried first only when it names a cell.
    if (presetHint >= 0 && presetHint < factoryCellCount && cellProgram(cellBytes(cells, presetHint)).equals(program))
        return take(cellBytes(cells, presetHint), identicalCellCode);
    for (int i = 0; i < factoryCellCount; ++i)
        if (cellProgram(cellBytes(cells, i)).equals(program))
            return take(cellBytes(cells, i), identicalCellCode);

    // The same type; here the hint is clamped.
    if (const std::uint8_t* hinted = cellBytes(cells, presetHint); sameType(hinted, program.block, program.choice))
        return take(hinted, sameTypeCellCode);
    for (int i = 0; i < factoryCellCount; ++i)
        if (sameType(cellBytes(cells, i), program.block, program.choice))
            return take(cellBytes(cells, i), sameTypeCellCode);

    // The pass-through cell, or silence when the table has none.
    out = CompiledProgram{};
    for (int i = 0; i < factoryCellCount; ++i)
        if (sameType(cellBytes(cells, i), 0, 0))
        {
            cellMicroprogram(cellBytes(cells, i), out);
            break;
        }
    // No id is added, so with ids starting at 1 the bare base code marks the pass-through or
    // silent result.
    return sameTypeCellCode;
}
} // namespace q5
