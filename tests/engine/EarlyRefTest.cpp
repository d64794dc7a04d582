/*
 * Builds tap-delay programs as arrays of 16-bit words, compiles them and compares the engine's
 * output with sums worked out from the same words. The exact tests fill in the words by hand or
 * from a seeded generator, take an impulse response for one input at a time and expect a tap at
 * each predicted sample and zero elsewhere. Other tests judge the default texts by their
 * statistics: spread of times, fall of levels, share of inverted taps, echo density. The
 * parameterised tests compile extreme and random word sets of both types, then run noise and
 * silence through an engine. A program has to compile before it can be measured or loaded, so each
 * test checks that result.
 */
#include "HardwareProgram.h"
#include "ProgramCompiler.h"
#include "ReverbEngine.h"

#include "ReverbMeasures.h"
#include "SanitizedBuild.h"
#include "ReverbParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

// "Early Ref" (single type 5) and the dual-mono "Early Ref" block (type 11), on the real compiler
// and engine at 40000 Hz.
namespace
{
using measures::rate;

// Each tap pair takes four words, so these counts fix the program lengths below.
constexpr int singleTaps = 48, dualTaps = 23;
// Head words plus four per tap pair: 9 + 4 * 48 = 201 for the single type, 6 + 4 * 23 = 98 for one
// dual block. In a dual program REV2's words therefore start at 98.
constexpr int singleWords = 201, dualWords = 98;

// A level word as a gain: bits 0..14 the level in 1/1024, bit 15 the phase.
double gain(std::uint16_t word) { return (word & 0x8000 ? -1.0 : 1.0) * (word & 0x7FFF) / 1024.0; }

// Reads a stored word back as unsigned, so that bit 15 stays a phase bit instead of a sign. 0x8400
// is held as a negative int16 but returns as 0x8400, which gain() turns into -1.0.
std::uint16_t word(const q5::HardwareProgram& p, int i)
{
    return static_cast<std::uint16_t>(p.words[static_cast<std::size_t>(i)]);
}

// Keeps the low 16 bits of the value; going through uint16 lets words with the phase bit, such as
// 0x8200, be written as they are read.
void set(q5::HardwareProgram& p, int i, unsigned value)
{
    p.words[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

// A failed compile is recorded without stopping the caller, because a fatal assertion cannot be
// used in a function that returns a value. The caller then goes on with whatever the compiler left
// in the result.
q5::CompiledProgram compiled(const q5::HardwareProgram& p)
{
    q5::CompiledProgram out;
    EXPECT_EQ(q5::ProgramCompiler::compile(p, out), q5::compileOk) << q5::programText(p);
    return out;
}

// Tap pairs (time L, time R, level L, level R) from word `first`: distinct times per side, random
// levels and phases.
void randomTaps(q5::HardwareProgram& p, int first, int pairs, int longest, std::mt19937& random)
{
    // Each side draws its own times, so left and right may share some; only taps within one side
    // are kept apart.
    for (int side = 0; side < 2; ++side)
    {
        // The set drops repeated draws and the loop goes on until enough distinct times exist. It
        // would never end if `longest` were smaller than `pairs`.
        std::set<int> times;
        while (static_cast<int>(times.size()) < pairs)
            times.insert(1 + static_cast<int>(random() % static_cast<unsigned>(longest)));
        // A set iterates in rising order. Shuffling takes that order away, so the tests also cover
        // taps whose times do not rise with their index.
        std::vector<int> shuffled(times.begin(), times.end());
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        // Levels run from 1 to 1024, a gain of up to 1.0 and never zero, so no tap drops out of
        // the expected response. About one in three is inverted.
        for (int k = 0; k < pairs; ++k)
        {
            set(p, first + 4 * k + side, static_cast<unsigned>(shuffled[static_cast<std::size_t>(k)]));
            set(p, first + 4 * k + 2 + side, (1 + random() % 1024) | (random() % 3 == 0 ? 0x8000u : 0u));
        }
    }
}

// Adds the taps of one side of a pattern, each `scale` x its level at `offset` + its time.
void addTaps(std::vector<double>& out, const q5::HardwareProgram& p, int first, int pairs, int side, int offset,
             double scale)
{
    // The caller sizes `out`: the latest tap lands at offset + 32767, so the vector needs at least
    // offset + 32768 samples. Taps are added rather than assigned, so that they can overlap with
    // what is already there.
    for (int k = 0; k < pairs; ++k)
        out[static_cast<std::size_t>(offset + word(p, first + 4 * k + side))] +=
            scale * gain(word(p, first + 4 * k + 2 + side));
}

// Compares over the length of `want`, so `got` must be at least as long.
void expectResponse(const std::vector<double>& got, const std::vector<double>& want, const char* what)
{
    // Stops after ten mismatches, as a single shifted tap pattern would otherwise report a failure
    // at nearly a hundred samples.
    int wrong = 0;
    for (std::size_t n = 0; n < want.size() && wrong < 10; ++n)
        if (std::abs(got[n] - want[n]) > 1e-12)
        {
            ADD_FAILURE() << what << " at sample " << n << ": " << got[n] << ", expected " << want[n];
            ++wrong;
        }
}

q5::HardwareProgram singleProgram()
{
    q5::HardwareProgram p;
    p.choice = 5;
    p.count = singleWords;
    return p;
}

// REV1 and REV2 both Early Ref.
q5::HardwareProgram dualProgram()
{
    q5::HardwareProgram p;
    p.block = 11;
    p.choice = 11;
    p.count = 2 * dualWords;
    return p;
}

// The response is linear in the input, so one impulse per input with a known weight for each tap
// pins down each path separately. The random taps are redrawn for each case.
TEST(EarlyRef, EveryTapSitsAtItsPreDelayPlusItsTimeWithItsLevelAndPhase)
{
    // Direct 1, direct 2, reverb 1, reverb 2; pre-delays; input levels; cross-feed.
    struct Case
    {
        // Words 0 to 8 in program order; the taps follow from word 9.
        std::array<unsigned, 9> words;
    };
    // Levels read as gains: 0x0100 is 0.25, 0x8080 is -0.125 and 0x8200 is -0.5.
    const Case cases[] = {
        { { 0x0100, 0x8080, 0x0400, 0x0200, 100, 250, 0x0300, 0x8400,
            0x0000 } }, // no cross-feed: each side its own input
        { { 0x0000, 0x0400, 0x8200, 0x0400, 1, 32767, 0x0400, 0x0200,
            0x0100 } },                                                       // the longest pre-delay, a quarter across
        { { 0x0000, 0x0000, 0x0400, 0x0400, 7, 3, 0x0400, 0x0400, 0x8200 } }, // an inverted cross-feed
    };
    std::mt19937 random(5);
    for (const Case& c : cases)
    {
        const auto [direct1, direct2, reverb1, reverb2, preL, preR, inputL, inputR, crossFeed] = c.words;
        q5::HardwareProgram p = singleProgram();
        for (int i = 0; i < 9; ++i)
            set(p, i, c.words[static_cast<std::size_t>(i)]);
        randomTaps(p, 9, singleTaps, 32767, random);
        const q5::CompiledProgram program = compiled(p);
        // Leaves room for the latest possible tap. With a pre-delay of 32767 this gives 65535
        // samples, and the last tap can fall at index 65534, the final one.
        const int length = static_cast<int>(std::max(preL, preR)) + 32768;
        // An inverted cross-feed makes the own side louder, not quieter: 0x8200 gives cross =
        // -0.5, so the own side is weighed by 1.5 and the other by -0.5.
        const double cross = gain(static_cast<std::uint16_t>(crossFeed));
        const double inL = gain(static_cast<std::uint16_t>(inputL)), inR = gain(static_cast<std::uint16_t>(inputR));
        for (const bool fromLeft : { true, false })
        {
            const auto ir = measures::impulseResponse(program, length, fromLeft, !fromLeft);
            // The input's own side hears it at (1 - cross), the other side at cross.
            const double reverb = gain(static_cast<std::uint16_t>(fromLeft ? reverb1 : reverb2));
            // Pre-delay and reverb level belong to the input being driven, so both outputs use the
            // same ones in this pass.
            const int pre = static_cast<int>(fromLeft ? preL : preR);
            std::vector<double> left(static_cast<std::size_t>(length)), right(static_cast<std::size_t>(length));
            // The input level, unlike the pre-delay, goes with the output side: the left taps are
            // weighed by inL even when the impulse came in on the right.
            addTaps(left, p, 9, singleTaps, 0, pre, reverb * inL * (fromLeft ? 1.0 - cross : cross));
            addTaps(right, p, 9, singleTaps, 1, pre, reverb * inR * (fromLeft ? cross : 1.0 - cross));
            (fromLeft ? left : right)[0] += gain(static_cast<std::uint16_t>(fromLeft ? direct1 : direct2));
            expectResponse(ir.left, left, fromLeft ? "left from the left input" : "left from the right input (cross)");
            expectResponse(ir.right, right,
                           fromLeft ? "right from the left input (cross)" : "right from the right input");
        }
    }
}

// Drives the inputs one by one, so that each response contains the taps of one block only, plus
// the direct signal on that input's own side.
TEST(DualEarlyRef, EachBlocksTapsSitAtItsPreDelayPlusTheirTimesWithTheirLevelsAndPhases)
{
    // REV1 runs on in 1, REV2 on in 2, side by side; the output is REV1 out x REV1 + REV2 + direct.
    std::mt19937 random(11);
    q5::HardwareProgram p = dualProgram();
    const int rev2 = dualWords;
    // The first four words differ in meaning between the halves. In REV1's half, words 0 and 1 are
    // the levels of input 1 and input 2 into their blocks; in REV2's half, the same places hold
    // the two direct levels and REV1's left and right output levels. Words 4 and 5 are the block's
    // own pre-delay and input level in both.
    for (const auto [i, v] : { std::pair{ 0, 0x0300u },
                               { 1, 0x0400u },
                               { 4, 333u },
                               { 5, 0x8200u },
                               { rev2 + 0, 0x0080u },
                               { rev2 + 1, 0x8100u },
                               { rev2 + 2, 0x0400u },
                               { rev2 + 3, 0x8200u },
                               { rev2 + 4, 1u },
                               { rev2 + 5, 0x0180u } })
        set(p, i, v);
    randomTaps(p, 6, dualTaps, 32767, random);
    randomTaps(p, rev2 + 6, dualTaps, 32767, random);
    const q5::CompiledProgram program = compiled(p);
    // REV1 has the longer pre-delay, 333 against 1, so this length also covers REV2.
    const int length = 333 + 32768;
    const double r1oL = gain(word(p, rev2 + 2)), r1oR = gain(word(p, rev2 + 3));
    {
        const auto ir = measures::impulseResponse(program, length, true, false);
        std::vector<double> left(static_cast<std::size_t>(length)), right(static_cast<std::size_t>(length));
        // Here 0.75 * -0.5 = -0.375. REV1's output levels then give -0.375 on the left and, with
        // -0.5, 0.1875 on the right.
        const double rev1In = gain(word(p, 0)) * gain(word(p, 5));
        addTaps(left, p, 6, dualTaps, 0, 333, rev1In * r1oL);
        addTaps(right, p, 6, dualTaps, 1, 333, rev1In * r1oR);
        left[0] += gain(word(p, rev2));
        expectResponse(ir.left, left, "REV1 left");
        expectResponse(ir.right, right, "REV1 right");
    }
    {
        const auto ir = measures::impulseResponse(program, length, false, true);
        std::vector<double> left(static_cast<std::size_t>(length)), right(static_cast<std::size_t>(length));
        // Here 1.0 * 0.375 = 0.375, used for both sides as it stands: REV2 has no output level of
        // its own in this sum.
        const double rev2In = gain(word(p, 1)) * gain(word(p, rev2 + 5));
        addTaps(left, p, rev2 + 6, dualTaps, 0, 1, rev2In);
        addTaps(right, p, rev2 + 6, dualTaps, 1, 1, rev2In);
        right[0] += gain(word(p, rev2 + 1));
        expectResponse(ir.left, left, "REV2 left");
        expectResponse(ir.right, right, "REV2 right");
    }
}

// The delays of both blocks add up and their levels multiply, which leaves exactly one expected
// sample per side.
TEST(DualEarlyRef, InSeriesREV2HearsREV1ThroughTheSends)
{
    // REV1 gets in 1; send 1 feeds its left output into REV2, which has one tap per side.
    q5::HardwareProgram p = dualProgram();
    const int rev2 = dualWords;
    set(p, 0, 0x0400);
    set(p, 2, 0x0200); // send 1
    set(p, 4, 10);
    set(p, 5, 0x0400);
    set(p, 6, 100); // REV1 tap 0: L at 100, R at 150, full level
    set(p, 7, 150);
    set(p, 8, 0x0400);
    set(p, 9, 0x0400);
    set(p, rev2 + 4, 20);
    set(p, rev2 + 5, 0x0400);
    set(p, rev2 + 6, 1000); // REV2 tap 0: L at 1000 (level 1), R at 2000 (level -0.5)
    set(p, rev2 + 7, 2000);
    set(p, rev2 + 8, 0x0400);
    set(p, rev2 + 9, 0x8200);
    // The later arrival is at 10 + 100 + 20 + 2000 = 2130, well inside 3000 samples.
    const auto ir = measures::impulseResponse(compiled(p), 3000, true, false);
    for (int n = 0; n < 3000; ++n)
    {
        // The value is send 0.5 times tap level 1. The zeros matter as much: a peak at 110 would
        // be REV1 heard directly, and one at 1180 would mean that its right tap at 150 had reached
        // the send.
        EXPECT_DOUBLE_EQ(ir.left[static_cast<std::size_t>(n)], n == 10 + 100 + 20 + 1000 ? 0.5 : 0.0) << n;
        // Send 0.5 times the tap level -0.5. All gains here are powers of two, so the products are
        // exact.
        EXPECT_DOUBLE_EQ(ir.right[static_cast<std::size_t>(n)], n == 10 + 100 + 20 + 2000 ? -0.25 : 0.0) << n;
    }
}

// Times and levels of one side of a text's tap pairs.
struct Side
{
    std::vector<int> times;
    std::vector<double> levels;
};

// Takes every fourth word from the side's first time and first level. The taps stay in program
// order, so that the caller can test whether the text lists them by rising time.
Side side(const q5::HardwareProgram& p, int first, int pairs, int s)
{
    Side out;
    for (int k = 0; k < pairs; ++k)
    {
        out.times.push_back(word(p, first + 4 * k + s));
        out.levels.push_back(gain(word(p, first + 4 * k + 2 + s)));
    }
    return out;
}

// The limits scale with the number of pairs by integer division. For 48 pairs a quarter is 12
// taps, 8 to 24 may be inverted and the sides may share 6 times; for 23 pairs these are 5, 3 to 11
// and 2.
void expectAReflectionPattern(const q5::HardwareProgram& p, int first, int pairs, const char* what)
{
    const Side left = side(p, first, pairs, 0), right = side(p, first, pairs, 1);
    for (const Side* s : { &left, &right })
    {
        EXPECT_EQ(std::set<int>(s->times.begin(), s->times.end()).size(), static_cast<std::size_t>(pairs))
            << what << ": two taps of one side coincide";
        EXPECT_TRUE(std::is_sorted(s->times.begin(), s->times.end())) << what;
        // The front is the smallest time only because the list is sorted, as checked just before.
        EXPECT_GE(s->times.front(), 1) << what;
        // Levels fall with time: the last quarter at least 12 dB below the first.
        const int q = pairs / 4;
        double early = 0, late = 0;
        for (int k = 0; k < q; ++k)
        {
            early += std::abs(s->levels[static_cast<std::size_t>(k)]);
            // Counts back from the last tap, so both sums have the same number of terms and can be
            // compared directly.
            late += std::abs(s->levels[static_cast<std::size_t>(pairs - 1 - k)]);
        }
        // A quarter of the amplitude is about -12 dB.
        EXPECT_LT(late, early / 4.0) << what;
        const auto inverted = std::count_if(s->levels.begin(), s->levels.end(), [](double g) { return g < 0; });
        EXPECT_GE(inverted, pairs / 6) << what;
        EXPECT_LE(inverted, pairs / 2) << what;
        // A zero level with the phase bit set becomes -0.0, which compares equal to 0.0 and is
        // counted here too.
        EXPECT_EQ(std::count(s->levels.begin(), s->levels.end(), 0.0), 0) << what;
    }
    // Counts pairs whose left and right times agree at the same index; such a tap would sit at one
    // moment on both sides.
    int same = 0;
    for (int k = 0; k < pairs; ++k)
        same += left.times[static_cast<std::size_t>(k)] == right.times[static_cast<std::size_t>(k)];
    EXPECT_EQ(same, 0) << what << ": left and right taps coincide";
    // The intersection needs both lists sorted, which the loop over the sides has checked.
    std::vector<int> shared;
    std::set_intersection(left.times.begin(), left.times.end(), right.times.begin(), right.times.end(),
                          std::back_inserter(shared));
    EXPECT_LE(shared.size(), static_cast<std::size_t>(pairs / 8)) << what << ": the sides share too many times";
}

TEST(EarlyRef, TheDefaultTextIsADenseReflectionPatternThatDiffersLeftAndRight)
{
    const q5::HardwareProgram p = q5::parseProgramText(q5::defaultProgramText(0, 5));
    // Fatal, because the pattern check reads tap words up to index 200 and means nothing on
    // another layout.
    ASSERT_EQ(p.count, singleWords);
    expectAReflectionPattern(p, 9, singleTaps, "Early Ref");

    // Echo density of a mono impulse: single taps reach only a fraction of a diffuse field's 1.
    const auto ir = measures::impulseResponse(compiled(p), 8000);
    double peak[2] = { 0, 0 };
    for (int side = 0; side < 2; ++side)
    {
        const auto& x = side == 0 ? ir.left : ir.right;
        // Centres move in steps of 1 ms from 10 ms to 99 ms at 40000 Hz, and the highest density
        // found is kept.
        for (int centre = 400; centre < 4000; centre += 40)
            peak[side] = std::max(peak[side], measures::echoDensity(x, centre));
        EXPECT_GT(peak[side], 0.1) << "side " << side;
        EXPECT_LT(peak[side], 0.45) << "side " << side;
    }
    // Puts the measured values into the test report; they do not affect the result.
    RecordProperty("echoDensityLeft", std::to_string(peak[0]));
    RecordProperty("echoDensityRight", std::to_string(peak[1]));
    std::printf(
        "Early Ref default text: peak echo density (20 ms) L %.3f, R %.3f; L/R correlation of the first 100 ms %.3f\n",
        peak[0], peak[1], measures::correlation(ir.left, ir.right, 0, 4000));
}

// Both halves are checked with the same rules, REV1's taps from word 6 and REV2's from word 98 + 6
// = 104.
TEST(DualEarlyRef, TheDefaultTextsGiveEachHalfAReflectionPattern)
{
    const q5::HardwareProgram p = q5::parseProgramText(q5::defaultProgramText(11, 11));
    ASSERT_EQ(p.count, 2 * dualWords);
    expectAReflectionPattern(p, 6, dualTaps, "REV1");
    expectAReflectionPattern(p, dualWords + 6, dualTaps, "REV2");
    const auto ir = measures::impulseResponse(compiled(p), 8000);
    for (const auto* x : { &ir.left, &ir.right })
        EXPECT_GT(measures::energy(*x, 0, 8000), 0.1);
}

// Programs of the types: the default texts, every word at an end of its range, random words.
std::vector<q5::HardwareProgram> programs(int type, std::mt19937& random, int randomCount)
{
    // Any type other than 11 is treated as the single one.
    const bool dual = type == 11;
    const int words = dual ? dualWords : singleWords;
    // The first word of each block's taps and the number of words before them that are not level words.
    const int firstTap = dual ? 6 : 9;
    // Tells delay words from level words, which need different ranges. In the single layout words
    // 4 and 5 are pre-delays, and from word 9 on each group of four starts with two times: word 10
    // is a delay, word 11 a level.
    const auto isDelay = [&](int i)
    {
        if (i < firstTap)
            return dual ? i == 4 : (i == 4 || i == 5);
        return (i - firstTap) % 4 < 2;
    };
    // The default text supplies the type and word count; the copies below only have their words
    // replaced.
    const q5::HardwareProgram base = q5::parseProgramText(q5::defaultProgramText(dual ? 11 : 0, dual ? 11 : 5));
    std::vector<q5::HardwareProgram> out{ base };
    // Shortest and longest delays with levels of 0, 1 and -1, then zero with the phase bit set,
    // and last a delay of 0 with the largest level word, a gain of almost 32.
    for (const auto [delay, level] :
         { std::pair{ 1u, 0u }, { 32767u, 0x0400u }, { 32767u, 0x8400u }, { 1u, 0x8000u }, { 0u, 0x7FFFu } })
    {
        q5::HardwareProgram p = base;
        for (int b = 0; b < (dual ? 2 : 1); ++b)
            for (int i = 0; i < words; ++i)
                set(p, b * words + i, isDelay(i) ? delay : level);
        out.push_back(p);
    }
    // Delays stay at 1 or more here, and levels at or below a gain of 1, with about half inverted.
    for (int n = 0; n < randomCount; ++n)
    {
        q5::HardwareProgram p = base;
        for (int b = 0; b < (dual ? 2 : 1); ++b)
            for (int i = 0; i < words; ++i)
                set(p, b * words + i,
                    isDelay(i) ? 1 + random() % 32767 : (random() % 1025) | (random() % 2 ? 0x8000u : 0u));
        out.push_back(p);
    }
    return out;
}

// The parameter is the type number, 5 or 11, and also goes into the random seed, so a failing
// program can be reproduced.
class EveryProgram : public ::testing::TestWithParam<int>
{
};

// Delays and levels may change a compiled program, but not its control words: those of the default
// text are the reference for all 1006 programs.
TEST_P(EveryProgram, CompilesWithoutARomMissAndOneSetOfControlWords)
{
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    const auto all = programs(GetParam(), random, 1000);
    q5::CompiledProgram first;
    ASSERT_EQ(q5::ProgramCompiler::compile(all.front(), first), q5::compileOk);
    for (const q5::HardwareProgram& p : all)
    {
        q5::CompiledProgram out;
        ASSERT_EQ(q5::ProgramCompiler::compile(p, out), q5::compileOk) << q5::programText(p);
        ASSERT_TRUE(std::equal(std::begin(out.control), std::end(out.control), std::begin(first.control)))
            << q5::programText(p);
    }
}

// The taps feed nothing back, so the output must stay limited under noise and reach exact zero
// after it, not merely decay.
TEST_P(EveryProgram, NoiseThenSilenceStaysBoundedAndEndsInSilence)
{
    std::mt19937 random(static_cast<unsigned>(GetParam()) + 100);
    std::normal_distribution<double> noise(0.0, 0.3);
    auto engine = std::make_unique<q5::ReverbEngine>();
    const double noiseSeconds = sanitized ? 3.0 : 30.0;
    // The default text and five extreme sets come first, so this makes ten programs, or seven in a
    // sanitized build.
    const auto all = programs(GetParam(), random, sanitized ? 1 : 4);
    for (const q5::HardwareProgram& p : all)
    {
        engine->loadProgram(compiled(p));
        double l = 0, r = 0;
        for (int i = 0; i < static_cast<int>(noiseSeconds * rate); ++i)
        {
            engine->tick(noise(random), noise(random), l, r);
            // A NaN fails this as well, since any comparison with it is false.
            ASSERT_TRUE(std::abs(l) < 10000.0 && std::abs(r) < 10000.0) << q5::programText(p);
        }
        // The longest path is a pre-delay and a tap, in REV2 after REV1's: every line has run dry
        // after four line lengths.
        const bool fromZeroDelays = word(p, 4) == 0; // a delay of 0 reads a neighbouring line
        // Two pre-delays and two taps of at most 32767 samples add up to 131068, just under the
        // 131072 samples waited. The last 1000 samples are then tested for exact zero.
        for (int i = 0; i < 4 * 32768 + 1000; ++i)
        {
            engine->tick(0.0, 0.0, l, r);
            ASSERT_TRUE(std::isfinite(l) && std::isfinite(r));
            if (i >= 4 * 32768 && !fromZeroDelays)
                ASSERT_TRUE(l == 0.0 && r == 0.0) << q5::programText(p);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EarlyRefTypes, EveryProgram, ::testing::Values(5, 11),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == 5 ? "Single" : "Mono"; });

TEST(EarlyRef, ParametersReachTheDirectAndReverbLevelsOfTheDefaultText)
{
    ReverbParameters params(4); // "Early Ref" in the algorithm list
    std::mt19937 random(4);
    for (int n = 0; n < 200; ++n)
    {
        params.randomise(random, n % 2 == 0);
        const q5::HardwareProgram p = params.program();
        ASSERT_EQ(p.choice, 5);
        q5::CompiledProgram out;
        ASSERT_EQ(q5::ProgramCompiler::compile(p, out), q5::compileOk) << q5::programText(p);
    }
    // Levels are set in percent and the phase as a flag, so these become gains of 0.5 for the
    // direct signal and -0.25 for the reverb.
    params.set("revc_dirLvl1", 50);
    params.set("revc_revLvl1", 25);
    params.set("revc_revPh1", 1);
    const q5::HardwareProgram p = params.program();
    const auto ir = measures::impulseResponse(compiled(p), 4000, true, false);
    EXPECT_DOUBLE_EQ(ir.left[0], 0.5);
    // The first left tap of the default text: pre-delay L + tap time, reverb 1 x input level x (1 - cross-feed) x level.
    const int at = word(p, 4) + word(p, 9);
    // The default times of a side are distinct, so no other left tap shares this sample. The input
    // level, cross-feed and tap level are read from the program itself, so the check follows the
    // default text if that changes.
    EXPECT_NEAR(ir.left[static_cast<std::size_t>(at)],
                -0.25 * gain(word(p, 6)) * (1.0 - gain(word(p, 8))) * gain(word(p, 11)), 1e-12);
}
} // namespace
