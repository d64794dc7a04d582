/*
 * Checks a triangle oscillator and the two-channel phase shifter that it drives. The oscillator is
 * tested alone first, at a rate where its phase moves by an exact binary fraction. The phase
 * shifter is then compared, sample by sample on noise, with a plain double-precision model that is
 * given the coefficient expected for each sample. The last tests cover restarting and the fallback
 * of the sample rate.
 */
#include "PhaseShifter.h"
#include "TestSignals.h"
#include "TriangleLfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace
{
using namespace q5;

// 39.0625 Hz at 40000 Hz moves the phase by exactly 2^-9 per sample: a period of 1024 samples.
constexpr double exactRate = 40000.0 / 1024.0;

TEST(TriangleLfo, PeriodIsSampleRateOverRateAndRunsOneToZeroToOne)
{
    TriangleLfo lfo;
    std::vector<double> tri;
    for (int n = 0; n < 3 * 1024; ++n)
        tri.push_back(lfo.step(exactRate, 40000.0));
    // From phase 0 the phase wraps after 512 samples, then every 1024.
    for (int wrap : { 511, 511 + 1024, 511 + 2048 })
        EXPECT_EQ(tri[static_cast<std::size_t>(wrap)], 1.0) << wrap;
    // Follows one whole period from the peak: 1 at k = 0, 0 at k = 512 and back towards 1. The
    // comparison is exact because multiples of 1/512 have no rounding error.
    for (int k = 0; k < 1024; ++k)
        ASSERT_EQ(tri[static_cast<std::size_t>(511 + k)], std::abs(1.0 - k / 512.0)) << k;
}

TEST(TriangleLfo, CrossingZeroUpwardsGivesOneSmallNegativeValue)
{
    TriangleLfo lfo;
    lfo.phase = -1.0;
    // The phase spans 2, from -1 to 1, so one sample moves it by twice the rate over the sample
    // rate.
    const double rate = 0.37, step = 2.0 * rate / 40000.0;
    int negatives = 0;
    for (int n = 0; n < 108108; ++n) // one period, fs / rate samples
    {
        const double t = lfo.step(rate, 40000.0);
        if (t < 0.0)
        {
            ++negatives;
            // The negative value lies less than one phase step below zero.
            EXPECT_GT(t, -step);
        }
        EXPECT_LE(t, 1.0);
    }
    EXPECT_EQ(negatives, 1);
}

TEST(TriangleLfo, RateZeroHoldsThePhase)
{
    TriangleLfo lfo;
    lfo.phase = -0.25;
    // The output is the magnitude of the phase, so a phase of -0.25 gives 0.25.
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(lfo.step(0.0, 40000.0), 0.25);
    EXPECT_EQ(lfo.phase, -0.25);
}

// Independent model: four stages y[n] = -a x[n] + x[n-3] + a y[n-3] in double, fed with the input
// plus feedback of the previous chain output; the wet output is the previous chain output.
struct ReferenceChannel
{
    // The gains come first because the model is set up from a braced list in this order. The
    // histories keep whole signals, which makes looking back three samples a plain index.
    double feedback, effect, direct;
    std::vector<double> stageIn[4], stageOut[4];
    double last = 0.0;

    // Samples before the start count as zero, like cleared delay lines.
    static double at(const std::vector<double>& v, std::ptrdiff_t n)
    {
        return n < 0 ? 0.0 : v[static_cast<std::size_t>(n)];
    }

    double process(double x, double a)
    {
        double s = x + feedback * last;
        for (int k = 0; k < 4; ++k)
        {
            // This is the index the current sample will get, taken before the push below. Taken
            // after it, n - 3 would reach back only two samples.
            const auto n = static_cast<std::ptrdiff_t>(stageIn[k].size());
            const double y = -a * s + at(stageIn[k], n - 3) + a * at(stageOut[k], n - 3);
            stageIn[k].push_back(s);
            stageOut[k].push_back(y);
            s = y;
        }
        // Uses last before it is replaced, so the wet part is one sample late, just as the
        // feedback is.
        const double out = effect * last + direct * x;
        last = s;
        return out;
    }
};

void expectMatchesReference(PhaseShifter& ps, const std::function<double(int)>& coefficient)
{
    // The gains are copied here, so a test has to set them on the phase shifter before calling
    // this function.
    ReferenceChannel ref[2] = { { ps.feedback[0], ps.effect[0], ps.direct[0], {}, {}, 0.0 },
                                { ps.feedback[1], ps.effect[1], ps.direct[1], {}, {}, 0.0 } };
    const auto inL = noise(3000, 11), inR = noise(3000, 12);
    for (int n = 0; n < 3000; ++n)
    {
        float l = inL[static_cast<std::size_t>(n)], r = inR[static_cast<std::size_t>(n)];
        ps.processSample(l, r);
        const double a = coefficient(n);
        // The tolerance leaves room for the difference between float samples and the double model.
        // Both sides are fed the same input and keep their state through the loop.
        ASSERT_NEAR(l, ref[0].process(inL[static_cast<std::size_t>(n)], a), 2e-4) << n;
        ASSERT_NEAR(r, ref[1].process(inR[static_cast<std::size_t>(n)], a), 2e-4) << n;
    }
}

TEST(PhaseShifter, ConstructionValuesAreTheThreeSampleAllpassChainAtCentre)
{
    PhaseShifter ps;
    EXPECT_EQ(ps.centre, 0.3f);
    EXPECT_EQ(ps.depth, 0.0f);
    // Written as double(0.3f), not 0.3, so that the model uses the same rounded coefficient.
    expectMatchesReference(ps, [](int) { return double(0.3f); });
}

TEST(PhaseShifter, DepthZeroRunsAtCentreWithPerChannelGains)
{
    PhaseShifter ps;
    ps.centre = 0.8f;
    // With depth 0 the oscillator may run at any rate and the coefficient must still stay at the
    // centre.
    ps.rate = 7.0;
    ps.feedback[0] = -0.5f;
    ps.feedback[1] = 0.9f;
    ps.effect[0] = -1.0f;
    ps.effect[1] = 0.25f;
    ps.direct[0] = 0.4f;
    ps.direct[1] = -0.6f;
    expectMatchesReference(ps, [](int) { return double(0.8f); });
}

TEST(PhaseShifter, CoefficientFollowsTheTriangle)
{
    PhaseShifter ps;
    ps.rate = exactRate;
    ps.depth = 0.5f;
    ps.centre = 0.2f;
    expectMatchesReference(ps,
                           [](int n)
                           {
                               // The oscillator steps before its value is used, hence n + 1. The
                               // fmod folds the phase into -1 to 1: at n = 511 the sum is 2, the
                               // phase becomes -1 and the coefficient is 0.5 + 0.2 = 0.7, its
                               // maximum.
                               const double phase = std::fmod((n + 1) / 512.0 + 1.0, 2.0) - 1.0;
                               return std::abs(phase) * 0.5 + 0.2;
                           });
}

TEST(PhaseShifter, ResetRestartsWithTheSettingsKept)
{
    PhaseShifter ps;
    ps.depth = 0.4f;
    ps.feedback[0] = 0.6f;
    const auto in = noise(500, 5);
    // Works on the same phase shifter each time and leaves its state behind, so the second run can
    // equal the first only if the reset clears that state.
    const auto run = [&]
    {
        std::vector<float> out;
        for (float x : in)
        {
            float l = x, r = -x;
            ps.processSample(l, r);
            out.push_back(l);
        }
        return out;
    };
    const auto first = run();
    ps.reset();
    EXPECT_EQ(ps.lfoPhase(), 0.0);
    EXPECT_EQ(run(), first);
    EXPECT_EQ(ps.feedback[0], 0.6f);
}

TEST(PhaseShifter, SampleRateOfZeroOrLessFallsBackTo40000)
{
    for (double fs : { 0.0, -48000.0, 20000.0 })
    {
        PhaseShifter ps;
        ps.rate = 10.0;
        ps.setSampleRate(fs);
        for (int n = 0; n < 100; ++n)
        {
            float l = 0.0f, r = 0.0f;
            ps.processSample(l, r);
        }
        const double expectedRate = fs > 0.0 ? fs : 40000.0;
        // After 100 samples the phase is 0.05 at 40000 Hz and 0.1 at 20000 Hz, both well below the
        // wrap at 1.
        EXPECT_NEAR(ps.lfoPhase(), 100 * 2.0 * 10.0 / expectedRate, 1e-12) << fs;
    }
}
} // namespace
