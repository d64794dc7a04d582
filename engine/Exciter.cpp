/*
 * Processes one stereo sample pair per call, as two separate channels or as one weighted mono sum
 * sent to both outputs. The level switch comes first in both modes, and its states carry over
 * between calls until reset.
 */
#include "Exciter.h"

#include <cmath>

namespace q5
{
void Exciter::process(float& left, float& right) noexcept
{
    if (mode == 1)
    {
        float s = levelSwitch(0, left * monoWeight[0] + right * monoWeight[1]);
        s = peak[0].process(s);
        s = peak[1].process(s);
        s = lowShelf[0].process(s);
        s = highShelf[0].process(s);
        left = right = s;
        return;
    }
    left = highShelf[0].process(lowShelf[0].process(levelSwitch(0, left)));
    right = highShelf[1].process(lowShelf[1].process(levelSwitch(1, right)));
}

float Exciter::levelSwitch(int channel, float x) noexcept
{
    ExciterSwitch& s = switches[channel & 1];
    // 793 / 4096 and 2510 / 4096: unity gain at DC.
    const float low = (s.prevIn + x) * 0.193603515625f + s.prevLow * 0.61279296875f;
    const float wet = low - (low - s.prevLow) * s.k;
    // Mono mode delays the dry signal by one sample, so prevIn must be read before it is
    // overwritten below.
    const float dry = mode == 1 ? s.prevIn : x;
    s.prevIn = x;
    s.prevLow = low;

    // A full fade takes about 200 samples, 5 ms at 40 kHz. The low-pass keeps running while the
    // effect is off, so its state is current when the fade starts.
    if (s.off && s.mix > 0.0f)
        s.mix = s.mix > 0.005f ? s.mix - 0.005f : 0.0f;
    else if (!s.off && s.mix < 1.0f)
        s.mix = s.mix < 0.995f ? s.mix + 0.005f : 1.0f;

    if (s.mix >= 1.0f)
        return wet;
    if (s.mix <= 0.0f)
        return dry;
    return (wet - dry) * s.mix + dry;
}

void Exciter::setLevel(int channel, float value) noexcept
{
    ExciterSwitch& s = switches[channel & 1];
    const float x = value * 256.0f + 256.0f;
    // 256 steps is level 0; a value that is not a number switches off.
    const int steps = std::isnan(x) ? 256 : static_cast<int>(std::round(x < 0.0f ? 0.0f : (x > 512.0f ? 512.0f : x)));
    s.off = steps == 256;
    // A value of 0.5 gives 384 steps and k = 11248 / 2048, about 5.49.
    s.k = static_cast<float>(steps * 29 + 112) * (1.0f / 2048.0f);
}

void Exciter::reset() noexcept
{
    clearStates();
    for (int c = 0; c < 2; ++c)
    {
        switches[c].prevIn = 0.0f;
        switches[c].prevLow = 0.0f;
        switches[c].mix = switches[c].off ? 0.0f : 1.0f; // a reset jumps instead of fading
    }
}

void Exciter::setDefaults() noexcept
{
    setDefaultCoefficients();
    reset();
}
} // namespace q5
