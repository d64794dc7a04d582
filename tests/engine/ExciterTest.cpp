/*
 * Checks the exciter against small reference models computed beside it. Noise or a constant goes
 * in one sample pair at a time, and process() leaves its result in the same two variables. That
 * result is compared with a second Exciter, a modelled low-pass or filter sections run by hand. A
 * level change fades in over many samples, so tests of the settled sound call reset() after
 * setLevel().
 */
#include "Exciter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace
{
using namespace q5;

// A seed repeats its samples within one build, but standard libraries may map the generator's bits
// to floats differently, so expectations must be computed from the input and not stored as
// numbers.
std::vector<float> noise(int n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> dist(-0.5f, 0.5f);
    std::vector<float> v(static_cast<std::size_t>(n));
    for (auto& x : v)
        x = dist(rng);
    return v;
}

Exciter prepared()
{
    Exciter e;
    e.setDefaults();
    return e;
}

TEST(Exciter, LevelSetsTheFactorAndZeroSwitchesOff)
{
    struct Case
    {
        float level;
        bool off;
        float k;
    };
    // The factor is (256 (level + 1) x 29 + 112) / 2048, with the level limited to -1..1: 0.5
    // gives 384 steps and 11248 / 2048 = 5.4921875. NaN acts as 0, which is off.
    const Case cases[] = {
        { -1.0f, false, 0.0546875f },
        { 1.0f, false, 7.3046875f },
        { 0.0f, true, 3.6796875f },
        { 0.5f, false, 5.4921875f },
        { 4.0f, false, 7.3046875f },
        { -9.0f, false, 0.0546875f },
        { std::numeric_limits<float>::quiet_NaN(), true, 3.6796875f },
    };
    for (const auto& c : cases)
    {
        Exciter e;
        e.setLevel(1, c.level);
        EXPECT_EQ(e.switchState(1).off, c.off) << c.level;
        EXPECT_EQ(e.switchState(1).k, c.k) << c.level;
        EXPECT_TRUE(e.switchState(0).off);
    }
}

TEST(Exciter, LevelChangesCrossfadeOver200SamplesInSteps)
{
    Exciter e = prepared();
    Exciter wetOnly = prepared();
    wetOnly.setLevel(0, 0.5f);
    wetOnly.reset(); // a reset jumps to the target: processed at once
    EXPECT_EQ(wetOnly.switchState(0).mix, 1.0f);

    const auto in = noise(1000, 7);
    float low = 0.0f, previousLow = 0.0f, previousIn = 0.0f; // the switch's low-pass, modelled
    for (int n = 0; n < 1000; ++n)
    {
        if (n == 100)
            e.setLevel(0, 0.5f);
        if (n == 500)
            e.setLevel(0, 0.0f);
        const float x = in[static_cast<std::size_t>(n)];
        float l = x, r = x, wl = x, wr = x;
        e.process(l, r);
        wetOnly.process(wl, wr);
        // Must take the old low before it is replaced, since the wet signal needs the difference
        // of the two.
        previousLow = low;
        low = (previousIn + x) * (793.0f / 4096.0f) + previousLow * (2510.0f / 4096.0f);
        previousIn = x;
        // Once the level is back at 0 the factor is that of 256 steps, (256 x 29 + 112) / 2048.
        const float wetAtZero = low - (low - previousLow) * 3.6796875f;
        // The ramp adds 0.005 per sample in float: after 200 samples it stands within 1e-6 of its
        // end, which it takes at the next sample.
        const int sinceOn = n - 99, sinceOff = n - 499;
        // The sample of the change already counts as 1: at n = 100 the mix is 0.005, at n = 299
        // about 1, and from n = 300 the output must equal wetOnly exactly.
        if (n < 100 || sinceOff > 200)
            ASSERT_EQ(l, x) << n;
        else if (n < 500 && sinceOn > 200)
            ASSERT_EQ(l, wl) << n;
        else
        {
            const float mix =
                n < 500 ? 0.005f * static_cast<float>(sinceOn) : 1.0f - 0.005f * static_cast<float>(sinceOff);
            const float wet = n < 500 ? wl : wetAtZero;
            ASSERT_NEAR(l, x + (wet - x) * mix, 1e-5f) << n;
        }
        ASSERT_EQ(r, x) << n; // channel 2 stays off
    }
}

// The low-pass modelled in the crossfade test has unity gain at DC, as 2 x 793 = 4096 - 2510. Its
// output settles on the input, and the difference that the factor multiplies goes to 0 at each
// level.
TEST(Exciter, SwitchPassesDcUnchangedInSteadyState)
{
    for (float level : { -1.0f, 0.3f, 1.0f })
    {
        Exciter e = prepared();
        e.setLevel(0, level);
        e.setLevel(1, level);
        e.reset();
        float l = 0.0f, r = 0.0f;
        for (int n = 0; n < 2000; ++n)
        {
            l = 0.5f;
            r = -0.25f;
            e.process(l, r);
        }
        EXPECT_NEAR(l, 0.5f, 1e-6f) << level;
        EXPECT_NEAR(r, -0.25f, 1e-6f) << level;
    }
}

TEST(Exciter, StereoModeRunsEachChannelsShelvesOnly)
{
    Exciter e = prepared();
    e.setLowShelf(1, 34, 240); // channel 2: +12 dB at DC
    e.setPeak(0, 4, 240, 2);   // peaks are not run in stereo mode
    float l = 0.0f, r = 0.0f;
    // The shelf needs time to settle before its DC gain of 3.981 can be read off the last sample.
    for (int n = 0; n < 20000; ++n)
    {
        l = r = 0.1f;
        e.process(l, r);
    }
    EXPECT_FLOAT_EQ(l, 0.1f);
    EXPECT_NEAR(r, 0.1f * (1.0f + 2.0f * 12210.0f / 8192.0f), 1e-5f);
}

TEST(Exciter, MonoModeRunsTheWeightedSumThroughPeaksAndChannelOnesShelves)
{
    struct Case
    {
        float weight1, weight2;
    };
    for (const Case c : { Case{ 1.0f, 0.0f }, Case{ 0.5f, -1.0f } })
    {
        Exciter e = prepared();
        e.mode = 1;
        e.monoWeight[0] = c.weight1;
        e.monoWeight[1] = c.weight2;
        e.setPeak(0, 40, 240, 2);
        e.setPeak(1, 50, 60, 4);
        e.setLowShelf(0, 20, 200);
        e.setHighShelf(0, 60, 30);
        e.setLowShelf(1, 34, 240); // channel 2's sections are not run
        e.setHighShelf(1, 34, 0);

        PeakingSection p1, p2;
        ShelvingSection low, high;
        hardwarePeakingCoefficients(p1, 40, 240, 2);
        hardwarePeakingCoefficients(p2, 50, 60, 4);
        hardwareShelvingCoefficients(low, 20, 200, false);
        hardwareShelvingCoefficients(high, 60, 30, true);

        const auto inL = noise(2000, 1), inR = noise(2000, 2);
        float previous = 0.0f; // the switch, off, passes the previous mono sample in this mode
        for (std::size_t n = 0; n < inL.size(); ++n)
        {
            float l = inL[n], r = inR[n];
            e.process(l, r);
            // The sections keep state and round in float, so the exact comparison relies on this
            // order: both peaks, low shelf, high shelf.
            const float expected = high.process(low.process(p2.process(p1.process(previous))));
            previous = inL[n] * c.weight1 + inR[n] * c.weight2;
            ASSERT_EQ(l, expected) << n;
            ASSERT_EQ(r, expected) << n;
        }
    }
}
} // namespace
