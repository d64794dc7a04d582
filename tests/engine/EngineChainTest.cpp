#include "EngineChain.h"
#include "ProgramCompiler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace
{
constexpr float step = 1.0f / 131072.0f; // 2^-17

class EngineChainTest : public ::testing::Test
{
protected:
    // The chain holds the reverb's 1 MiB delay memory: keep it off the stack.
    std::unique_ptr<q5::EngineChain> owner = std::make_unique<q5::EngineChain>();
    q5::EngineChain& chain = *owner;
    std::vector<float> left, right;

    void SetUp() override
    {
        chain.prepare(64, 2);
        q5::CompiledProgram passThrough;
        q5::ProgramCompiler::compileWithFallback(q5::HardwareProgram{}, 0, passThrough);
        chain.reverb.handOver(passThrough, q5::HandOverMode::Immediate);
    }

    void run(std::vector<float> l, std::vector<float> r)
    {
        left = std::move(l);
        right = std::move(r);
        float* channels[2] = { left.data(), right.data() };
        chain.process(channels, 2, (int)left.size());
    }
};
} // namespace

TEST_F(EngineChainTest, NothingHappensForAnEmptyBlock)
{
    left = { 0.7f };
    right = { -0.2f };
    float* channels[2] = { left.data(), right.data() };
    chain.process(channels, 2, 0);
    EXPECT_EQ(left[0], 0.7f);
    EXPECT_EQ(right[0], -0.2f);
}

TEST_F(EngineChainTest, InputIsSanitisedClippedAndQuantised)
{
    chain.effectGain = 0.0f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float half = step / 2;
    run({ 1000001.0f, nan, 1000000.0f, -3.0f, half, -half, 0.3f, std::numeric_limits<float>::infinity() },
        { 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f });
    const float expected[] = { 0.0f, 0.0f, 1.0f, -1.0f, step, -step, std::round(0.3f * 131072.0f) / 131072.0f, 0.0f };
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(left[i], expected[i]) << i;
}

TEST_F(EngineChainTest, DryPathIsBitExactAndGainsApply)
{
    chain.effectGain = 0.0f;
    chain.inputGain = 0.5f;
    std::vector<float> in(64);
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = std::round(std::sin(0.1f * (float)i) * 0.8f * 65536.0f) / 65536.0f;
    run(in, in);
    for (size_t i = 0; i < in.size(); ++i)
        ASSERT_EQ(left[i], in[i] * 0.5f) << i; // halving a value on the 2^-16 grid lands on the 2^-17 grid
}

TEST_F(EngineChainTest, KeyOfThePostBlockFollowsThePreType)
{
    // A closed pre gate: the key is the in mixer's output, not the gated signal.
    chain.preBlock.setType(6);
    chain.preBlock.gate.threshold = std::numeric_limits<std::int32_t>::max();
    chain.preBlock.gate.floor = 0.0f;
    run(std::vector<float>(16, 0.25f), std::vector<float>(16, -0.5f));
    EXPECT_EQ(chain.keySignal(0)[10], 0.25f);
    EXPECT_EQ(chain.keySignal(1)[10], -0.5f);

    // The mono exciter: channel 1 after the block, one sample late, on both channels.
    chain.preBlock.setType(5);
    chain.preBlock.exciter.setDefaults();
    chain.reset();
    std::vector<float> ramp(16);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = (float)(i + 1) * step * 64;
    run(ramp, std::vector<float>(16, 0.1f));
    EXPECT_EQ(chain.keySignal(0)[0], 0.0f);
    EXPECT_EQ(chain.keySignal(1)[0], 0.0f);
    // The mono exciter itself delays by one sample, so the ramp's first sample keys at 2.
    for (int i = 2; i < 16; ++i)
    {
        EXPECT_EQ(chain.keySignal(0)[i], chain.keySignal(1)[i]);
        EXPECT_EQ(chain.keySignal(0)[i], ramp[(size_t)i - 2]) << i;
    }

    // The stereo EQ: the key is the block's output, so a boosted band shows in it.
    chain.preBlock.setType(3);
    chain.reset();
    chain.preBlock.stereoEq.setLowShelf(0, 40, 240);
    chain.preBlock.stereoEq.setLowShelf(1, 40, 240);
    run(std::vector<float>(64, 0.01f), std::vector<float>(64, 0.01f));
    EXPECT_GT(std::fabs(chain.keySignal(0)[63]), 0.02f);
}

TEST_F(EngineChainTest, OneChannelRunsTheReverbOnTheLeftInput)
{
    q5::EngineChain& mono = chain;
    mono.prepare(16, 1);
    mono.effectGain = 0.0f;
    std::vector<float> in(16, 0.125f);
    float* channels[1] = { in.data() };
    mono.process(channels, 1, 16);
    for (float x : in)
        EXPECT_EQ(x, 0.125f);
}
