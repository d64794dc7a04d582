#pragma once

#include "StereoEq.h"

namespace q5
{
// Level switch of one exciter channel: a fixed low-pass combined with its sample-to-sample
// difference by k, crossfaded against the dry signal when the level turns the effect on or off.
struct ExciterSwitch
{
    float k = 0.0f;
    bool off = true;
    float mix = 0.0f; // 0 dry .. 1 processed
    float prevIn = 0.0f;
    float prevLow = 0.0f;
};

// Stereo mode: per channel switch, low shelf, high shelf. Mono mode: the weighted sum of both
// inputs through channel 1's switch, two peaks and channel 1's shelves, on both outputs.
class Exciter : private ChannelEqSections
{
public:
    int mode = 0;                      // 0 stereo (SXE), 1 mono (MXE)
    float monoWeight[2]{ 1.0f, 0.0f }; // weights of channels 1 and 2 in the mono input

    void process(float& left, float& right) noexcept;
    float levelSwitch(int channel, float x) noexcept;

    // Level in -1..1; 0 switches the effect off.
    void setLevel(int channel, float value) noexcept;

    using ChannelEqSections::setHighShelf;
    using ChannelEqSections::setLowShelf;
    using ChannelEqSections::setPeak;

    void reset() noexcept;
    void setDefaults() noexcept;

    const ExciterSwitch& switchState(int channel) const noexcept { return switches[channel & 1]; }

private:
    ExciterSwitch switches[2];
};
} // namespace q5
