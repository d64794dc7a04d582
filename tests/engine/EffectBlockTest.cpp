#include "EffectBlock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace
{
using namespace q5;

std::vector<float> noise(int n, unsigned seed, float amplitude = 0.8f)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> dist(-amplitude, amplitude);
    std::vector<float> v(static_cast<std::size_t>(n));
    for (auto& x : v)
        x = dist(rng);
    return v;
}

EffectBlock prepared(int type)
{
    EffectBlock b;
    b.prepare(40000.0);
    b.setType(type);
    return b;
}

// A stereo buffer and an optional key, as the chain hands them to the block.
struct Stereo
{
    std::vector<float> left, right;

    Stereo(std::vector<float> l, std::vector<float> r) : left(std::move(l)), right(std::move(r)) {}
    int size() const { return static_cast<int>(left.size()); }

    void process(EffectBlock& block, const Stereo* key = nullptr, int keySamples = -1)
    {
        float* channels[2] = { left.data(), right.data() };
        if (key == nullptr)
        {
            block.process(channels, 2, size());
            return;
        }
        const float* keyChannels[2] = { key->left.data(), key->right.data() };
        block.process(channels, 2, size(), keyChannels, 2, keySamples < 0 ? key->size() : keySamples);
    }
};

// Units set so that each type changes the signal.
EffectBlock actingBlock(int type)
{
    EffectBlock b = prepared(type);
    b.phaseShifter.depth = 0.5f;
    b.flanger.depth = 0.3f;
    b.stereoEq.setLowShelf(0, 20, 220);
    b.stereoEq.setPeak(1, 40, 30, 3);
    b.exciter.setLevel(0, 0.7f);
    b.exciter.setLevel(1, -0.4f);
    b.exciter.reset();
    b.gate.threshold = std::int64_t{ 1 } << 30;
    b.gate.floor = 0.1f;
    b.autoPanner.rate = 20.0;
    b.autoPanner.setTrigger(0, 1.0f);
    return b;
}

TEST(EffectBlock, OffLeavesTheBufferBitIdenticalAndFreezesTheUnits)
{
    EffectBlock block = actingBlock(2);
    EffectBlock reference = actingBlock(2);
    Stereo first(noise(100, 1), noise(100, 2));
    Stereo firstCopy = first;
    first.process(block);
    firstCopy.process(reference);

    block.setType(0);
    auto l = noise(1000, 3);
    l[10] = std::numeric_limits<float>::quiet_NaN();
    l[20] = 1.0e9f;
    l[30] = -0.0f;
    Stereo off(l, noise(1000, 4));
    const Stereo before = off;
    off.process(block);
    EXPECT_EQ(std::memcmp(off.left.data(), before.left.data(), off.left.size() * sizeof(float)), 0);
    EXPECT_EQ(std::memcmp(off.right.data(), before.right.data(), off.right.size() * sizeof(float)), 0);

    // Back on, the flanger resumes with the ring and LFO it had.
    block.setType(2);
    Stereo second(noise(300, 5), noise(300, 6));
    Stereo secondCopy = second;
    second.process(block);
    secondCopy.process(reference);
    EXPECT_EQ(second.left, secondCopy.left);
    EXPECT_EQ(second.right, secondCopy.right);
}

TEST(EffectBlock, EveryTypeRunsItsUnit)
{
    for (int type = 1; type <= 7; ++type)
    {
        EffectBlock block = actingBlock(type);
        Stereo s(noise(4000, 7), noise(4000, 8));
        const Stereo input = s;
        s.process(block);
        EXPECT_NE(s.left, input.left) << type;
    }
    // An unknown type runs nothing.
    EffectBlock unknown = actingBlock(9);
    Stereo s(noise(100, 7), noise(100, 8));
    const Stereo input = s;
    s.process(unknown);
    EXPECT_EQ(s.left, input.left);
    EXPECT_EQ(s.right, input.right);
}

TEST(EffectBlock, MonoBufferFeedsBothInputsAndTakesTheLeftOutput)
{
    for (int type = 1; type <= 7; ++type)
    {
        EffectBlock mono = actingBlock(type);
        EffectBlock stereo = actingBlock(type);
        auto buffer = noise(3000, 9);
        Stereo pair(buffer, buffer);
        float* channels[1] = { buffer.data() };
        mono.process(channels, 1, static_cast<int>(buffer.size()));
        pair.process(stereo);
        EXPECT_EQ(buffer, pair.left) << type;
    }
}

TEST(EffectBlock, SetTypeChoosesTheExcitersModeOnly)
{
    EffectBlock block = prepared(5);
    EXPECT_EQ(block.exciter.mode, 1);
    block.setType(6);
    EXPECT_EQ(block.exciter.mode, 1);
    block.setType(4);
    EXPECT_EQ(block.exciter.mode, 0);
    block.setType(0);
    EXPECT_EQ(block.exciter.mode, 0);
    EXPECT_EQ(block.type(), 0);
}

// First sample at which the gate is open, for a key burst or an input burst at sample 5.
int firstOpenSample(EffectBlock& block, bool burstInKey, int keySamples, bool withKey = true)
{
    std::vector<float> in(20, 0.1f), key(20, 0.0f);
    (burstInKey ? key : in)[5] = 0.5f;
    Stereo s(in, in), k(key, key);
    for (int i = 0; i < s.size(); ++i)
    {
        Stereo one({ s.left[static_cast<std::size_t>(i)] }, { s.right[static_cast<std::size_t>(i)] });
        Stereo oneKey({ k.left[static_cast<std::size_t>(i)] }, { k.right[static_cast<std::size_t>(i)] });
        one.process(block, withKey ? &oneKey : nullptr, keySamples);
        if (block.gate.isOpen())
            return i;
    }
    return -1;
}

TEST(EffectBlock, GateKeyRules)
{
    const auto gate = [](int trigger)
    {
        EffectBlock b = prepared(6);
        b.gate.threshold = std::int64_t{ 1 } << 30;
        b.gate.detectorMode = trigger % 3;
        b.gate.keyFromOwnInput = trigger >= 3;
        return b;
    };
    // "pre ch1" listens to the key, two samples late, then opens one sample after the envelope.
    EffectBlock preKey = gate(0);
    EXPECT_EQ(firstOpenSample(preKey, true, 1), 8);
    // "post ch1" listens to its own input at once.
    EffectBlock ownInput = gate(3);
    EXPECT_EQ(firstOpenSample(ownInput, false, 1), 6);
    // Without a key, or with a key shorter than the block, the block's own input triggers at once.
    EffectBlock noKey = gate(0);
    EXPECT_EQ(firstOpenSample(noKey, false, 1, false), 6);
    EffectBlock shortKey = gate(0);
    EXPECT_EQ(firstOpenSample(shortKey, false, 0), 6);
}

TEST(EffectBlock, AutoPannerListensToTheKeyWhenThereIsOne)
{
    const auto panner = []
    {
        EffectBlock b = prepared(7);
        b.autoPanner.setTrigger(1, 0.5f); // "pre ch1"
        return b;
    };
    Stereo quiet(std::vector<float>(8, 0.0f), std::vector<float>(8, 0.0f));
    Stereo loud(std::vector<float>(8, 0.9f), std::vector<float>(8, 0.0f));

    EffectBlock keyed = panner();
    Stereo s = loud;
    s.process(keyed, &quiet);
    EXPECT_FALSE(keyed.autoPanner.isRunning()); // the loud input is not the trigger
    s = quiet;
    s.process(keyed, &loud);
    EXPECT_TRUE(keyed.autoPanner.isRunning());

    // No key, or one that is too short: channel 1 of the own input stands in for it.
    EffectBlock unkeyed = panner();
    s = loud;
    s.process(unkeyed);
    EXPECT_TRUE(unkeyed.autoPanner.isRunning());
    EffectBlock shortKey = panner();
    s = loud;
    s.process(shortKey, &quiet, 7);
    EXPECT_TRUE(shortKey.autoPanner.isRunning());
}

TEST(EffectBlock, GuardPassesTheInputAndResetsTheUnits)
{
    // Feedback of 1.5, set on the unit directly, grows without bound; the parameters stay below 1.
    const auto configure = [](PhaseShifter& ps)
    {
        ps.feedback[0] = ps.feedback[1] = 1.5f;
        ps.direct[0] = ps.direct[1] = 0.0f;
        ps.effect[0] = ps.effect[1] = 1.0f;
    };
    EffectBlock block = prepared(2);
    configure(block.phaseShifter);
    // Give the flanger some state first: the guard resets every unit of the block.
    Stereo warm(noise(200, 10), noise(200, 11));
    warm.process(block);
    block.setType(1);

    PhaseShifter free; // the same unit without a guard
    configure(free);
    const int n = 2000;
    std::vector<float> expected;
    int blowUp = -1;
    for (int i = 0; i < n; ++i)
    {
        float l = 1.0f, r = 1.0f;
        free.processSample(l, r);
        if (blowUp < 0 && !(std::abs(l) < 10000.0f))
            blowUp = i;
        expected.push_back(l);
    }
    ASSERT_GT(blowUp, 0);

    Stereo s(std::vector<float>(n, 1.0f), std::vector<float>(n, 1.0f));
    s.process(block);
    for (int i = 0; i < blowUp; ++i)
        ASSERT_EQ(s.left[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(s.left[static_cast<std::size_t>(blowUp)], 1.0f);
    EXPECT_EQ(s.right[static_cast<std::size_t>(blowUp)], 1.0f);
    // It goes on from cleared memories with its settings kept, so it runs the same course again.
    for (int i = blowUp + 1; i < 2 * blowUp + 1; ++i)
        ASSERT_EQ(s.left[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i - blowUp - 1)]) << i;
    EXPECT_EQ(block.phaseShifter.feedback[0], 1.5f);

    // The flanger was reset too: it now runs like a fresh one.
    block.setType(2);
    EffectBlock fresh = prepared(2);
    Stereo a(noise(300, 12), noise(300, 13));
    Stereo b = a;
    a.process(block);
    b.process(fresh);
    EXPECT_EQ(a.left, b.left);
}

TEST(EffectBlock, NotANumberTripsTheGuard)
{
    EffectBlock block = prepared(2);
    block.flanger.feedback = std::numeric_limits<float>::quiet_NaN();
    Stereo s(noise(500, 14, 0.5f), noise(500, 15, 0.5f));
    const Stereo input = s;
    s.process(block);
    int passed = 0;
    for (int i = 0; i < s.size(); ++i)
    {
        ASSERT_TRUE(std::isfinite(s.left[static_cast<std::size_t>(i)])) << i;
        ASSERT_TRUE(std::isfinite(s.right[static_cast<std::size_t>(i)])) << i;
        passed += s.left[static_cast<std::size_t>(i)] == input.left[static_cast<std::size_t>(i)];
    }
    EXPECT_EQ(s.left[1], input.left[1]); // the first tap read from the poisoned ring
    EXPECT_GT(passed, 200);
}

TEST(EffectBlock, PrepareReturnsTheFiltersToFlatAndKeepsTheOtherSettings)
{
    for (double fs : { 40000.0, 0.0, -1.0 })
    {
        EffectBlock block = actingBlock(3);
        block.flanger.feedback = 0.9f;
        block.prepare(fs);
        Stereo s(noise(1000, 16), noise(1000, 17));
        const Stereo input = s;
        s.process(block);
        EXPECT_EQ(s.left, input.left) << fs;
        EXPECT_EQ(s.right, input.right) << fs;
        EXPECT_EQ(block.flanger.feedback, 0.9f);
        EXPECT_EQ(block.gate.floor, 0.1f);
    }
}

TEST(EffectBlock, EmptyOrMissingBuffersDoNothing)
{
    EffectBlock block = actingBlock(1);
    std::vector<float> l(4, 0.5f);
    float* channels[2] = { l.data(), nullptr };
    block.process(channels, 2, 0);
    block.process(channels, 2, -3);
    block.process(nullptr, 2, 4);
    block.process(channels, 0, 4);
    EXPECT_EQ(l, std::vector<float>(4, 0.5f));
    EXPECT_EQ(block.phaseShifter.lfoPhase(), 0.0);
    block.process(channels, 2, 4); // a missing channel 2 counts as a mono buffer
    EXPECT_GT(block.phaseShifter.lfoPhase(), 0.0);
}
} // namespace
