#include "Flanger.h"

#include <cmath>

namespace q5
{
void Flanger::setSampleRate(double fs) noexcept
{
    sampleRate = fs > 0.0 ? fs : unitSampleRate;
    reset();
}

void Flanger::reset() noexcept
{
    for (auto& r : ring)
        r = 0.0f;
    writeIndex = 0;
    tap = 0.0f;
    lfo.phase = 0.0;
}

void Flanger::processSample(float& left, float& right) noexcept
{
    const float L = left;
    const float R = right;
    left = tap * effectL + L * directL;
    right = tap * effectR + R * directR;

    ring[writeIndex] = (L * inputL + R * inputR) + tap * feedback;
    writeIndex = (writeIndex + 1) & 63;

    // Position 0 reads 63 samples back, 63 the sample just written; positions wrap modulo 64.
    double v = (depth * lfo.step(rate, sampleRate) + centre) * 64.0;
    if (v < 0.0)
        v = v < -62.0 ? 0.0 : v - std::floor(v);
    else if (!(v < 64.0))
        v = std::isfinite(v) ? std::fmod(v, 64.0) : 0.0; // same read, and the integer part stays in range
    const int n = static_cast<int>(v);
    const float f = static_cast<float>(v - n);
    const int j = writeIndex + n;
    tap = (1.0f - f) * ring[j & 63] + f * ring[(j + 1) & 63];
}
} // namespace q5
