#pragma once

#include "EngineConstants.h"

#include <cstdint>

namespace q5
{
// Gate with the unit's fixed-point detector: key samples become 31-bit integers, the envelope rises
// at once and falls by 9/32768 of the distance per sample, and the threshold comparison carries a
// hysteresis while open. The audio runs through a short delay line so the gate can open ahead.
class NoiseGate
{
public:
    // Settings, written by the block's settings read; they survive reset.
    int detectorMode = 2;              // 0 channel 1, 1 channel 2, 2 both
    bool keyFromOwnInput = false;      // trigger on the block's own input even when a key is given
    std::int64_t threshold = 41943040; // opening level on the 2^31 scale (20 x 2^21)
    std::int64_t hysteresis = 0;       // added to the envelope while open
    float floor = 0.0f;                // gain target while closed
    int delaySamples[2]{ 0, 0 };       // audio delay per channel, 0..10

    static std::int64_t quantiseLevel(float x) noexcept;
    double timeCoefficient(double ms) const noexcept;
    void updateCoefficients() noexcept;
    void setAttackMs(double ms) noexcept;
    void setReleaseMs(double ms) noexcept;

    void prepare(double fs) noexcept;
    void reset() noexcept;

    // One sample with the given trigger pair.
    void process(float& left, float& right, float keyL, float keyR) noexcept;
    // One sample with a key from the block's key buffer, which the detector sees two samples late.
    void processKeyed(float& left, float& right, float keyL, float keyR) noexcept;

    std::int64_t currentEnvelope() const noexcept { return envelope; }
    bool isOpen() const noexcept { return open; }
    double currentGain() const noexcept { return gain; }

private:
    static constexpr std::int64_t levelLimit = 2147483647; // 2^31 - 1

    double sampleRate = unitSampleRate;
    std::int64_t envelope = 0;
    std::int64_t compareLevel = 0; // compared with the threshold at the next sample
    bool open = false;
    double gain = 0.0;
    double attackCoefficient = 1.0;
    double releaseCoefficient = 1.0;
    double attackMs = 1.0;
    double releaseMs = 80.0;
    float keyStore[2][2]{};
    int keyStoreIndex = 0;
    float delayLine[2][16]{};
    int writeIndex = 0;
};
} // namespace q5
