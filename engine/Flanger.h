#pragma once

#include "EngineConstants.h"

#include "TriangleLfo.h"

namespace q5
{
// A 64-sample delay ring read at an LFO-swept, linearly interpolated position, with feedback into
// the ring and separate dry and wet gains per channel.
class Flanger
{
public:
    // Settings, written by the block's settings read; they survive reset.
    double rate = 0.3;                 // LFO frequency in Hz
    float depth = 0.0f;                // sweep width of the read position, in units of 64 samples
    float centre = 0.999969482421875f; // read position where the triangle is 0, in units of 64 samples
    float feedback = 0.4f;
    float inputL = 1.0f, inputR = 1.0f;
    float directL = 0.7f, directR = 0.7f;
    float effectL = 0.7f, effectR = 0.7f;

    void setSampleRate(double fs) noexcept;
    void reset() noexcept;
    void processSample(float& left, float& right) noexcept;

private:
    double sampleRate = unitSampleRate;
    TriangleLfo lfo;
    float ring[64]{};
    int writeIndex = 0;
    float tap = 0.0f; // read at the previous sample
};
} // namespace q5
