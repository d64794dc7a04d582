/*
 * Runs the selected unit on each sample and guards its output. prepare() and reset() reach all the
 * units, whatever the type, while process() calls just one. The key serves the gate and the auto
 * panner; without a usable one, both get the block's own input instead.
 */
#include "EffectBlock.h"

#include "EngineConstants.h"

#include <cmath>

namespace q5
{
void EffectBlock::prepare(double sampleRate) noexcept
{
    const double fs = sampleRate > 0.0 ? sampleRate : unitSampleRate;
    phaseShifter.setSampleRate(fs);
    flanger.setSampleRate(fs);
    stereoEq.setDefaults();
    exciter.setDefaults();
    gate.prepare(fs);
    autoPanner.prepare(fs);
    reset();
}

void EffectBlock::reset() noexcept
{
    phaseShifter.reset();
    flanger.reset();
    stereoEq.reset();
    exciter.reset();
    gate.reset();
    autoPanner.reset();
}

void EffectBlock::setType(int t) noexcept
{
    currentType = t;
    // Both types share one exciter, and other types leave its mode as it was.
    if (t == 4)
        exciter.mode = 0;
    else if (t == 5)
        exciter.mode = 1;
}

void EffectBlock::process(float* const* channels, int numChannels, int numSamples, const float* const* key,
                          int numKeyChannels, int numKeySamples) noexcept
{
    if (currentType == 0 || numSamples <= 0 || channels == nullptr || numChannels < 1 || channels[0] == nullptr)
        return;

    float* const left = channels[0];
    // With one channel, right aliases left; the check before the right write below keeps outR from
    // overwriting the result.
    float* const right = numChannels > 1 && channels[1] != nullptr ? channels[1] : left;
    const bool hasKey = key != nullptr && numKeyChannels >= 1 && numKeySamples >= numSamples && key[0] != nullptr;
    const float* const keyL = hasKey ? key[0] : nullptr;
    // A key with one channel drives both sides.
    const float* const keyR = hasKey ? (numKeyChannels > 1 && key[1] != nullptr ? key[1] : key[0]) : nullptr;

    // Above this magnitude, or as NaN, a unit's output counts as a blow-up.
    constexpr float guardLimit = 10000.0f;

    for (int i = 0; i < numSamples; ++i)
    {
        const float L = left[i];
        const float R = right[i];
        float outL = L;
        float outR = R;
        switch (currentType)
        {
            case 1:
                phaseShifter.processSample(outL, outR);
                break;
            case 2:
                flanger.processSample(outL, outR);
                break;
            case 3:
                stereoEq.process(outL, outR);
                break;
            case 4:
            case 5:
                exciter.process(outL, outR);
                break;
            case 6:
                if (hasKey)
                    gate.processKeyed(outL, outR, keyL[i], keyR[i]);
                else
                    gate.process(outL, outR, L, R);
                break;
            case 7:
                autoPanner.process(outL, outR, hasKey ? keyL[i] : L, hasKey ? keyR[i] : R);
                break;
            default:
                break;
        }

        // Written as a negated "less than" because a NaN fails every comparison and so lands here
        // too. The reset clears the state of all units, since a bad value left in a recursion
        // would return with the next sample, and this sample passes unprocessed.
        if (!(std::abs(outL) < guardLimit && std::abs(outR) < guardLimit))
        {
            reset();
            outL = L;
            outR = R;
        }
        left[i] = outL;
        if (right != left)
            right[i] = outR;
    }
}
} // namespace q5
