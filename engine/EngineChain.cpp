/*
 * Runs audio blocks in place through the mixers, effect blocks and reverb, then blends the result
 * with a saved copy of the conditioned input. The pre block's type decides which signal becomes
 * the post block's key. prepare sizes the buffers and must come first, because process returns at
 * once while numChannels is 0.
 */
#include "EngineChain.h"

#include "EngineConstants.h"

#include <algorithm>
#include <cmath>

namespace q5
{
namespace
{
constexpr float quantisationSteps = 131072.0f; // 2^17
constexpr float sanitiseLimit = 1000000.0f;

// Rounds to a grid of 1/131072: 0.00001 x 131072 is 1.31, which becomes 1 and so about 0.00000763.
void quantise(float* x, int n) noexcept
{
    for (int i = 0; i < n; ++i)
        x[i] = std::round(x[i] * quantisationSteps) / quantisationSteps; // halves away from zero
}
} // namespace

void EngineChain::prepare(int maxBlock, int channels)
{
    maxBlockSize = std::max(maxBlock, 1);
    numChannels = std::max(channels, 1);
    const auto size = (size_t)maxBlockSize * (size_t)numChannels;
    // Reallocates only when the total size changes; otherwise reset below clears the dry buffer,
    // and process rewrites the key before using it.
    if (dryBuffer.size() != size)
    {
        dryBuffer.assign(size, 0.0f);
        keyBuffer.assign(size, 0.0f);
    }
    inMixer.prepare(unitSampleRate);
    outMixer.prepare(unitSampleRate);
    preBlock.prepare(unitSampleRate);
    postBlock.prepare(unitSampleRate);
    reset();
}

void EngineChain::reset() noexcept
{
    std::fill(dryBuffer.begin(), dryBuffer.end(), 0.0f);
    previousKeySample = 0.0f;
    inMixer.snap();
    outMixer.snap();
    preBlock.reset();
    reverb.installPendingProgram();
    postBlock.reset();
}

int EngineChain::clipSamples(float* const* channels, int numSamples, int c, float limit) noexcept
{
    int changed = 0;
    for (int ch = 0; ch < c; ++ch)
    {
        float* x = channels[ch];
        for (int i = 0; i < numSamples; ++i)
        {
            if (x[i] > limit)
            {
                x[i] = limit;
                ++changed;
            }
            else if (x[i] < -limit)
            {
                x[i] = -limit;
                ++changed;
            }
        }
    }
    return changed;
}

// Types 3 and 4 take the key after the pre block, the default before it. Since the block works in
// place, the order of copy and process decides this.
void EngineChain::routeKey(float* const* channels, int c, int n) noexcept
{
    switch (preBlock.type())
    {
        case 3:
        case 4:
            preBlock.process(channels, c, n);
            for (int ch = 0; ch < c; ++ch)
                std::copy_n(channels[ch], n, key(ch));
            break;
        case 5:
            // The mono exciter's key: channel 1 after the block, one sample late, on every channel.
            preBlock.process(channels, c, n);
            for (int i = 0; i < n; ++i)
            {
                for (int ch = 0; ch < c; ++ch)
                    key(ch)[i] = previousKeySample;
                // Kept across calls, so the one-sample delay has no gap at a block boundary.
                previousKeySample = channels[0][i];
            }
            break;
        default:
            for (int ch = 0; ch < c; ++ch)
                std::copy_n(channels[ch], n, key(ch));
            preBlock.process(channels, c, n);
            break;
    }
}

void EngineChain::process(float* const* channels, int numBufferChannels, int n) noexcept
{
    if (n < 1 || numChannels < 1)
        return;
    n = std::min(n, maxBlockSize);
    const int c = std::min(numBufferChannels, numChannels);

    for (int ch = 0; ch < c; ++ch)
    {
        float* x = channels[ch];
        // The negated test also catches NaN, for which a plain "greater than" would be false.
        for (int i = 0; i < n; ++i)
            if (!(std::fabs(x[i]) <= sanitiseLimit))
                x[i] = 0.0f;
        if (inputGain != 1.0f)
            for (int i = 0; i < n; ++i)
                x[i] *= inputGain;
    }
    clipSamples(channels, n, c, 1.0f);
    for (int ch = 0; ch < c; ++ch)
    {
        quantise(channels[ch], n);
        // The dry copy is taken after gain, clip and rounding but before the in mixer, so mixer
        // settings do not affect it.
        std::copy_n(channels[ch], n, dry(ch));
    }

    inMixer.process(channels, c, n);
    routeKey(channels, c, n);
    clipSamples(channels, n, c, 4.0f);
    reverb.process(channels[0], numBufferChannels > 1 ? channels[1] : nullptr, n);
    clipSamples(channels, n, c, 4.0f);
    // With one channel, both keys point to the same data.
    const float* keys[2] = { key(0), c > 1 ? key(1) : key(0) };
    postBlock.process(channels, c, n, keys, c, n);
    clipSamples(channels, n, c, 4.0f);
    outMixer.process(channels, c, n);
    clipSamples(channels, n, c, 1.0f);

    for (int ch = 0; ch < c; ++ch)
    {
        float* x = channels[ch];
        const float* d = dry(ch);
        // No clip follows this sum: two full-scale paths at gain 1 give 2.0.
        for (int i = 0; i < n; ++i)
            x[i] = d[i] * dryGain + x[i] * effectGain;
        quantise(x, n);
    }
}
} // namespace q5
