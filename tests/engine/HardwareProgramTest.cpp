/*
 * Checks the text form of a hardware program in both directions, program equality, the word count
 * of each block type and the built-in default texts. A text is hex numbers: block, choice, then up
 * to 256 signed 16-bit words, of which the first count are meaningful. The parser and the printer
 * are checked against fixed examples first and then against each other, so the round trips over
 * random programs and default texts rest on both. The tests share no state and can run in any
 * order.
 */
#include "HardwareProgram.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace
{
using q5::HardwareProgram;

// The size of words doubles as the expected count, so a case cannot state a count that disagrees
// with its list.
struct ParseCase
{
    const char* name;
    const char* text;
    int block;
    int choice;
    std::vector<int> words;
};

// Starts with block 0 and choice 5, then adds n one-digit words that cycle through 0 to 9, so the
// value of a word tells its position modulo 10.
std::string repeatedWords(int n)
{
    std::string text = "00 05";
    for (int i = 0; i < n; ++i)
        text += " " + std::to_string(i % 10);
    return text;
}

TEST(ProgramText, ParsesUpToTheFirstUnreadablePlace)
{
    // Numbers are limited to 32 bits first and then cut to the field's width. So 12345 keeps 2345,
    // -ffff is -65535 whose low 16 bits are 1, 100000010 saturates to 7fffffff and leaves ffff,
    // which is -1, and -100000010 saturates to 80000000 and leaves 0. Block and choice are cut to
    // 8 bits in the same way: 1ff gives ff.
    const ParseCase cases[] = {
        { "null", nullptr, 0, 0, {} },
        { "empty", "", 0, 0, {} },
        { "no hex digit", "  zz qq ", 0, 0, {} },
        { "single number is not a block", "04", 0, 0, {} },
        { "just block and choice", "0 4", 0, 4, {} },
        { "five digits keep the low 16 bits", "00 04 12345", 0, 4, { 0x2345 } },
        { "minus one", "00 04 -1", 0, 4, { -1 } },
        { "negative number", "00 04 -ffff", 0, 4, { 1 } },
        { "stops at the first non-number", "00 04 0001 zz 0002", 0, 4, { 1 } },
        { "0x and 0X prefixes", "0x0b 0X0a 0x10 0XfF", 11, 10, { 0x10, 0xff } },
        { "upper-case digits, sign, blanks", " \t09\n09 +7FFF\r\n", 9, 9, { 0x7fff } },
        { "block and choice keep the low 8 bits", "1ff 102 7", 0xff, 2, { 7 } },
        { "beyond 32 bits saturates high", "00 04 100000010", 0, 4, { -1 } },
        { "beyond 32 bits saturates low", "00 04 -100000010", 0, 4, { 0 } },
        { "a bare 0x reads the zero before it", "00 04 0x", 0, 4, { 0 } },
        { "a sign starts the next number", "00 04 5-6", 0, 4, { 5, -6 } },
        { "sign without digits stops", "00 04 7 - 8", 0, 4, { 7 } },
    };
    for (const ParseCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const HardwareProgram p = q5::parseProgramText(c.text);
        EXPECT_EQ(p.block, c.block);
        EXPECT_EQ(p.choice, c.choice);
        // Stops the test on a wrong count, because the two loops below split the array at this
        // length.
        ASSERT_EQ(p.count, static_cast<int>(c.words.size()));
        for (std::size_t i = 0; i < c.words.size(); ++i)
            EXPECT_EQ(p.words[i], c.words[i]) << "word " << i;
        // The places behind the last parsed word must stay zero, also where parsing broke off
        // early.
        for (std::size_t i = c.words.size(); i < p.words.size(); ++i)
            ASSERT_EQ(p.words[i], 0) << "word " << i;
    }
}

TEST(ProgramText, KeepsTheFirst256Words)
{
    const HardwareProgram p = q5::parseProgramText(repeatedWords(300).c_str());
    EXPECT_EQ(p.count, 256);
    // Index 255 is the last one kept: 255 % 10 = 5. The other 44 of the 300 words are dropped
    // without making the parse fail.
    EXPECT_EQ(p.words[255], 5);
}

TEST(ProgramText, PrintsBlockChoiceAndWordsInLowerCaseHex)
{
    HardwareProgram p;
    p.block = 0x0b;
    p.choice = 0x0a;
    p.count = 3;
    // Words print as their 16-bit pattern, so -1 becomes ffff, with no minus sign.
    p.words[0] = -1;
    p.words[1] = 0x12;
    p.words[2] = 0x7abc;
    p.words[3] = 99; // beyond count: not printed
    EXPECT_EQ(q5::programText(p), "0b 0a ffff 0012 7abc");
    EXPECT_EQ(q5::programText(HardwareProgram{}), "00 00");
}

TEST(ProgramText, PrintThenParseGivesAnEqualProgramForEveryCount)
{
    // The fixed seed gives the same programs on every run, so a failing count can be reproduced.
    std::mt19937 random(7);
    for (int count = 0; count <= 256; ++count)
    {
        // A fresh program each round keeps the words beyond count at zero. The casts keep the low
        // bits of each random number, so negative words occur as well.
        HardwareProgram p;
        p.block = static_cast<std::uint8_t>(random());
        p.choice = static_cast<std::uint8_t>(random());
        p.count = count;
        for (int i = 0; i < count; ++i)
            p.words[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(random());
        const HardwareProgram back = q5::parseProgramText(q5::programText(p).c_str());
        ASSERT_TRUE(back.equals(p)) << "count " << count;
    }
}

TEST(HardwareProgram, EqualityIgnoresWordsBeyondCount)
{
    HardwareProgram a;
    a.choice = 4;
    a.count = 2;
    a.words = { 1, 2, 3 };
    HardwareProgram b = a;
    // Index 2 is the first place beyond the count of 2.
    b.words[2] = 99;
    EXPECT_TRUE(a.equals(b));

    // Index 1 is the last place inside the count, so this difference does matter.
    b.words[1] = 98;
    EXPECT_FALSE(a.equals(b));

    b = a;
    // The words agree up to index 2, so the count alone makes the difference.
    b.count = 3;
    EXPECT_FALSE(a.equals(b));

    b = a;
    b.block = 9;
    EXPECT_FALSE(a.equals(b));

    // With a count of 0 even word 0 is ignored. The block has to be made equal again first,
    // because b still holds 9 from the step before.
    a.count = b.count = 0;
    b.block = a.block;
    b.words[0] = 55;
    EXPECT_TRUE(a.equals(b));
}

TEST(HardwareProgram, BlockWordCounts)
{
    // Types 9 to 13 have words of their own. The neighbours 8 and 14 and the two ends of the byte
    // range must give 0.
    const int expected[][2] = { { 9, 12 }, { 10, 16 }, { 11, 94 }, { 12, 20 }, { 13, 19 },
                                { 0, 0 },  { 8, 0 },   { 14, 0 },  { 255, 0 } };
    for (const auto& [type, words] : expected)
        EXPECT_EQ(q5::blockWordCount(static_cast<std::uint8_t>(type)), words) << "type " << type;
}

TEST(DefaultProgramText, HoldsTheGivenTexts)
{
    EXPECT_STREQ(q5::defaultProgramText(0, 4),
                 "00 04 0000 0000 0400 0400 12c0 12c0 12c0 0001 0001 0001 270f 270f 270f 00cd 00cd 000a 04b0 04b0 0400 "
                 "0400 0001 0001 0000 0000 034a 034a 0400 0400 0001 0001 0000 0000 0100 0512");
    EXPECT_STREQ(q5::defaultProgramText(9, 9),
                 "09 09 0400 0400 0000 0000 000c 0001 0400 0001 0280 01fb 01fb 0180 0180 0082 0f0f 0400 0000 0000 0400 "
                 "0400 0015 0001 0400 0001 0300 05d0 05d0 0180 0180 00b2 1515 0400");
    EXPECT_EQ(q5::defaultProgramText(0, 1), nullptr);
    EXPECT_EQ(q5::defaultProgramText(0, 2), nullptr);
    EXPECT_EQ(q5::defaultProgramText(0, 3), nullptr);
    EXPECT_EQ(q5::defaultProgramText(9, 0), nullptr);
}

TEST(DefaultProgramText, EveryTextIsAValidProgramOfItsOwnKey)
{
    // The counters are int because an 8-bit counter would wrap from 255 to 0 and never reach 256.
    for (int block = 0; block < 256; ++block)
        for (int choice = 0; choice < 256; ++choice)
        {
            const char* text =
                q5::defaultProgramText(static_cast<std::uint8_t>(block), static_cast<std::uint8_t>(choice));
            // Two kinds of key may have a text: a dual program, whose block and choice both lie in
            // 9 to 13, and a single one with block 0 and choice 4 or 5. Any other pair must give
            // null.
            const bool dual = block >= 9 && block <= 13 && choice >= 9 && choice <= 13;
            const bool single = block == 0 && (choice == 4 || choice == 5);
            if (!dual && !single)
            {
                EXPECT_EQ(text, nullptr) << block << ", " << choice;
                continue;
            }
            if (text == nullptr)
                continue; // not every default text is in yet
            const HardwareProgram p = q5::parseProgramText(text);
            EXPECT_EQ(p.block, block);
            EXPECT_EQ(p.choice, choice);
            // A dual program holds the words of both blocks plus 8. For 9 and 9 that is 12 + 12 +
            // 8 = 32.
            const int count = single ? (choice == 4 ? 34 : 201)
                                     : q5::blockWordCount(static_cast<std::uint8_t>(choice))
                                           + q5::blockWordCount(static_cast<std::uint8_t>(block)) + 8;
            EXPECT_EQ(p.count, count) << block << ", " << choice;
            // Compares the characters, so a default text with other spacing, upper-case digits or
            // missing leading zeros fails even though it would parse.
            EXPECT_EQ(q5::programText(p), text) << "texts are in the printer's own form";
        }
}
} // namespace
