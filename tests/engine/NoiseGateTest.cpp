/*
 * Checks a noise gate whose level detection works in integers and whose gain works in double. A
 * sample of the key is quantised and combined by the detector mode, then it raises the envelope at
 * once or lets it decay. The envelope reached at one sample is compared with the threshold at the
 * next, and the result moves the gain towards 1 or towards the floor. The optional delay of each
 * channel and the later arrival of an external key are tested on top of this.
 */
#include "NoiseGate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
using namespace q5;

// One step of the threshold scale. 1024 steps make 2^31, one more than the largest level there is.
constexpr std::int64_t levelUnit = std::int64_t{ 1 } << 21;

// With the default times of 0 the gain jumps, so tests of the open state can compare exact output
// samples.
NoiseGate prepared(double attackMs = 0.0, double releaseMs = 0.0)
{
    NoiseGate g;
    g.setAttackMs(attackMs);
    g.setReleaseMs(releaseMs);
    g.prepare(40000.0);
    return g;
}

TEST(NoiseGate, QuantisedLevelsSaturateAt31Bits)
{
    // Levels are magnitudes scaled by 2^31, so -0.5 counts like 0.5. Full scale would be 2^31
    // itself and is capped one below. NaN also counts as full scale.
    EXPECT_EQ(NoiseGate::quantiseLevel(0.01f), 21474836);
    EXPECT_EQ(NoiseGate::quantiseLevel(-0.5f), 1073741824);
    EXPECT_EQ(NoiseGate::quantiseLevel(1.0f), 2147483647);
    EXPECT_EQ(NoiseGate::quantiseLevel(-7.0f), 2147483647);
    EXPECT_EQ(NoiseGate::quantiseLevel(std::numeric_limits<float>::quiet_NaN()), 2147483647);
    EXPECT_EQ(NoiseGate::quantiseLevel(std::numeric_limits<float>::infinity()), 2147483647);
    EXPECT_EQ(NoiseGate::quantiseLevel(0.0f), 0);
}

TEST(NoiseGate, OpensOneSampleAfterTheEnvelopeReachesTheThreshold)
{
    // Construction threshold 20 x 2^21 on channel 1: a level of 2 x 0.009765625 x 2^31 reaches it.
    struct Case
    {
        float key;
        bool opens;
    };
    // The threshold is 41943040. A key of 0.01 doubles to 42949672 and opens, 0.009765625 gives
    // exactly 41943040 and opens as well, since equality is enough, and 0.0097 gives about
    // 41661000 and stays shut.
    for (const Case c : { Case{ 0.01f, true }, Case{ 0.009765625f, true }, Case{ 0.0097f, false } })
    {
        NoiseGate g = prepared();
        g.detectorMode = 0;
        EXPECT_EQ(g.threshold, 20 * levelUnit);
        for (int n = 0; n < 5; ++n)
        {
            float l = 0.5f, r = -0.5f;
            g.process(l, r, c.key, 1.0f); // channel 2 of the key is not listened to
            // Sample 0 raises the envelope, and sample 1 is the first that compares it.
            const bool expectedOpen = c.opens && n >= 1;
            EXPECT_EQ(g.isOpen(), expectedOpen) << c.key << " sample " << n;
            EXPECT_EQ(l, expectedOpen ? 0.5f : 0.0f) << n;
            EXPECT_EQ(r, expectedOpen ? -0.5f : 0.0f) << n;
        }
        if (c.opens)
            EXPECT_EQ(g.currentEnvelope(), 2 * NoiseGate::quantiseLevel(c.key));
    }
}

TEST(NoiseGate, DetectorModesPickTheirChannels)
{
    struct Case
    {
        int mode;
        float keyL, keyR;
        std::int64_t level;
    };
    // Mode 0 doubles channel 1, mode 1 doubles channel 2 and mode 2 adds both. Twice 0.5 is full
    // scale and is therefore capped at 2^31 - 1, while 0.25 + 0.5 gives 0.75 x 2^31.
    const Case cases[] = { { 0, 0.25f, 0.5f, 1073741824 },
                           { 1, 0.25f, 0.5f, 2147483647 },
                           { 2, 0.25f, 0.5f, 1610612736 } };
    for (const auto& c : cases)
    {
        NoiseGate g = prepared();
        g.detectorMode = c.mode;
        float l = 0.0f, r = 0.0f;
        g.process(l, r, c.keyL, c.keyR);
        EXPECT_EQ(g.currentEnvelope(), c.level) << c.mode;
    }
}

TEST(NoiseGate, EnvelopeFallsByNineParts)
{
    NoiseGate g = prepared();
    float l = 0.0f, r = 0.0f;
    g.process(l, r, 1.0f, 1.0f);
    EXPECT_EQ(g.currentEnvelope(), 2147483647);
    g.process(l, r, 0.0f, 0.0f);
    EXPECT_EQ(g.currentEnvelope(), 2147483647 - 589824); // ceil(9 x 2147483647 / 32768)
    // A time constant of 32768 / 9 samples, about 91 ms.
    for (int n = 1; n < 3641; ++n)
        g.process(l, r, 0.0f, 0.0f);
    EXPECT_NEAR(static_cast<double>(g.currentEnvelope()) / 2147483647.0, std::exp(-1.0), 0.002);
    // It falls towards a lower level, not through it.
    for (int n = 0; n < 200000; ++n)
        g.process(l, r, 0.1f, 0.1f);
    EXPECT_EQ(g.currentEnvelope(), 2 * NoiseGate::quantiseLevel(0.1f));
}

TEST(NoiseGate, AttackAndReleaseCover90PercentInTheirTimes)
{
    NoiseGate g = prepared(5.0, 50.0); // 200 and 2000 samples at 40000 Hz
    g.floor = 0.2f;
    g.threshold = 0; // opens at once
    // Needed because the floor has just changed: the reset puts the gain back on the floor, where
    // the attack has to start.
    g.reset();
    EXPECT_EQ(g.currentGain(), double(0.2f));
    float l = 0.0f, r = 0.0f;
    for (int n = 0; n < 200; ++n)
        g.process(l, r, 0.0f, 0.0f);
    // The gain covers 90 % of the way from 0.2 to 1, which is 0.2 + 0.72 = 0.92.
    EXPECT_NEAR(g.currentGain(), 0.2f + 0.9 * (1.0 - 0.2f), 1e-9);

    // This is 2^31, above the largest envelope of 2^31 - 1.
    g.threshold = 2147483648; // never reached: closes
    g.process(l, r, 0.0f, 0.0f);
    for (int n = 0; n < 200000; ++n)
        g.process(l, r, 0.0f, 0.0f);
    EXPECT_NEAR(g.currentGain(), 0.2f, 1e-9);

    NoiseGate release = prepared(0.0, 50.0);
    release.threshold = 0;
    release.process(l, r, 0.0f, 0.0f);
    EXPECT_EQ(release.currentGain(), 1.0); // attack 0: at once
    release.threshold = 2147483648;
    for (int n = 0; n < 2000; ++n)
        release.process(l, r, 0.0f, 0.0f);
    // The floor is 0 here, so 90 % of the way down from 1 leaves 0.1.
    EXPECT_NEAR(release.currentGain(), 0.1, 1e-9);
}

TEST(NoiseGate, HysteresisHoldsTheGateOpenLonger)
{
    // Opens the gate with one full-scale sample, feeds silence and returns the number of the
    // sample at which it closes, or -1 if it is still open at the end.
    const auto closingSample = [](std::int64_t hysteresis)
    {
        NoiseGate g = prepared();
        g.threshold = std::int64_t{ 1 } << 30;
        g.hysteresis = hysteresis;
        float l = 0.0f, r = 0.0f;
        g.process(l, r, 1.0f, 1.0f);
        // What the gate compares at the next sample: the envelope, plus the hysteresis while open.
        std::vector<std::int64_t> compared{ 2147483647 };
        for (int n = 1; n < 100000; ++n)
        {
            const bool wasOpen = g.isOpen();
            g.process(l, r, 0.0f, 0.0f);
            // The sum is capped at 2^31 - 1 like any level. The hysteresis counts only while the
            // gate is open.
            compared.push_back(std::min<std::int64_t>(g.currentEnvelope() + (g.isOpen() ? hysteresis : 0), 2147483647));
            if (wasOpen && !g.isOpen())
            {
                // Closed on the sample after envelope + hysteresis fell below the threshold.
                EXPECT_LT(compared[static_cast<std::size_t>(n - 1)], g.threshold);
                // The index n - 2 is valid because the gate opens at sample 1 at the earliest, so
                // it cannot close before sample 2.
                EXPECT_GE(compared[static_cast<std::size_t>(n - 2)], g.threshold);
                return n;
            }
        }
        return -1;
    };
    const int plain = closingSample(0);
    // The threshold is 2^30. Without hysteresis the envelope has to lose half of its peak, about
    // 2500 samples. With 2^29 added it has to fall to a quarter, about twice as long.
    const int held = closingSample(std::int64_t{ 1 } << 29);
    EXPECT_GT(plain, 0);
    EXPECT_GT(held, plain);
    // With 100 % hysteresis, 2^31 - 1, the gate never closes.
    EXPECT_EQ(closingSample(2147483647), -1);
}

TEST(NoiseGate, FullThresholdNeverOpens)
{
    NoiseGate g = prepared();
    g.threshold = 1024 * levelUnit;
    // Even full hysteresis does not help, since the capped sum stays one below the threshold of
    // 2^31.
    g.hysteresis = 2147483647;
    for (int n = 0; n < 1000; ++n)
    {
        float l = 1.0f, r = 1.0f;
        g.process(l, r, 1.0f, 1.0f);
        ASSERT_FALSE(g.isOpen());
    }
}

TEST(NoiseGate, PredelayDelaysOneChannelUnderTheSameGain)
{
    NoiseGate g = prepared();
    // An envelope of 0 already reaches this threshold, so the gate is open with gain 1 from sample
    // 0 and the output shows the delay alone.
    g.threshold = 0;
    g.delaySamples[0] = 10;
    std::vector<float> outL, outR;
    for (int n = 0; n < 40; ++n)
    {
        float l = n == 3 ? 1.0f : 0.0f, r = n == 3 ? -1.0f : 0.0f;
        g.process(l, r, 0.0f, 0.0f);
        outL.push_back(l);
        outR.push_back(r);
    }
    for (int n = 0; n < 40; ++n)
    {
        EXPECT_EQ(outL[static_cast<std::size_t>(n)], n == 13 ? 1.0f : 0.0f) << n;
        // The right channel has no delay set, so its impulse leaves at the sample where it came
        // in.
        EXPECT_EQ(outR[static_cast<std::size_t>(n)], n == 3 ? -1.0f : 0.0f) << n;
    }
}

TEST(NoiseGate, KeyArrivesTwoSamplesLateUnlessTheOwnInputTriggers)
{
    struct Case
    {
        bool ownInput;
        int firstOpen;
    };
    // The burst is at sample 5. The comparison one sample later gives 6 for the own input, and the
    // two samples of key delay make it 8 for the external key.
    for (const Case c : { Case{ false, 8 }, Case{ true, 6 } })
    {
        NoiseGate g = prepared();
        g.threshold = std::int64_t{ 1 } << 29;
        g.keyFromOwnInput = c.ownInput;
        int firstOpen = -1;
        for (int n = 0; n < 20; ++n)
        {
            // The key carries a burst at 5; with the own input selected the audio does.
            float l = (c.ownInput && n == 5) ? 0.5f : 0.1f, r = 0.1f;
            const float key = (!c.ownInput && n == 5) ? 0.5f : 0.0f;
            g.processKeyed(l, r, key, 0.0f);
            if (g.isOpen() && firstOpen < 0)
                firstOpen = n;
        }
        EXPECT_EQ(firstOpen, c.firstOpen) << c.ownInput;
    }
}

TEST(NoiseGate, ResetClosesAtTheFloorAndKeepsTheSettings)
{
    NoiseGate g = prepared();
    g.floor = 0.3f;
    g.threshold = 5 * levelUnit;
    g.delaySamples[1] = 4;
    float l = 1.0f, r = 1.0f;
    g.process(l, r, 1.0f, 1.0f);
    // A second sample is needed because the first raises the envelope and the gate opens on the
    // next.
    g.process(l, r, 1.0f, 1.0f);
    EXPECT_TRUE(g.isOpen());
    g.reset();
    EXPECT_FALSE(g.isOpen());
    EXPECT_EQ(g.currentEnvelope(), 0);
    EXPECT_EQ(g.currentGain(), double(0.3f));
    EXPECT_EQ(g.threshold, 5 * levelUnit);
    EXPECT_EQ(g.delaySamples[1], 4);
    l = r = 1.0f;
    g.process(l, r, 0.0f, 0.0f); // the delay line was cleared too
    // The closed gate passes the undelayed left channel at the floor gain of 0.3. On the right,
    // the delay of 4 samples holds back the 1.0 just fed in.
    EXPECT_FLOAT_EQ(l, 0.3f);
    EXPECT_EQ(r, 0.0f);
}

TEST(NoiseGate, TimeCoefficients)
{
    NoiseGate g;
    g.prepare(-1.0); // falls back to 40000 Hz
    // A coefficient of 1 covers the whole distance in one sample. Zero, negative and NaN times all
    // give it.
    EXPECT_EQ(g.timeCoefficient(0.0), 1.0);
    EXPECT_EQ(g.timeCoefficient(-5.0), 1.0);
    EXPECT_EQ(g.timeCoefficient(std::numeric_limits<double>::quiet_NaN()), 1.0);
    // 1 ms is 40 samples at 40000 Hz. Each sample leaves 10^(-1/40) of the distance, so a tenth is
    // left after 40.
    EXPECT_NEAR(g.timeCoefficient(1.0), 1.0 - std::pow(10.0, -1.0 / 40.0), 1e-15);
}
} // namespace
