/*
 * Checks how the raw plain values of a parameter tree become the settings of an EffectBlock. Ids
 * are first resolved to pointers into the tree, and each read then loads the current values
 * through them, so a test sets values after resolving and before reading. Where a setting is a
 * plain member, tests compare it directly, mostly with exact equality. Filter settings, times and
 * whole default sets are compared by running two blocks over the same noise and expecting
 * identical samples. The "pre" and "post" prefixes share most parameters, but the auto-panner and
 * the exciter's input levels belong to "post".
 */
#include "EffectBlock.h"
#include "EffectBlockSettings.h"
#include "EffectParameterTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace
{
using namespace q5;
using q5::test::EffectParameterTree;

// The largest value below one in steps of 1/32768, that is 32767/32768. Depths and centres that
// would reach 1 are expected to stop here.
constexpr float M = 0.999969482421875f;
// One of the 1024 steps of a gate level. 1024 steps give 2^31, one more than a signed 32-bit
// integer holds, hence the 64-bit type.
constexpr std::int64_t levelUnit = std::int64_t{ 1 } << 21;
const float nan = std::numeric_limits<float>::quiet_NaN();

// Ties a tree, the pointers resolved from it and a prepared block together. The pointers refer to
// atomics inside the tree's map, whose nodes do not move, so they stay valid as long as this
// object lives and see later calls of tree.set.
struct Block
{
    EffectParameterTree tree;
    EffectBlockParameters parameters;
    EffectBlock block;

    Block(const char* prefix, bool isPost) : tree(prefix, isPost)
    {
        parameters = resolveEffectBlockParameters(tree.lookup(), prefix, isPost);
        // Preparing has to come before the first read, because prepare returns the filters to flat
        // and would discard equaliser settings already read.
        block.prepare(40000.0);
    }

    // Applies the tree's present values to the same block on each call, without preparing it
    // again, so running state such as the LFO phase carries over. The reference is valid while
    // this object lives.
    EffectBlock& read()
    {
        readEffectBlockSettings(block, parameters);
        return block;
    }
};

std::vector<float> noise(int n, unsigned seed)
{
    // A fixed seed makes repeated calls return the same samples, which the exact comparisons
    // between two renders depend on.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> dist(-0.8f, 0.8f);
    std::vector<float> v(static_cast<std::size_t>(n));
    for (auto& x : v)
        x = dist(rng);
    return v;
}

// Both output channels of a copy of the block, run with the given type over a fixed noise pair.
std::vector<float> render(EffectBlock block, int type)
{
    // The block is a by-value copy, so rendering does not advance the caller's state and several
    // types can be rendered from the same starting point.
    block.setType(type);
    auto left = noise(2000, 21), right = noise(2000, 22);
    float* channels[2] = { left.data(), right.data() };
    block.process(channels, 2, 2000);
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

TEST(EffectBlockSettings, ResolvesExactlyTheBlocksIds)
{
    for (bool isPost : { false, true })
    {
        const char* prefix = isPost ? "post" : "pre";
        EffectParameterTree tree(prefix, isPost);
        const auto parameters = resolveEffectBlockParameters(tree.lookup(), prefix, isPost);
        // Sorting puts duplicates side by side for adjacent_find and matches the order of
        // tree.ids(), which comes from a sorted map. Ids that the tree does not hold are recorded
        // too, so a misspelt request also fails the comparison.
        auto requested = tree.requested;
        std::sort(requested.begin(), requested.end());
        EXPECT_EQ(std::adjacent_find(requested.begin(), requested.end()), requested.end()) << "an id is resolved twice";
        EXPECT_EQ(requested, tree.ids()) << prefix;
        EXPECT_EQ(requested.size(), isPost ? 85u : 71u);
        EXPECT_EQ(parameters.isPost, isPost);
        EXPECT_NE(parameters.algo.value, nullptr);
        EXPECT_NE(parameters.gtePd[1].value, nullptr);
        EXPECT_EQ(parameters.apnStart.value != nullptr, isPost);
        EXPECT_EQ(parameters.excIn[1].phase.value != nullptr, isPost);
    }
}

TEST(EffectBlockSettings, MissingParametersReadAsTheirDefaults)
{
    for (bool isPost : { false, true })
    {
        const char* prefix = isPost ? "post" : "pre";
        Block fromTree(prefix, isPost);
        EffectBlock fromNothing;
        fromNothing.prepare(40000.0);
        // With no lookup at all, every parameter has to fall back to its built-in default, which
        // must agree with the default in the tree's table.
        readEffectBlockSettings(fromNothing, resolveEffectBlockParameters(nullptr, prefix, isPost));
        EffectBlock& defaults = fromTree.read();
        for (int type = 1; type <= 7; ++type)
            EXPECT_EQ(render(fromNothing, type), render(defaults, type)) << prefix << " type " << type;

        EXPECT_EQ(defaults.phaseShifter.rate, double(0.5f));
        EXPECT_EQ(defaults.phaseShifter.depth, 0.0f);
        EXPECT_EQ(defaults.phaseShifter.centre, M - 70.0f * 0.01f);
        EXPECT_EQ(defaults.phaseShifter.direct[1], 1.0f);
        EXPECT_EQ(defaults.flanger.centre, M);
        EXPECT_EQ(defaults.flanger.feedback, 40.0f * 0.01f);
        EXPECT_EQ(defaults.gate.threshold, 51 * levelUnit); // 5 % is 51 of 1024
        EXPECT_EQ(defaults.gate.detectorMode, 2);
        EXPECT_FALSE(defaults.gate.keyFromOwnInput);
    }
}

TEST(EffectBlockSettings, EffectTypeIsRoundedAndLimited)
{
    struct Case
    {
        float value;
        int type;
    };
    // Halves round upwards here, so 2.5 gives 3, and the result is held to 0..7. The huge values
    // need limiting before conversion, since converting an out-of-range float to int is undefined.
    // Infinity gives 0 like NaN, not the upper limit 7.
    const Case cases[] = { { 7.6f, 7 },  { -0.6f, 0 },  { 2.5f, 3 }, { 2.49f, 2 },
                           { 1e30f, 7 }, { -1e30f, 0 }, { nan, 0 },  { std::numeric_limits<float>::infinity(), 0 } };
    for (const auto& c : cases)
    {
        Block b("post", true);
        b.tree.set("algo", c.value);
        EXPECT_EQ(readEffectType(b.parameters), c.type) << c.value;
    }
}

TEST(EffectBlockSettings, PhaseShifterDepthAndCentreStayBelowOne)
{
    struct Case
    {
        float depthMax, depth;
        float expectedDepth, expectedCentre;
    };
    // The maximum is limited first, then the depth is limited to 0..maximum, and the centre is M
    // minus the maximum. With maximum 40 and depth 100 the depth becomes 0.4 and the centre M -
    // 0.4, so centre plus depth peaks at M. A depth below its maximum, as in 70/30, leaves the
    // centre at M - 0.7.
    const Case cases[] = {
        { 100, 100, M, 0.0f },
        { 40, 100, 40 * 0.01f, M - 40 * 0.01f },
        { 70, 30, 30 * 0.01f, M - 70 * 0.01f },
        { -5, 10, 0.0f, M },
        { 150, 150, M, 0.0f },
        { 50, -20, 0.0f, M - 50 * 0.01f },
    };
    for (const auto& c : cases)
    {
        Block b("pre", false);
        b.tree.set("phsDepthMax", c.depthMax);
        b.tree.set("phsDepth", c.depth);
        const PhaseShifter& ps = b.read().phaseShifter;
        EXPECT_EQ(ps.depth, c.expectedDepth) << c.depthMax << "/" << c.depth;
        EXPECT_EQ(ps.centre, c.expectedCentre) << c.depthMax << "/" << c.depth;
    }
}

// A level is its percentage times 0.01f, negated once its phase parameter reaches 0.5; 0.49 still
// leaves it positive. Levels not set here, such as feedback[1], show their defaults.
TEST(EffectBlockSettings, LevelsCarryTheirPhase)
{
    Block b("pre", false);
    b.tree.set("phsRate", 3.5f);
    b.tree.set("phsReso1", 50.0f);
    b.tree.set("phsResoPh1", 1.0f);
    b.tree.set("phsDir2", 25.0f);
    b.tree.set("phsDirPh2", 0.5f); // at 0.5 the phase is inverse
    b.tree.set("phsEff1", 10.0f);
    b.tree.set("phsEffPh1", 0.49f);
    b.tree.set("flgFb", 99.9f);
    b.tree.set("flgFbPh", 1.0f);
    b.tree.set("flgIn2", 0.0f);
    b.tree.set("flgInPh2", 1.0f);
    b.tree.set("flgDirPh1", 1.0f);
    b.tree.set("flgEff2", 20.0f);
    const EffectBlock& block = b.read();
    EXPECT_EQ(block.phaseShifter.rate, 3.5);
    EXPECT_EQ(block.phaseShifter.feedback[0], -0.5f);
    EXPECT_EQ(block.phaseShifter.feedback[1], 30.0f * 0.01f);
    EXPECT_EQ(block.phaseShifter.direct[1], -0.25f);
    EXPECT_EQ(block.phaseShifter.effect[0], 10.0f * 0.01f);
    EXPECT_EQ(block.flanger.feedback, -(99.9f * 0.01f));
    EXPECT_EQ(block.flanger.inputL, 1.0f);
    // Negative and positive zero compare equal, so this accepts either sign.
    EXPECT_EQ(block.flanger.inputR, -0.0f);
    EXPECT_EQ(block.flanger.directL, -1.0f);
    EXPECT_EQ(block.flanger.effectR, 20.0f * 0.01f);
}

TEST(EffectBlockSettings, FlangerCentreMayGoNegative)
{
    struct Case
    {
        float depth, depthMax;
        float expectedDepth, expectedCentre;
    };
    // Unlike the phase shifter, the depth is not held to the maximum or to zero: -20 stays -0.2.
    // The centre is the difference of maximum and depth, limited to -M..M, so 40 - 100 gives -0.6,
    // while 100 - (-20) gives 1.2 and is cut to M.
    const Case cases[] = {
        { 0, 100, 0.0f, M },
        { 100, 0, M, -M },
        { 100, 40, M, (40.0f - 100.0f) * 0.01f },
        { 30, 70, 30 * 0.01f, (70.0f - 30.0f) * 0.01f },
        { -20, 100, -20 * 0.01f, M },
    };
    for (const auto& c : cases)
    {
        Block b("post", true);
        b.tree.set("flgDepth", c.depth);
        b.tree.set("flgDepthMax", c.depthMax);
        const Flanger& fl = b.read().flanger;
        EXPECT_EQ(fl.depth, c.expectedDepth) << c.depth << "/" << c.depthMax;
        EXPECT_EQ(fl.centre, c.expectedCentre) << c.depth << "/" << c.depthMax;
    }
}

TEST(EffectBlockSettings, EqIndexesRoundHalvesAwayFromZero)
{
    Block b("pre", false);
    b.tree.set("seqBassB1", 20.5f);  // 21
    // Gain indexes count tenths of a decibel with 120 as zero: -30.4 tenths round to -30, and 120
    // - 30 is 90.
    b.tree.set("seqBassG1", -3.04f); // gain index 90
    b.tree.set("seqPeqB1", 44.0f);
    b.tree.set("seqPeqG1", 0.05f);  // 121
    b.tree.set("seqPeqQ1", 6.6f);   // 7
    b.tree.set("seqTrebG2", 12.0f); // 240
    b.tree.set("seqPeqG2", -12.0f); // 0
    b.tree.set("seqPeqB2", 100.0f); // limited by the coefficient function
    StereoEq expected;
    expected.setDefaults();
    expected.setLowShelf(0, 21, 90);
    expected.setPeak(0, 44, 121, 7);
    expected.setHighShelf(1, 54, 240);
    // Band 65 must sound the same as the 100 set above once that is limited. The final 2 is the Q
    // default, as no Q was set for this section.
    expected.setPeak(1, 65, 0, 2);
    const StereoEq& actual = b.read().stereoEq;

    EffectBlock reference;
    reference.prepare(40000.0);
    // Assigned after prepare, which would otherwise flatten the filters and make both renders
    // equal whatever the settings were.
    reference.stereoEq = expected;
    EffectBlock fromSettings;
    fromSettings.prepare(40000.0);
    fromSettings.stereoEq = actual;
    EXPECT_EQ(render(fromSettings, 3), render(reference, 3));
}

TEST(EffectBlockSettings, ExciterLevelsSectionsAndMonoWeights)
{
    for (bool isPost : { false, true })
    {
        Block b(isPost ? "post" : "pre", isPost);
        b.tree.set("excLvl1", 50.0f);
        b.tree.set("excLvl2", -100.0f);
        b.tree.set("excBassG2", 6.0f);
        b.tree.set("excTrebB1", 40.0f);
        b.tree.set("excTrebG1", -6.0f);
        b.tree.set("excP1G", 9.0f);
        b.tree.set("excP2B", 60.0f);
        b.tree.set("excP2Q", 0.0f);
        if (isPost)
        {
            b.tree.set("excIn1", 50.0f);
            b.tree.set("excInPh2", 1.0f);
        }
        const EffectBlock& block = b.read();
        EXPECT_EQ(block.exciter.switchState(0).k, 5.4921875f);
        EXPECT_EQ(block.exciter.switchState(1).k, 0.0546875f);
        // For "pre" the weights are fixed at 1 and 0. For "post" they come from the input levels:
        // 50 % gives 0.5, and the untouched full level with inverse phase gives -1.
        EXPECT_EQ(block.exciter.monoWeight[0], isPost ? 0.5f : 1.0f);
        EXPECT_EQ(block.exciter.monoWeight[1], isPost ? -1.0f : 0.0f);

        Exciter expected;
        expected.setDefaults();
        expected.setLevel(0, 0.5f);
        expected.setLevel(1, -1.0f);
        expected.setLowShelf(1, 34, 180);
        expected.setHighShelf(0, 40, 60);
        expected.setPeak(0, 40, 210, 2);
        expected.setPeak(1, 60, 120, 0);
        // The weights were checked above and are copied, so the renders below compare the levels
        // and filter sections alone.
        expected.monoWeight[0] = block.exciter.monoWeight[0];
        expected.monoWeight[1] = block.exciter.monoWeight[1];
        EffectBlock reference;
        reference.prepare(40000.0);
        reference.exciter = expected;
        // Types 4 and 5 run the same exciter in its two modes, so both are rendered.
        EXPECT_EQ(render(block, 4), render(reference, 4));
        EXPECT_EQ(render(block, 5), render(reference, 5));
    }
}

TEST(EffectBlockSettings, GateLevelsAreQuantisedTo1024Steps)
{
    struct Case
    {
        float threshold, hysteresis;
        std::int64_t expectedThreshold, expectedHysteresis;
    };
    // A percentage maps to steps of 1/1024: 50 % is 512 steps, or 2^30. At 100 % the threshold
    // reaches 2^31, while the hysteresis stops one lower, at 2^31 - 1. Values outside 0..100 are
    // limited, and NaN gives the defaults, 51 steps and 0.
    const Case cases[] = {
        { 5, 0, 51 * levelUnit, 0 },
        { 50, 50, 512 * levelUnit, 512 * levelUnit },
        { 100, 100, std::int64_t{ 1 } << 31, 2147483647 },
        { 0, 0.09765625f, 0, 1 * levelUnit },
        { -3, 250, 0, 2147483647 },
        { nan, nan, 51 * levelUnit, 0 },
    };
    for (const auto& c : cases)
    {
        Block b("pre", false);
        b.tree.set("gteThresh", c.threshold);
        b.tree.set("gteHyst", c.hysteresis);
        const NoiseGate& g = b.read().gate;
        EXPECT_EQ(g.threshold, c.expectedThreshold) << c.threshold;
        EXPECT_EQ(g.hysteresis, c.expectedHysteresis) << c.hysteresis;
    }
}

TEST(EffectBlockSettings, GateTriggerAndPredelaysAreLimited)
{
    struct Case
    {
        bool isPost;
        float trigger;
        int mode;
        bool ownInput;
    };
    // The rounded trigger is limited to 0..2 for "pre" and 0..5 for "post". Its remainder by 3 is
    // the detector mode, and 3 or more selects the block's own input: 9 becomes 5, hence mode 2
    // with own input, and 2.5 becomes 3, hence mode 0.
    const Case cases[] = {
        { false, 5, 2, false }, { false, -1, 0, false }, { false, 1.4f, 1, false }, { true, 4, 1, true },
        { true, 3, 0, true },   { true, 9, 2, true },    { true, 2.5f, 0, true },   { true, 2, 2, false },
    };
    for (const auto& c : cases)
    {
        Block b(c.isPost ? "post" : "pre", c.isPost);
        b.tree.set("gteTrig", c.trigger);
        const NoiseGate& g = b.read().gate;
        EXPECT_EQ(g.detectorMode, c.mode) << c.isPost << " " << c.trigger;
        EXPECT_EQ(g.keyFromOwnInput, c.ownInput) << c.isPost << " " << c.trigger;
    }

    // Predelays round to whole samples within 0..10, so 3.5 gives 4 and 1e20 gives 10; NaN falls
    // back to 0.
    const std::pair<float, int> predelays[] = { { 10.4f, 10 }, { 12, 10 }, { -1, 0 },
                                                { 3.5f, 4 },   { nan, 0 }, { 1e20f, 10 } };
    for (const auto& [value, expected] : predelays)
    {
        Block b("post", true);
        b.tree.set("gtePd2", value);
        EXPECT_EQ(b.read().gate.delaySamples[1], expected) << value;
        EXPECT_EQ(b.block.gate.delaySamples[0], 0);
    }
}

TEST(EffectBlockSettings, GateFloorAndTimes)
{
    Block b("post", true);
    b.tree.set("gteFloor", 25.0f);
    b.tree.set("gteAttack", 12.5f);
    b.tree.set("gteRelease", 300.0f);
    b.tree.set("gteThresh", 20.0f);
    b.tree.set("gteTrig", 3.0f); // own input
    const EffectBlock& block = b.read();
    EXPECT_EQ(block.gate.floor, 25.0f * 0.01f);

    EffectBlock expected = block;
    expected.gate.setAttackMs(12.5);
    expected.gate.setReleaseMs(300.0);
    // A control with different times. Without its unequal render, the equality could hold merely
    // because the times had no effect on this signal.
    EffectBlock otherTimes = block;
    otherTimes.gate.setAttackMs(1.0);
    otherTimes.gate.setReleaseMs(80.0);
    EXPECT_EQ(render(block, 6), render(expected, 6));
    EXPECT_NE(render(block, 6), render(otherTimes, 6));
}

TEST(EffectBlockSettings, AutoPannerIsReadForPostOnly)
{
    Block post("post", true);
    post.tree.set("apnRate", 2.0f);
    post.tree.set("apnWave", 2.5f);
    post.tree.set("apnMin", 10.0f);
    post.tree.set("apnMax", 80.0f);
    post.tree.set("apnPh1", 1.0f);
    post.tree.set("apnStart", 450.0f);
    const AutoPanner& ap = post.read().autoPanner;
    EXPECT_EQ(ap.rate, 2.0);
    EXPECT_EQ(ap.curve, 3);
    EXPECT_EQ(ap.limitMin, 10.0f * 0.01f);
    EXPECT_EQ(ap.limitMax, 80.0f * 0.01f);
    EXPECT_EQ(ap.crossPolarity[0], -1.0f);
    EXPECT_EQ(ap.crossPolarity[1], 1.0f);
    // The phase starts a cycle at -1 and spans 2. A start of 450 degrees wraps to 90, a quarter
    // cycle, giving -1 + 0.5.
    EXPECT_EQ(ap.lfoPhase(), -0.5);

    for (const auto& [wave, curve] : { std::pair{ 7.0f, 3 }, std::pair{ -1.0f, 0 }, std::pair{ 0.4f, 0 } })
    {
        Block b("post", true);
        b.tree.set("apnWave", wave);
        EXPECT_EQ(b.read().autoPanner.curve, curve) << wave;
    }

    Block pre("pre", false);
    pre.tree.set("phsRate", 2.0f);
    EXPECT_EQ(pre.read().autoPanner.rate, 1.0); // construction value: never read for "pre"
}

TEST(EffectBlockSettings, AutoPannerTriggerAndSweep)
{
    Block b("post", true);
    b.tree.set("apnTrig", 3.0f); // "post ch1"
    b.tree.set("apnTrThr", 50.0f);
    b.tree.set("apnStep", 90.0f);
    b.tree.set("apnRate", 20.0f);
    // Later reads change this same object in place, so the reference keeps showing the current
    // state.
    AutoPanner& ap = b.read().autoPanner;
    float l = 0.49f, r = 0.0f;
    ap.process(l, r, 0.0f, 0.0f);
    EXPECT_FALSE(ap.isRunning());
    // Reaching the 50 % threshold exactly is enough to start the sweep; 0.49 was not.
    l = 0.5f;
    ap.process(l, r, 0.0f, 0.0f);
    EXPECT_TRUE(ap.isRunning());
    for (int n = 0; n < 1000; ++n)
    {
        // Silence keeps the input below the threshold, so nothing triggers again while the 90
        // degree step runs out.
        l = 0.0f;
        ap.process(l, r, 0.0f, 0.0f);
    }
    EXPECT_FALSE(ap.isRunning());
    EXPECT_NEAR(ap.lfoPhase(), -0.5, 1e-3); // a quarter cycle

    // Reading again with the same trigger and start leaves the LFO where it is; "MIDI note on"
    // restarts from the start point and then never sweeps.
    readEffectBlockSettings(b.block, b.parameters);
    EXPECT_NEAR(ap.lfoPhase(), -0.5, 1e-3);
    b.tree.set("apnTrig", 5.0f);
    // With a zero threshold and full-level samples any level comparison would fire, so an unmoved
    // phase shows that this trigger ignores the audio.
    b.tree.set("apnTrThr", 0.0f);
    readEffectBlockSettings(b.block, b.parameters);
    EXPECT_EQ(ap.lfoPhase(), -1.0);
    for (int n = 0; n < 1000; ++n)
    {
        l = r = 1.0f;
        ap.process(l, r, 1.0f, 1.0f);
    }
    EXPECT_EQ(ap.lfoPhase(), -1.0);
}
} // namespace
