#pragma once

#include "EngineConstants.h"

#include "TriangleLfo.h"

namespace q5
{
// Four all-pass stages of three samples' delay per channel, their common coefficient swept by the
// LFO, with feedback of the chain output. The wet path is one sample late.
class PhaseShifter
{
public:
    // Settings, written by the block's settings read; they survive reset.
    double rate = 0.5;   // LFO frequency in Hz
    float depth = 0.0f;  // sweep width of the all-pass coefficient
    float centre = 0.3f; // coefficient where the triangle is 0
    float feedback[2]{ 0.3f, 0.3f };
    float effect[2]{ 0.7f, 0.7f };
    float direct[2]{ 0.7f, 0.7f };

    void setSampleRate(double fs) noexcept;
    void reset() noexcept;
    void processSample(float& left, float& right) noexcept;

    double lfoPhase() const noexcept { return lfo.phase; }

private:
    double sampleRate = unitSampleRate;
    TriangleLfo lfo;
    float memory[2][5][3]{}; // per channel: chain input, then the output of each stage
    int ringIndex = 0;
    float last[2]{}; // chain output of the previous sample
};
} // namespace q5
