/*
 * Tests the conversion between a host's sample rate and a 40000 Hz engine, covering both the
 * single resampler and the converter that pairs one resampler for each direction. A slow, plain
 * model of the interpolator serves as the reference: it is fed the same blocks as the production
 * code, and results are compared bit for bit or by level. Converter tests repeat one cycle per
 * block: toEngine turns host samples into a count of engine samples, then toHost takes that count
 * and writes its result over the host buffer. Helpers build sines and measure their level, and the
 * tests that run per host rate take their expected figures from one table.
 */
#include "RateConverter.h"
#include "TestSignals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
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
    // Starts as zeros, so the first outputs are computed as if silence had come before the signal.
    // Once filled, the slot at writePos holds the oldest sample and the slot before it the newest.
    float history[200] = {};
    int writePos = 0;
    // Distance in input samples from the last consumed sample to the next output, plus whole
    // samples still to be consumed. Starting at 1.0 makes the first output take in one sample
    // before it is computed.
    double phase = 1.0;
    std::vector<float> fifo;
    // Index of the next unread FIFO entry. Entries are never erased, so fifo.size() - consumed is
    // what is still available.
    std::size_t consumed = 0;

    void push(const float* samples, int n) { fifo.insert(fifo.end(), samples, samples + n); }

    // Writes count floats and returns how many are real output; the rest are zeros. The ratio is
    // input samples per output sample, and count must not be negative because it is the upper
    // bound of a clamp.
    int pull(float* out, int count, double ratio)
    {
        const auto& kernel = q5::resamplerKernel();
        const int available = static_cast<int>(fifo.size() - consumed);
        // At least one sample stays unread, which also keeps the loop below inside the FIFO. Phase
        // enters a call below 1 + ratio, so n outputs consume fewer than 1 + n * ratio samples,
        // and that is at most available. With 512 samples at ratio 1.2, 511 / 1.2 = 425.8 gives
        // 425 outputs.
        int n = available >= 2 ? static_cast<int>(std::floor((available - 1) / ratio)) : 0;
        n = std::clamp(n, 0, count);
        for (int i = 0; i < n; ++i)
        {
            // Runs several times per output when the ratio is above 1 and sometimes not at all
            // when it is below 1. At 2.4, successive outputs consume 1, 2, 2, 3 and 2 samples.
            while (phase >= 1.0)
            {
                history[writePos] = fifo[consumed++];
                writePos = (writePos + 1) % 200;
                phase -= 1.0;
            }
            // Phase is in [0, 1) here, so frac is in (0, 1]. A whole-sample position therefore
            // gives frac = 1 and puts the centre tap at j = -1.
            const float frac = static_cast<float>(1.0 - phase);
            float sum = 0.0f;
            int d = 0;
            float t = 0.0f;
            bool after = false;
            // Walks the ring from the oldest sample to the newest. There are 201 steps for 200
            // slots, but g exceeds 100 or rounds to it at j = 100, so that step is skipped and no
            // slot is counted twice.
            for (int j = -100; j <= 100; ++j)
            {
                const float g = static_cast<float>(j) + frac;
                // The table position is computed afresh only at the first tap and where g turns
                // non-negative, because the fraction changes there. With frac = 0.333 the last tap
                // before the centre is at 66.7 (d = 66, t = 0.7) and the next at 33.3 (d = 33, t =
                // 0.3). Between those points a step of one sample is exactly 100 entries, and t
                // must stay untouched to keep the same rounding.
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
                // The exact centre takes weight 1 without a table lookup, so a sample that falls
                // on an output position passes at its own value.
                if (g == 0.0f)
                    weight = 1.0f;
                else if (g > -100.0f && g < 100.0f)
                {
                    // Linear interpolation between neighbouring entries. The order of the
                    // operations is part of the rule: regrouping them, or summing the taps in
                    // another order, can change the last bits, and the comparisons would then
                    // fail.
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
        // Clears the whole request when n is 0, so a caller never sees what the buffer held
        // before.
        std::fill(out + n, out + count, 0.0f);
        return n;
    }
};

// Stricter than ==, since 0.0 and -0.0 count as different, and identical NaN patterns count as
// equal.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(ResamplerKernel, FollowsItsRule)
{
    const auto& k = q5::resamplerKernel();
    // Entries are 0.01 sample apart, so 100 samples of reach need indices 0 to 10000, and one more
    // lets the interpolation read d + 1 at d = 10000.
    ASSERT_EQ(k.size(), 10002u);
    EXPECT_EQ(k[0], 1.0f);
    EXPECT_NEAR(k[100], -0.0099958f, 5e-8f);
    // Zeros of the sinc at multiples of 0.99.
    EXPECT_NEAR(k[99], 0.0f, 1e-7f);
    EXPECT_NEAR(k[198], 0.0f, 1e-7f);
    EXPECT_GT(k[50], 0.6f);
    // The kernel is zero from 99 samples outwards. The check of entry 9899 below makes sure that
    // it does not end any earlier.
    for (int i = 9900; i < 10002; ++i)
        ASSERT_EQ(k[static_cast<std::size_t>(i)], 0.0f) << i;
    EXPECT_NE(k[9899], 0.0f);
}

// Every host rate's ratios in both directions, fed in uneven chunks with two different channels.
TEST(Resampler, MatchesTheRuleBitForBit)
{
    const double ratios[] = { 1.0,
                              44100.0 / 40000.0,
                              1.2,
                              2.4,
                              4.8,
                              40000.0 / 44100.0,
                              40000.0 / 48000.0,
                              40000.0 / 96000.0,
                              40000.0 / 192000.0,
                              0.37 };
    for (const double ratio : ratios)
    {
        SCOPED_TRACE(ratio);
        const auto left = noise(6000, 1);
        const auto right = noise(6000, 2);
        RuleResampler ruleLeft, ruleRight;
        Resampler resampler;
        // The 6000 samples pushed in all are fewer than the 8000 given here, so push has to accept
        // each chunk whole even if nothing has been pulled yet.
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
            // Between 1 and 1001 outputs are asked for, independently of the chunk just pushed, so
            // some calls are limited by count and others by the available input.
            const int count = std::min(1400, 1 + chunkSize(rng) * 2);
            const int expected = ruleLeft.pull(expectLeft.data(), count, ratio);
            ruleRight.pull(expectRight.data(), count, ratio);
            float* out[] = { gotLeft.data(), gotRight.data() };
            ASSERT_EQ(resampler.pull(out, 2, count), expected);
            // Compares all count values and not just the expected ones, which covers the zeros
            // after the last real output too.
            for (int i = 0; i < count; ++i)
            {
                ASSERT_TRUE(sameBits(gotLeft[i], expectLeft[i])) << "output " << produced + i;
                ASSERT_TRUE(sameBits(gotRight[i], expectRight[i])) << "output " << produced + i;
            }
            produced += expected;
        }
        // Guards against a run that compares almost nothing. The highest ratio, 4.8, can give at
        // most floor(5999 / 4.8) = 1249 outputs.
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
    // A value the signal cannot produce, so that out[399] shows whether the output past the
    // returned count was cleared.
    std::vector<float> out(400, 5.0f);
    float* outs[] = { out.data() };
    // One available sample is always held back.
    ASSERT_EQ(resampler.pull(outs, 1, 400), 399);
    EXPECT_EQ(out[399], 0.0f);
    EXPECT_EQ(out[100], 1.0f);
    // One sample from the centre is 100 table entries and two samples are 200, so the impulse
    // reads the kernel out directly, the same on both sides.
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
    // Non-zero contents make a buffer left unwritten visible at the end.
    std::vector<float> left(8, 3.0f), right(8, 3.0f);
    float* out[] = { left.data(), right.data() };
    EXPECT_EQ(resampler.pull(out, 2, 8), 0);
    const float x[] = { 0.5f };
    const float* in[] = { x, x };
    resampler.push(in, 2, 1);
    // One sample is still too few: (1 - 1) / ratio is 0, so the first output needs a second sample
    // to arrive.
    EXPECT_EQ(resampler.pull(out, 2, 8), 0);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(left[i] + right[i], 0.0f);
}

// One host rate with the figures expected after preparing for blocks of 512.
struct RateCase
{
    double rate;
    // In the rows below this equals 512 / ratio rounded up, plus 72. At 48000 Hz, 512 / 1.2 rounds
    // up to 427, which gives 499.
    int engineMaxBlock;
    // Counted in host samples for the whole round trip. The way back accounts for 164 engine
    // samples, 100 from the kernel and 64 from priming, so about 197 of the 267 at 48000 Hz; the
    // way in adds the rest.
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
    // The two ratios are reciprocal: each is input samples per output sample of its own direction.
    EXPECT_DOUBLE_EQ(converter.inputRatio(), c.rate / 40000.0);
    EXPECT_DOUBLE_EQ(converter.outputRatio(), 40000.0 / c.rate);
    EXPECT_EQ(converter.maxHostBlock(), 512);
    EXPECT_EQ(converter.engineMaxBlock(), c.engineMaxBlock);
    EXPECT_EQ(converter.latencySamples(), c.latency);
    EXPECT_EQ(converter.numChannels(), 2);
    // Every common rate's interpolation offsets recur, so both ways keep their weights.
    EXPECT_GT(converter.inputResampler().cachedWeightRows(), 0);
    EXPECT_GT(converter.outputResampler().cachedWeightRows(), 0);
}

TEST_P(RateConverterAtRate, BlockCountsFollowTheRatio)
{
    const auto& c = GetParam();
    RateConverter converter;
    converter.prepare(c.rate, 512, 2);
    const auto signal = noise(512, 3);
    const float* in[] = { signal.data(), signal.data() };
    EXPECT_EQ(converter.toEngine(in, 2, 512), c.firstBlockCount);
    // The average is rarely whole, so counts vary from block to block. At 48000 Hz it is 426.67,
    // and a block may give 425 to 428, while the running total must stay within 3 of the exact
    // figure.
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
    // Scales the pulse with the rate so that it lasts about the same time everywhere: 5 samples on
    // either side at 48000 Hz, 20 at 192000 Hz.
    const int halfWidth = static_cast<int>(std::ceil(c.rate / 10000.0));
    for (const int block : { 64, 512, 37 })
    {
        SCOPED_TRACE(block);
        RateConverter converter;
        converter.prepare(c.rate, block, 2);
        const int centre = 23 + halfWidth;
        // Leaves room after the pulse for the latency and several more blocks, so the peak has
        // come out before the buffer ends.
        const int length = centre + c.latency + 3 * block + 400;
        std::vector<float> left(static_cast<std::size_t>(length), 0.0f), right(left);
        for (int i = -halfWidth; i <= halfWidth; ++i)
        {
            const float hann =
                0.5f + 0.5f * std::cos(3.14159265f * static_cast<float>(i) / static_cast<float>(halfWidth + 1));
            left[static_cast<std::size_t>(centre + i)] = hann;
            // Inverted and at half level, so the right channel's peak is a minimum and mixed-up
            // channels would show.
            right[static_cast<std::size_t>(centre + i)] = -0.5f * hann;
        }
        for (int pos = 0; pos < length; pos += block)
        {
            const int n = std::min(block, length - pos);
            float* host[] = { left.data() + pos, right.data() + pos };
            const int count = converter.toEngine(host, 2, n);
            // Overwrites the block that toEngine has just read. Input and output share one buffer,
            // so output positions compare directly with input positions.
            converter.toHost(host, 2, n, count);
        }
        const auto peak = std::max_element(left.begin(), left.end());
        EXPECT_NEAR(static_cast<double>(peak - left.begin()), centre + converter.latencySamples(), 1.0);
        EXPECT_NEAR(*peak, 1.0f, 0.05f);
        const auto peakRight = std::min_element(right.begin(), right.end());
        EXPECT_NEAR(static_cast<double>(peakRight - right.begin()), centre + converter.latencySamples(), 1.0);
    }
}

// The round trip of a stereo signal in blocks of `block`; returns the host output and, when
// asked, appends what the engine side held.
std::vector<float> roundTrip(RateConverter& converter, std::vector<float> left, std::vector<float> right, int block,
                             std::vector<float>* engineLeft = nullptr)
{
    // Both channels are copies taken by value and are processed in place. The right one must be at
    // least as long as the left, whose length drives the loop.
    for (std::size_t pos = 0; pos < left.size(); pos += static_cast<std::size_t>(block))
    {
        const int n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(block), left.size() - pos));
        float* host[] = { left.data() + pos, right.data() + pos };
        const int count = converter.toEngine(host, 2, n);
        // Taken right after toEngine, because the next block's call fills the same engine buffers
        // again.
        if (engineLeft != nullptr)
            engineLeft->insert(engineLeft->end(), converter.engineChannels()[0], converter.engineChannels()[0] + count);
        converter.toHost(host, 2, n, count);
    }
    // Right starts at index length of the result, so callers reach it with out.data() + length.
    left.insert(left.end(), right.begin(), right.end());
    return left; // left, then right
}

std::vector<float> sine(double freq, double rate, int length, double level, double phase = 0.0)
{
    std::vector<float> x(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        x[static_cast<std::size_t>(i)] =
            static_cast<float>(level * std::sin(2.0 * 3.14159265358979323846 * freq * i / rate + phase));
    return x;
}

// Needs n above zero, since the sum is divided by it.
double rms(const float* x, int n)
{
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += static_cast<double>(x[i]) * x[i];
    return std::sqrt(sum / n);
}

// Amplitude of the sine of frequency `freq` in x, by a least-squares fit of a sine and a cosine.
double amplitudeAt(const float* x, int n, double freq, double rate)
{
    double ss = 0.0, cc = 0.0, sc = 0.0, xs = 0.0, xc = 0.0;
    for (int i = 0; i < n; ++i)
    {
        const double w = 2.0 * 3.14159265358979323846 * freq * i / rate;
        const double sn = std::sin(w), cs = std::cos(w);
        ss += sn * sn;
        cc += cs * cs;
        sc += sn * cs;
        xs += x[i] * sn;
        xc += x[i] * cs;
    }
    // Solves the two normal equations of the fit. Unlike a plain correlation this stays exact when
    // the window holds no whole number of periods, such as 1.5 periods of 20 Hz in 75 ms. It needs
    // a frequency whose sine and cosine samples are independent, so neither 0 nor half the rate.
    const double det = ss * cc - sc * sc;
    const double a = (xs * cc - xc * sc) / det;
    const double b = (xc * ss - xs * sc) / det;
    return std::sqrt(a * a + b * b);
}

// The floor of 1e-20 turns complete silence into -400 dB, where the logarithm of zero would give
// minus infinity.
double decibels(double ratio) { return 20.0 * std::log10(std::max(ratio, 1e-20)); }

// From 20.6 kHz to 0.98 x the host's Nyquist frequency, with 40 and 80 kHz, which the unit's
// sampling would turn into DC: what comes back, in the engine or at the host, lies at least 70 dB
// below the sine.
void expectNothingFoldsBack(double rate)
{
    const double top = 0.49 * rate;
    // These three run at each rate, and the longer list adds what lies below top. At 44100 Hz top
    // is 21609, so nothing is added; at 192000 Hz it is 94080 and all eight are.
    std::vector<double> freqs = { 20600.0, 21000.0, top };
    for (const double f : { 22000.0, 24500.0, 30000.0, 40000.0, 45000.0, 60000.0, 80000.0, 90000.0 })
        if (f < top)
            freqs.push_back(f);
    const int length = static_cast<int>(rate * 0.05);
    // Only the second half is measured, after the onset has passed. At 192000 Hz that skips 4800
    // samples against a latency of 1066.
    const int settled = length / 2;
    for (const double freq : freqs)
    {
        SCOPED_TRACE(freq);
        RateConverter converter;
        converter.prepare(rate, 512, 2);
        std::vector<float> engine;
        // The right channel starts 1 radian later. A 40 kHz sine sampled at 40 kHz from phase 0 is
        // zero throughout, but from phase 1 it is a constant 0.5 * sin(1) = 0.42, which could not
        // go unnoticed.
        const auto out =
            roundTrip(converter, sine(freq, rate, length, 0.5), sine(freq, rate, length, 0.5, 1.0), 512, &engine);
        const double level = 0.5 / std::sqrt(2.0);
        const int engineSettled = static_cast<int>(engine.size()) / 2;
        EXPECT_LT(decibels(rms(engine.data() + engineSettled, static_cast<int>(engine.size()) - engineSettled) / level),
                  -70.0);
        double mean = 0.0;
        for (std::size_t i = static_cast<std::size_t>(engineSettled); i < engine.size(); ++i)
            mean += engine[i];
        // The factor 3.2e-4 is about -70 dB, the same limit as for the rms.
        EXPECT_LT(std::fabs(mean / static_cast<double>(engine.size() - static_cast<std::size_t>(engineSettled))),
                  level * 3.2e-4)
            << "DC";
        EXPECT_LT(decibels(rms(out.data() + settled, length - settled) / level), -70.0) << "left";
        EXPECT_LT(decibels(rms(out.data() + length + settled, length - settled) / level), -70.0) << "right";
    }
}

// The band from 20 Hz to 19 kHz comes back within 0.2 dB of the round trip through the
// interpolating kernel alone, which is what every rate gave before the way in was band-limited.
void expectTheBandOfTheInterpolatingRoundTrip(double rate)
{
    const int length = static_cast<int>(rate * 0.1);
    const int settled = static_cast<int>(rate * 0.025);
    // Supplies only the ratios and the engine block size for the reference path; no audio runs
    // through it.
    RateConverter prepared;
    prepared.prepare(rate, 512, 1);
    for (const double freq : { 20.0, 100.0, 1000.0, 5000.0, 10000.0, 15000.0, 18000.0, 19000.0 })
    {
        SCOPED_TRACE(freq);
        RateConverter converter;
        converter.prepare(rate, 512, 2);
        const auto in = sine(freq, rate, length, 0.5);
        const auto out = roundTrip(converter, in, in, 512);

        RuleResampler ruleIn, ruleOut;
        const std::vector<float> primed(RateConverter::primedEngineSamples, 0.0f);
        // The converter starts its way back with this many zeros queued, so the reference must as
        // well, or it would run short of input and be offset in time.
        ruleOut.push(primed.data(), RateConverter::primedEngineSamples);
        std::vector<float> engine(static_cast<std::size_t>(prepared.engineMaxBlock())), expected(in.size());
        for (int pos = 0; pos < length; pos += 512)
        {
            const int n = std::min(512, length - pos);
            ruleIn.push(in.data() + pos, n);
            // Asking for the largest engine block takes everything the rule allows, so count
            // depends on the input alone.
            const int count = ruleIn.pull(engine.data(), prepared.engineMaxBlock(), prepared.inputRatio());
            ruleOut.push(engine.data(), count);
            ruleOut.pull(expected.data() + pos, n, prepared.outputRatio());
        }
        const double got = amplitudeAt(out.data() + settled, length - settled, freq, rate);
        const double before = amplitudeAt(expected.data() + settled, length - settled, freq, rate);
        EXPECT_NEAR(decibels(got / before), 0.0, 0.2);
        // The interpolating kernel passes the band at a gain of 0.99. Two passes give 0.9801, or
        // -0.17 dB, which confirms that the reference itself is sound before it is used as a
        // yardstick.
        EXPECT_NEAR(decibels(before / 0.5), 20.0 * std::log10(0.99 * 0.99), 0.02);
    }
}

TEST_P(RateConverterAtRate, NothingAboveTheUnitsBandFoldsBack) { expectNothingFoldsBack(GetParam().rate); }

TEST_P(RateConverterAtRate, KeepsTheBandWithinAFifthOfADecibelOfTheInterpolatingRoundTrip)
{
    expectTheBandOfTheInterpolatingRoundTrip(GetParam().rate);
}

// At 47952 Hz (48 kHz pulled down for video) the offsets recur only after 2500 engine samples,
// so every output interpolates its weights from the kernel's table.
TEST(RateConverter, ARateWithoutRecurringOffsetsIsBandLimitedAlike)
{
    RateConverter converter;
    converter.prepare(47952.0, 512, 2);
    // Makes sure this rate really takes the path without stored weights; otherwise the two checks
    // below would repeat the common-rate tests.
    ASSERT_EQ(converter.inputResampler().cachedWeightRows(), 0);
    expectNothingFoldsBack(47952.0);
    expectTheBandOfTheInterpolatingRoundTrip(47952.0);
}

// A one-sample click falls between the unit's samples in a different way at each position of
// the rates' common period (12 host samples at 96 kHz, 24 at 192 kHz); its level at 100 Hz and
// 1 kHz must not care, and stays the band's.
TEST_P(RateConverterAtRate, AClicksLevelDoesNotHangOnWhereItFalls)
{
    const double rate = GetParam().rate;
    // The whole response has to fit, because the sums below run over everything the click
    // produces.
    const int length = 4 * GetParam().latency + 1024;
    for (const double freq : { 100.0, 1000.0 })
    {
        SCOPED_TRACE(freq);
        std::vector<double> levels;
        for (int position = 0; position < 24; ++position)
        {
            RateConverter converter;
            converter.prepare(rate, 256, 2);
            std::vector<float> click(static_cast<std::size_t>(length), 0.0f);
            click[static_cast<std::size_t>(300 + position)] = 1.0f;
            const auto out = roundTrip(converter, click, click, 256);
            // One bin of a Fourier transform. For a click of height 1 its magnitude is the gain of
            // the round trip at freq, and hypot drops the phase, which is all that a pure delay of
            // the click would change.
            double re = 0.0, im = 0.0;
            for (int i = 0; i < length; ++i)
            {
                const double w = 2.0 * 3.14159265358979323846 * freq * i / rate;
                re += out[static_cast<std::size_t>(i)] * std::cos(w);
                im += out[static_cast<std::size_t>(i)] * std::sin(w);
            }
            levels.push_back(decibels(std::hypot(re, im)));
        }
        const auto [low, high] = std::minmax_element(levels.begin(), levels.end());
        EXPECT_LT(*high - *low, 0.5);
        EXPECT_NEAR(*low, 20.0 * std::log10(0.99 * 0.99), 0.1);
    }
}

// The rate is cast to int for the test's name, since googletest does not accept the decimal point
// that to_string would give for a double.
INSTANTIATE_TEST_SUITE_P(HostRates, RateConverterAtRate,
                         ::testing::Values(RateCase{ 44100.0, 537, 245, 463 }, RateCase{ 48000.0, 499, 267, 425 },
                                           RateCase{ 88200.0, 305, 490, 231 }, RateCase{ 96000.0, 286, 534, 212 },
                                           RateCase{ 192000.0, 179, 1066, 106 }),
                         [](const ::testing::TestParamInfo<RateCase>& info)
                         { return std::to_string(static_cast<int>(info.param.rate)); });

// Where nothing folds back, the interpolating kernel stays: on the way back at every rate, and on
// the way in from host rates up to 40000 Hz. Resamplers following the kernel's rule, fed what the
// converter's engine side holds, give the very bits the converter gives.
TEST(RateConverter, KeepsTheInterpolatingKernelBitForBitWhereNothingFoldsBack)
{
    for (const double rate : { 22050.0, 32000.0, 40000.0, 44100.0, 48000.0, 88200.0, 96000.0, 192000.0 })
    {
        SCOPED_TRACE(rate);
        constexpr int length = 12000;
        RateConverter converter;
        converter.prepare(rate, 300, 2);
        const auto left = noise(length, 21);
        const auto right = noise(length, 22);
        RuleResampler inRules[2], outRules[2];
        const std::vector<float> primed(RateConverter::primedEngineSamples, 0.0f);
        // One reference per channel and direction, because each keeps its own history and phase
        // across blocks.
        for (auto& rule : outRules)
            rule.push(primed.data(), RateConverter::primedEngineSamples);
        const bool interpolatingWayIn = rate <= 40000.0;
        std::vector<float> engineExpected(static_cast<std::size_t>(converter.engineMaxBlock()));
        std::vector<float> hostExpected[2] = { std::vector<float>(300), std::vector<float>(300) };
        std::mt19937 rng(5);
        std::uniform_int_distribution<int> size(0, 300);
        for (int pos = 0; pos < length;)
        {
            const int n = std::min(size(rng), length - pos);
            // Copies, because toHost overwrites the block. The references read the host input and
            // the engine samples before that call.
            std::vector<float> block[2] = { { left.begin() + pos, left.begin() + pos + n },
                                            { right.begin() + pos, right.begin() + pos + n } };
            float* host[] = { block[0].data(), block[1].data() };
            const int count = converter.toEngine(host, 2, n);
            for (int c = 0; c < 2; ++c)
            {
                const float* engine = converter.engineChannels()[c];
                if (interpolatingWayIn)
                {
                    inRules[c].push(block[static_cast<std::size_t>(c)].data(), n);
                    ASSERT_EQ(
                        inRules[c].pull(engineExpected.data(), converter.engineMaxBlock(), converter.inputRatio()),
                        count);
                    for (int i = 0; i < count; ++i)
                        ASSERT_TRUE(sameBits(engine[i], engineExpected[static_cast<std::size_t>(i)]))
                            << "engine sample " << i << " at " << pos;
                }
                // Fed with the converter's own engine samples and not with engineExpected, so the
                // way back is checked at rates where the way in follows another kernel.
                outRules[c].push(engine, count);
                outRules[c].pull(hostExpected[c].data(), n, converter.outputRatio());
            }
            converter.toHost(host, 2, n, count);
            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < n; ++i)
                    ASSERT_TRUE(sameBits(host[c][i], hostExpected[c][static_cast<std::size_t>(i)]))
                        << "host sample " << pos + i;
            pos += n;
        }
    }
}

TEST(RateConverter, AHostRateNotAboveZeroPreparesAs44100)
{
    // NaN compares false with everything, so it has to end up with the zero and negative rates.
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
    // One of the 512 samples is held back at ratio 1.
    ASSERT_EQ(count, 511);
    const float* engine = converter.engineChannels()[0];
    EXPECT_EQ(engine[105], 1.0f);
    EXPECT_EQ(engine[104], q5::resamplerKernel()[100]);
    converter.toHost(host, 1, 512, count);
    // Of the 264 samples, 100 come from the way in, 64 from the zeros queued before the engine's
    // first sample and 100 from the way back: 5 becomes 105 in the engine and 269 at the host.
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
    // Several blocks, so that the last one is computed from a history full of signal; the loop
    // keeps only its count.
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
    // With no preparation toHost leaves the host's block as it was and does not clear it.
    EXPECT_EQ(block[10], 0.25f);
}

// Varying block sizes, silent blocks included, must give the very samples a steady block size
// gives: nothing dropped, nothing starved, no buffer moved or grown.
TEST(RateConverter, SoakOfVaryingBlockSizesMatchesSteadyBlocks)
{
    for (const double rate : { 32000.0, 44100.0, 47952.0, 48000.0, 96000.0, 192000.0 })
    {
        SCOPED_TRACE(rate);
        constexpr int maxBlock = 480;
        constexpr int length = 120000;
        const auto left = noise(length, 5);
        const auto right = noise(length, 6);

        // Runs the whole signal with block sizes drawn from nextBlock. The results can match only
        // if the way back never runs short, since a shortage would put zeros in the middle of the
        // output.
        auto run = [&](auto nextBlock, std::vector<float>& outLeft, std::vector<float>& outRight)
        {
            RateConverter converter;
            converter.prepare(rate, maxBlock, 2);
            // Pointer and capacities are noted after prepare and compared after the last block,
            // which shows whether processing has replaced or enlarged a buffer.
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
            // A small remainder at the end shows that input is used as it arrives. A surplus
            // gained per block would have piled up over 120000 samples.
            EXPECT_LE(converter.inputResampler().available(), 8);
            EXPECT_LE(converter.outputResampler().available(), 2 * RateConverter::primedEngineSamples);
        };

        std::vector<float> steadyLeft, steadyRight, variedLeft, variedRight;
        run([] { return maxBlock; }, steadyLeft, steadyRight);
        std::mt19937 rng(11);
        std::uniform_int_distribution<int> size(0, maxBlock);
        // Mixes blocks of 1 to 3 samples with sizes from 0 to maxBlock. An empty block leaves pos
        // where it was, and the loop simply draws again.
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
        // Sixteen times the prepared block size. The contents are not checked, only that counts
        // and fill levels keep to what prepare set up.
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
        // The bad values differ in kind and position between the channels, so each channel has to
        // recover by itself.
        left[300] = std::nanf("");
        right[301] = std::numeric_limits<float>::infinity();
        for (std::size_t pos = 0; pos < left.size(); pos += 256)
        {
            float* host[] = { left.data() + pos, right.data() + pos };
            const int count = converter.toEngine(host, 2, 256);
            converter.toHost(host, 2, 256, count);
        }
        // The resamplers compute from a limited history, so a bad sample is gone once newer ones
        // have replaced it. Index 3000 leaves time for that at 192000 Hz, where 200 engine samples
        // span 960 host samples; a value kept in a running sum would last to the end.
        for (std::size_t i = 3000; i < left.size(); ++i)
        {
            ASSERT_TRUE(std::isfinite(left[i])) << i;
            ASSERT_TRUE(std::isfinite(right[i])) << i;
        }
    }
}
} // namespace
