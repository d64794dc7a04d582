/*
 * Checks how the plugin's reverb parameters turn into the 16-bit words of a hardware program. Each
 * test starts from the init settings, changes a few parameters, calls encode() and compares single
 * words or the whole table, so the expected numbers also record the word layout. The base program
 * matters where the encoder keeps words it does not take from parameters, as Gate, Early Ref and
 * Mono-ST show.
 */
#include "PluginProcessor.h"
#include "ProgramEncoder.h"

#include <gtest/gtest.h>

namespace
{
class ProgramEncoderTest : public ::testing::Test
{
protected:
    QUORINZQVQ5Plugin plugin;

    void SetUp() override { plugin.resetToInit(); }

    void set(const char* id, float plain) { plugin.setParameterPlain(id, plain); }

    // With s1 at -1 the delay time comes from its parameter; a value of 0 or more, such as 4000,
    // stands in for it. No test here passes s2.
    q5::HardwareProgram encode(const q5::HardwareProgram& base = {}, int s1 = -1, int s2 = -1)
    {
        return q5::ProgramEncoder::encode(plugin.parameterTable, base, s1, s2);
    }

    // Words are stored signed, so one with its top bit set, such as 0x8200, would compare as a
    // negative number without this cast.
    static std::uint16_t u(std::int16_t w) { return (std::uint16_t)w; }
};
} // namespace

TEST_F(ProgramEncoderTest, OffGivesThePassThroughProgram)
{
    set("rev_algorithm", 0);
    EXPECT_TRUE(encode().equals(q5::HardwareProgram{}));
    EXPECT_EQ(encode().count, 0);
}

TEST_F(ProgramEncoderTest, HallDefaults)
{
    const auto p = encode();
    EXPECT_EQ(p.block, 0);
    EXPECT_EQ(p.choice, 1);
    ASSERT_EQ(p.count, 37);
    // From word 5 on, each tap takes four words: time on channels 1 and 2, then level on channels
    // 1 and 2.
    const std::uint16_t expected[] = {
        0,    0,    1024,   1024,   20, // direct, reverb, time index
        1024, 1024, 1024,   1024,       // pd1
        1600, 1600, 512,    512,        // pd2
        1300, 1300, 0,      0,          // cpd
        1500, 1500, 0,      0,          // er1
        2100, 2100, 0,      0,          // er2
        2700, 2700, 0,      0,          // er2nd
        1800, 1800, 0,      0,          // erCr
        256,  160,  0x2478, 0x1414,
    };
    for (int i = 0; i < 37; ++i)
        EXPECT_EQ(u(p.words[(size_t)i]), expected[i]) << "word " << i;
}

TEST_F(ProgramEncoderTest, LevelsBassAndSizeWords)
{
    struct Case
    {
        float level;
        bool phase;
        std::uint16_t word;
    };
    // 100 % is 1024, so one step is 100 / 1024 = 0.09765625 %. The phase flag sets the top bit:
    // 0x8000 + 512 = 0x8200.
    for (const Case c : { Case{ 100, false, 1024 }, Case{ 50, false, 512 }, Case{ 0.09765625f, false, 1 },
                          Case{ 0, false, 0 }, Case{ 50, true, 0x8200 } })
    {
        set("revc_dirLvl1", c.level);
        set("revc_dirPh1", c.phase ? 1.0f : 0.0f);
        EXPECT_EQ(u(encode().words[0]), c.word) << c.level;
    }
    set("rev_bassGain", -12);
    // The bass gain is the low byte, ten steps per unit from -12: (6 + 12) * 10 = 180, and the
    // default 0 gives 120, or 0x78.
    EXPECT_EQ(u(encode().words[35]) & 0xFF, 0);
    set("rev_bassGain", 6);
    EXPECT_EQ(u(encode().words[35]) & 0xFF, 180);
    set("rev_rbFreqB", 8);
    set("rev_sizeB", 5);
    set("rev_spreadB", 25);
    EXPECT_EQ(u(encode().words[35]), 0x08B4);
    // Spread is the high byte and size the low one: 25 is 0x19, 5 is 0x05.
    EXPECT_EQ(u(encode().words[36]), 0x1905);
}

TEST_F(ProgramEncoderTest, PlateCarriesItsOwnTapsInTablePosition)
{
    set("rev_algorithm", 3);
    set("rev_pd2ndTime", 11);
    set("rev_cpd2ndTime2", 22);
    set("rev_er3Level", 100);
    set("rev_presCtl", 77);
    const auto p = encode();
    EXPECT_EQ(p.choice, 3);
    ASSERT_EQ(p.count, 48);
    // Tap n starts at word 5 + 4 * (n - 1), so the third tap's channel 1 time is word 13.
    EXPECT_EQ(p.words[13], 11);   // third tap
    EXPECT_EQ(p.words[22], 22);   // fifth tap, channel 2
    EXPECT_EQ(p.words[35], 1024); // eighth tap level
    EXPECT_EQ(p.words[45], 77);
    EXPECT_EQ(u(p.words[47]), 0x1414);

    set("rev_algorithm", 2);
    const auto room = encode();
    EXPECT_EQ(room.count, 37);
    EXPECT_EQ(room.words[13], 1300); // cpd follows pd2 directly
}

TEST_F(ProgramEncoderTest, GateTakesItsOtherWordsFromTheDefaultText)
{
    set("rev_algorithm", 5);
    set("gate_time", 3000);
    set("gate_form", 1);
    set("gate_direction", 1);
    set("gate_release", 52);
    // A base of another type: none of its 0x0777 filler may reach the Gate program.
    q5::HardwareProgram hall;
    hall.choice = 1;
    hall.count = 37;
    hall.words.fill(0x0777);
    const auto p = encode(hall);
    // Parameter value 5 is program choice 4, while Early Ref pairs value 4 with choice 5.
    EXPECT_EQ(p.choice, 4);
    ASSERT_EQ(p.count, 34);
    EXPECT_EQ(p.words[4], 3000);
    EXPECT_EQ(u(p.words[5]), 0x12C0);
    EXPECT_EQ(u(p.words[7]), 0x8001);
    EXPECT_EQ(p.words[15], 10); // 52 / 5 rounded
    EXPECT_EQ(u(p.words[33]), 0x0512);

    // A Gate base keeps its own words.
    auto base = p;
    base.words[5] = 0x0100;
    EXPECT_EQ(encode(base).words[5], 0x0100);
}

TEST_F(ProgramEncoderTest, EarlyRefKeepsEveryWordButTheLevels)
{
    set("rev_algorithm", 4);
    q5::HardwareProgram base;
    base.choice = 5;
    base.count = 201;
    // A different value in each word, so a shifted or overwritten word shows up.
    for (int i = 0; i < 201; ++i)
        base.words[(size_t)i] = (std::int16_t)(i * 3);
    const auto p = encode(base);
    ASSERT_EQ(p.count, 201);
    EXPECT_EQ(p.words[2], 1024);
    for (int i = 4; i < 201; ++i)
        ASSERT_EQ(p.words[(size_t)i], i * 3);
}

TEST_F(ProgramEncoderTest, MonoStWithBothBlocksOff)
{
    set("rev_algorithm", 6);
    const auto p = encode();
    EXPECT_EQ(p.block, 9);
    EXPECT_EQ(p.choice, 9);
    EXPECT_EQ(p.count, 32);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(p.words[(size_t)i], 0);
    const int u = q5::blockWordCount(9);
    EXPECT_EQ(p.words[(size_t)u + 6], 1024); // REV1 out stays: the Off block is silenced by its level words
}

TEST_F(ProgramEncoderTest, DelayOneFollowsTheSyncWord)
{
    set("rev_algorithm", 6);
    set("mono_rev1", 4);
    set("d1_time", 8000);
    q5::HardwareProgram base;
    base.choice = 12;
    base.block = 9;
    base.count = q5::blockWordCount(12) + q5::blockWordCount(9) + 8;
    base.words[4] = 3001;
    base.words[5] = 6000;
    base.words[8] = 0;
    base.words[9] = (std::int16_t)65000;

    const auto unsynced = encode(base, -1);
    EXPECT_EQ(unsynced.words[4], 3001);
    EXPECT_EQ(unsynced.words[12], 8000);

    // Block times scale by 4000 / 8000, the synced time over d1_time.
    const auto p = encode(base, 4000);
    EXPECT_EQ(p.words[4], 1501); // 1500.5 rounds up
    EXPECT_EQ(p.words[5], 3000);
    EXPECT_EQ(p.words[8], 1); // scales to 0, held at 1
    // 65000 must be scaled as unsigned; as a signed word it would be -536.
    EXPECT_EQ(u(p.words[9]), 32500);
    EXPECT_EQ(p.words[12], 4000);

    set("d1_time", 100);
    // 65000 * 32767 / 100 is far beyond 16 bits, so the result is held at 65516.
    EXPECT_EQ(u(encode(base, 32767).words[9]), 65516);
}
