/*
 * Sweeps a chain of all-pass stages with one LFO step per sample, so both channels share the same
 * coefficient, and mixes the chain output with the input.
 */
#include "PhaseShifter.h"

namespace q5
{
void PhaseShifter::setSampleRate(double fs) noexcept
{
    sampleRate = fs > 0.0 ? fs : unitSampleRate;
    reset();
}

void PhaseShifter::reset() noexcept
{
    for (auto& channel : memory)
        for (auto& stage : channel)
            for (auto& m : stage)
                m = 0.0f;
    last[0] = last[1] = 0.0f;
    ringIndex = 0;
    lfo.phase = 0.0;
}

void PhaseShifter::processSample(float& left, float& right) noexcept
{
    const float a = static_cast<float>(lfo.step(rate, sampleRate)) * depth + centre;
    float* const io[2] = { &left, &right };
    for (int c = 0; c < 2; ++c)
    {
        const float x = *io[c];
        auto& m = memory[c];
        // Each stage: y[n] = -a x[n] + x[n-3] + a y[n-3]; p holds the previous stage's x[n-3].
        float s = feedback[c] * last[c] + x;
        // The slot at ringIndex still holds the value from three samples ago until the next line
        // overwrites it.
        float p = m[0][ringIndex];
        m[0][ringIndex] = s;
        for (int k = 1; k < 5; ++k)
        {
            const float pk = m[k][ringIndex];
            s = (p - a * s) + a * pk;
            m[k][ringIndex] = s;
            p = pk;
        }
        *io[c] = effect[c] * last[c] + direct[c] * x;
        // Stored after the mix, so both the feedback and the output use the previous sample's
        // chain result.
        last[c] = s;
    }
    ringIndex = ringIndex == 2 ? 0 : ringIndex + 1;
}
} // namespace q5
