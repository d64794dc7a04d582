#pragma once

#include "EffectBlock.h"
#include "IOMixer.h"
#include "ReverbEngine.h"

#include <vector>

namespace q5
{
// The signal path at the unit's rate: conditioned input, in mixer, "pre" block, reverb, "post"
// block, out mixer and the dry/effect mix, with clips between the stages. Processes in place.
class EngineChain
{
public:
    void prepare(int maxBlock, int channels);
    void reset() noexcept;
    void process(float* const* channels, int numBufferChannels, int numSamples) noexcept;

    // Clips the first n samples of c channels to +-limit (inclusive); NaN passes. Returns the count changed.
    static int clipSamples(float* const* channels, int numSamples, int numChannels, float limit) noexcept;

    // The post block's key of the last block.
    const float* keySignal(int channel) const noexcept
    {
        return keyBuffer.data() + (size_t)channel * (size_t)maxBlockSize;
    }

    int numChannels = 0;
    int maxBlockSize = 0;
    IOMixer inMixer;
    IOMixer outMixer;
    EffectBlock preBlock;
    ReverbEngine reverb;
    EffectBlock postBlock;
    float inputGain = 1.0f;
    float dryGain = 1.0f;
    float effectGain = 1.0f;

private:
    float* dry(int channel) noexcept { return dryBuffer.data() + (size_t)channel * (size_t)maxBlockSize; }
    float* key(int channel) noexcept { return keyBuffer.data() + (size_t)channel * (size_t)maxBlockSize; }
    void routeKey(float* const* channels, int c, int n) noexcept;

    std::vector<float> dryBuffer;
    std::vector<float> keyBuffer;
    float previousKeySample = 0.0f;
};
} // namespace q5
