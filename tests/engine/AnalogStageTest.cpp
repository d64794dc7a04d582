/*
 * Tests an analog stage model made of soft clipping, DC blocking, cross feed and a noise floor.
 * Signals pass through processInput() and processOutput() in place, and the results are compared
 * with closed-form values or with noise drawn separately from the C library. The filters and the
 * noise generator carry state from sample to sample, so tests that expect exact values start from
 * a new stage or call reset(). Where a test asks for bit equality, its arithmetic must keep the
 * stage's order of float operations.
 */
#include "AnalogStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
using q5::AnalogStage;

// Two channel buffers and the pointer array the stage takes. The pointers refer to this object's
// own vectors, so a copy would still point into the original and a resize could leave them
// dangling.
struct Stereo
{
    std::vector<float> left, right;
    float* channels[2];
    explicit Stereo(int n, float l = 0.0f, float r = 0.0f)
        : left(static_cast<std::size_t>(n), l), right(static_cast<std::size_t>(n), r)
    {
        channels[0] = left.data();
        channels[1] = right.data();
    }
};

// The poles match exp(-2 * pi * f / rate) with f = 3.2 and 3.8 Hz for the input side and 3.5 and
// 3.0 Hz for the output side. For 3.2 Hz that is exp(-0.00041888) = 0.99958121.
TEST(AnalogStage, CoefficientsAt48000)
{
    AnalogStage stage;
    stage.setSampleRate(48000.0);
    EXPECT_NEAR(stage.inLeft().pole, 0.99958122f, 2e-8f);
    EXPECT_NEAR(stage.inRight().pole, 0.99950272f, 2e-8f);
    EXPECT_NEAR(stage.outLeft().pole, 0.99954194f, 2e-8f);
    EXPECT_NEAR(stage.outRight().pole, 0.99960738f, 2e-8f);
    EXPECT_NEAR(stage.crossFeed(), 0.00024175f, 5e-9f);
}

TEST(AnalogStage, ARateNotAboveZeroComputesFor48000)
{
    AnalogStage reference;
    reference.setSampleRate(48000.0);
    // NaN fails every comparison, so it counts as not above zero too. The results must equal the
    // reference exactly, since both come from the same calculation at 48000.
    for (const double rate : { 0.0, -44100.0, std::nan("") })
    {
        AnalogStage stage;
        stage.setSampleRate(rate);
        EXPECT_EQ(stage.sampleRate(), 48000.0);
        EXPECT_EQ(stage.inLeft().pole, reference.inLeft().pole);
        EXPECT_EQ(stage.crossFeed(), reference.crossFeed());
    }
}

// One clip curve with the expected value and slope at its knee, and the ceiling it approaches.
// Both rows fit x - 0.004 * x^3 up to the knee: at 0.85 that is 0.847544 with slope 1 - 0.012 *
// 0.7225 = 0.99133.
struct ClipCase
{
    float (*clip)(float);
    float knee;
    float kneeValue;
    float slope;
    float bound;
};

class SoftClip : public ::testing::TestWithParam<ClipCase>
{
};

TEST_P(SoftClip, MeetsItsKneeWithEqualValueAndSlopeAndStaysBounded)
{
    const auto& c = GetParam();
    EXPECT_NEAR(c.clip(c.knee), c.kneeValue, 1e-6f);
    const float h = 1.0e-3f;
    // One-sided slopes taken over 0.001 on either side of the knee; a kink there would make them
    // differ.
    const float below = (c.clip(c.knee) - c.clip(c.knee - h)) / h;
    const float above = (c.clip(c.knee + h) - c.clip(c.knee)) / h;
    EXPECT_NEAR(below, c.slope, 2e-3f);
    EXPECT_NEAR(above, c.slope, 2e-3f);
    EXPECT_NEAR(c.clip(std::nextafter(c.knee, 2.0f)), c.clip(c.knee), 1e-6f);

    // The curve must still climb past the knee, which a hard limit would not do.
    EXPECT_GT(c.clip(2.0f * c.knee), c.clip(1.5f * c.knee));
    float previous = 0.0f;
    // Steps of 1% cover small and large inputs evenly, from 0.01 up to 50.
    for (float x = 0.01f; x < 50.0f; x *= 1.01f)
    {
        const float y = c.clip(x);
        ASSERT_GE(y, previous) << x; // rising until tanh saturates in float
        ASSERT_LE(y, c.bound) << x;
        ASSERT_EQ(c.clip(-x), -y) << x; // odd
        previous = y;
    }
    EXPECT_NEAR(c.clip(1.0e6f), c.bound, 1e-3f);
    // Infinity has to end on the same plateau as any huge finite input, not in NaN.
    EXPECT_EQ(c.clip(std::numeric_limits<float>::infinity()), c.clip(1.0e30f));
}

INSTANTIATE_TEST_SUITE_P(Knees, SoftClip,
                         ::testing::Values(ClipCase{ &AnalogStage::softClipInput, 0.85f, 0.84754354f, 0.99133f,
                                                     1.122f },
                                           ClipCase{ &AnalogStage::softClipOutput, 1.1f, 1.094676f, 0.98548f, 1.413f }),
                         [](const ::testing::TestParamInfo<ClipCase>& info)
                         { return info.param.clip == &AnalogStage::softClipInput ? "Input" : "Output"; });

TEST(AnalogStage, InputSoftClipValues)
{
    // The grouping is written out as a chain of float products because the comparison is exact.
    // The result is about 0.5 - 0.004 * 0.125 = 0.4995.
    EXPECT_EQ(AnalogStage::softClipInput(0.5f), 0.5f - ((0.5f * 0.004f) * 0.5f) * 0.5f);
    EXPECT_LE(AnalogStage::softClipInput(10.0f), 1.122f);
    EXPECT_GT(AnalogStage::softClipInput(10.0f), 1.1219f);
    EXPECT_NEAR(AnalogStage::softClipInput(0.85f), 0.84754354f, 1e-7f);
}

// The four draws of each channel, from the C library's own drand48 generator started at the
// same 48-bit state, mapped as the stage maps them.
std::vector<float> libraryNoise(int draws)
{
    // The C library takes the 48-bit state as three 16-bit words, lowest first.
    unsigned short state[3] = { static_cast<unsigned short>(AnalogStage::noiseSeed & 0xFFFF),
                                static_cast<unsigned short>((AnalogStage::noiseSeed >> 16) & 0xFFFF),
                                static_cast<unsigned short>(AnalogStage::noiseSeed >> 32) };
    std::vector<float> values;
    // Four draws make one noise value, so 16 draws return four values.
    for (int i = 0; i < draws / 4; ++i)
    {
        float d[4];
        for (float& draw : d)
        {
            // jrand48 returns the upper 32 bits of the state as a signed number; the cast makes
            // them unsigned again. Multiplying by 2^-32 maps them to 0..1, and the cap is needed
            // because values near 2^32 round up to it in float and would give 1.0.
            const auto upper = static_cast<std::uint32_t>(jrand48(state));
            const float u = std::min(static_cast<float>(upper) * 2.3283064e-10f, 0.9999999f);
            draw = 2.0f * u - 1.0f;
        }
        // Summed strictly from left to right, since another order could round differently and
        // break the exact comparisons.
        values.push_back((((d[0] + d[1]) + d[2]) + d[3]) * 1.7279814e-5f);
    }
    return values;
}

TEST(AnalogStage, SilenceOnTheOutputSideGivesTheDrand48NoiseLeftThenRight)
{
    AnalogStage stage;
    stage.setSampleRate(48000.0);
    Stereo block(64);
    stage.processOutput(block.channels, 2, 64);
    // Two channels take four draws each per frame, so 64 frames need 8 * 64 draws. They return 128
    // values, the even ones for the left channel and the odd ones for the right.
    const auto expected = libraryNoise(8 * 64);
    for (int i = 0; i < 64; ++i)
    {
        ASSERT_EQ(block.left[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(2 * i)]) << i;
        ASSERT_EQ(block.right[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(2 * i + 1)]) << i;
    }
    EXPECT_NE(block.left[0], block.right[0]);
}

TEST(AnalogStage, NoiseFloorIsAbout94DecibelsDown)
{
    AnalogStage stage;
    stage.setSampleRate(48000.0);
    Stereo block(48000);
    stage.processOutput(block.channels, 2, 48000);
    double energy = 0.0;
    for (const float x : block.left)
        energy += static_cast<double>(x) * x;
    // A uniform draw in -1..1 has an RMS of 0.577, and four independent ones add up to 1.1547.
    // Times 1.7279814e-5 that is 1.9953e-5, or -94 dB. The 5% margin allows for the spread of a
    // one-second sample.
    EXPECT_NEAR(std::sqrt(energy / 48000.0), 1.9953e-5, 0.05 * 1.9953e-5);
}

TEST(AnalogStage, EverySwitchOnRepeatsTheSameOutput)
{
    AnalogStage stage;
    stage.setSampleRate(44100.0);
    // Builds the same input on every call, so any difference between runs can come only from state
    // kept in the stage.
    auto run = [&]
    {
        Stereo block(512);
        for (int i = 0; i < 512; ++i)
        {
            block.left[static_cast<std::size_t>(i)] = 0.9f * std::sin(0.05f * static_cast<float>(i));
            block.right[static_cast<std::size_t>(i)] = 0.4f;
        }
        stage.processInput(block.channels, 2, 512);
        stage.processOutput(block.channels, 2, 512);
        return block.left;
    };
    stage.reset();
    const auto first = run();
    run(); // the states and the noise move on
    EXPECT_NE(stage.noiseState(), AnalogStage::noiseSeed);
    // Must restore the filter memories as well as the noise seed, or the next run would differ
    // from the first.
    stage.reset();
    EXPECT_EQ(stage.noiseState(), AnalogStage::noiseSeed);
    const auto again = run();
    EXPECT_EQ(0, std::memcmp(first.data(), again.data(), first.size() * sizeof(float)));
}

TEST(AnalogStage, AConstantInputDecaysThroughTheDcBlockers)
{
    AnalogStage stage;
    stage.setSampleRate(48000.0);
    Stereo block(96000, 0.5f, -0.5f);
    stage.processInput(block.channels, 2, 96000);
    // The clip comes before the DC blocker, which passes its first sample whole. The index 2387
    // used below is one time constant, 48000 / (2 * pi * 3.2).
    EXPECT_NEAR(block.left[0], AnalogStage::softClipInput(0.5f), 1e-7f);
    // 3.2 Hz: e^-1 after about 50 ms.
    EXPECT_NEAR(block.left[2387], block.left[0] * std::exp(-1.0f), 0.01f);
    // Two seconds are about 40 time constants on the left and more on the right, so practically
    // nothing of the constant is left.
    EXPECT_LT(std::fabs(block.left.back()), 1e-6f);
    EXPECT_LT(std::fabs(block.right.back()), 1e-6f);
}

TEST(AnalogStage, AMonoBufferGetsNeitherCrossFeedNorTheChannel2Factor)
{
    AnalogStage stage;
    stage.setSampleRate(48000.0);
    std::vector<float> mono(4, 0.3f);
    float* channels[] = { mono.data() };
    stage.processOutput(channels, 1, 4);
    // With one channel, each sample takes the next four draws, so noise[1] belongs to the second
    // sample. In stereo it would go to the right channel's first.
    const auto noise = libraryNoise(16);
    // The first sample passes the DC blocker whole: only the soft clip and channel 1's draws.
    EXPECT_EQ(mono[0], AnalogStage::softClipOutput(0.3f) + noise[0]);
    // Then the blocker's decay; every sample takes four draws.
    EXPECT_EQ(mono[1], AnalogStage::softClipOutput(stage.outLeft().pole * 0.3f) + noise[1]);
}

// A recursive filter that stored a NaN or an infinity would spoil every later sample. Bad values
// are fed to both stages to show that each one recovers.
TEST(AnalogStage, ANotANumberSampleDoesNotLatch)
{
    AnalogStage stage;
    stage.setSampleRate(48000.0);
    Stereo block(256, 0.2f, -0.2f);
    block.left[10] = std::nanf("");
    block.right[20] = std::numeric_limits<float>::infinity();
    stage.processInput(block.channels, 2, 256);
    // Written after the input stage has run, so that these reach the output stage directly.
    block.left[30] = std::nanf("");
    block.right[40] = -std::numeric_limits<float>::infinity();
    stage.processOutput(block.channels, 2, 256);
    // Starts just after the last bad sample, at 40; what the bad samples themselves turn into is
    // left open.
    for (std::size_t i = 42; i < 256; ++i)
    {
        ASSERT_TRUE(std::isfinite(block.left[i])) << i;
        ASSERT_TRUE(std::isfinite(block.right[i])) << i;
    }
}
} // namespace
