#include "SanitizedBuild.h"
#include "TailTones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

// The listening check judges presets by this measure, so it must pass an ideally diffuse tail and
// catch a narrow line in one.
namespace
{
constexpr double rate = 48000.0;
constexpr int input = 24000;

struct Tail
{
    std::vector<float> left, right;
};

// An ideal tail as the listening check records it, from the moment the input stops; its own seeds
// differ from the reference's.
Tail idealTail(double seconds, unsigned seed)
{
    const int length = (int)(seconds * rate);
    Tail t{ idealDiffuseTail(input, 0, length, 100 + seed), idealDiffuseTail(input, 0, length, 200 + seed) };
    t.left.resize((size_t)length + 4800);
    t.right.resize((size_t)length + 4800);
    return t;
}

double rms(const std::vector<float>& x, int from, int count)
{
    double sum = 0.0;
    for (int n = from; n < from + count; ++n)
        sum += (double)x[(size_t)n] * x[(size_t)n];
    return std::sqrt(sum / count);
}
} // namespace

TEST(TailTones, AnIdeallyDiffuseTailStaysWithinTheGoal)
{
    for (const double seconds : { 0.3, 1.3 })
        for (unsigned seed = 0; seed < (sanitized ? 1u : 3u); ++seed)
        {
            const Tail t = idealTail(seconds, seed);
            const TailTone tone = measureTailTone(t.left, t.right, rate, input);
            ASSERT_TRUE(tone.measured);
            EXPECT_LT(tone.excessDb, 4.0) << seconds << " s, seed " << seed << ", at " << tone.frequency << " Hz";
        }
}

TEST(TailTones, ANarrowLineInTheTailIsCaughtWhereItIs)
{
    const double seconds = 1.3;
    Tail t = idealTail(seconds, 7);
    // A 9 kHz line decaying with the tail, 12 dB below the tail's broadband level: inaudible as a level
    // change, plainly a tone in its band.
    const double level = 0.25 * rms(t.left, 0, 4800) * std::sqrt(2.0);
    const int length = (int)(seconds * rate);
    for (int n = 0; n < length; ++n)
        t.left[(size_t)n] +=
            (float)(level * std::pow(10.0, -2.0 * n / length) * std::sin(2.0 * std::numbers::pi * 9000.0 * n / rate));
    const TailTone tone = measureTailTone(t.left, t.right, rate, input);
    ASSERT_TRUE(tone.measured);
    EXPECT_GT(tone.excessDb, 10.0);
    EXPECT_NEAR(tone.frequency, 9000.0, rate / tone.frameSize);
}

TEST(TailTones, SilenceOrATailTooShortForItsFramesIsNotMeasured)
{
    const Tail silence{ std::vector<float>(48000), std::vector<float>(48000) };
    EXPECT_FALSE(measureTailTone(silence.left, silence.right, rate, input).measured);
    const Tail t = idealTail(0.105, 0);
    EXPECT_FALSE(measureTailTone(t.left, t.right, rate, input).measured);
}
