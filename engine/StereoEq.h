#pragma once

namespace q5
{
// First-order shelf: a first-order all-pass mixed with its input. Shared by the stereo EQ, the
// exciter and the editor's response plot, which fills zero-initialised records of its own.
struct ShelvingSection
{
    double a = 0.0;     // all-pass coefficient
    double g = 0.0;     // gain coefficient; 0 is flat
    double state = 0.0; // all-pass memory
    bool isHigh = false;

    // Double inside the section; the result is rounded to float for the next section.
    float process(float input) noexcept
    {
        const double x = input;
        const double w = x - a * state;
        const double ap = a * w + state;
        state = w;
        const double y = isHigh ? x - ap : x + ap;
        return static_cast<float>(y * g + x);
    }
};

// Second-order peak: a lattice all-pass (k1 = b, k2 = -a) whose band-pass part is mixed in.
struct PeakingSection
{
    double a = 0.0;      // bandwidth coefficient
    double b = 0.0;      // centre-frequency coefficient, minus the cosine of the centre frequency
    double g = 0.0;      // gain coefficient; 0 is flat, the peak gain is 1 + 2g
    double state1 = 0.0; // newest memory
    double state2 = 0.0; // older memory

    float process(float input) noexcept
    {
        const double x = input;
        const double t = (1.0 - a) * b * state1;
        const double w = (x - t) + a * state2;
        const double ap = (t - a * w) + state2;
        state2 = state1;
        state1 = w;
        return static_cast<float>((x - ap) * g + x);
    }
};

// Fill a, g and isHigh from the unit's indexes (frequency 4..65, gain 0..240 with 120 = 0 dB; every
// index is limited to its table). Returns the gain-table entry. The state is left as it was.
int hardwareShelvingCoefficients(ShelvingSection& section, int frequencyIndex, int gainIndex, bool isHigh) noexcept;

// Fill a, b and g (frequency 16..65, gain 0..240, Q 0..7 from the widest band). States are left.
void hardwarePeakingCoefficients(PeakingSection& section, int frequencyIndex, int gainIndex, int qIndex) noexcept;

// Flat defaults: the coefficients of low shelf index 34, high shelf 54 and peak 40 with Q index 2.
inline constexpr ShelvingSection defaultLowShelf{ -0.92425537109375, 0.0, 0.0, false };
inline constexpr ShelvingSection defaultHighShelf{ -0.41632080078125, 0.0, 0.0, true };
inline constexpr PeakingSection defaultPeak{ -0.894683837890625, -2121044560.0 / 2147483648.0, 0.0, 0.0, 0.0 };

// A low shelf, a high shelf and a peak for each of two channels, set from the unit's indexes;
// the stereo EQ and the exciter run them in their own orders.
struct ChannelEqSections
{
    ShelvingSection lowShelf[2]{};
    ShelvingSection highShelf[2]{ { 0.0, 0.0, 0.0, true }, { 0.0, 0.0, 0.0, true } };
    PeakingSection peak[2]{};

    // ch 0 is channel 1, 1 channel 2 (for the exciter's peaks: mono peak 1 and 2).
    void setLowShelf(int ch, int frequencyIndex, int gainIndex) noexcept;
    void setHighShelf(int ch, int frequencyIndex, int gainIndex) noexcept;
    void setPeak(int ch, int frequencyIndex, int gainIndex, int qIndex) noexcept;

    void clearStates() noexcept;
    void setDefaultCoefficients() noexcept;
};

// Per channel: low shelf, peak, high shelf.
class StereoEq : private ChannelEqSections
{
public:
    void process(float& left, float& right) noexcept;
    void reset() noexcept { clearStates(); }
    void setDefaults() noexcept { setDefaultCoefficients(); }

    using ChannelEqSections::setHighShelf;
    using ChannelEqSections::setLowShelf;
    using ChannelEqSections::setPeak;
};
} // namespace q5
