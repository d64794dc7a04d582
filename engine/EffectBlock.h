#pragma once

#include "AutoPanner.h"
#include "Exciter.h"
#include "Flanger.h"
#include "NoiseGate.h"
#include "PhaseShifter.h"
#include "StereoEq.h"

namespace q5
{
// One effect block of the chain ("pre" before the reverb, "post" after it), running the unit its
// type selects, sample by sample, at the engine rate. Every unit keeps its state and settings while
// another one runs.
//   0 off, 1 phase shifter, 2 flanger, 3 stereo EQ, 4 exciter stereo, 5 exciter mono, 6 gate,
//   7 auto panner (the last two listen to the key).
class EffectBlock
{
public:
    PhaseShifter phaseShifter;
    Flanger flanger;
    StereoEq stereoEq;
    Exciter exciter;
    NoiseGate gate;
    AutoPanner autoPanner;

    void prepare(double sampleRate) noexcept;
    void reset() noexcept;

    // Neither resets nor re-prepares; types 4 and 5 set the exciter's mode.
    void setType(int t) noexcept;
    int type() const noexcept { return currentType; }

    // Processes channels 1 and 2 in place (a single channel is fed to both inputs of the unit and
    // receives the left output). The key, when given, holds numKeyChannels channels of
    // numKeySamples samples; a key shorter than the block counts as none.
    void process(float* const* channels, int numChannels, int numSamples, const float* const* key = nullptr,
                 int numKeyChannels = 0, int numKeySamples = 0) noexcept;

private:
    int currentType = 0;
};
} // namespace q5
