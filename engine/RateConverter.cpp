#include "RateConverter.h"

#include "EngineConstants.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
#include <emmintrin.h>
#define Q5_RESAMPLER_SSE2 1
#endif

namespace q5
{
const std::array<float, resamplerKernelSize>& resamplerKernel()
{
    static const std::array<float, resamplerKernelSize> kernel = [] {
        constexpr double pi = std::numbers::pi;
        std::array<float, resamplerKernelSize> k{};
        for (int i = 0; i < resamplerKernelSize; ++i)
        {
            const double x = i / 100.0;
            if (x >= 99.0)
                continue;
            const double u = x / 0.99;
            const double sinc = i == 0 ? 1.0 : std::sin(pi * u) / (pi * u);
            k[static_cast<std::size_t>(i)] = static_cast<float>(sinc * 0.5 * (1.0 + std::cos(pi * x / 99.0)));
        }
        return k;
    }();
    return kernel;
}

namespace
{
constexpr int taps = Resampler::historySize; // tap 100 always lies at distance >= 100 and adds nothing
constexpr int sideTaps = taps / 2;

// The kernel rearranged per interpolation offset, so that the weights of one output are two
// contiguous runs: the taps before the interpolation point step down the kernel by 100 entries
// from d0 (9900..10000), those after it step up from d1 (0..100). Each run also carries the
// entry differences, which is what the linear interpolation multiplies by t.
struct KernelRuns
{
    alignas(16) float beforeValue[101][sideTaps];
    alignas(16) float beforeSlope[101][sideTaps];
    alignas(16) float afterValue[101][sideTaps];
    alignas(16) float afterSlope[101][sideTaps];
};

const KernelRuns& kernelRuns()
{
    static KernelRuns runs;
    static const bool built = [] {
        const auto& k = resamplerKernel();
        for (int offset = 0; offset <= 100; ++offset)
            for (int tap = 0; tap < sideTaps; ++tap)
            {
                const auto before = static_cast<std::size_t>(9900 + offset - 100 * tap);
                runs.beforeValue[offset][tap] = k[before];
                runs.beforeSlope[offset][tap] = k[before + 1] - k[before];
                const auto after = static_cast<std::size_t>(offset + 100 * tap);
                runs.afterValue[offset][tap] = k[after];
                runs.afterSlope[offset][tap] = k[after + 1] - k[after];
            }
        return true;
    }();
    (void) built;
    return runs;
}

// Weights of taps j = -100..99 for one output, by the kernel's stepping rule: d and t come from
// the first tap and move down by 100 entries per tap, then afresh from the first tap at or after
// the interpolation point, moving up. Taps at a distance of 100 or more weigh 0.
void computeWeights(const KernelRuns& runs, float frac, float* weights) noexcept
{
    const float firstDistance = -100.0f + frac; // -100..-99
    const float u0 = -firstDistance * 100.0f;
    const int d0 = static_cast<int>(u0);
    const float t0 = u0 - static_cast<float>(d0);
    // With frac = 1 the point falls on tap -1 (distance exactly 0, weight kernel[0] = 1), which
    // the run before it yields as well; the run after it starts at tap 0 with the same d and t.
    const float u1 = frac * 100.0f;
    const int d1 = static_cast<int>(u1);
    const float t1 = u1 - static_cast<float>(d1);

    const float* value = runs.beforeValue[d0 - 9900];
    const float* slope = runs.beforeSlope[d0 - 9900];
    for (int i = 0; i < sideTaps; ++i)
    {
        const float step = slope[i] * t0; // kept apart from the add: no fused multiply-add
        weights[i] = step + value[i];
    }
    value = runs.afterValue[d1];
    slope = runs.afterSlope[d1];
    for (int i = 0; i < sideTaps; ++i)
    {
        const float step = slope[i] * t1;
        weights[sideTaps + i] = step + value[i];
    }
    if (firstDistance <= -100.0f)
        weights[0] = 0.0f;
    if (99.0f + frac >= 100.0f)
        weights[taps - 1] = 0.0f;
}

constexpr int lanes = 8;

// Eight outputs of one interleaved channel pair: out[2 * o] and out[2 * o + 1] are the left and
// right sums of output o, each accumulated in float in tap order. A tap of weight 0 leaves a sum
// unchanged, so the zero weights stand in for the taps that add nothing.
void dotProducts(const float* const* window, const float* const* weights, float* out) noexcept
{
#if Q5_RESAMPLER_SSE2
    // Lanes hold (left a, right a, left b, right b) of two outputs a and b.
    __m128 sum[lanes / 2];
    for (auto& s : sum)
        s = _mm_setzero_ps();
    for (int k = 0; k < taps; k += 4)
    {
        for (int q = 0; q < lanes / 2; ++q)
        {
            const float* xa = window[2 * q] + 2 * k;
            const float* xb = window[2 * q + 1] + 2 * k;
            const __m128 wa = _mm_loadu_ps(weights[2 * q] + k);
            const __m128 wb = _mm_loadu_ps(weights[2 * q + 1] + k);
            const __m128 w01 = _mm_unpacklo_ps(wa, wb);
            const __m128 w23 = _mm_unpackhi_ps(wa, wb);
            const __m128 xa01 = _mm_loadu_ps(xa);
            const __m128 xb01 = _mm_loadu_ps(xb);
            const __m128 xa23 = _mm_loadu_ps(xa + 4);
            const __m128 xb23 = _mm_loadu_ps(xb + 4);
            __m128 s = sum[q];
            s = _mm_add_ps(s, _mm_mul_ps(_mm_shuffle_ps(w01, w01, _MM_SHUFFLE(1, 1, 0, 0)),
                                         _mm_shuffle_ps(xa01, xb01, _MM_SHUFFLE(1, 0, 1, 0))));
            s = _mm_add_ps(s, _mm_mul_ps(_mm_shuffle_ps(w01, w01, _MM_SHUFFLE(3, 3, 2, 2)),
                                         _mm_shuffle_ps(xa01, xb01, _MM_SHUFFLE(3, 2, 3, 2))));
            s = _mm_add_ps(s, _mm_mul_ps(_mm_shuffle_ps(w23, w23, _MM_SHUFFLE(1, 1, 0, 0)),
                                         _mm_shuffle_ps(xa23, xb23, _MM_SHUFFLE(1, 0, 1, 0))));
            s = _mm_add_ps(s, _mm_mul_ps(_mm_shuffle_ps(w23, w23, _MM_SHUFFLE(3, 3, 2, 2)),
                                         _mm_shuffle_ps(xa23, xb23, _MM_SHUFFLE(3, 2, 3, 2))));
            sum[q] = s;
        }
    }
    for (int q = 0; q < lanes / 2; ++q)
        _mm_storeu_ps(out + 4 * q, sum[q]);
#else
    for (int o = 0; o < lanes; ++o)
    {
        float left = 0.0f;
        float right = 0.0f;
        for (int k = 0; k < taps; ++k)
        {
            const float leftProduct = weights[o][k] * window[o][2 * k];
            const float rightProduct = weights[o][k] * window[o][2 * k + 1];
            left = left + leftProduct;
            right = right + rightProduct;
        }
        out[2 * o] = left;
        out[2 * o + 1] = right;
    }
#endif
}
} // namespace

void Resampler::prepare(int numChannels, int capacityNeeded)
{
    kernelRuns(); // built here, on the message thread, never first on the audio thread
    channels = std::max(numChannels, 0);
    pairs = (channels + 1) / 2;
    frameCapacity = historySize + std::max(capacityNeeded, 16);
    frames.assign(static_cast<std::size_t>(pairs) * static_cast<std::size_t>(frameCapacity) * 2, 0.0f);
    clear();
}

void Resampler::clear() noexcept
{
    readPos = historySize;
    writeEnd = historySize;
    reset();
}

void Resampler::reset() noexcept
{
    for (int p = 0; p < pairs; ++p)
        std::fill_n(frames.data() + (static_cast<std::size_t>(p) * frameCapacity + readPos - historySize) * 2, historySize * 2, 0.0f);
    readPhase = 1.0;
}

void Resampler::compact() noexcept
{
    const int start = readPos - historySize;
    if (start <= 0)
        return;
    const int keep = writeEnd - start;
    for (int p = 0; p < pairs; ++p)
    {
        float* pair = frames.data() + static_cast<std::size_t>(p) * frameCapacity * 2;
        std::memmove(pair, pair + start * 2, static_cast<std::size_t>(keep) * 2 * sizeof(float));
    }
    readPos -= start;
    writeEnd -= start;
}

int Resampler::push(const float* const* source, int numChannels, int n) noexcept
{
    if (n <= 0 || pairs == 0)
        return 0;
    if (writeEnd + n > frameCapacity)
        compact();
    n = std::min(n, frameCapacity - writeEnd);
    for (int p = 0; p < pairs; ++p)
    {
        float* dest = frames.data() + (static_cast<std::size_t>(p) * frameCapacity + writeEnd) * 2;
        for (int side = 0; side < 2; ++side)
        {
            const int c = 2 * p + side;
            const float* in = c < numChannels && c < channels && source != nullptr ? source[c] : nullptr;
            for (int i = 0; i < n; ++i)
                dest[2 * i + side] = in != nullptr ? in[i] : 0.0f;
        }
    }
    writeEnd += n;
    return n;
}

int Resampler::pushSilence(int n) noexcept
{
    return push(nullptr, 0, n);
}

int Resampler::pull(float* const* out, int numChannels, int count, double ratio) noexcept
{
    if (count <= 0)
        return 0;
    const int avail = available();
    int n = 0;
    if (avail >= 2 && ratio > 0.0 && std::isfinite(ratio))
        n = static_cast<int>(std::min(std::floor((avail - 1) / ratio), static_cast<double>(count)));

    const KernelRuns& runs = kernelRuns();
    alignas(16) float weights[lanes][taps];
    const float* laneWeights[lanes];
    int laneStart[lanes];
    const float* window[lanes];
    alignas(16) float sums[2 * lanes];

    for (int first = 0; first < n; first += lanes)
    {
        int filled = 0;
        for (; filled < lanes && first + filled < n; ++filled)
        {
            while (readPhase >= 1.0 && readPos < writeEnd)
            {
                ++readPos;
                readPhase -= 1.0;
            }
            if (readPhase >= 1.0)
                break; // out of samples: n above never lets this happen
            laneStart[filled] = readPos - historySize;
            computeWeights(runs, static_cast<float>(1.0 - readPhase), weights[filled]);
            laneWeights[filled] = weights[filled];
            readPhase += ratio;
        }
        if (filled == 0)
        {
            n = first;
            break;
        }
        if (filled < lanes && first + filled < n)
            n = first + filled;
        for (int o = filled; o < lanes; ++o)
        {
            laneStart[o] = laneStart[filled - 1];
            laneWeights[o] = laneWeights[filled - 1];
        }
        for (int p = 0; p < pairs; ++p)
        {
            const float* pair = frames.data() + static_cast<std::size_t>(p) * frameCapacity * 2;
            for (int o = 0; o < lanes; ++o)
                window[o] = pair + laneStart[o] * 2;
            dotProducts(window, laneWeights, sums);
            for (int side = 0; side < 2; ++side)
            {
                const int c = 2 * p + side;
                if (c >= numChannels || c >= channels)
                    continue;
                for (int o = 0; o < filled; ++o)
                    out[c][first + o] = sums[2 * o + side];
            }
        }
    }
    for (int c = 0; c < numChannels; ++c)
        std::fill(out[c] + n, out[c] + count, 0.0f);
    return n;
}

void RateConverter::prepare(double hostRate, int maxHostBlock, int numChannels)
{
    // Hosts run between a few kHz and 768 kHz; anything not above 0 (or not a number) is 44100,
    // and the clamp keeps the block arithmetic below far from overflow.
    rate = std::isfinite(hostRate) && hostRate > 0.0 ? std::clamp(hostRate, 1000.0, 10'000'000.0) : 44100.0;
    channels = std::max(numChannels, 1);
    maxBlock = std::clamp(maxHostBlock, 1, 1 << 20);
    inRatio = rate / unitSampleRate;
    outRatio = unitSampleRate / rate;
    engineBlock = static_cast<int>(std::ceil(unitSampleRate / rate * maxBlock)) + 72;

    engineData.assign(static_cast<std::size_t>(channels) * static_cast<std::size_t>(engineBlock), 0.0f);
    enginePointers.resize(static_cast<std::size_t>(channels));
    for (int c = 0; c < channels; ++c)
        enginePointers[static_cast<std::size_t>(c)] = engineData.data() + static_cast<std::size_t>(c) * engineBlock;

    input.prepare(channels, std::max(2 * maxBlock + 16, 16));
    output.prepare(channels, std::max(2 * engineBlock + 80, 16));

    // Each resampler delays by 100 of its own input samples; the primed engine samples come on
    // top of the output resampler's 100.
    const double engineDelay = Resampler::historySize / 2 + primedEngineSamples;
    latency = static_cast<int>(std::lround(Resampler::historySize / 2 + engineDelay * inRatio));
    reset();
}

void RateConverter::reset() noexcept
{
    std::fill(engineData.begin(), engineData.end(), 0.0f);
    input.clear();
    output.clear();
    output.pushSilence(primedEngineSamples);
}

int RateConverter::toEngine(const float* const* host, int numHostChannels, int numSamples) noexcept
{
    const int converted = std::min(numHostChannels, channels);
    if (converted <= 0)
        return 0;
    input.push(host, converted, numSamples);
    const int count = input.pull(enginePointers.data(), channels, engineBlock, inRatio);
    for (int c = converted; c < channels; ++c)
        std::fill_n(enginePointers[static_cast<std::size_t>(c)], count, 0.0f);
    return count;
}

void RateConverter::toHost(float* const* host, int numHostChannels, int numSamples, int engineCount) noexcept
{
    const int converted = std::min(numHostChannels, channels);
    if (converted <= 0)
        return;
    output.push(enginePointers.data(), channels, std::clamp(engineCount, 0, engineBlock));
    output.pull(host, converted, numSamples, outRatio);
}
} // namespace q5
