/*
 * Feeds random programs and ROM contents to the compiler, and random contexts straight to its
 * routines, then checks only the ranges of the output, since the right answer for random input is
 * not known. steerDirectory() overwrites pointers and counts in a random ROM so that the compiler
 * follows them into the routines. randomProgram() reads the counts back from that ROM, so it has
 * to run after the ROM is final. Fixed seeds repeat the same draws on each run.
 */
#include "FirmwareRoutines.h"
#include "ProgramCompiler.h"

#include "FixtureRom.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

// Programs and ROM bytes the compiler has never seen: it must stay inside its tables and the ROM,
// and whatever it returns must be a well-formed microprogram. The sanitizer build runs these too.
namespace
{
using q5::CompiledProgram;
using q5::HardwareProgram;

// Pairs of block and choice. Block 0 goes with a single type 0..5; from 9 up, block and choice are
// two dual types, each with its own words.
const int validTypes[][2] = { { 0, 0 }, { 0, 1 },  { 0, 2 },   { 0, 3 },   { 0, 4 },   { 0, 5 },
                              { 9, 9 }, { 9, 12 }, { 10, 11 }, { 11, 11 }, { 12, 13 }, { 13, 9 } };

// A random ROM whose directory leads somewhere: routine lists of real routine addresses, and
// pointers that land inside the segments, so that the routines themselves run on random data.
void steerDirectory(FixtureRom& rom, std::mt19937& random)
{
    const auto anywhere = [&random]
    {
        // The cast keeps the low 16 bits, the form in which the tables hold pointers: 0x866C below
        // leads to the list at 0x1866C.
        const auto& segment = q5::unitRom[8 + random() % 4];
        return static_cast<std::uint16_t>(segment.start + random() % (segment.end - segment.start));
    };
    // Mostly kinds that cannot fail, so that compilations run deep.
    const auto routine = [&random]
    {
        // One draw in ten ranges over the whole table, which leaves room for routines that can
        // fail.
        const std::size_t row = random() % 10 == 0 ? random() % q5::firmwareRoutineTable.size() : random() % 18;
        return q5::firmwareRoutineTable[row].routineAddress;
    };
    // A count is stored as twice the words, and each block has 4 more. The largest draw gives 123
    // + 4 = 127, so two blocks take at most 254.
    for (std::uint32_t t = 0; t < 16; ++t)
        rom.word(0x3392 + 2 * t, static_cast<std::uint16_t>(2 * (random() % 124))); // two blocks fit 256 words
    for (std::uint32_t i = 0; i < 8; ++i)
        rom.word(0x1865C + 2 * i, routine());
    for (std::uint32_t i = 0; i < 400; ++i)
        rom.word(0x1866C + 2 * i, routine());
    // Lists start within the first 100 of the 400 entries above, so at least 301 steered entries
    // lie ahead of any start.
    for (std::uint32_t t = 0; t < 16; ++t)
        rom.word(0x18538 + 2 * t, static_cast<std::uint16_t>(0x866C + 2 * (random() % 100)));
    for (std::uint32_t t = 0; t < 14; ++t)
        rom.word(0x1833C + 2 * t, anywhere());
    for (std::uint32_t i = 0; i < 682; ++i)
        rom.word(0x18B28 + 2 * i, anywhere()); // argument tables: pointers to argument data
    // Starts stay within the first 400 of the 682 pointers, which leaves 283 or more to read.
    for (std::uint32_t i = 0; i < 16; ++i)
        rom.word(0x18A26 + 2 * i, static_cast<std::uint16_t>(0x8B28 + 2 * (random() % 400)));
    const auto image = [&random] { return static_cast<std::uint16_t>(0xB200 + random() % 0x1000); };
    const auto records = [&random] { return static_cast<std::uint16_t>(random() % 140); };
    // Types 1 to 5 have one image and records pair, types 9 to 13 have two. The bases are set back
    // so that t indexes directly: type 5 ends at 0x1B196, where type 9 begins.
    for (std::uint32_t t = 1; t <= 5; ++t)
        rom.wordsAt(0x1B17E + 4 * t, { image(), records() });
    for (std::uint32_t t = 9; t <= 13; ++t)
        rom.wordsAt(0x1B14E + 8 * t, { image(), records(), image(), records() });
}

HardwareProgram randomProgram(std::mt19937& random, const FixtureRom& rom)
{
    HardwareProgram p;
    // One program in eight gets a blindly drawn type pair, to exercise the handling of types
    // outside the list.
    if (random() % 8 == 0)
    {
        p.block = static_cast<std::uint8_t>(random());
        p.choice = static_cast<std::uint8_t>(random() % 16);
    }
    else
    {
        const auto& type = validTypes[random() % std::size(validTypes)];
        p.block = static_cast<std::uint8_t>(type[0]);
        p.choice = static_cast<std::uint8_t>(type[1]);
    }
    // The count the ROM asks for, most of the time, so that compilation gets past the count check.
    q5::CompileWorkspace reader{ rom.view() };
    // The cap tames random ROM words: 0xFFFF >> 1 is 32767 and becomes 197 + 4 = 201.
    const auto words = [&reader](unsigned type)
    { return std::min(reader.readRomWord(0x3392 + 2 * type) >> 1, 197) + 4; };
    const int expected = p.choice == 0 ? 0 : words(p.choice) + (p.block >= 9 ? words(p.block) : 0);
    // Two capped blocks ask for 402 words, hence the limit of 256. One count in sixteen is drawn
    // from 0..299 instead and can exceed it.
    p.count = random() % 16 == 0 ? static_cast<int>(random() % 300) : std::min(expected, 256);
    for (auto& w : p.words)
        w = static_cast<std::int16_t>(random());
    return p;
}

// Applies to failed compilations too, so the output must be in range whatever the result.
// Addresses have 17 bits, coefficients are 12-bit signed, and control words keep the top bit 0. A
// failed ASSERT leaves only this helper; the calling test goes on.
void expectWellFormed(std::uint8_t result, const CompiledProgram& out)
{
    EXPECT_LE(result, 4);
    for (int s = 0; s < q5::compiledStepCount; ++s)
    {
        ASSERT_LT(out.address[s], 131072u) << s;
        ASSERT_GE(out.coefficient[s], -2048) << s;
        ASSERT_LE(out.coefficient[s], 2047) << s;
        ASSERT_LT(out.control[s], 0x8000) << s;
    }
}

TEST(CompilerRobustness, RandomProgramsOverRandomRoms)
{
    std::mt19937 random(2024);
    int results[5] = {};
    for (int rom = 0; rom < 40; ++rom)
    {
        auto fixture = std::make_unique<FixtureRom>();
        fixture->randomise(random);
        // The other half of the ROMs keep a random directory, so the lookups ahead of the routines
        // meet wild pointers too.
        if (rom % 2 == 0)
            steerDirectory(*fixture, random);
        for (int i = 0; i < 40; ++i)
        {
            const HardwareProgram program = randomProgram(random, *fixture);
            auto out = std::make_unique<CompiledProgram>();
            const std::uint8_t result = q5::ProgramCompiler::compile(program, *out, fixture->view());
            expectWellFormed(result, *out);
            // The range check above does not stop the test, so min() keeps a result beyond 4 from
            // writing outside the array.
            ++results[std::min<int>(result, 4)];
        }
    }
    EXPECT_GT(results[2] + results[3] + results[4], 0);
    // Without this floor the test could pass although programs were turned away before any routine
    // ran.
    EXPECT_GT(results[3] + results[4], 100) << "most programs should reach the routines";
}

TEST(CompilerRobustness, EveryRoutineKindOnRandomData)
{
    std::mt19937 random(99);
    for (int rom = 0; rom < 20; ++rom)
    {
        auto fixture = std::make_unique<FixtureRom>();
        fixture->randomise(random);
        for (int i = 0; i < 2000; ++i)
        {
            // A new workspace for each call, so no routine depends on what an earlier one left
            // behind.
            auto workspace = std::make_unique<q5::CompileWorkspace>(fixture->view());
            for (auto& b : workspace->parameterRam)
                b = static_cast<std::uint8_t>(random());
            q5::RoutineContext context{ *workspace };
            // The fields are drawn independently, so routines also meet combinations that
            // contradict each other, such as a single type with `dual` set.
            context.unitType = random() % 16;
            context.dual = random() % 2 != 0;
            context.blockIndex = random() % 2;
            context.wordIndex = random() % 256;
            context.programWordIndex = context.wordIndex;
            context.newWord = static_cast<std::uint16_t>(random());
            context.oldWord = static_cast<std::uint16_t>(random());
            const auto& segment = q5::unitRom[random() % q5::unitRom.size()];
            // One argument in four may point anywhere in the 128 KiB range, inside a segment or
            // not.
            context.argument =
                random() % 4 == 0 ? random() % 0x20000 : segment.start + random() % (segment.end - segment.start);
            q5::runFirmwareRoutine(static_cast<q5::RoutineKind>(random() % 15), context);
            auto out = std::make_unique<CompiledProgram>();
            q5::packMicroprogram(*workspace, *out);
            // No compile result exists here; 0 fills the slot and the packed steps are what is
            // tested.
            expectWellFormed(0, *out);
        }
    }
}
} // namespace
