/*
 * Checks the two steps behind the meter: meterPeakDb turns a linear peak into decibels kept
 * between -100 and 120, and meterBallistics moves the shown level to that target, up at once but
 * down by at most 1.5 dB a call.
 */
#include "editor/frontpanel/MeterBallistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(MeterBallistics, PeakLevelsAreFiniteAndWithinTheMeterRange)
{
    const float inf = std::numeric_limits<float>::infinity();
    const std::pair<float, float> cases[]{
        { 1.0f, 0.0f },     { 0.5f, -6.0206f },  { 0.0f, -100.0f },
        { -1.0f, -100.0f }, { 1e-10f, -100.0f }, { std::numeric_limits<float>::quiet_NaN(), -100.0f },
        { inf, 120.0f },    { 1e30f, 120.0f },   { 1e6f, 120.0f },
    };
    for (const auto& [peak, db] : cases)
        EXPECT_NEAR(meterPeakDb(peak), db, 1e-3f) << peak;
}

TEST(MeterBallistics, RisesAtOnceAndFallsOneAndAHalfDbPerTick)
{
    EXPECT_FLOAT_EQ(meterBallistics(-100.0f, -6.0f), -6.0f);
    EXPECT_FLOAT_EQ(meterBallistics(-6.0206f, -100.0f), -7.5206f);
    EXPECT_FLOAT_EQ(meterBallistics(-6.0f, -6.5f), -6.5f);

    // A fall of 100 dB takes 66.67 steps of 1.5 dB, so the 67th is cut short at the target. The
    // limit of 1000 ends the loop if the level stops falling.
    float shown = 0.0f;
    int ticks = 0;
    while (shown > -100.0f && ticks < 1000)
    {
        shown = meterBallistics(shown, meterPeakDb(0.0f));
        ++ticks;
    }
    EXPECT_EQ(ticks, 67);
    EXPECT_FLOAT_EQ(shown, -100.0f);
}

TEST(MeterBallistics, AnInfinitePeakFallsBackInsteadOfHoldingTheMeter)
{
    float shown = meterBallistics(-100.0f, meterPeakDb(std::numeric_limits<float>::infinity()));
    EXPECT_TRUE(std::isfinite(shown));
    shown = meterBallistics(shown, meterPeakDb(0.0f));
    EXPECT_FLOAT_EQ(shown, 118.5f);
    // From 118.5 to -100 takes 146 ticks, so the remaining ones show that the floor holds.
    for (int i = 0; i < 200; ++i)
        shown = meterBallistics(shown, meterPeakDb(0.0f));
    EXPECT_FLOAT_EQ(shown, -100.0f);
}
