#include "RateConverter.h"
#include "TestSignals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace
{
using q5::RateConverter;
using q5::Resampler;

// One channel of the interpolator exactly as its rule reads: a 200-sample history ring, a FIFO,
// d and t stepped per tap, the products summed in tap order. The production resampler shares
// weights across channels and computes several outputs at once; it must give the same bits.
struct RuleResampler
{
    float history[200] = {};
    int writePos = 0;
    double phase = 1.0;
    std::vector<float> fifo;
    std::size_t consumed = 0;

    void push(const float* samples, int n) { fifo.insert(fifo.end(), samples, samples + n); }

    int pull(float* out, int count, double ratio)
    {
        const auto& kernel = q5::resamplerKernel();
        const int available = static_cast<int>(fifo.size() - consumed);
        int n = available >= 2 ? static_cast<int>(std::floor((available - 1) / ratio)) : 0;
        n = std::clamp(n, 0, count);
        for (int i = 0; i < n; ++i)
        {
            while (phase >= 1.0)
            {
                history[writePos] = fifo[consumed++];
                writePos = (writePos + 1) % 200;
                phase -= 1.0;
            }
            const float frac = static_cast<float>(1.0 - phase);
            float sum = 0.0f;
            int d = 0;
            float t = 0.0f;
            bool after = false;
            for (int j = -100; j <= 100; ++j)
            {
                const float g = static_cast<float>(j) + frac;
                if (j == -100 || (!after && g >= 0.0f))
                {
                    after = g >= 0.0f;
                    const float u = std::fabs(g) * 100.0f;
                    d = static_cast<int>(std::floor(u));
                    t = u - static_cast<float>(d);
                }
                else
                    d += after ? 100 : -100;
                float weight = 0.0f;
                if (g == 0.0f)
                    weight = 1.0f;
                else if (g > -100.0f && g < 100.0f)
                {
                    const float slope = kernel[d + 1] - kernel[d];
                    const float step = slope * t;
                    weight = step + kernel[d];
                }
                else
                    continue;
                const float product = weight * history[(writePos + j + 100) % 200];
                sum = sum + product;
            }
            out[i] = sum;
            phase += ratio;
        }
        std::fill(out + n, out + count, 0.0f);
        return n;
    }
};

bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(ResamplerKernel, FollowsItsRule)
{
    const auto& k = q5::resamplerKernel();
    ASSERT_EQ(k.size(), 10002u);
    EXPECT_EQ(k[0], 1.0f);
    EXPECT_NEAR(k[100], -0.0099958f, 5e-8f);
    // Zeros of the sinc at multiples of 0.99.
    EXPECT_NEAR(k[99], 0.0f, 1e-7f);
    EXPECT_NEAR(k[198], 0.0f, 1e-7f);
    EXPECT_GT(k[50], 0.6f);
    for (int i = 9900; i < 10002; ++i)
        ASSERT_EQ(k[static_cast<std::size_t>(i)], 0.0f) << i;
    EXPECT_NE(k[9899], 0.0f);
}

// Every host rate's ratios in both directions, fed in uneven chunks with two different channels.
TEST(Resampler, MatchesTheRuleBitForBit)
{
    const double ratios[] = { 1.0, 44100.0 / 40000.0, 1.2, 2.4, 4.8, 40000.0 / 44100.0, 40000.0 / 48000.0,
                              40000.0 / 96000.0, 40000.0 / 192000.0, 0.37 };
    for (const double ratio : ratios)
    {
        SCOPED_TRACE(ratio);
        const auto left = noise(6000, 1);
        const auto right = noise(6000, 2);
        RuleResampler ruleLeft, ruleRight;
        Resampler resampler;
        resampler.prepare(2, 8000, ratio);
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> chunkSize(0, 500);
        std::vector<float> expectLeft(1400), expectRight(1400), gotLeft(1400), gotRight(1400);
        int produced = 0;
        for (int pos = 0; pos < 6000;)
        {
            const int n = std::min(chunkSize(rng), 6000 - pos);
            const float* in[] = { left.data() + pos, right.data() + pos };
            ruleLeft.push(in[0], n);
            ruleRight.push(in[1], n);
            ASSERT_EQ(resampler.push(in, 2, n), n);
            pos += n;
            const int count = std::min(1400, 1 + chunkSize(rng) * 2);
            const int expected = ruleLeft.pull(expectLeft.data(), count, ratio);
            ruleRight.pull(expectRight.data(), count, ratio);
            float* out[] = { gotLeft.data(), gotRight.data() };
            ASSERT_EQ(resampler.pull(out, 2, count), expected);
            for (int i = 0; i < count; ++i)
            {
                ASSERT_TRUE(sameBits(gotLeft[i], expectLeft[i])) << "output " << produced + i;
                ASSERT_TRUE(sameBits(gotRight[i], expectRight[i])) << "output " << produced + i;
            }
            produced += expected;
        }
        EXPECT_GT(produced, 1000);
    }
}

TEST(Resampler, RatioOneImpulseComesOutAHundredSamplesLater)
{
    Resampler resampler;
    resampler.prepare(1, 400, 1.0);
    std::vector<float> in(400, 0.0f);
    in[0] = 1.0f;
    const float* channels[] = { in.data() };
    resampler.push(channels, 1, 400);
    std::vector<float> out(400, 5.0f);
    float* outs[] = { out.data() };
    // One available sample is always held back.
    ASSERT_EQ(resampler.pull(outs, 1, 400), 399);
    EXPECT_EQ(out[399], 0.0f);
    EXPECT_EQ(out[100], 1.0f);
    EXPECT_EQ(out[99], q5::resamplerKernel()[100]);
    EXPECT_EQ(out[101], q5::resamplerKernel()[100]);
    EXPECT_NEAR(out[101], -0.0099958f, 5e-8f);
    EXPECT_EQ(out[98], q5::resamplerKernel()[200]);
    EXPECT_EQ(out[0], 0.0f);

    // The held-back sample is the first one of the next call.
    const float one[] = { 0.0f };
    const float* next[] = { one };
    resampler.push(next, 1, 1);
    ASSERT_EQ(resampler.pull(outs, 1, 10), 1);
}

TEST(Resampler, TooFewSamplesGiveSilence)
{
    Resampler resampler;
    resampler.prepare(2, 64, 1.0);
    std::vector<float> left(8, 3.0f), right(8, 3.0f);
    float* out[] = { left.data(), right.data() };
    EXPECT_EQ(resampler.pull(out, 2, 8), 0);
    const float x[] = { 0.5f };
    const float* in[] = { x, x };
    resampler.push(in, 2, 1);
    EXPECT_EQ(resampler.pull(out, 2, 8), 0);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(left[i] + right[i], 0.0f);
}

struct RateCase
{
    double rate;
    int engineMaxBlock;
    int latency;
    int firstBlockCount; // floor((512 - 1) / ratio)
};

class RateConverterAtRate : public ::testing::TestWithParam<RateCase>
{
};

TEST_P(RateConverterAtRate, PreparesItsBlocksAndRatios)
{
    const auto& c = GetParam();
    RateConverter converter;
    converter.prepare(c.rate, 512, 2);
    EXPECT_DOUBLE_EQ(converter.inputRatio(), c.rate / 40000.0);
    EXPECT_DOUBLE_EQ(converter.outputRatio(), 40000.0 / c.rate);
    EXPECT_EQ(converter.maxHostBlock(), 512);
    EXPECT_EQ(converter.engineMaxBlock(), c.engineMaxBlock);
    EXPECT_EQ(converter.latencySamples(), c.latency);
    EXPECT_EQ(converter.numChannels(), 2);
}

TEST_P(RateConverterAtRate, BlockCountsFollowTheRatio)
{
    const auto& c = GetParam();
    RateConverter converter;
    converter.prepare(c.rate, 512, 2);
    const auto signal = noise(512, 3);
    const float* in[] = { signal.data(), signal.data() };
    EXPECT_EQ(converter.toEngine(in, 2, 512), c.firstBlockCount);
    const double perBlock = 512.0 / converter.inputRatio();
    long total = c.firstBlockCount;
    for (int block = 2; block <= 400; ++block)
    {
        const int count = converter.toEngine(in, 2, 512);
        ASSERT_GE(count, static_cast<int>(std::floor(perBlock)) - 1);
        ASSERT_LE(count, static_cast<int>(std::ceil(perBlock)) + 1);
        total += count;
        // No drift: the engine stays within a few samples of the host.
        ASSERT_NEAR(static_cast<double>(total), block * perBlock, 3.0);
    }
}

// A Hann pulse well inside the unit's band keeps its shape and shows where the round trip puts it.
TEST_P(RateConverterAtRate, RoundTripPulsePeaksAtTheReportedLatency)
{
    const auto& c = GetParam();
    const int halfWidth = static_cast<int>(std::ceil(c.rate / 10000.0));
    for (const int block : { 64, 512, 37 })
    {
        SCOPED_TRACE(block);
        RateConverter converter;
        converter.prepare(c.rate, block, 2);
        const int centre = 23 + halfWidth;
        const int length = centre + c.latency + 3 * block + 400;
        std::vector<float> left(static_cast<std::size_t>(length), 0.0f), right(left);
        for (int i = -halfWidth; i <= halfWidth; ++i)
        {
            const float hann = 0.5f + 0.5f * std::cos(3.14159265f * static_cast<float>(i) / static_cast<float>(halfWidth + 1));
            left[static_cast<std::size_t>(centre + i)] = hann;
            right[static_cast<std::size_t>(centre + i)] = -0.5f * hann;
        }
        for (int pos = 0; pos < length; pos += block)
        {
            const int n = std::min(block, length - pos);
            float* host[] = { left.data() + pos, right.data() + pos };
            const int count = converter.toEngine(host, 2, n);
            converter.toHost(host, 2, n, count);
        }
        const auto peak = std::max_element(left.begin(), left.end());
        EXPECT_NEAR(static_cast<double>(peak - left.begin()), centre + converter.latencySamples(), 1.0);
        EXPECT_NEAR(*peak, 1.0f, 0.05f);
        const auto peakRight = std::min_element(right.begin(), right.end());
        EXPECT_NEAR(static_cast<double>(peakRight - right.begin()), centre + converter.latencySamples(), 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(HostRates, RateConverterAtRate,
                         ::testing::Values(RateCase{ 44100.0, 537, 245, 463 }, RateCase{ 48000.0, 499, 267, 425 },
                                           RateCase{ 96000.0, 286, 534, 212 }, RateCase{ 192000.0, 179, 1066, 106 }));

TEST(RateConverter, AHostRateNotAboveZeroPreparesAs44100)
{
    for (const double rate : { 0.0, -48000.0, std::nan("") })
    {
        RateConverter converter;
        converter.prepare(rate, 512, 2);
        EXPECT_EQ(converter.hostRate(), 44100.0);
        EXPECT_EQ(converter.engineMaxBlock(), 537);
    }
}

TEST(RateConverter, At40000TheEngineSeesTheImpulse100SamplesLaterAndTheHost264)
{
    RateConverter converter;
    converter.prepare(40000.0, 512, 1);
    EXPECT_EQ(converter.latencySamples(), 264);
    std::vector<float> block(512, 0.0f);
    block[5] = 1.0f;
    float* host[] = { block.data() };
    const int count = converter.toEngine(host, 1, 512);
    ASSERT_EQ(count, 511);
    const float* engine = converter.engineChannels()[0];
    EXPECT_EQ(engine[105], 1.0f);
    EXPECT_EQ(engine[104], q5::resamplerKernel()[100]);
    converter.toHost(host, 1, 512, count);
    EXPECT_EQ(std::max_element(block.begin(), block.end()) - block.begin(), 5 + 264);
    EXPECT_NEAR(block[5 + 264], 1.0f, 0.01f);
}

TEST(RateConverter, AMonoHostBlockLeavesTheSecondEngineChannelSilent)
{
    RateConverter converter;
    converter.prepare(48000.0, 256, 2);
    auto signal = noise(256, 4);
    const float* host[] = { signal.data() };
    int count = 0;
    for (int i = 0; i < 4; ++i)
        count = converter.toEngine(host, 1, 256);
    ASSERT_GT(count, 200);
    const float* left = converter.engineChannels()[0];
    const float* right = converter.engineChannels()[1];
    EXPECT_GT(*std::max_element(left, left + count), 0.1f);
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(right[i], 0.0f);
}

TEST(RateConverter, BeforePrepareNothingIsConverted)
{
    RateConverter converter;
    std::vector<float> block(64, 0.25f);
    float* host[] = { block.data() };
    EXPECT_EQ(converter.toEngine(host, 1, 64), 0);
    converter.toHost(host, 1, 64, 0);
    EXPECT_EQ(block[10], 0.25f);
}

// Varying block sizes, silent blocks included, must give the very samples a steady block size
// gives: nothing dropped, nothing starved, no buffer moved or grown.
TEST(RateConverter, SoakOfVaryingBlockSizesMatchesSteadyBlocks)
{
    for (const double rate : { 44100.0, 48000.0, 96000.0, 192000.0 })
    {
        SCOPED_TRACE(rate);
        constexpr int maxBlock = 480;
        constexpr int length = 120000;
        const auto left = noise(length, 5);
        const auto right = noise(length, 6);

        auto run = [&](auto nextBlock, std::vector<float>& outLeft, std::vector<float>& outRight) {
            RateConverter converter;
            converter.prepare(rate, maxBlock, 2);
            float* const* engine = converter.engineChannels();
            const int inputCapacity = converter.inputResampler().capacity();
            const int outputCapacity = converter.outputResampler().capacity();
            outLeft = left;
            outRight = right;
            for (int pos = 0; pos < length;)
            {
                const int n = std::min(nextBlock(), length - pos);
                float* host[] = { outLeft.data() + pos, outRight.data() + pos };
                const int count = converter.toEngine(host, 2, n);
                EXPECT_LE(count, converter.engineMaxBlock());
                converter.toHost(host, 2, n, count);
                pos += n;
            }
            EXPECT_EQ(converter.engineChannels(), engine);
            EXPECT_EQ(converter.engineChannels()[0], engine[0]);
            EXPECT_EQ(converter.inputResampler().capacity(), inputCapacity);
            EXPECT_EQ(converter.outputResampler().capacity(), outputCapacity);
            EXPECT_LE(converter.inputResampler().available(), 8);
            EXPECT_LE(converter.outputResampler().available(), 2 * RateConverter::primedEngineSamples);
        };

        std::vector<float> steadyLeft, steadyRight, variedLeft, variedRight;
        run([] { return maxBlock; }, steadyLeft, steadyRight);
        std::mt19937 rng(11);
        std::uniform_int_distribution<int> size(0, maxBlock);
        run([&] { return size(rng) % 7 == 0 ? 1 + size(rng) % 3 : size(rng); }, variedLeft, variedRight);
        // The last block of the varied run may end differently; compare everything before it.
        const std::size_t compared = length - maxBlock;
        EXPECT_EQ(0, std::memcmp(steadyLeft.data(), variedLeft.data(), compared * sizeof(float)));
        EXPECT_EQ(0, std::memcmp(steadyRight.data(), variedRight.data(), compared * sizeof(float)));
    }
}

TEST(RateConverter, ABlockLongerThanPreparedStaysWithinItsBuffers)
{
    RateConverter converter;
    converter.prepare(48000.0, 64, 2);
    auto left = noise(1024, 8);
    auto right = noise(1024, 9);
    float* host[] = { left.data(), right.data() };
    for (int i = 0; i < 8; ++i)
    {
        const int count = converter.toEngine(host, 2, 1024);
        EXPECT_LE(count, converter.engineMaxBlock());
        converter.toHost(host, 2, 1024, count);
    }
    EXPECT_LE(converter.inputResampler().available(), converter.inputResampler().capacity());
}

TEST(RateConverter, ANotANumberSampleDoesNotLatch)
{
    for (const double rate : { 44100.0, 48000.0, 192000.0 })
    {
        SCOPED_TRACE(rate);
        RateConverter converter;
        converter.prepare(rate, 256, 2);
        std::vector<float> left(256 * 400, 0.1f), right(left);
        left[300] = std::nanf("");
        right[301] = std::numeric_limits<float>::infinity();
        for (std::size_t pos = 0; pos < left.size(); pos += 256)
        {
            float* host[] = { left.data() + pos, right.data() + pos };
            const int count = converter.toEngine(host, 2, 256);
            converter.toHost(host, 2, 256, count);
        }
        for (std::size_t i = 3000; i < left.size(); ++i)
        {
            ASSERT_TRUE(std::isfinite(left[i])) << i;
            ASSERT_TRUE(std::isfinite(right[i])) << i;
        }
    }
}
} // namespace
