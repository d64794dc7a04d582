/*
 * Checks a two-channel mixer from its settings down to the samples. Level, phase and pan become
 * four gains from inputs to outputs and one mono gain, and gain ramps carry changes of them into
 * the signal. The ramps have no length until prepare is called, so settings given before it act at
 * once and later ones glide. The gain law and the ramp are tested alone first, then through
 * process, and last comes the reader that fills the settings from named parameters.
 */
#include "IOMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace
{
using q5::GainRamp;
using q5::IOMixer;
using q5::IOMixerSettings;

// Takes its arguments in pairs, channel 1 before channel 2. Levels and pans are fractions here,
// not the percentages that the parameter reader takes.
IOMixerSettings makeSettings(float level1, float level2, bool phase1, bool phase2, float pan1, float pan2,
                             bool isOutput)
{
    IOMixerSettings s;
    s.level = { level1, level2 };
    s.phase = { phase1, phase2 };
    s.pan = { pan1, pan2 };
    s.isOutput = isOutput;
    return s;
}

// The letter in a gain name is the output and the digit the input: l2 is what input 2 adds to the
// left output.
struct GainCase
{
    const char* name;
    IOMixerSettings settings;
    float l1, l2, r1, r2, mono;
};

class IOMixerGainLaw : public ::testing::TestWithParam<GainCase>
{
};

TEST_P(IOMixerGainLaw, GivesTheFiveGains)
{
    const auto& c = GetParam();
    IOMixer mixer;
    mixer.setSettings(c.settings);
    // Compared with a small tolerance, because products such as 0.8 x 0.5 are rounded in float.
    EXPECT_FLOAT_EQ(mixer.gains().gainL1, c.l1);
    EXPECT_FLOAT_EQ(mixer.gains().gainL2, c.l2);
    EXPECT_FLOAT_EQ(mixer.gains().gainR1, c.r1);
    EXPECT_FLOAT_EQ(mixer.gains().gainR2, c.r2);
    EXPECT_FLOAT_EQ(mixer.gains().gainMono, c.mono);
}

// Pan p sends 1 - p to the left and p to the right. In InPhase2, input 2 has level 0.5, inverted
// phase and pan 0.75, which gives -0.5 x 0.25 = -0.125 left and -0.5 x 0.75 = -0.375 right. In
// OutCross, the left output has level 0.8 and input 1 has pan 0.25, which gives 0.8 x 0.75 = 0.6.
// The mono gain is the signed level 1 in both directions.
INSTANTIATE_TEST_SUITE_P(
    Table, IOMixerGainLaw,
    ::testing::Values(
        GainCase{ "InDefaults", IOMixerSettings{}, 1, 0, 0, 1, 1 },
        GainCase{ "OutDefaults", makeSettings(1, 1, false, false, 0, 1, true), 1, 0, 0, 1, 1 },
        // In: level, phase and pan n belong to input channel n.
        GainCase{ "InCentred", makeSettings(0.8f, 0.6f, false, false, 0.5f, 0.5f, false), 0.4f, 0.3f, 0.4f, 0.3f,
                  0.8f },
        GainCase{ "InPhase2", makeSettings(1, 0.5f, false, true, 0.25f, 0.75f, false), 0.75f, -0.125f, 0.25f, -0.375f,
                  1 },
        GainCase{ "InPhase1", makeSettings(0.5f, 1, true, false, 0, 1, false), -0.5f, 0, 0, 1, -0.5f },
        // Out: level and phase 1 scale the left output, level and phase 2 the right.
        GainCase{ "OutLevel2Zero", makeSettings(1, 0, false, false, 0.3f, 0.6f, true), 0.7f, 0.4f, 0, 0, 1 },
        GainCase{ "OutPhase1", makeSettings(0.5f, 1, true, false, 0.3f, 0.6f, true), -0.35f, -0.2f, 0.3f, 0.6f, -0.5f },
        GainCase{ "OutCross", makeSettings(0.8f, 0.6f, false, true, 0.25f, 0.5f, true), 0.6f, 0.4f, -0.15f, -0.3f,
                  0.8f },
        GainCase{ "PansClamped", makeSettings(1, 1, false, false, -0.5f, 1.7f, false), 1, 0, 0, 1, 1 },
        GainCase{ "NotANumberPansAndLevelsKeepDefaults",
                  makeSettings(std::nanf(""), 1, false, false, std::nanf(""), std::nanf(""), false), 1, 0, 0, 1, 1 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GainRamp, ApproximateEqualityFollowsItsRuleForNegativeValuesToo)
{
    // Epsilon is the gap between 1 and the next larger float, so 1 + eps is one step away and 1 +
    // 2 eps is two steps away.
    constexpr float eps = std::numeric_limits<float>::epsilon();
    EXPECT_TRUE(GainRamp::approximatelyEqual(0.25f, 0.25f));
    EXPECT_TRUE(GainRamp::approximatelyEqual(1.0f, 1.0f + eps));
    EXPECT_FALSE(GainRamp::approximatelyEqual(1.0f, 1.0f + 2 * eps));
    EXPECT_TRUE(GainRamp::approximatelyEqual(-1.0f, -1.0f - eps)); // JUCE 7 says false here
    EXPECT_FALSE(GainRamp::approximatelyEqual(-1.0f, -1.0f - 2 * eps));
    EXPECT_TRUE(GainRamp::approximatelyEqual(0.0f, 1.0e-39f)); // within the smallest normal float
    // Near zero the allowed difference is the smallest normal float, about 1.2e-38, and 1e-30 is
    // far above it.
    EXPECT_FALSE(GainRamp::approximatelyEqual(0.0f, 1.0e-30f));
    EXPECT_FALSE(GainRamp::approximatelyEqual(-0.5f, 0.5f));
}

TEST(GainRamp, RampsByRepeatedAdditionAndEndsExactlyOnTarget)
{
    GainRamp ramp;
    ramp.length = 600;
    ramp.setTarget(1.0f);
    // The increment is worked out once, in float, in the same way as the ramp does it, because the
    // loop below compares bit for bit.
    const float increment = 1.0f / 600.0f;
    float expected = 0.0f;
    // Checks 599 steps. The 600th is left out because it returns the target itself, not the
    // rounded sum of 600 additions.
    for (int i = 1; i < 600; ++i)
    {
        expected = expected + increment;
        ASSERT_EQ(ramp.next(), expected) << i;
    }
    EXPECT_EQ(ramp.next(), 1.0f);
    // After the last step, further calls hold the target.
    EXPECT_EQ(ramp.next(), 1.0f);
    EXPECT_EQ(ramp.stepsLeft, 0);
}

TEST(GainRamp, ANewTargetRestartsAFullRampFromTheValueReached)
{
    GainRamp ramp;
    ramp.length = 4;
    ramp.setTarget(1.0f);
    // With length 4 each step adds 0.25, so two steps bring the value to 0.5.
    ramp.next();
    ramp.next();          // 0.5
    ramp.setTarget(0.5f); // same value as reached, still a new target
    EXPECT_EQ(ramp.stepsLeft, 4);
    // The distance left is 0.5 - 0.5 = 0, so the new ramp runs its four steps without moving.
    EXPECT_EQ(ramp.increment, 0.0f);
    ramp.setTarget(std::nextafter(0.5f, 1.0f)); // approximately the target: no restart
    ramp.next();
    EXPECT_EQ(ramp.stepsLeft, 3);
}

TEST(GainRamp, WithoutLengthJumps)
{
    GainRamp ramp;
    ramp.setTarget(0.7f);
    // With no length set, the value already changes in setTarget and does not wait for the next
    // call to next.
    EXPECT_EQ(ramp.current, 0.7f);
    EXPECT_EQ(ramp.next(), 0.7f);
}

// Owns two channels and the pointer array that process expects. The pointers refer to this
// object's own vectors, so use it in place: in a copy they would still point at the source's
// samples.
struct StereoBlock
{
    std::vector<float> left, right;
    float* channels[2];
    StereoBlock(int n, float l, float r) : left(static_cast<std::size_t>(n), l), right(static_cast<std::size_t>(n), r)
    {
        channels[0] = left.data();
        channels[1] = right.data();
    }
};

TEST(IOMixer, DefaultsPassTheSignalUnchanged)
{
    IOMixer mixer;
    mixer.prepare(40000.0);
    StereoBlock block(8, 0.3f, -0.7f);
    mixer.process(block.channels, 2, 8);
    // Exact comparison works because the default gains are 1 and 0, which add no rounding.
    EXPECT_EQ(block.left[7], 0.3f);
    EXPECT_EQ(block.right[7], -0.7f);
}

TEST(IOMixer, CentredInputMixesBothChannelsIntoBothOutputs)
{
    IOMixer mixer;
    mixer.setSettings(makeSettings(0.8f, 0.6f, false, false, 0.5f, 0.5f, false));
    StereoBlock block(4, 0.5f, 0.25f);
    mixer.process(block.channels, 2, 4);
    // Each input goes in half to each output: 0.5 x (0.5 x 0.8 + 0.25 x 0.6) = 0.275.
    EXPECT_FLOAT_EQ(block.left[0], 0.5f * (0.5f * 0.8f + 0.25f * 0.6f));
    // Processing is in place, so both inputs must be read before an output is written. A right
    // output worked out from the new left sample would be 0.4 x 0.275 + 0.3 x 0.25 = 0.185
    // instead.
    EXPECT_FLOAT_EQ(block.right[3], block.left[3]);
}

TEST(IOMixer, AfterPrepareASettingsChangeGlidesOver600Samples)
{
    IOMixer mixer;
    // Must come before setSettings: it gives the ramps their length, 40000 x 0.015 = 600 samples.
    mixer.prepare(40000.0);
    mixer.setSettings(makeSettings(1, 0, false, false, 0, 1, true)); // right output silenced
    StereoBlock block(700, 1.0f, 1.0f);
    mixer.process(block.channels, 2, 700);
    // The first sample has already taken one step of 1/600. Index 299 is the 300th step, halfway,
    // and index 599 is the 600th, which lands exactly on 0.
    EXPECT_NEAR(block.right[0], 1.0f - 1.0f / 600.0f, 1e-6f);
    EXPECT_NEAR(block.right[299], 0.5f, 1e-4f);
    EXPECT_GT(block.right[598], 0.0f);
    EXPECT_EQ(block.right[599], 0.0f);
    EXPECT_EQ(block.right[699], 0.0f);
    EXPECT_EQ(block.left[699], 1.0f);

    // The same settings again start nothing.
    mixer.setSettings(makeSettings(1, 0, false, false, 0, 1, true));
    StereoBlock again(4, 1.0f, 1.0f);
    mixer.process(again.channels, 2, 4);
    // A restarted ramp that began from the old gain would give a nonzero sample here.
    EXPECT_EQ(again.right[0], 0.0f);
}

TEST(IOMixer, BeforePrepareSettingsTakeEffectAtOnce)
{
    IOMixer mixer;
    mixer.setSettings(makeSettings(0.5f, 1, false, false, 0, 1, false));
    StereoBlock block(2, 1.0f, 1.0f);
    mixer.process(block.channels, 2, 2);
    // Input 2 has pan 1 and adds nothing to the left, so the output is the plain level of input 1.
    EXPECT_EQ(block.left[0], 0.5f);
}

TEST(IOMixer, RampLengthIs15MillisecondsWith40960WhenTheRateIsNotAboveZero)
{
    // 40960 x 0.015 is 614.4, which is cut to 614 samples.
    for (const auto& [rate, length] : { std::pair{ 40000.0, 600 }, std::pair{ 0.0, 614 }, std::pair{ -1.0, 614 } })
    {
        IOMixer mixer;
        mixer.prepare(rate);
        // Level 1 goes from 1 to 0, and with it the mono gain.
        mixer.setSettings(makeSettings(0, 1, false, false, 0, 1, false));
        std::vector<float> mono(static_cast<std::size_t>(length) + 1, 1.0f);
        float* channels[] = { mono.data() };
        // One sample more than the ramp is processed. The first zero must stand at index length -
        // 1, the last step, and the sample before it must still be above zero.
        mixer.process(channels, 1, length + 1);
        EXPECT_GT(mono[static_cast<std::size_t>(length) - 2], 0.0f) << rate;
        EXPECT_EQ(mono[static_cast<std::size_t>(length) - 1], 0.0f) << rate;
    }
}

TEST(IOMixer, AMonoBufferIsScaledBySignedLevelOneAndIgnoresThePans)
{
    IOMixer mixer;
    mixer.setSettings(makeSettings(0.5f, 0.1f, true, false, 0.9f, 0.2f, false));
    std::vector<float> mono(3, 0.4f);
    float* channels[] = { mono.data() };
    mixer.process(channels, 1, 3);
    // Level 0.5 with inverted phase gives -0.5 x 0.4 = -0.2. The pans of 0.9 and 0.2 would change
    // this if they were used.
    EXPECT_FLOAT_EQ(mono[2], -0.2f);
}

TEST(IOMixerSettings, ReaderResolvesTheSixIdsAndReadsThroughThem)
{
    // A map keeps its elements at fixed addresses while others are added, so the pointers handed
    // out below stay valid as long as the entries exist.
    std::map<std::string, std::atomic<float>> values;
    values["out_lvl1"] = 50.0f;
    values["out_pan1"] = 25.0f;
    values["out_phase1"] = 1.0f;
    values["out_lvl2"] = std::nanf("");
    values["out_phase2"] = 0.4f;
    std::vector<std::string> asked;
    const auto parameters = q5::resolveIOMixerParameters(
        [&](std::string_view id) -> const std::atomic<float>*
        {
            asked.emplace_back(id);
            const auto it = values.find(std::string(id));
            return it == values.end() ? nullptr : &it->second;
        },
        "out");
    // Fixes the order of the lookups as well as the names: level, pan and phase of channel 1, then
    // those of channel 2.
    EXPECT_EQ(asked,
              (std::vector<std::string>{ "out_lvl1", "out_pan1", "out_phase1", "out_lvl2", "out_pan2", "out_phase2" }));

    auto settings = q5::readIOMixerSettings(parameters);
    // Written as the same float product as in the reader, so that the comparison can be exact. The
    // stored values are percentages.
    EXPECT_EQ(settings.level[0], 50.0f * 0.01f);
    EXPECT_EQ(settings.pan[0], 25.0f * 0.01f);
    EXPECT_TRUE(settings.phase[0]);
    EXPECT_EQ(settings.level[1], 1.0f); // not a number: the default
    EXPECT_EQ(settings.pan[1], 1.0f);   // missing: the default
    EXPECT_FALSE(settings.phase[1]);
    // The reader leaves the direction at its default even though the ids begin with "out", so the
    // caller has to set it.
    EXPECT_FALSE(settings.isOutput);

    // A changed value is seen without resolving the ids again. The float nearest to 0.01 is
    // slightly too small, but its product with 100 rounds to exactly 1.
    values["out_lvl1"] = 100.0f;
    settings = q5::readIOMixerSettings(parameters);
    EXPECT_EQ(settings.level[0], 1.0f);
}
} // namespace
