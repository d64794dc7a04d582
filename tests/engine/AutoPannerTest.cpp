/*
 * Drives one panner sample by sample and compares its outputs, phase and running flag with values
 * worked out by hand. The phase runs from -1 to 1 over a cycle, so a half turn is 1.0. Its
 * distance from 0 sets the crossed share of each channel: limitMin at the ends of the cycle,
 * limitMax in the middle. Tests that compare phases after many samples without a tolerance use a
 * rate whose step is a power of two, which adds up without rounding.
 */
#include "AutoPanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
using namespace q5;

// 39.0625 Hz at 40000 Hz: the phase moves by exactly 2^-9 per sample, 1024 samples a cycle.
constexpr double exactRate = 40000.0 / 1024.0;

struct Frame
{
    float left, right;
};

Frame step(AutoPanner& ap, float l, float r, float keyL = 0.0f, float keyR = 0.0f)
{
    ap.process(l, r, keyL, keyR);
    return { l, r };
}

TEST(AutoPanner, FreeRunningSwapsTheChannelsAfterHalfAPeriod)
{
    AutoPanner ap; // construction values: 1 Hz, "Sin", limits 0..1, free running from 0 degrees
    ap.prepare(40000.0);
    const Frame first = step(ap, 1.0f, 0.0f);
    EXPECT_NEAR(first.left, 1.0f, 1e-6f);
    EXPECT_NEAR(first.right, 0.0f, 1e-6f);
    Frame f{};
    // Starting at 1 counts the step taken for `first`: 20000 samples are half of the 40000 in a 1
    // Hz period and bring the phase from -1 to 0.
    for (int n = 1; n < 20000; ++n)
        f = step(ap, 1.0f, 0.25f);
    EXPECT_NEAR(ap.lfoPhase(), 0.0, 1e-9);
    EXPECT_NEAR(f.left, 0.25f, 1e-6f); // exchanged
    EXPECT_NEAR(f.right, 1.0f, 1e-6f);
    for (int n = 0; n < 20000; ++n)
        f = step(ap, 1.0f, 0.25f);
    EXPECT_NEAR(f.left, 1.0f, 1e-6f); // straight again after a full period
    EXPECT_NEAR(f.right, 0.25f, 1e-6f);
}

TEST(AutoPanner, CurvesShapeTheSweep)
{
    struct Case
    {
        int curve;
        std::function<double(double)> shape;
    };
    const Case cases[] = {
        { 0, [](double s) { return (3.0 - 2.0 * s) * s * s; } }, { 1, [](double s) { return s; } },
        { 2, [](double s) { return (2.0 - s) * s; } },           { 3, [](double s) { return s * s; } },
        { 7, [](double s) { return (3.0 - 2.0 * s) * s * s; } }, // unknown curves act as "Sin"
    };
    for (const auto& c : cases)
    {
        AutoPanner ap;
        ap.rate = exactRate;
        ap.curve = c.curve;
        ap.limitMin = 0.2f;
        ap.limitMax = 0.9f;
        ap.prepare(40000.0);
        for (int k = 1; k <= 1024; ++k)
        {
            const Frame f = step(ap, 1.0f, 0.0f);
            // The output of call k already uses the phase after k moves. At k = 256 that is -0.5,
            // so s is 0.5 and the straight curve gives 0.9 - 0.7 * 0.5 = 0.55.
            const double s = std::abs(-1.0 + k / 512.0);
            const double pan = 0.9 - (0.9 - 0.2) * c.shape(s >= 1.0 ? 1.0 : s);
            ASSERT_NEAR(f.right, pan, 1e-6) << c.curve << " at " << k;
            ASSERT_NEAR(f.left, 1.0 - pan, 1e-6) << c.curve << " at " << k;
        }
    }
}

TEST(AutoPanner, CrossPolaritiesSignTheCrossedPaths)
{
    AutoPanner ap;
    // Equal limits pin the pan at 0.5 whatever the phase, so neither rate nor curve matters here.
    ap.limitMin = ap.limitMax = 0.5f; // half of each channel to both outputs
    // Index 0 signs the path from the left input to the right output; the opposite path keeps its
    // plus sign.
    ap.crossPolarity[0] = -1.0f;
    const Frame f = step(ap, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(f.left, 0.5f * 0.5f + 0.5f * 1.0f);
    EXPECT_FLOAT_EQ(f.right, -0.5f * 1.0f + 0.5f * 0.5f);
}

TEST(AutoPanner, TriggeredStepOf90MakesAQuarterCycleThenHolds)
{
    AutoPanner ap;
    ap.rate = exactRate;
    ap.setTrigger(3, 0.5f); // "post ch1"
    ap.setLfo(90, 0);
    ap.prepare(40000.0);
    for (int n = 0; n < 100; ++n)
        step(ap, 0.49f, 1.0f, 1.0f, 1.0f); // below the threshold on the selected channel
    EXPECT_EQ(ap.lfoPhase(), -1.0);
    for (double expected : { -0.5, 0.0, 0.5 })
    {
        // 90 degrees is 0.5 of phase, or 256 moves of 2^-9. The trigger sample makes the first
        // move itself, so 255 silent ones finish the step. The level counts by magnitude and
        // equality is enough, so -0.5 starts it.
        step(ap, -0.5f, 0.0f);
        EXPECT_TRUE(ap.isRunning());
        for (int n = 1; n < 256; ++n)
            step(ap, 0.0f, 0.0f);
        EXPECT_FALSE(ap.isRunning());
        EXPECT_EQ(ap.lfoPhase(), expected);
        // Silence must not move the phase, since the next trigger goes on from where this step
        // stopped.
        for (int n = 0; n < 300; ++n)
            step(ap, 0.0f, 0.0f);
        EXPECT_EQ(ap.lfoPhase(), expected);
    }
}

TEST(AutoPanner, TriggerSources)
{
    struct Case
    {
        int mode;
        float l, r, keyL, keyR;
        bool starts;
    };
    // Modes 1 and 2 listen to the left and right key, 3 and 4 to the left and right input, 5 to
    // none; unknown mode 9 acts as 4. In the rows of modes 1 and 4 that must not start, every
    // input but the selected one is loud.
    const Case cases[] = {
        { 1, 0.0f, 0.0f, 0.6f, 0.0f, true }, { 1, 0.6f, 0.6f, 0.0f, 0.6f, false }, { 2, 0.0f, 0.0f, 0.0f, -0.6f, true },
        { 3, 0.6f, 0.0f, 0.0f, 0.0f, true }, { 4, 0.6f, 0.0f, 0.6f, 0.6f, false }, { 4, 0.0f, 0.6f, 0.0f, 0.0f, true },
        { 9, 0.0f, 0.6f, 0.0f, 0.0f, true }, { 5, 1.0f, 1.0f, 1.0f, 1.0f, false },
    };
    for (const auto& c : cases)
    {
        AutoPanner ap;
        ap.setTrigger(c.mode, 0.5f);
        step(ap, c.l, c.r, c.keyL, c.keyR);
        EXPECT_EQ(ap.isRunning(), c.starts) << c.mode;
    }
    // A threshold of 1.0 or more never triggers.
    AutoPanner full;
    // Full-scale samples equal this threshold, so accepting equality alone would start a sweep
    // here.
    full.setTrigger(3, 1.0f);
    step(full, 1.0f, 1.0f);
    EXPECT_FALSE(full.isRunning());
}

TEST(AutoPanner, MidiNoteOnNeverMovesThePan)
{
    AutoPanner ap;
    ap.setLfo(360, 90);
    // Threshold 0 would let any level start a sweep, so only the mode can be holding the pan
    // still.
    ap.setTrigger(5, 0.0f);
    const Frame first = step(ap, 1.0f, 0.0f, 1.0f, 1.0f);
    for (int n = 0; n < 40000; ++n)
    {
        const Frame f = step(ap, 1.0f, 0.0f, 1.0f, 1.0f);
        ASSERT_EQ(f.left, first.left);
        ASSERT_EQ(f.right, first.right);
    }
    EXPECT_EQ(ap.lfoPhase(), -0.5);
}

TEST(AutoPanner, StartPointsReduceIntoOneTurn)
{
    struct Case
    {
        int degrees;
        double phase;
    };
    // Degrees wrap into 0..359 and become degrees / 180 - 1: 450 wraps to 90 and gives -0.5, -90
    // wraps to 270 and gives 0.5.
    for (const Case c : { Case{ 450, -0.5 }, Case{ -90, 0.5 }, Case{ 0, -1.0 }, Case{ 180, 0.0 }, Case{ -720, -1.0 },
                          Case{ 359, 179.0 / 180.0 } })
    {
        AutoPanner ap;
        ap.setLfo(360, 7); // move away first so every case is a change
        ap.setLfo(360, c.degrees);
        EXPECT_EQ(ap.lfoPhase(), c.phase) << c.degrees;
    }
}

TEST(AutoPanner, OnlyANewStartPointOrTriggerModeRestarts)
{
    AutoPanner ap;
    ap.prepare(40000.0);
    for (int n = 0; n < 1000; ++n)
        step(ap, 0.0f, 0.0f);
    const double moved = ap.lfoPhase();
    EXPECT_GT(moved, -1.0);

    ap.setLfo(90, 0); // the step alone: the sweep goes on
    EXPECT_EQ(ap.lfoPhase(), moved);
    EXPECT_TRUE(ap.isRunning());
    ap.setTrigger(0, 0.3f); // same mode, new threshold
    EXPECT_EQ(ap.lfoPhase(), moved);
    EXPECT_TRUE(ap.isRunning());

    // A new start point moves the phase there at once, 45 / 180 - 1 = -0.75, and clears the
    // running flag even in free-running mode.
    ap.setLfo(90, 45);
    EXPECT_EQ(ap.lfoPhase(), -0.75);
    EXPECT_FALSE(ap.isRunning());

    // Moves the phase off the start point; otherwise the next check could not tell a restart from
    // no change.
    step(ap, 0.0f, 0.0f);
    ap.setTrigger(3, 0.3f);
    EXPECT_EQ(ap.lfoPhase(), -0.75);
    EXPECT_FALSE(ap.isRunning());

    step(ap, 1.0f, 0.0f);
    EXPECT_TRUE(ap.isRunning());
    // reset() returns to the chosen start point, not to -1, and stops the sweep.
    ap.reset();
    EXPECT_EQ(ap.lfoPhase(), -0.75);
    EXPECT_FALSE(ap.isRunning());
}
} // namespace
