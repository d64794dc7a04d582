#pragma once

#include <cmath>

namespace q5
{
// The sweep LFO of the phase shifter and the flanger. The phase runs over [-1, 1); the triangle is
// 1 at the wrap, 0 half-way, and one period takes sampleRate / rate samples. Double precision.
struct TriangleLfo
{
    double phase = 0.0;

    // Advances one sample and returns the triangle. Where the phase crosses 0 upwards the value is
    // the small negative -phase, as the unit computes it.
    double step(double rate, double sampleRate) noexcept
    {
        const double old = phase;
        phase += 2.0 * rate / sampleRate;
        if (phase >= 1.0)
            phase = -1.0;
        return old < 0.0 ? -phase : std::abs(phase);
    }
};
} // namespace q5
