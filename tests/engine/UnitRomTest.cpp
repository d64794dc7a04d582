/*
 * Checks the ROM image the compiler reads, and the compiler itself on programs built by
 * ReverbParameters. The table tests read single addresses through romWord and compare them with a
 * formula or with tables held in code. The RingTypes tests take an algorithm number, let
 * programsOf make programs from a fixed seed, and compile them: control words must stay the same,
 * a ROM with altered defaults must give the same result, and each step field that moves must
 * belong to one program word.
 */
#include "CompileWorkspace.h"
#include "EqTables.h"
#include "ProgramCompiler.h"
#include "RomSegments.h"

#include "ReverbParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

// The product ROM as the compiler reads it: its fixed tables and the programs of Hall, Room and Plate.
namespace
{
using q5::CompiledProgram;
using q5::HardwareProgram;
using q5::ProgramCompiler;

// Joins two bytes, high byte first: 0x12 followed by 0x34 gives 0x1234. Both reads share one miss
// counter, so an address outside the segments fails the test and prints itself in hex.
std::uint16_t romWord(std::uint32_t address)
{
    std::int32_t misses = 0;
    const unsigned high = q5::readRomByte(q5::unitRom, address, misses);
    const unsigned low = q5::readRomByte(q5::unitRom, address + 1, misses);
    EXPECT_EQ(misses, 0) << std::hex << address;
    return static_cast<std::uint16_t>(high << 8 | low);
}

TEST(UnitRom, WordCountsOfEveryType)
{
    // Types missing from this map have four words. The ROM stores twice the number of words beyond
    // those four: type 5 has 201, so its entry is 2 * 197 = 394.
    const std::map<int, int> counts = { { 1, 37 }, { 2, 37 },  { 3, 48 },  { 4, 34 },  { 5, 201 },
                                        { 9, 16 }, { 10, 20 }, { 11, 98 }, { 12, 24 }, { 13, 23 } };
    for (int t = 0; t < 16; ++t)
    {
        const auto it = counts.find(t);
        const int expected = it != counts.end() ? it->second : 4;
        // The limit of 197 is what type 5 reaches, 394 >> 1. The comparison of the raw word below
        // also catches an entry above that limit, which std::min would hide.
        EXPECT_EQ(std::min(romWord(0x03392 + 2 * t) >> 1, 197) + 4, expected) << "type " << t;
        EXPECT_EQ(romWord(0x03392 + 2 * t), 2 * (expected - 4)) << "type " << t;
    }
}

TEST(UnitRom, ExponentMantissasFollowTheEnvelopeFormula)
{
    // Entry k is 1024 * 2^(-k/16), rounded: 1024 for k = 0, 724 for k = 8 and 535 for k = 15.
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(romWord(0x17FB4 + 2 * k), std::lround(1024.0 * std::pow(2.0, -k / 16.0))) << k;
}

TEST(UnitRom, TheLastSegmentIsTheEqTablesInRomOrder)
{
    // The tables lie back to back. The 241 gain words end at 0x1E7DE, which is where the next loop
    // starts, because its base address is that of f = 0 and its first read is 0x1E7D6 + 8.
    for (int g = 0; g <= 240; ++g)
        EXPECT_EQ(static_cast<std::int16_t>(romWord(0x1E5FC + 2 * g)), q5::eqGainTable[g]);
    for (int f = 4; f <= 65; ++f)
        EXPECT_EQ(static_cast<std::int16_t>(romWord(0x1E7D6 + 2 * f)), q5::eqFrequencyPositions[f - 4]);
    for (int q = 0; q <= 7; ++q)
        EXPECT_EQ(static_cast<std::int16_t>(romWord(0x1E85A + 2 * q)), q5::eqQOffsets[q]);
    for (int f = 43; f <= 65; ++f)
        EXPECT_EQ(static_cast<std::int16_t>(romWord(0x1E814 + 2 * f)), q5::eqHighBandCorrections[f - 43]);
    for (int x = 0; x <= 1090; ++x)
        EXPECT_EQ(static_cast<std::int16_t>(romWord(0x1E898 + 2 * x)), q5::eqAllpassTable[x]);
    for (int f = 16; f <= 65; ++f)
    {
        // Each cosine entry fills 32 bits, high word first. The unsigned cast keeps the sign bit
        // of a negative entry from spreading when it is shifted down.
        const auto v = static_cast<std::uint32_t>(q5::eqCosineTable[f - 16]);
        EXPECT_EQ(romWord(0x1F0DE + 4 * f), v >> 16);
        EXPECT_EQ(romWord(0x1F0DE + 4 * f + 2), v & 0xFFFF);
    }
}

TEST(UnitRom, ImagesAndTablesSitWhereTheLayoutPutsThem)
{
    // Hall and Room share one 109-record image, the first after the pass-through image; Plate's follows.
    EXPECT_EQ(0x10000u + romWord(0x1B17E + 4 * 1), 0x1B1E8u);
    EXPECT_EQ(romWord(0x1B17E + 4 * 2), romWord(0x1B17E + 4 * 1));
    // A record takes 7 bytes, so 109 records make the offset of 763. The second word of each table
    // entry, checked next, holds the record count less one.
    EXPECT_EQ(0x10000u + romWord(0x1B17E + 4 * 3), 0x1B1E8u + 763u);
    for (int t = 1; t <= 3; ++t)
        EXPECT_EQ(romWord(0x1B180 + 4 * t), 108) << t;
    EXPECT_EQ(romWord(0x18538 + 2 * 1), romWord(0x18538 + 2 * 2)) << "one routine list";
    EXPECT_NE(romWord(0x18A26 + 2 * 1), romWord(0x18A26 + 2 * 2)) << "Room has its own argument table";
    // Decay rows: coarse and fine bytes give multipliers below 1 that grow with the time.
    double previous = 0.0;
    for (int r = 1; r <= 189; ++r)
    {
        std::int32_t misses = 0;
        // The byte is read as signed and halved before it is scaled. A coarse byte of 0x40 becomes
        // 32 and adds 32 / 64 = 0.5; a fine byte of 0x40 adds 32 / 4096.
        const auto half = [&](std::uint32_t a)
        { return static_cast<int>(static_cast<std::int8_t>(q5::readRomByte(q5::unitRom, a, misses))) >> 1; };
        const double g = half(0x1CD04 + 8 * r) / 64.0 + half(0x1CD04 + 8 * r + 1) / 4096.0;
        EXPECT_LT(g, 1.0);
        EXPECT_GE(g, previous - 1e-9) << "row " << r;
        previous = g;
        EXPECT_EQ(misses, 0);
    }
}

// Hall, Room and Plate programs as the encoder builds them from the parameters.
std::vector<HardwareProgram> programsOf(int algorithm, int randomCount)
{
    // Element 0 holds the untouched defaults, and callers use it as their reference. With the 24
    // programs of the first loop, a randomCount of 3000 gives 3025 programs.
    std::vector<HardwareProgram> programs;
    ReverbParameters p(algorithm);
    programs.push_back(p.program());
    std::mt19937 random(static_cast<unsigned>(algorithm * 7919));
    for (int i = 0; i < 24; ++i)
    {
        p.randomise(random, true);
        programs.push_back(p.program());
    }
    for (int i = 0; i < randomCount; ++i)
    {
        p.randomise(random);
        programs.push_back(p.program());
    }
    return programs;
}

class RingTypes : public ::testing::TestWithParam<int>
{
};

TEST_P(RingTypes, EveryProgramTheParametersGiveCompilesWithFixedControlWords)
{
    const std::vector<HardwareProgram> programs = programsOf(GetParam(), 3000);
    CompiledProgram first;
    ASSERT_EQ(ProgramCompiler::compile(programs[0], first), q5::compileOk);
    // Parameters may move addresses and coefficients, but every program of one algorithm has to
    // give the control words of the default program.
    for (const HardwareProgram& p : programs)
    {
        CompiledProgram out;
        ASSERT_EQ(ProgramCompiler::compile(p, out), q5::compileOk) << q5::programText(p);
        ASSERT_EQ(out.control, first.control) << "a parameter changed a control word: " << q5::programText(p);
        ASSERT_EQ(ProgramCompiler::compileWithFallback(p, 0, out), q5::compiledCode);
    }
}

// A ROM whose default words for one type differ from the program's in both bytes, so that every
// routine of the type runs: a program must compile to the same microprogram either way.
class ForcingRom
{
public:
    ForcingRom(const HardwareProgram& p)
    {
        for (std::size_t i = 0; i < q5::unitRom.size(); ++i)
        {
            // The rows point into these copies, so the patches below never touch q5::unitRom. The
            // vectors must not be resized afterwards, or the row pointers would dangle.
            bytes[i].assign(q5::unitRom[i].bytes, q5::unitRom[i].bytes + (q5::unitRom[i].end - q5::unitRom[i].start));
            rows[i] = { q5::unitRom[i].start, q5::unitRom[i].end, bytes[i].data() };
        }
        // Flipping the lowest bit of both bytes makes each byte differ: 0x0400 becomes 0x0501.
        // Clearing the top bit keeps a literal apart from the 0xC000 that ends the stream.
        const auto forced = [&p](int i)
        { return static_cast<std::uint16_t>((static_cast<std::uint16_t>(p.words[i]) ^ 0x0101) & 0x7FFF); };
        for (int j = 0; j < 4; ++j)
            put16(0x18408 + 2 * j, forced(j));
        // A literal stream in the free end of the default-stream segment.
        const std::uint32_t stream = 0x18520 - 2 * static_cast<std::uint32_t>(p.count - 4 + 1);
        // The stream ends exactly at 0x18520. With 37 words it starts at 0x184DC, holds 33
        // literals and has its end word at 0x1851E.
        for (int i = 4; i < p.count; ++i)
            put16(stream + 2 * (i - 4), forced(i));
        put16(stream + 2 * (p.count - 4), 0xC000);
        // Only the entry of this program's choice is redirected; it takes the low 16 bits of the
        // address.
        put16(0x1833C + 2 * p.choice, stream & 0xFFFF);
    }

    // The rows hold pointers into this object, so it must outlive every use of the view.
    q5::RomView view() const { return rows; }

private:
    void put16(std::uint32_t a, unsigned v)
    {
        // Both bytes have to lie in the same segment, and end is exclusive. A patch that fits
        // nowhere fails the test instead of being dropped.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (a >= rows[i].start && a + 1 < rows[i].end)
            {
                bytes[i][a - rows[i].start] = static_cast<std::uint8_t>(v >> 8);
                bytes[i][a + 1 - rows[i].start] = static_cast<std::uint8_t>(v);
                return;
            }
        ADD_FAILURE() << "outside the ROM";
    }
    std::array<std::vector<std::uint8_t>, q5::unitRomSegmentCount> bytes;
    std::array<q5::RomSegment, q5::unitRomSegmentCount> rows{};
};

TEST_P(RingTypes, TheMicroprogramDoesNotDependOnWhichWordsDifferFromTheDefaults)
{
    for (const HardwareProgram& p : programsOf(GetParam(), 200))
    {
        const ForcingRom forcing(p);
        CompiledProgram real, forced;
        ASSERT_EQ(ProgramCompiler::compile(p, real), q5::compileOk);
        ASSERT_EQ(ProgramCompiler::compile(p, forced, forcing.view()), q5::compileOk);
        ASSERT_EQ(real, forced) << q5::programText(p);
    }
}

TEST_P(RingTypes, NoStepFieldIsDrivenByTwoWords)
{
    // Change one word at a time and note which step fields move; no field may move for two words.
    const HardwareProgram base = ReverbParameters(GetParam()).program();
    CompiledProgram reference;
    ASSERT_EQ(ProgramCompiler::compile(base, reference), q5::compileOk);
    std::map<std::pair<int, int>, int> owner; // (step, field) -> word
    std::mt19937 random(5);
    ReverbParameters other(GetParam());
    // Several alternatives are needed because a word may move a field for some values only.
    for (int n = 0; n < 12; ++n)
    {
        other.randomise(random, n % 2 == 0);
        const HardwareProgram alternative = other.program();
        for (int w = 0; w < base.count; ++w)
        {
            HardwareProgram p = base;
            p.words[w] = alternative.words[w];
            if (p.words[w] == base.words[w])
                continue;
            CompiledProgram out;
            ASSERT_EQ(ProgramCompiler::compile(p, out), q5::compileOk);
            for (int s = 0; s < q5::compiledStepCount; ++s)
                for (int field = 0; field < 2; ++field)
                {
                    const bool moved = field == 0 ? out.address[s] != reference.address[s]
                                                  : out.coefficient[s] != reference.coefficient[s];
                    if (!moved)
                        continue;
                    // The first word that moves a field becomes its owner, as emplace never
                    // replaces an entry. If word 5 moved a field and word 9 moves it later, the
                    // comparison sees 5 against 9 and fails.
                    const auto [it, fresh] = owner.emplace(std::make_pair(s, field), w);
                    EXPECT_EQ(it->second, w) << "step " << s << (field ? " coefficient" : " address")
                                             << " moves for words " << it->second << " and " << w;
                }
        }
    }
    // Without a lower bound the test would also pass if no field ever moved.
    EXPECT_GT(owner.size(), 40u);
}

INSTANTIATE_TEST_SUITE_P(HallRoomPlate, RingTypes, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return std::string(info.param == 1 ? "Hall" : (info.param == 2 ? "Room" : "Plate")); });
} // namespace
