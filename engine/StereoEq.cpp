/*
 * Turns frequency, gain and Q indexes into filter coefficients through lookup tables, and runs one
 * channel's three sections in series. Frequency, Q and part of the gain range add up to one
 * position in the all-pass table, while the gain index also selects the mix gain. The index
 * setters leave the filter memories alone, so a running filter continues from its old state.
 */
#include "StereoEq.h"

#include "EqTables.h"

#include <algorithm>

namespace q5
{
namespace
{
int limited(long long v, int lo, int hi) noexcept { return static_cast<int>(std::clamp<long long>(v, lo, hi)); }

double gainCoefficient(int entry) noexcept { return entry / 8192.0; }

double allpassCoefficient(long long position) noexcept
{
    return -eqAllpassTable[static_cast<std::size_t>(limited(position, 0, 1090))] / 32768.0;
}

int gainEntry(int gainIndex) noexcept { return eqGainTable[static_cast<std::size_t>(limited(gainIndex, 0, 240))]; }
} // namespace

// With gain index 140 the shift is 20, so a low shelf reads the all-pass table 20 positions lower
// and a high shelf 20 higher; at 120 or below the shift is 0. The returned entry is the raw table
// value, before the division by 8192.
int hardwareShelvingCoefficients(ShelvingSection& section, int frequencyIndex, int gainIndex, bool isHigh) noexcept
{
    section.isHigh = isHigh;
    // Only boosts move the turnover: a low shelf's down, a high shelf's up, by the full boost.
    long long shift = std::max(0LL, static_cast<long long>(gainIndex) - 120);
    if (!isHigh)
        shift = -shift;
    const int f = limited(frequencyIndex, 4, 65);
    const long long e = eqFrequencyPositions[static_cast<std::size_t>(f - eqFrequencyPositionsFirstIndex)] + shift;
    section.a = allpassCoefficient(e);
    const int entry = gainEntry(gainIndex);
    section.g = gainCoefficient(entry);
    return entry;
}

// Gain index 90 is 30 below flat and moves the all-pass position up by 30, while a boost leaves it
// unchanged. Only a depends on Q; b comes from the frequency alone.
void hardwarePeakingCoefficients(PeakingSection& section, int frequencyIndex, int gainIndex, int qIndex) noexcept
{
    const int f = limited(frequencyIndex, 16, 65);
    section.b = -eqCosineTable[static_cast<std::size_t>(f - eqCosineFirstIndex)] / 2147483648.0;
    long long e = eqFrequencyPositions[static_cast<std::size_t>(f - eqFrequencyPositionsFirstIndex)]
                  + eqQOffsets[static_cast<std::size_t>(limited(qIndex, 0, 7))];
    if (f >= eqHighBandCorrectionsFirstIndex)
        e += eqHighBandCorrections[static_cast<std::size_t>(f - eqHighBandCorrectionsFirstIndex)];
    // A cut widens the band by its depth.
    if (gainIndex < 120)
        e += 120 - static_cast<long long>(gainIndex);
    section.a = allpassCoefficient(e);
    section.g = gainCoefficient(gainEntry(gainIndex));
}

void StereoEq::process(float& left, float& right) noexcept
{
    left = highShelf[0].process(peak[0].process(lowShelf[0].process(left)));
    right = highShelf[1].process(peak[1].process(lowShelf[1].process(right)));
}

void ChannelEqSections::clearStates() noexcept
{
    for (int ch = 0; ch < 2; ++ch)
    {
        lowShelf[ch].state = 0.0;
        highShelf[ch].state = 0.0;
        peak[ch].state1 = 0.0;
        peak[ch].state2 = 0.0;
    }
}

// Copies whole sections, so the filter memories are zeroed along with the coefficients.
void ChannelEqSections::setDefaultCoefficients() noexcept
{
    for (int ch = 0; ch < 2; ++ch)
    {
        lowShelf[ch] = defaultLowShelf;
        highShelf[ch] = defaultHighShelf;
        peak[ch] = defaultPeak;
    }
}

// The mask keeps the subscript inside the two-element array: channel 2 lands on 0, channel 3 on 1.
void ChannelEqSections::setLowShelf(int ch, int frequencyIndex, int gainIndex) noexcept
{
    hardwareShelvingCoefficients(lowShelf[ch & 1], frequencyIndex, gainIndex, false);
}

void ChannelEqSections::setHighShelf(int ch, int frequencyIndex, int gainIndex) noexcept
{
    hardwareShelvingCoefficients(highShelf[ch & 1], frequencyIndex, gainIndex, true);
}

void ChannelEqSections::setPeak(int ch, int frequencyIndex, int gainIndex, int qIndex) noexcept
{
    hardwarePeakingCoefficients(peak[ch & 1], frequencyIndex, gainIndex, qIndex);
}
} // namespace q5
