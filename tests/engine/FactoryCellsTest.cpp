/*
 * Tests the table of 100 factory cells, each a program with its finished microprogram, and the
 * order in which compileWithFallback() picks a result. Its code tells the path: 1000 for a fresh
 * compilation, 2000 + id for a cell with the identical program, 3000 + id for a cell of the same
 * block and choice, and 3000 alone when no cell has that type. The fixture fills its own table
 * with microprograms that carry their cell's id, so a test sees both the code and the cell that
 * was copied. Ids run from 1, indexes and hints from 0.
 */
#include "FactoryCells.h"
#include "ProgramCompiler.h"

#include "FixtureRom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using q5::CompiledProgram;
using q5::FactoryCell;
using q5::HardwareProgram;
using q5::ProgramCompiler;

// The defaulted comparison covers both fields, so { 9, 12 } and { 9, 13 } are different types.
struct Type
{
    int block, choice;
    bool operator==(const Type&) const = default;
};

// Program types of the cells, by id.
Type cellType(int id)
{
    const auto in = [id](std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    if (id <= 5)
        return { 0, id };
    if (id <= 10)
        return { id + 3, id + 3 };
    // The listed ids lie outside the main run of their type: 85 is { 0, 1 } although 84 is { 9, 13
    // }.
    if ((id >= 11 && id <= 33) || in({ 85, 87, 88, 89 }))
        return { 0, 1 };
    if ((id >= 34 && id <= 45) || id == 100)
        return { 0, 2 };
    if ((id >= 46 && id <= 63) || in({ 86, 94, 99 }))
        return { 0, 3 };
    if (id >= 64 && id <= 68)
        return { 0, 4 };
    if ((id >= 69 && id <= 74) || in({ 92, 95 }))
        return { 0, 5 };
    if ((id >= 75 && id <= 78) || in({ 90, 91 }))
        return { 9, 12 };
    if (id == 79)
        return { 9, 11 };
    if (id == 80)
        return { 11, 12 };
    if (id == 81)
        return { 9, 10 };
    if (id == 82)
        return { 13, 13 };
    if (id == 83 || id == 84)
        return { 9, 13 };
    if (id == 97)
        return { 11, 9 };
    return { 0, 0 }; // 93, 96, 98
}

// Leaves the words at their defaults, so two programs of one type differ in the count alone. That
// count decides between an identical cell and one of the same type.
HardwareProgram programOfType(Type type, int count)
{
    HardwareProgram p;
    p.block = static_cast<std::uint8_t>(type.block);
    p.choice = static_cast<std::uint8_t>(type.choice);
    p.count = count;
    return p;
}

// Each microprogram names its cell: control word 0 holds the id.
CompiledProgram dummyMicroprogram(int id)
{
    // The id goes into all three arrays, so that a copy that misses one of them can be noticed.
    CompiledProgram p;
    p.control[0] = static_cast<std::uint16_t>(id);
    p.address[108] = static_cast<std::uint32_t>(1000 + id);
    p.coefficient[54] = static_cast<std::int16_t>(-id);
    return p;
}

class CellTable
{
public:
    CellTable()
    {
        for (int i = 0; i < q5::factoryCellCount; ++i)
        {
            const Type type = cellType(i + 1);
            set(i, programOfType(type, type == Type{ 0, 0 } ? 0 : 37));
        }
    }

    // An id of 0 stands for index + 1, the numbering that cellType() expects.
    void set(int index, const HardwareProgram& program, int id = 0)
    {
        FactoryCell cell;
        cell.id = id != 0 ? id : index + 1;
        cell.program = program;
        cell.compiled = dummyMicroprogram(cell.id);
        q5::writeFactoryCell(cell, std::span<std::uint8_t, q5::factoryCellBytes>(
                                       bytes.data() + q5::factoryCellBytes * index, q5::factoryCellBytes));
    }

    q5::FactoryCellTable view() const { return q5::FactoryCellTable(bytes.data(), bytes.size()); }

private:
    // Its initialiser runs before the constructor's body, which already writes cells into it.
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(q5::factoryCellTableBytes);
};

// The bytes are placed by hand and not with writeFactoryCell(), so the reader is tested by itself.
// Cell 7 starts at byte 9800. Within a cell the program words start at 12, control at 524,
// addresses at 744 and coefficients at 1180, so coefficient 108 sits at 1396.
TEST(FactoryCells, ReadsTheLittleEndianCellLayout)
{
    std::vector<std::uint8_t> bytes(q5::factoryCellTableBytes);
    std::uint8_t* cell = bytes.data() + 1400 * 7;
    const auto put = [&](std::size_t at, std::uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            cell[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    put(0, 0x12345678, 4);
    put(4, 0x0B, 1);
    put(5, 0x0A, 1);
    put(8, 0xFFFFFFFF, 4);
    put(12 + 2 * 3, 0xFEDC, 2);
    put(12 + 2 * 255, 0x0102, 2);
    put(524 + 2 * 5, 0x7ABC, 2);
    put(744 + 4 * 7, 0x0001F00D, 4);
    put(1180 + 2 * 108, 0xF800, 2);

    const FactoryCell c = q5::factoryCellAt(7, q5::FactoryCellTable(bytes.data(), bytes.size()));
    EXPECT_EQ(c.id, 0x12345678);
    EXPECT_EQ(c.program.block, 0x0B);
    EXPECT_EQ(c.program.choice, 0x0A);
    // The four 0xFF bytes must come back as a signed number.
    EXPECT_EQ(c.program.count, -1);
    EXPECT_EQ(c.program.words[3], static_cast<std::int16_t>(0xFEDC));
    EXPECT_EQ(c.program.words[255], 0x0102);
    EXPECT_EQ(c.compiled.control[5], 0x7ABC);
    EXPECT_EQ(c.compiled.address[7], 0x1F00Du);
    EXPECT_EQ(c.compiled.coefficient[108], -2048);
}

TEST(FactoryCells, IndexesAreClamped)
{
    const CellTable table;
    EXPECT_EQ(q5::factoryCellAt(-5, table.view()).id, 1);
    EXPECT_EQ(q5::factoryCellAt(150, table.view()).id, 100);
    EXPECT_EQ(q5::factoryCellAt(41, table.view()).id, 42);
}

TEST(FactoryCells, TheProductTableHoldsTheCellTypesAndPassesItsInputOnFailure)
{
    CompiledProgram passThrough;
    ASSERT_EQ(ProgramCompiler::compile(HardwareProgram{}, passThrough), q5::compileOk);
    for (int i = 0; i < q5::factoryCellCount; ++i)
    {
        const FactoryCell cell = q5::factoryCellAt(i);
        EXPECT_EQ(cell.id, i + 1);
        // The extra parentheses keep the macro from splitting the braces at their commas.
        EXPECT_EQ((Type{ cell.program.block, cell.program.choice }), cellType(i + 1)) << "id " << cell.id;
        CompiledProgram compiled;
        // A cell whose program does not compile has no reference to be compared with.
        if (ProgramCompiler::compile(cell.program, compiled) == q5::compileOk)
            EXPECT_EQ(compiled, cell.compiled) << "a cell holds its program's compilation; id " << cell.id;
    }
    for (const int id : { 93, 96, 98 })
    {
        const FactoryCell cell = q5::factoryCellAt(id - 1);
        EXPECT_TRUE(cell.program.equals(HardwareProgram{}));
        EXPECT_EQ(cell.compiled, passThrough);
    }
}

TEST(CompileWithFallback, ACompiledProgramIsUsedEvenWhenACellHoldsIt)
{
    CompiledProgram out;
    // Hint 92 is id 93, which holds this very program, yet the code is 1000 and not 2093: the
    // cells come into play after a failed compilation.
    EXPECT_EQ(ProgramCompiler::compileWithFallback(HardwareProgram{}, 92, out), 1000);
    CompiledProgram passThrough;
    ProgramCompiler::compile(HardwareProgram{}, passThrough);
    EXPECT_EQ(out, passThrough);
}

class Fallback : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rom.word(0x03392 + 2 * 1, 66); // "Hall": 37 words
        rom.word(0x03392 + 2 * 2, 66); // "Room": 37 words
    }

    int fallback(const HardwareProgram& program, int hint)
    {
        out = CompiledProgram{};
        // The pattern makes leftovers visible: the silent result must be a cleared program, not
        // one that was never written.
        out.control.fill(0xEEEE);
        return ProgramCompiler::compileWithFallback(program, hint, out, cells.view(), rom.view());
    }

    FixtureRom rom;
    CellTable cells;
    CompiledProgram out;
};

TEST_F(Fallback, TakesACellOfTheSameTypeHintFirst)
{
    // Count 36 does not compile and equals no cell's 37, so the type search decides. Hint 11 is id
    // 12, a { 0, 1 } cell, hence 3012. For room36, hint -1 is clamped to id 1, which has another
    // type, so the first { 0, 2 } cell gives 3002.
    const HardwareProgram hall36 = programOfType({ 0, 1 }, 36);
    EXPECT_EQ(fallback(hall36, 11), 3012);
    EXPECT_EQ(out, dummyMicroprogram(12));
    EXPECT_EQ(fallback(hall36, -1), 3001) << "clamped to cell 0, a Hall cell";
    EXPECT_EQ(out, dummyMicroprogram(1));
    EXPECT_EQ(fallback(hall36, 150), 3001) << "clamped to cell 99, a Room cell: the first Hall cell wins";

    const HardwareProgram room36 = programOfType({ 0, 2 }, 36);
    EXPECT_EQ(fallback(room36, 150), 3100);
    EXPECT_EQ(fallback(room36, -1), 3002);
}

TEST_F(Fallback, TakesAnIdenticalCellFirstAndUsesTheHintOnlyInRange)
{
    const HardwareProgram odd = programOfType({ 0, 1 }, 36); // fails to compile: wrong count
    // These become ids 41, 61 and 100. If the hint 150 were clamped to index 99, the code would be
    // 2100 and not 2041.
    cells.set(40, odd);
    cells.set(60, odd);
    cells.set(99, odd);
    EXPECT_EQ(fallback(odd, 60), 2061);
    EXPECT_EQ(out, dummyMicroprogram(61));
    EXPECT_EQ(fallback(odd, 99), 2100);
    EXPECT_EQ(fallback(odd, 5), 2041) << "the first identical cell in table order";
    EXPECT_EQ(fallback(odd, 150), 2041) << "a hint outside 0..99 is not clamped here";
    EXPECT_EQ(fallback(odd, -1), 2041);
}

TEST_F(Fallback, FallsBackToThePassThroughCell)
{
    // No cell has this type, as the nearest, id 7, is { 10, 10 }. The code 3000 then names no
    // cell, and the copied microprogram has to show which one was used.
    HardwareProgram p = programOfType({ 10, 9 }, 35);
    EXPECT_EQ(fallback(p, 5), 3000);
    EXPECT_EQ(out, dummyMicroprogram(93)) << "the first pass-through cell";

    EXPECT_EQ(fallback(programOfType({ 0, 7 }, 0), 0), 3000);
    EXPECT_EQ(out, dummyMicroprogram(93));
}

TEST_F(Fallback, WithoutAPassThroughCellTheReverbIsSilent)
{
    // Ids 93, 96 and 98 are the pass-through cells of cellType(); giving them another type leaves
    // the last resort with nothing to find.
    for (const int index : { 92, 95, 97 })
        cells.set(index, programOfType({ 0, 1 }, 37));
    EXPECT_EQ(fallback(programOfType({ 10, 9 }, 35), 5), 3000);
    EXPECT_EQ(out, CompiledProgram{});
}

TEST_F(Fallback, TheProductTableNeverFallsSilent)
{
    CompiledProgram passThrough;
    ProgramCompiler::compile(HardwareProgram{}, passThrough);
    const HardwareProgram failing[] = { programOfType({ 0, 1 }, 36), programOfType({ 10, 9 }, 35),
                                        programOfType({ 0, 6 }, 0), programOfType({ 11, 9 }, 2) };
    for (const HardwareProgram& p : failing)
        for (const int hint : { -1, 0, 50, 99, 1000 })
        {
            CompiledProgram result;
            const int code = ProgramCompiler::compileWithFallback(p, hint, result);
            EXPECT_GE(code, 2000);
            // Either the named cell's microprogram or, with no cell of the type, the pass-through one.
            const int cell = code % 1000;
            // The remainder is the id: 3012 gives 12 and so index 11, while 3000 gives 0 for the
            // pass-through result.
            EXPECT_EQ(result, cell == 0 ? passThrough : q5::factoryCellAt(cell - 1).compiled) << code;
            EXPECT_NE(result, CompiledProgram{}) << code;
        }
}
} // namespace
