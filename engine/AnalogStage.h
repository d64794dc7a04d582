#pragma once

#include <cstdint>

namespace q5
{
// One-pole DC blocker: y = x - x1 + pole x y1.
struct DcBlocker
{
    float pole = 0.9995f;
    float x1 = 0.0f; // previous input
    float y1 = 0.0f; // previous output

    float process(float x) noexcept;
};

// The "analog" option at the host rate: the input side soft-clips and DC-blocks channels 1
// and 2 before the signal goes to 40000 Hz; the output side DC-blocks, lowers channel 2
// slightly, adds a faint differentiated cross-feed, soft-clips with a higher knee and adds a
// low noise floor. The processor calls neither side while the option is off.
class AnalogStage
{
public:
    static constexpr std::uint64_t noiseSeed = 6133047;

    // Message thread: coefficients for the host rate (not above 0: 48000), then a reset.
    void setSampleRate(double hostRate) noexcept;
    // Clears the filter states and restarts the noise sequence; the processor calls it when
    // the option is switched on.
    void reset() noexcept;

    void processInput(float* const* channels, int numChannels, int numSamples) noexcept;
    void processOutput(float* const* channels, int numChannels, int numSamples) noexcept;

    // Knee 0.85: magnitude below 1.122.
    static float softClipInput(float x) noexcept;
    // Knee 1.1: magnitude below 1.413.
    static float softClipOutput(float x) noexcept;

    double sampleRate() const noexcept { return rate; }
    const DcBlocker& inLeft() const noexcept { return inputLeft; }
    const DcBlocker& inRight() const noexcept { return inputRight; }
    const DcBlocker& outLeft() const noexcept { return outputLeft; }
    const DcBlocker& outRight() const noexcept { return outputRight; }
    float crossFeed() const noexcept { return crossFeedFactor; }
    std::uint64_t noiseState() const noexcept { return noise; }

private:
    float noiseSample() noexcept;

    double rate = 48000.0;
    DcBlocker inputLeft;   // 3.2 Hz
    DcBlocker inputRight;  // 3.8 Hz
    DcBlocker outputLeft;  // 3.5 Hz
    DcBlocker outputRight; // 3.0 Hz
    float crossFeedFactor = 0.0f;
    float previousLeft = 0.0f;       // output side, after its DC blocker, one sample back
    float previousRight = 0.0f;      // output side, after its DC blocker and the 0.99426 factor
    std::uint64_t noise = noiseSeed; // 48-bit linear congruential state, as POSIX drand48
};
} // namespace q5
