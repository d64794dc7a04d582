/*
 * Delays each channel through its own section of one flat ring buffer, with a write index shared
 * by all channels.
 */
#include "LatencyDelay.h"

#include <algorithm>

namespace q5
{
void LatencyDelay::prepare(int numChannels, int delaySamples)
{
    channels = std::max(numChannels, 0);
    length = std::max(delaySamples, 0);
    ring.assign((size_t)channels * (size_t)length, 0.0f);
    writeIndex = 0;
}

void LatencyDelay::reset() noexcept
{
    std::fill(ring.begin(), ring.end(), 0.0f);
    writeIndex = 0;
}

void LatencyDelay::process(float* const* block, int numChannels, int numSamples, bool replace) noexcept
{
    if (length == 0)
        return;
    const int c = std::min(numChannels, channels);
    for (int i = 0; i < numSamples; ++i)
    {
        for (int ch = 0; ch < c; ++ch)
        {
            // This slot was written length samples ago, so it must be read before the new sample
            // replaces it.
            float& slot = ring[(size_t)ch * (size_t)length + (size_t)writeIndex];
            const float delayed = slot;
            slot = block[ch][i];
            if (replace)
                block[ch][i] = delayed;
        }
        // The index moves only after every channel has used it.
        writeIndex = writeIndex + 1 == length ? 0 : writeIndex + 1;
    }
}
} // namespace q5
