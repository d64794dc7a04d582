#pragma once

#include "ParameterTable.h"

#include <array>
#include <atomic>
#include <functional>
#include <string_view>

namespace q5
{
// Index 0 belongs to the parameters ending in 1, index 1 to those ending in 2.
struct IOMixerSettings
{
    std::array<float, 2> level{ 1.0f, 1.0f };  // parameter value x 0.01
    std::array<bool, 2> phase{ false, false }; // inverted
    std::array<float, 2> pan{ 0.0f, 1.0f };    // parameter value x 0.01: 0 left, 1 right
    bool isOutput = false;                     // set for the "out" mixer only
};

// The six mixer parameters of one prefix, resolved once on the message thread with their
// defaults from the mixer rows.
struct IOMixerParameters
{
    std::array<ResolvedParameter, 2> level{};
    std::array<ResolvedParameter, 2> pan{};
    std::array<ResolvedParameter, 2> phase{};
};

// Looks up prefix + "_lvl1", "_pan1", "_phase1", "_lvl2", "_pan2", "_phase2"; allocates.
IOMixerParameters resolveIOMixerParameters(const std::function<const std::atomic<float>*(std::string_view id)>& lookup,
                                           std::string_view prefix);

// Audio thread: reads the current values; a missing or non-finite value reads as its default.
IOMixerSettings readIOMixerSettings(const IOMixerParameters& parameters) noexcept;

// Linear glide of one gain, ending exactly on its target.
struct GainRamp
{
    float current = 0.0f;
    float target = 0.0f;
    int stepsLeft = 0;
    float increment = 0.0f;
    int length = 0;

    void setTarget(float value) noexcept;
    float next() noexcept;

    // Equal, or apart by no more than the smallest normal float, or by no more than the float
    // epsilon times the larger magnitude (also for negative values).
    static bool approximatelyEqual(float a, float b) noexcept;
};

struct IOMixerGains
{
    float gainL1 = 1.0f;   // channel 1 to left
    float gainL2 = 0.0f;   // channel 2 to left
    float gainR1 = 0.0f;   // channel 1 to right
    float gainR2 = 1.0f;   // channel 2 to right
    float gainMono = 1.0f; // a single channel
};

// 2-in, 2-out mixing stage with a level, a phase switch and a pan per channel; gains glide to
// new values over 15 ms.
class IOMixer
{
public:
    IOMixer() noexcept;

    void setSettings(const IOMixerSettings& newSettings) noexcept;
    void prepare(double sampleRate) noexcept;
    void snap() noexcept;
    void process(float* const* channels, int numChannels, int numSamples) noexcept;
    void computeGains() noexcept;

    const IOMixerSettings& settings() const noexcept { return mixerSettings; }
    const IOMixerGains& gains() const noexcept { return mixerGains; }
    bool isPrepared() const noexcept { return prepared; }

private:
    IOMixerSettings mixerSettings;
    IOMixerGains mixerGains;
    bool prepared = false;
    GainRamp rampL1;
    GainRamp rampL2;
    GainRamp rampR1;
    GainRamp rampR2;
    GainRamp rampMono;
};
} // namespace q5
