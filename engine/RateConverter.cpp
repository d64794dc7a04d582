#include "RateConverter.h"

#include "EngineConstants.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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
    static const std::array<float, resamplerKernelSize> kernel = []
    {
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
constexpr int unitTaps = 200; // tap 100 always lies at distance >= 100 and adds nothing
constexpr int sideTaps = unitTaps / 2;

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
    static const bool built = []
    {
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
    (void)built;
    return runs;
}

// Weights of taps j = -100..99 for one output, by the kernel's stepping rule: d and t come from
// the first tap and move down by 100 entries per tap, then afresh from the first tap at or after
// the interpolation point, moving up. Taps at a distance of 100 or more weigh 0.
void computeUnitWeights(const KernelRuns& runs, float frac, float* weights) noexcept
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

    const float* beforeValue = runs.beforeValue[d0 - 9900];
    const float* beforeSlope = runs.beforeSlope[d0 - 9900];
    const float* afterValue = runs.afterValue[d1];
    const float* afterSlope = runs.afterSlope[d1];
    for (int i = 0; i < sideTaps; ++i)
    {
        const float before = beforeSlope[i] * t0; // kept apart from the adds: no fused multiply-add
        const float after = afterSlope[i] * t1;
        weights[i] = before + beforeValue[i];
        weights[sideTaps + i] = after + afterValue[i];
    }
    if (firstDistance <= -100.0f)
        weights[0] = 0.0f;
    if (99.0f + frac >= 100.0f)
        weights[unitTaps - 1] = 0.0f;
}

// The band-limiting kernel in output samples: a sinc cut at 0.4925 of the output rate, between the
// passband edge (0.475) and the stopband edge (0.515), under a Kaiser window of 58 output samples
// each side with beta 8, which holds the stopband more than 80 dB down and the passband within
// 0.04 dB. It is tabulated at about 100 offsets per output sample, between which the weights
// are interpolated linearly. Its gain is the interpolating kernel's, whose zeros at 0.99 samples
// give it 0.99 in the passband, so a signal keeps its level at every host rate.
constexpr double bandGain = 0.99;
constexpr double bandCutoff = 0.4925;
constexpr double bandHalfWidth = 58.0;
constexpr double bandKaiserBeta = 8.0;
constexpr double bandOffsetsPerOutput = 100.0;

double besselI0(double x)
{
    double sum = 1.0;
    double term = 1.0;
    for (int k = 1; term > 1e-17 * sum; ++k)
    {
        const double half = x / (2.0 * k);
        term *= half * half;
        sum += term;
    }
    return sum;
}

double bandKernel(double x)
{
    const double r = x / bandHalfWidth;
    if (std::fabs(r) >= 1.0)
        return 0.0;
    const double u = std::numbers::pi * 2.0 * bandCutoff * x;
    const double sinc = u == 0.0 ? 1.0 : std::sin(u) / u;
    return bandGain * 2.0 * bandCutoff * sinc * besselI0(bandKaiserBeta * std::sqrt(1.0 - r * r))
           / besselI0(bandKaiserBeta);
}

// Offsets recurring with a period longer than this are not cached.
constexpr int longestCachedPeriod = 512;

constexpr int lanes = 8;

// A group of eight consecutive outputs in pairs (a, b), SSE lanes (left a, right a, left b,
// right b). One unaligned load at frame a + k yields frames a + k and a + k + 1 of the interleaved
// pair, so output b, whose window starts `shift` frames after a's, takes its tap k + 1 - shift
// at step k: its weights are read at that offset, with zeros around them, and the loop runs
// over the union of both windows. A zero weight leaves a sum unchanged, so every sum still
// equals the tap-order float sum of its own taps.
struct Group
{
    const float* start[lanes / 2];   // frame a - 1 of each pair's first output, interleaved
    const float* weightA[lanes / 2]; // weight of step -1
    const float* weightB[lanes / 2];
    int steps; // multiple of 4, from step -1
};

void dotProducts(const Group& group, float* out) noexcept
{
#if Q5_RESAMPLER_SSE2
    __m128 sum[lanes / 2];
    for (auto& s : sum)
        s = _mm_setzero_ps();
    for (int k = 0; k < group.steps; k += 4)
    {
        for (int q = 0; q < lanes / 2; ++q)
        {
            const float* x = group.start[q] + 2 * k;
            const __m128 wa = _mm_loadu_ps(group.weightA[q] + k);
            const __m128 wb = _mm_loadu_ps(group.weightB[q] + k);
            const __m128 w01 = _mm_unpacklo_ps(wa, wb);
            const __m128 w23 = _mm_unpackhi_ps(wa, wb);
            __m128 s = sum[q];
            s = _mm_add_ps(s, _mm_mul_ps(_mm_shuffle_ps(w01, w01, _MM_SHUFFLE(1, 1, 0, 0)), _mm_loadu_ps(x)));
            s = _mm_add_ps(s, _mm_mul_ps(_mm_shuffle_ps(w01, w01, _MM_SHUFFLE(3, 3, 2, 2)), _mm_loadu_ps(x + 2)));
            s = _mm_add_ps(s, _mm_mul_ps(_mm_shuffle_ps(w23, w23, _MM_SHUFFLE(1, 1, 0, 0)), _mm_loadu_ps(x + 4)));
            s = _mm_add_ps(s, _mm_mul_ps(_mm_shuffle_ps(w23, w23, _MM_SHUFFLE(3, 3, 2, 2)), _mm_loadu_ps(x + 6)));
            sum[q] = s;
        }
    }
    for (int q = 0; q < lanes / 2; ++q)
        _mm_storeu_ps(out + 4 * q, sum[q]);
#else
    for (int q = 0; q < lanes / 2; ++q)
    {
        float s[4] = {};
        for (int k = 0; k < group.steps; ++k)
            for (int lane = 0; lane < 4; ++lane)
            {
                const float weight = (lane < 2 ? group.weightA[q] : group.weightB[q])[k];
                const float product = weight * group.start[q][2 * k + lane];
                s[lane] = s[lane] + product;
            }
        std::copy_n(s, 4, out + 4 * q);
    }
#endif
}
} // namespace

void Resampler::prepare(int numChannels, int capacityNeeded, double ratio, Kernel kernel)
{
    kernelRuns(); // built here, on the message thread, never first on the audio thread
    channels = std::max(numChannels, 0);
    pairs = (channels + 1) / 2;
    stepRatio = ratio > 0.0 && std::isfinite(ratio) ? ratio : 1.0;

    // Stretched by the ratio, the band-limiting kernel keeps its band in output samples.
    const bool stretched = kernel == Kernel::bandLimiting && stepRatio > 1.0;
    const int halfTaps = stretched ? static_cast<int>(std::ceil(bandHalfWidth * stepRatio)) : sideTaps;
    tapCount = 2 * halfTaps;
    phasesPerSample = stretched ? static_cast<int>(std::ceil(bandOffsetsPerOutput / stepRatio)) : 0;
    bandValue.assign(
        stretched ? static_cast<std::size_t>(phasesPerSample + 1) * static_cast<std::size_t>(tapCount) : 0u, 0.0f);
    bandSlope.assign(stretched ? static_cast<std::size_t>(phasesPerSample) * static_cast<std::size_t>(tapCount) : 0u,
                     0.0f);
    for (int p = 0; p <= phasesPerSample && stretched; ++p)
        for (int tap = 0; tap < tapCount; ++tap)
        {
            const double distance = tap - halfTaps + static_cast<double>(p) / phasesPerSample; // in input samples
            const auto at =
                static_cast<std::size_t>(p) * static_cast<std::size_t>(tapCount) + static_cast<std::size_t>(tap);
            bandValue[at] = static_cast<float>(bandKernel(distance / stepRatio) / stepRatio);
            if (p > 0)
                bandSlope[at - static_cast<std::size_t>(tapCount)] =
                    bandValue[at] - bandValue[at - static_cast<std::size_t>(tapCount)];
        }

    // Consecutive outputs start at most ceil(ratio) frames apart.
    maxShift = static_cast<int>(std::ceil(stepRatio));
    frameCapacity = tapCount + std::max(capacityNeeded, 16);
    // One silent frame before frame 0 and room after the last one for a group's wider reach.
    pairStride = 2 * (1 + frameCapacity + maxShift + 4);
    frames.assign(static_cast<std::size_t>(pairs) * static_cast<std::size_t>(pairStride), 0.0f);
    weightPad = maxShift + 1;
    weightStride = (tapCount + 2 * weightPad + 4 + 3) / 4 * 4;

    // The offsets recur with period q when ratio x q is whole.
    cachePeriod = 0;
    for (int q = 1; q <= longestCachedPeriod && cachePeriod == 0; ++q)
        if (std::fabs(stepRatio * q - std::round(stepRatio * q)) < 1e-9 * q)
            cachePeriod = q;
    cachedRows = stretched ? cachePeriod + (cachePeriod > 0 ? 1 : 0) : cacheWays * cachePeriod;
    weightStore.assign(static_cast<std::size_t>(lanes + cachedRows) * static_cast<std::size_t>(weightStride), 0.0f);
    cacheKeys.assign(stretched ? 0u : static_cast<std::size_t>(cachedRows),
                     0u); // frac is never +0: key 0 marks an empty row
    cacheUsed.assign(cacheKeys.size(), 0u);
    cacheClock = 0;
    // Each output moves the offset down by `advance` slots; slot n's row is the number of
    // outputs after which slot 0 reaches it. Slot `period` (an offset near 1) comes last.
    cacheOrder.assign(static_cast<std::size_t>(cachePeriod > 0 ? cachePeriod + 1 : 0), 0);
    if (cachePeriod > 0)
    {
        const int advance = static_cast<int>(std::lround(stepRatio * cachePeriod) % cachePeriod);
        for (int output = 0, slot = 0; output < cachePeriod;
             ++output, slot = (slot + cachePeriod - advance) % cachePeriod)
            cacheOrder[static_cast<std::size_t>(slot)] = output;
        cacheOrder[static_cast<std::size_t>(cachePeriod)] = cachePeriod;
    }
    for (int n = 0; n <= cachePeriod && stretched && cachePeriod > 0; ++n)
        computeWeights(static_cast<float>(n) / static_cast<float>(cachePeriod),
                       weightRow(lanes + cacheOrder[static_cast<std::size_t>(n)]));
    clear();
}

float* Resampler::pairFrames(int pair) noexcept
{
    return frames.data() + static_cast<std::size_t>(pair) * static_cast<std::size_t>(pairStride) + 2;
}

void Resampler::clear() noexcept
{
    readPos = tapCount;
    writeEnd = tapCount;
    reset();
}

void Resampler::reset() noexcept
{
    for (int p = 0; p < pairs; ++p)
        std::fill_n(pairFrames(p) + 2 * (readPos - tapCount), 2 * tapCount, 0.0f);
    readPhase = 1.0;
}

void Resampler::compact() noexcept
{
    const int start = readPos - tapCount;
    if (start <= 0)
        return;
    const int keep = writeEnd - start;
    for (int p = 0; p < pairs; ++p)
    {
        float* pair = pairFrames(p);
        std::memmove(pair, pair + 2 * start, static_cast<std::size_t>(keep) * 2 * sizeof(float));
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
        float* dest = pairFrames(p) + 2 * writeEnd;
        for (int side = 0; side < 2; ++side)
        {
            const int c = 2 * p + side;
            const float* in = source != nullptr && c < numChannels && c < channels ? source[c] : nullptr;
            for (int i = 0; i < n; ++i)
                dest[2 * i + side] = in != nullptr ? in[i] : 0.0f;
        }
    }
    writeEnd += n;
    // A group reads a few frames past the last one, under zero weights; keep them silent so that
    // stale samples, a bad one among them, never reach a sum.
    for (int p = 0; p < pairs; ++p)
        std::fill_n(pairFrames(p) + 2 * writeEnd, 2 * (maxShift + 4), 0.0f);
    return n;
}

int Resampler::pushSilence(int n) noexcept { return push(nullptr, 0, n); }

void Resampler::computeWeights(float frac, float* weights) const noexcept
{
    if (phasesPerSample == 0)
    {
        computeUnitWeights(kernelRuns(), frac, weights);
        return;
    }
    const float u = frac * static_cast<float>(phasesPerSample);
    const int p = std::min(static_cast<int>(u), phasesPerSample - 1);
    const float t = u - static_cast<float>(p);
    const float* value = bandValue.data() + static_cast<std::size_t>(p) * static_cast<std::size_t>(tapCount);
    const float* slope = bandSlope.data() + static_cast<std::size_t>(p) * static_cast<std::size_t>(tapCount);
    for (int tap = 0; tap < tapCount; ++tap)
        weights[tap] = slope[tap] * t + value[tap];
}

const float* Resampler::weightsFor(float frac, int lane, const float* const* groupWeights) noexcept
{
    if (cachePeriod == 0)
    {
        float* row = weightRow(lane);
        computeWeights(frac, row);
        return row;
    }
    // frac is 1 - phase, and the phases lie near multiples of 1 / period.
    const int nearest = static_cast<int>(frac * static_cast<float>(cachePeriod) + 0.5f);
    if (phasesPerSample > 0)
        return weightRow(lanes + cacheOrder[static_cast<std::size_t>(nearest)]);
    std::uint32_t key;
    std::memcpy(&key, &frac, sizeof key);
    const int first = cacheOrder[static_cast<std::size_t>(nearest == cachePeriod ? 0 : nearest)];
    ++cacheClock;
    for (int way = first; way < cachedRows; way += cachePeriod)
        if (cacheKeys[static_cast<std::size_t>(way)] == key)
        {
            cacheUsed[static_cast<std::size_t>(way)] = cacheClock;
            return weightRow(lanes + way);
        }
    // Replace the row used longest ago, unless an earlier output of this group reads it.
    int victim = -1;
    for (int way = first; way < cachedRows; way += cachePeriod)
    {
        const float* row = weightRow(lanes + way);
        if (std::find(groupWeights, groupWeights + lane, row) != groupWeights + lane)
            continue;
        if (victim < 0 || cacheUsed[static_cast<std::size_t>(way)] < cacheUsed[static_cast<std::size_t>(victim)])
            victim = way;
    }
    float* row = weightRow(victim < 0 ? lane : lanes + victim);
    computeWeights(frac, row);
    if (victim >= 0)
    {
        cacheKeys[static_cast<std::size_t>(victim)] = key;
        cacheUsed[static_cast<std::size_t>(victim)] = cacheClock;
    }
    return row;
}

float* Resampler::weightRow(int row) noexcept
{
    return weightStore.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(weightStride) + weightPad;
}

int Resampler::pull(float* const* out, int numChannels, int count) noexcept
{
    if (count <= 0)
        return 0;
    const int avail = available();
    int n =
        avail >= 2 ? static_cast<int>(std::min(std::floor((avail - 1) / stepRatio), static_cast<double>(count))) : 0;

    int laneStart[lanes];
    const float* laneWeights[lanes];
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
            laneStart[filled] = readPos - tapCount;
            laneWeights[filled] = weightsFor(static_cast<float>(1.0 - readPhase), filled, laneWeights);
            readPhase += stepRatio;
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
#if Q5_RESAMPLER_SSE2
        // Between blocks the engine's delay memory pushes the weight rows out of the caches;
        // asking for all of the group's rows at once keeps the products from waiting on each.
        for (int o = 0; o < filled; ++o)
            for (int i = 0; i < tapCount; i += 16)
                _mm_prefetch(reinterpret_cast<const char*>(laneWeights[o] + i), _MM_HINT_T0);
#endif

        Group group;
        int widest = 0;
        for (int q = 0; q < lanes / 2; ++q)
        {
            const int shift = laneStart[2 * q + 1] - laneStart[2 * q];
            widest = std::max(widest, shift);
            group.weightA[q] = laneWeights[2 * q] - 1;
            group.weightB[q] = laneWeights[2 * q + 1] - shift;
        }
        // Step k weighs tap k - 1 of output a and tap k - shift of output b.
        group.steps = (tapCount + std::max(widest, 1) + 3) / 4 * 4;
        for (int p = 0; p < pairs; ++p)
        {
            const float* pair = pairFrames(p);
            for (int q = 0; q < lanes / 2; ++q)
                group.start[q] = pair + 2 * (laneStart[2 * q] - 1);
            dotProducts(group, sums);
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

    input.prepare(channels, std::max(2 * maxBlock + 16, 16), inRatio, Resampler::Kernel::bandLimiting);
    output.prepare(channels, std::max(2 * engineBlock + 80, 16), outRatio);

    // Each resampler delays by its own input samples; the primed engine samples come on top of
    // the output resampler's.
    const double engineDelay = output.delay() + primedEngineSamples;
    latency = static_cast<int>(std::lround(input.delay() + engineDelay * inRatio));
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
    const int count = input.pull(enginePointers.data(), channels, engineBlock);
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
    output.pull(host, converted, numSamples);
}
} // namespace q5
