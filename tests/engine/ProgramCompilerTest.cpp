/*
 * Checks the compiler that turns a hardware program into 109 steps of control word, address and
 * coefficient. The type and the word count are checked first, and a program that fails there gives
 * an all-zero result. Then a microcode image is loaded, default words are put into the parameter
 * RAM, and a routine runs for each program word that differs from its default. Most tests write
 * just the ROM entries they need into a fixture, while others use the unit's ROM or call the image
 * and default loaders directly.
 */
#include "ProgramCompiler.h"

#include "FixtureRom.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using q5::CompiledProgram;
using q5::HardwareProgram;
using q5::ProgramCompiler;

// The ROM directory.
constexpr std::uint32_t wordCounts = 0x03392;
// Four bytes per type: the low 16 bits of the image address, then the number of its last record,
// so 0 stands for one record.
constexpr std::uint32_t singleImages = 0x1B17E;
// Eight bytes per type, one pointer and record number for each half. The base lies below the start
// of its segment, because dual types begin at 9 and the first entry used is 72 bytes further on.
constexpr std::uint32_t dualImages = 0x1B14E;
// Holds the control word given to the steps that the image does not reach.
constexpr std::uint32_t fillWord = 0x1B1BE;
// Eight bytes that become the first four default words of a block. The stream used by many tests
// below starts right behind them.
constexpr std::uint32_t blockHeader = 0x18408;
constexpr std::uint32_t defaultStreams = 0x1833C;
// Four entries, one for each of the first four words of a block. The table for single programs
// follows directly behind.
constexpr std::uint32_t dualLevelRoutines = 0x1865C;
constexpr std::uint32_t singleLevelRoutines = 0x18664;
// One pointer per type to the routines of the words from number 4 on.
constexpr std::uint32_t routineLists = 0x18538;
constexpr std::uint32_t singleArgumentTables = 0x18A26;
// Four bytes per type: the pointer to REV1's table, then REV2's.
constexpr std::uint32_t dualArgumentTables = 0x18A0E;

// Free places for fixture data: images in segment 9, streams in segment 3, routine lists in 5,
// argument tables in 7 and argument bytes in 8. ROM pointers hold the low 16 bits.
constexpr std::uint32_t endOnlyStream = 0x18410;

// Address a step holds when nothing has loaded it: step 5 gives 0x1FFFF - 4 x 1249 = 0x1EC7B. It
// is meant for steps 1 to 105. At step 106 the product would exceed 0x1FFFF.
std::uint32_t resetAddress(int step) { return 0x1FFFFu - 1249u * static_cast<std::uint32_t>(step - 1); }

// Words may be written as unsigned patterns: 0x8400 is stored as the negative 16-bit number with
// the same bits. The list must fit into the program's word array.
HardwareProgram program(int block, int choice, std::vector<int> words)
{
    HardwareProgram p;
    p.block = static_cast<std::uint8_t>(block);
    p.choice = static_cast<std::uint8_t>(choice);
    p.count = static_cast<int>(words.size());
    for (std::size_t i = 0; i < words.size(); ++i)
        p.words[i] = static_cast<std::int16_t>(words[i]);
    return p;
}

// Fills each field with a nonzero value, so that a place the compiler forgets to write shows up in
// the comparison.
CompiledProgram garbage()
{
    CompiledProgram p;
    p.control.fill(0xAAAA);
    p.address.fill(0xAAAA);
    p.coefficient.fill(-1);
    return p;
}

TEST(UnitRom, HasTheTwelveSegmentsOfTheUnit)
{
    const std::uint32_t layout[12][2] = { { 0x03392, 0x033B2 }, { 0x17FB4, 0x17FD4 }, { 0x1833C, 0x18358 },
                                          { 0x18408, 0x18520 }, { 0x18538, 0x18558 }, { 0x1865C, 0x18A0E },
                                          { 0x18A26, 0x18A46 }, { 0x18B28, 0x1907C }, { 0x192CC, 0x1A708 },
                                          { 0x1B17E, 0x1CCBB }, { 0x1CCBB, 0x1E5FC }, { 0x1E5FC, 0x1F1E6 } };
    std::uint32_t total = 0;
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_EQ(q5::unitRom[i].start, layout[i][0]) << "row " << i;
        EXPECT_EQ(q5::unitRom[i].end, layout[i][1]) << "row " << i;
        EXPECT_NE(q5::unitRom[i].bytes, nullptr);
        total += q5::unitRom[i].end - q5::unitRom[i].start;
    }
    // The ends are exclusive, which is why segments 9, 10 and 11 can share their borders and the
    // sizes can simply be added.
    EXPECT_EQ(total, 24414u);
}

TEST(ProgramCompiler, CompilesTheAllZeroProgramToPassThrough)
{
    CompiledProgram out = garbage();
    ASSERT_EQ(ProgramCompiler::compile(HardwareProgram{}, out), q5::compileOk);

    const std::uint16_t control[5] = { 0x050B, 0x0512, 0x0510, 0x048B, 0x058B };
    const std::int16_t coefficient[5] = { 0, 0x0400, 0x0400, 0, 0 };
    for (int s = 0; s < 5; ++s)
    {
        EXPECT_EQ(out.control[s], control[s]) << s;
        EXPECT_EQ(out.address[s], 0u) << s;
        EXPECT_EQ(out.coefficient[s], coefficient[s]) << s;
    }
    // A literal value, so that the address formula used in the loop below is itself checked once.
    EXPECT_EQ(out.address[5], 0x1EC7Bu);
    for (int s = 5; s < 109; ++s)
    {
        EXPECT_EQ(out.control[s], 0x050B) << s;
        EXPECT_EQ(out.address[s], s <= 105 ? resetAddress(s) : 0u) << s;
        EXPECT_EQ(out.coefficient[s], 0) << s;
    }
}

TEST(ProgramCompiler, RejectsInvalidTypesWithAnAllZeroMicroprogram)
{
    // A single program has block 0 and a dual one needs both numbers in 9 to 13. The pairs cover
    // choices outside the single types and duals with one number just outside that range.
    const int pairs[][2] = { { 0, 6 }, { 0, 7 }, { 0, 8 }, { 0, 9 },  { 0, 14 }, { 9, 1 },
                             { 9, 0 }, { 1, 1 }, { 8, 9 }, { 14, 9 }, { 9, 14 }, { 255, 255 } };
    for (const auto& [block, choice] : pairs)
    {
        CompiledProgram out = garbage();
        EXPECT_EQ(ProgramCompiler::compile(program(block, choice, {}), out), q5::compileInvalidType)
            << block << ", " << choice;
        EXPECT_EQ(out, CompiledProgram{});
    }
}

TEST(ProgramCompiler, RejectsWrongWordCountsWithAnAllZeroMicroprogram)
{
    FixtureRom rom;
    // Word counts as the unit stores them: 2 * (count - 4).
    rom.word(wordCounts + 2 * 1, 66);      // "Hall": 37
    rom.word(wordCounts + 2 * 9, 24);      // dual "Plate": 16
    rom.word(wordCounts + 2 * 11, 0xFFFF); // caps at 197: 201
    const struct
    {
        HardwareProgram program;
        const char* name;
    } cases[] = {
        { program(0, 1, std::vector<int>(36)), "Hall with 36 words" },
        { program(0, 1, std::vector<int>(38)), "Hall with 38 words" },
        { program(9, 9, std::vector<int>(31)), "dual Plate with 31 words" },
        { program(0, 0, { 1 }), "pass-through with a word" },
    };
    for (const auto& c : cases)
    {
        CompiledProgram out = garbage();
        EXPECT_EQ(ProgramCompiler::compile(c.program, out, rom.view()), q5::compileWrongCount) << c.name;
        EXPECT_EQ(out, CompiledProgram{}) << c.name;
    }

    HardwareProgram tooLong = program(11, 11, {});
    // Set directly because the word list for it would not fit into the array. 201 + 201 = 402
    // matches the table, so a check of the sum alone would accept it.
    tooLong.count = 402; // the sum of the two counts, but more than a program holds
    CompiledProgram out = garbage();
    EXPECT_EQ(ProgramCompiler::compile(tooLong, out, rom.view()), q5::compileWrongCount);
    EXPECT_EQ(out, CompiledProgram{});
}

TEST(ProgramCompiler, LoadsASingleImageWithFill)
{
    FixtureRom rom;
    rom.word(fillWord, 0x050B);
    rom.wordsAt(singleImages + 4 * 3, { 0xB200, 0x0001 }); // "Plate": two records at 0x1B200
    //                      control     high  low address  value
    rom.bytesAt(0x1B200, { 0x04, 0x13, 0x02, 0x12, 0x34, 0x01, 0x23 });
    rom.bytesAt(0x1B207, { 0x84, 0x55, 0x07, 0x80, 0x01, 0x84, 0x56 }); // top bits ignored; the value is a low address
    rom.word(defaultStreams + 2 * 3, 0x8410);
    rom.word(endOnlyStream, 0xC000);

    CompiledProgram out = garbage();
    ASSERT_EQ(ProgramCompiler::compile(program(0, 3, { 0, 0, 0, 0 }), out, rom.view()), q5::compileOk);
    EXPECT_EQ(out.control[0], 0x0413);
    // The two low bits of the high byte count in units of 0x8000 and the low word adds its lower
    // 15 bits: 2 x 0x8000 + 0x1234 = 0x11234.
    EXPECT_EQ(out.address[0], 0x11234u);
    EXPECT_EQ(out.coefficient[0], 0x123);
    EXPECT_EQ(out.control[1], 0x0455);
    // The value 0x8456 has its top bit set, so it replaces the low address 0x8001. The high byte 7
    // counts as 3, and 0x18000 + 0x0456 = 0x18456. The coefficient stays 0.
    EXPECT_EQ(out.address[1], 0x18456u);
    EXPECT_EQ(out.coefficient[1], 0);
    // The fill sets the control words and leaves the reset addresses as they are.
    for (int s = 2; s < 109; ++s)
    {
        EXPECT_EQ(out.control[s], 0x050B) << s;
        EXPECT_EQ(out.address[s], s <= 105 ? resetAddress(s) : 0u) << s;
    }
}

TEST(ProgramCompiler, LoadsTheTwoHalvesOfADualImage)
{
    FixtureRom rom;
    rom.word(fillWord, 0x050B);
    rom.wordsAt(dualImages + 8 * 9,
                { 0xB240, 0x0000, 0xB260, 0x0000 }); // REV1 and REV2 halves of "Plate", one record each
    rom.bytesAt(0x1B240, { 0x04, 0x12, 0x00, 0x00, 0x10, 0x02, 0x00 });
    rom.bytesAt(0x1B260, { 0x05, 0x80, 0x01, 0x00, 0x20, 0x00, 0x00 });
    rom.word(defaultStreams + 2 * 9, 0x8410);
    rom.word(endOnlyStream, 0xC000);

    CompiledProgram out;
    // Eight zero words, four for each block, equal the defaults, so no routine changes what the
    // image has loaded.
    ASSERT_EQ(ProgramCompiler::compile(program(9, 9, std::vector<int>(8)), out, rom.view()), q5::compileOk);
    EXPECT_EQ(out.control[0], 0x0412);
    EXPECT_EQ(out.address[0], 0x10u);
    EXPECT_EQ(out.coefficient[0], 0x200);
    // Steps 1 to 50 lie behind REV1's single record and keep the control word they had before
    // loading.
    for (int s = 1; s <= 50; ++s)
    {
        EXPECT_EQ(out.control[s], 0x010B) << "REV1's half is not filled: step " << s;
        EXPECT_EQ(out.address[s], resetAddress(s));
    }
    // REV2's half starts at step 51, whatever the length of REV1's.
    EXPECT_EQ(out.control[51], 0x0580);
    EXPECT_EQ(out.address[51], 0x8020u);
    for (int s = 52; s < 109; ++s)
        EXPECT_EQ(out.control[s], 0x050B) << s;
}

TEST(ProgramCompiler, ImageSlotCodesWrapAndTheLastSlotKeepsItsHighAddress)
{
    FixtureRom rom;
    for (std::uint32_t r = 0; r < 130; ++r)
        rom.bytesAt(0x1B200 + 7 * r, { 0x04, 0x00, 0x03, 0x00, static_cast<std::uint8_t>(r), 0x00, 0x00 });
    q5::CompileWorkspace w{ rom.view() };
    // Called directly with more records than are allowed. Record r gets slot code 102 + 2r modulo
    // 256, and its step is half of that. Record 0 therefore lands on step 51 and record 76 on step
    // 127.
    q5::loadMicrocodeImage(w, 0x1B200, 1000, 102, false); // 128 records at most, slot codes wrap at 256
    EXPECT_EQ(w.addressLow[51], 0);
    EXPECT_EQ(w.addressLow[127], 76) << "record 76 has slot code 254";
    EXPECT_EQ(w.addressHigh[126], 3);
    EXPECT_EQ(w.addressHigh[127], 0) << "slot code 254 writes no high address";
    EXPECT_EQ(w.control[127], 0) << "nor a control word: its odd slot is 0xFF";
    EXPECT_EQ(w.addressLow[0], 77) << "record 77 wraps to slot code 0";
    EXPECT_EQ(w.addressHigh[0], 3);
    // Record 127 is the last one read: 102 + 254 = 356 wraps to 100, which is step 50.
    EXPECT_EQ(w.addressLow[50], 127);
}

TEST(ProgramCompiler, ReportsRomMissesButStillWritesTheProgram)
{
    FixtureRom rom;
    rom.word(fillWord, 0x050B);
    // 0x1A800 lies behind the end of segment 8 at 0x1A708 and before segment 9 starts at 0x1B17E.
    rom.wordsAt(singleImages + 4 * 3, { 0xA800, 0x0000 }); // the image lies in a gap between segments
    rom.word(defaultStreams + 2 * 3, 0x8410);
    rom.word(endOnlyStream, 0xC000);
    CompiledProgram out = garbage();
    EXPECT_EQ(ProgramCompiler::compile(program(0, 3, { 0, 0, 0, 0 }), out, rom.view()), q5::compileRomMiss);
    // The missed bytes read as zero and are still loaded into step 0. The fill then goes on from
    // step 1 as usual.
    EXPECT_EQ(out.control[0], 0);
    EXPECT_EQ(out.control[1], 0x050B);
}

// "Hall" with five words: level routines for words 0..3 (word 2's names no routine), WriteLevel for
// word 4, whose default is 0x0400; each word's argument is one slot byte.
class RoutineDispatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Half of 2 plus 4 gives the five words.
        rom.word(wordCounts + 2 * 1, 2);
        rom.word(fillWord, 0x050B);
        rom.wordsAt(singleImages + 4 * 1, { 0xB200, 0x0000 });
        rom.word(defaultStreams + 2 * 1, 0x8410);
        rom.wordsAt(endOnlyStream, { 0x0400, 0xC000 });
        rom.wordsAt(singleLevelRoutines, { 0x6E74, 0x6E74, 0x1234, 0x6E74 });
        // The list at 0x1866C sits right behind the four level routines and holds one entry, for
        // word 4.
        rom.word(routineLists + 2 * 1, 0x866C);
        rom.word(0x1866C, 0x6E74);
        rom.word(singleArgumentTables + 2 * 1, 0x8B28);
        rom.wordsAt(0x18B28, { 0x92CC, 0x92CD, 0x92CE, 0x92CF, 0x92D0 });
        // A slot byte is twice the step number, so 0x10 is step 8 and 0x20 is step 16.
        rom.bytesAt(0x192CC, { 0x10, 0x12, 0x14, 0x16, 0x20 }); // coefficients of steps 8, 9, 10, 11, 16
    }

    FixtureRom rom;
};

TEST_F(RoutineDispatch, RunsTheRoutinesOfChangedWordsOnly)
{
    CompiledProgram out;
    // Words 0 to 3 equal the zero header and word 4 equals its default of 0x0400. The unknown
    // routine of word 2 is not reached.
    ASSERT_EQ(ProgramCompiler::compile(program(0, 1, { 0, 0, 0, 0, 0x0400 }), out, rom.view()), q5::compileOk)
        << "words equal to the defaults run no routine, not even a missing one";
    EXPECT_EQ(out.coefficient[16], 0);

    ASSERT_EQ(ProgramCompiler::compile(program(0, 1, { 0x0400, 0x8400, 0, 0x0100, 0x0200 }), out, rom.view()),
              q5::compileOk);
    EXPECT_EQ(out.coefficient[8], 1024);
    // Program words are sign and magnitude: 0x8400 is a set sign bit with 0x0400, which gives
    // -1024.
    EXPECT_EQ(out.coefficient[9], -1024);
    EXPECT_EQ(out.coefficient[10], 0);
    EXPECT_EQ(out.coefficient[11], 256);
    EXPECT_EQ(out.coefficient[16], 512);
}

TEST_F(RoutineDispatch, AMissingRoutineFailsWithTheRegistersSoFar)
{
    CompiledProgram out;
    // Word 2 is now 1 and differs from its default, so its missing routine is called. Unlike a
    // wrong type or count, this failure does not clear the result.
    EXPECT_EQ(ProgramCompiler::compile(program(0, 1, { 0x0400, 0, 1, 0, 0x0200 }), out, rom.view()),
              q5::compileRoutineFailed);
    EXPECT_EQ(out.coefficient[8], 1024);
    EXPECT_EQ(out.coefficient[16], 0) << "words after the failure are not handled";
}

TEST(ProgramCompiler, DualBlocksUseTheirOwnArgumentTables)
{
    FixtureRom rom;
    rom.word(fillWord, 0x050B);
    rom.wordsAt(dualImages + 8 * 9, { 0xB240, 0x0000, 0xB260, 0x0000 });
    rom.word(defaultStreams + 2 * 9, 0x8410);
    rom.word(endOnlyStream, 0xC000);
    rom.wordsAt(dualLevelRoutines, { 0x6E6F, 0x6E6F, 0x6E6F, 0x6E6F });
    rom.wordsAt(dualArgumentTables + 4 * 9, { 0x8B40, 0x8B50 }); // REV1's table, REV2's table
    rom.wordsAt(0x18B40, { 0x92E0, 0x92E1, 0x92E2, 0x92E3 });
    rom.wordsAt(0x18B50, { 0x92F0, 0x92F1, 0x92F2, 0x92F3 });
    rom.bytesAt(0x192E0, { 0x20, 0x22, 0x24, 0x26 }); // steps 16..19
    rom.bytesAt(0x192F0, { 0x80, 0x82, 0x84, 0x86 }); // steps 64..67

    CompiledProgram out;
    // The first four words belong to REV1 and the last four to REV2. Each half goes through its
    // own table, so word 0 reaches step 16 and word 4 reaches step 64.
    ASSERT_EQ(ProgramCompiler::compile(program(9, 9, { 0x0100, 0, 0, 0x0200, 0x0300, 0, 0, 0x8100 }), out, rom.view()),
              q5::compileOk);
    EXPECT_EQ(out.coefficient[16], 256);
    EXPECT_EQ(out.coefficient[19], 512);
    EXPECT_EQ(out.coefficient[64], 768);
    EXPECT_EQ(out.coefficient[67], -256);

    rom.word(dualLevelRoutines + 2, 0x6E74); // a single-block entry point: its argument tables are not set up
    // Word 1 has to be nonzero here, as an unchanged word would not run the replaced routine.
    EXPECT_EQ(ProgramCompiler::compile(program(9, 9, { 0, 5, 0, 0, 0, 0, 0, 0 }), out, rom.view()), q5::compileRomMiss);
}

class BlockDefaults : public ::testing::Test
{
protected:
    // Reads n words in a row from the parameter RAM. The offset counts bytes, hence the factor of
    // 2.
    std::vector<std::uint16_t> ramWords(const q5::CompileWorkspace& w, unsigned offset, int n)
    {
        std::vector<std::uint16_t> v;
        for (int i = 0; i < n; ++i)
            v.push_back(w.ram16(offset + 2 * static_cast<unsigned>(i)));
        return v;
    }

    FixtureRom rom;
};

TEST_F(BlockDefaults, PlaysLiteralsAndRepeatGroupsUpToTheEndWord)
{
    rom.bytesAt(blockHeader, { 1, 2, 3, 4, 5, 6, 7, 8 });
    rom.word(defaultStreams + 2 * 3, 0x8410);
    // A word 0x80nn opens a group that is played nn + 1 times, 0x8000 closes it and 0xC000 ends
    // the stream. 0x8002 therefore plays its two words three times, and 0x4444 behind the end word
    // must not appear.
    rom.wordsAt(0x18410, { 0x1111, 0x2222, 0x8002, 0x0A0A, 0x0B0B, 0x8000, 0x3333, 0xC000, 0x4444 });
    const std::vector<std::uint16_t> expected = { 0x0102, 0x0304, 0x0506, 0x0708, 0x1111, 0x2222, 0x0A0A, 0x0B0B,
                                                  0x0A0A, 0x0B0B, 0x0A0A, 0x0B0B, 0x3333, 0x0000, 0x0000 };
    for (unsigned block : { 0u, 1u })
    {
        q5::CompileWorkspace w{ rom.view() };
        q5::loadBlockDefaults(w, block, 3, 24);
        // The words of block 0 start at 0x60 and those of block 1 at 0x130. The header bytes 1 and
        // 2 form the word 0x0102, high byte first.
        EXPECT_EQ(ramWords(w, block == 0 ? 0x60 : 0x130, 15), expected) << "block " << block;
        EXPECT_EQ(w.romMisses, 0);
    }
}

TEST_F(BlockDefaults, StopsAtTheBlockWordCount)
{
    rom.word(defaultStreams + 2 * 3, 0x8410);
    rom.wordsAt(0x18410, { 0x1111, 0x2222, 0x8002, 0x0A0A, 0x0B0B, 0x8000, 0x3333, 0xC000 });
    q5::CompileWorkspace w{ rom.view() };
    q5::loadBlockDefaults(w, 0, 3, 4 + 5);
    // The limit of 9 includes the four header words, so five stream words are stored and the group
    // breaks off in its second play. Offset 0x68 is the first place behind the header.
    EXPECT_EQ(ramWords(w, 0x68, 7), (std::vector<std::uint16_t>{ 0x1111, 0x2222, 0x0A0A, 0x0B0B, 0x0A0A, 0, 0 }));
}

TEST_F(BlockDefaults, StopsAtTheEndOfTheParameterRam)
{
    rom.word(defaultStreams + 2 * 13, 0x8410);
    rom.wordsAt(0x18410, { 0x80FF, 0x7777, 0x8000, 0xC000 });
    q5::CompileWorkspace w{ rom.view() };
    // Block 1's stream words start at 0x138, which leaves room for 100 words up to 0x200. The
    // group offers 256 and the limit would allow 197, so the end of the RAM has to stop it.
    q5::loadBlockDefaults(w, 1, 13, 201);
    EXPECT_EQ(w.ram16(0x1FE), 0x7777);
    EXPECT_EQ(w.control, (q5::CompileWorkspace{ rom.view() }.control)) << "nothing is written past the RAM";
}

TEST_F(BlockDefaults, ReadsAtMost2047Words)
{
    // Segment 8 is all zero here: a run of literal zeros up to its end at 0x1A708.
    q5::CompileWorkspace exact{ rom.view() };
    // Places the start so that 2047 words end exactly at the end of the segment. The cast keeps
    // the low 16 bits, as ROM pointers do.
    rom.word(defaultStreams + 2 * 3, static_cast<std::uint16_t>(0x1A708 - 2 * 2047));
    // A limit of 4 is used up by the header, so nothing from the stream is stored. Reading still
    // goes on until an end word or the budget of 2047 words stops it.
    q5::loadBlockDefaults(exact, 0, 3, 4);
    EXPECT_EQ(exact.romMisses, 0) << "the 2047th word is the last one read";

    q5::CompileWorkspace over{ rom.view() };
    rom.word(defaultStreams + 2 * 3, static_cast<std::uint16_t>(0x1A708 - 2 * 2046));
    q5::loadBlockDefaults(over, 0, 3, 4);
    // The start is one word later, so the last word read lies outside the segment. Each of its two
    // bytes counts as a miss.
    EXPECT_EQ(over.romMisses, 2) << "one word past the segment";
}

TEST_F(BlockDefaults, TheBudgetCanEndInsideARepeatGroup)
{
    // Four groups of 256 plays each end exactly at the end of segment 3 (0x18520). Three of them
    // use 3 * 513 words; the fourth is cut by the budget, so nothing past the segment is read.
    rom.word(defaultStreams + 2 * 3, 0x8508);
    // A group takes one opening word and 256 times two words, 513 in all. Three groups use 1539 of
    // the 2047 words and leave 508, five too few for the fourth.
    rom.wordsAt(0x18508,
                { 0x80FF, 0x0001, 0x8000, 0x80FF, 0x0001, 0x8000, 0x80FF, 0x0001, 0x8000, 0x80FF, 0x0001, 0x8000 });
    q5::CompileWorkspace cut{ rom.view() };
    q5::loadBlockDefaults(cut, 0, 3, 4);
    EXPECT_EQ(cut.romMisses, 0);

    // Byte 18 is the opening word of the fourth group. It now costs 3 words instead of 513, so
    // about 500 words of the budget remain when the segment ends.
    rom.word(0x18508 + 18, 0x8000); // the fourth group plays once: reading goes on past the segment
    q5::CompileWorkspace uncut{ rom.view() };
    q5::loadBlockDefaults(uncut, 0, 3, 4);
    EXPECT_GT(uncut.romMisses, 0);
}
} // namespace
