#include "Flanger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using namespace q5;

constexpr float maxCoefficient = 0.999969482421875f;

struct Output
{
    std::vector<float> left, right;
};

Output run(Flanger& fl, const std::vector<float>& inL, const std::vector<float>& inR)
{
    Output out;
    for (std::size_t n = 0; n < inL.size(); ++n)
    {
        float l = inL[n], r = inR[n];
        fl.processSample(l, r);
        out.left.push_back(l);
        out.right.push_back(r);
    }
    return out;
}

std::vector<float> impulse(int length, int at = 0, float value = 1.0f)
{
    std::vector<float> v(static_cast<std::size_t>(length), 0.0f);
    v[static_cast<std::size_t>(at)] = value;
    return v;
}

TEST(Flanger, PositionAtTheTopBlendsTheNewestAndOldestSample)
{
    // Depth 0 and centre 1 - 2^-15: position 63.998046875, the tap is 2^-9 of the newest ring
    // sample and 0.998046875 of the oldest; the outputs use the tap one sample later.
    Flanger fl;
    fl.depth = 0.0f;
    fl.centre = maxCoefficient;
    fl.feedback = 0.0f;
    fl.inputL = 0.5f;
    fl.inputR = -1.0f;
    fl.directL = 0.25f;
    fl.directR = 0.75f;
    fl.effectL = 0.7f;
    fl.effectR = -0.3f;
    const auto out = run(fl, impulse(200), impulse(200));
    const float ringInput = 0.5f - 1.0f;
    for (std::size_t n = 0; n < 200; ++n)
    {
        float weight = 0.0f;
        if (n == 1)
            weight = 0.001953125f;
        else if (n == 64)
            weight = 0.998046875f;
        EXPECT_FLOAT_EQ(out.left[n], (n == 0 ? 0.25f : 0.0f) + 0.7f * weight * ringInput) << n;
        EXPECT_FLOAT_EQ(out.right[n], (n == 0 ? 0.75f : 0.0f) - 0.3f * weight * ringInput) << n;
    }
}

TEST(Flanger, FeedbackReturnsTheTapIntoTheRing)
{
    Flanger fl;
    fl.depth = 0.0f;
    fl.centre = maxCoefficient;
    fl.feedback = -0.5f;
    fl.directL = 0.0f;
    fl.effectL = 1.0f;
    fl.inputR = 0.0f;
    const auto out = run(fl, impulse(300), impulse(300, 0, 0.0f));
    EXPECT_FLOAT_EQ(out.left[1], 0.001953125f);
    EXPECT_NEAR(out.left[64], 0.998046875f, 1e-5);
    // The echo of the echo, 64 samples on, through the feedback gain.
    EXPECT_NEAR(out.left[128], -0.5f * 0.998046875f * 0.998046875f, 2e-3);
}

TEST(Flanger, DepthBeyondItsMaximumFoldsPositionsIntoTheFirstSample)
{
    // "flgDepth" 100 over "flgDepthMax" 0: depth 1 - 2^-15, centre -(1 - 2^-15), so every position
    // is negative and folds into [0, 1): the tap only ever reads 63 and 62 samples back.
    Flanger fl;
    fl.depth = maxCoefficient;
    fl.centre = -maxCoefficient;
    fl.rate = 20.0;
    fl.feedback = 0.0f;
    fl.directL = 0.0f;
    fl.effectL = 1.0f;
    fl.inputR = 0.0f;
    std::vector<float> in(8000, 0.0f);
    for (std::size_t n = 0; n < in.size(); n += 128)
        in[n] = 1.0f;
    const auto out = run(fl, in, std::vector<float>(in.size(), 0.0f));
    int blendedReads = 0;
    for (std::size_t n = 0; n < in.size(); ++n)
    {
        const std::size_t delay = n % 128;
        if (delay != 63 && delay != 64)
            ASSERT_EQ(out.left[n], 0.0f) << n;
        else
        {
            ASSERT_GE(out.left[n], 0.0f) << n;
            ASSERT_LE(out.left[n], 1.0f) << n;
            blendedReads += delay == 63 && out.left[n] > 0.01f;
        }
    }
    // The fraction is kept, not dropped: 62 samples back is read too, for most of the sweep.
    EXPECT_GT(blendedReads, 30);
}

TEST(Flanger, HugePositionsStillReadInsideTheRing)
{
    Flanger fl;
    fl.depth = -1.0e30f; // no lower bound on depth: the one negative triangle sample makes it huge
    fl.centre = 0.5f;
    fl.rate = 0.37;
    std::vector<float> in(120000, 0.25f);
    const auto out = run(fl, in, in);
    for (float x : out.left)
        ASSERT_TRUE(std::isfinite(x));
}

TEST(Flanger, ResetClearsTheRingAndKeepsTheSettings)
{
    Flanger fl;
    fl.depth = 0.3f;
    fl.centre = 0.5f;
    fl.feedback = 0.6f;
    std::vector<float> in(400);
    for (std::size_t n = 0; n < in.size(); ++n)
        in[n] = std::sin(0.05f * static_cast<float>(n));
    const auto first = run(fl, in, in);
    fl.reset();
    const auto second = run(fl, in, in);
    EXPECT_EQ(first.left, second.left);
    EXPECT_EQ(fl.feedback, 0.6f);

    fl.setSampleRate(0.0);
    const auto third = run(fl, in, in);
    EXPECT_EQ(first.left, third.left);
}
} // namespace
