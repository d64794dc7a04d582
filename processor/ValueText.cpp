/*
 * Turns raw parameter values into the texts shown to the user. The format functions do the work
 * for a given unit or kind, and the functions with an unused last argument adapt them to the
 * signature JUCE parameters call. Reverb times take one path through reverbTimeSeconds, which the
 * tail estimate also uses, so the shown time and the reported tail agree. Nothing here keeps
 * state; the algorithm is passed in on each call.
 */
#include "ValueText.h"

#include "EngineConstants.h"
#include "ReverbTime.h"
#include "Rounding.h"
#include "UnitType.h"

#include <cmath>

namespace
{
// Nominal texts of the unit's sixth-octave frequency steps, index 40 = 1 kHz.
constexpr const char* frequencyTexts[66] = {
    "10.0 Hz",  "11.2 Hz",  "12.5 Hz",  "14.0 Hz",  "16.0 Hz",  "18.0 Hz",  "20.0 Hz",  "22.5 Hz",  "25.0 Hz",
    "28.0 Hz",  "31.5 Hz",  "35.5 Hz",  "40.0 Hz",  "45.0 Hz",  "50.0 Hz",  "56.0 Hz",  "63.0 Hz",  "71.0 Hz",
    "80.0 Hz",  "90.0 Hz",  "100 Hz",   "112 Hz",   "125 Hz",   "140 Hz",   "160 Hz",   "180 Hz",   "200 Hz",
    "225 Hz",   "250 Hz",   "280 Hz",   "315 Hz",   "355 Hz",   "400 Hz",   "450 Hz",   "500 Hz",   "560 Hz",
    "630 Hz",   "710 Hz",   "800 Hz",   "900 Hz",   "1.00 kHz", "1.12 kHz", "1.25 kHz", "1.40 kHz", "1.60 kHz",
    "1.80 kHz", "2.00 kHz", "2.25 kHz", "2.50 kHz", "2.80 kHz", "3.15 kHz", "3.55 kHz", "4.00 kHz", "4.50 kHz",
    "5.00 kHz", "5.60 kHz", "6.30 kHz", "7.10 kHz", "8.00 kHz", "9.00 kHz", "10.0 kHz", "11.2 kHz", "12.5 kHz",
    "14.0 kHz", "16.0 kHz", "18.0 kHz",
};

constexpr const char* octaveTexts[8] = { "4 oct",   "2 oct",   "1 oct",    "2/3 oct",
                                         "1/3 oct", "1/6 oct", "1/12 oct", "1/24 oct" };
// Parallel to octaveTexts: the same index names the same bandwidth, so "1 oct" and "1.414" are
// both entry 2.
constexpr const char* qTexts[8] = { "0.267", "0.667", "1.414", "2.145", "4.319", "8.651", "17.31", "34.62" };

constexpr double wordsPerSecond = q5::unitSampleRate;
constexpr double speedOfSound = 340.0;
constexpr double metresPerFoot = 0.3048;

juce::String fixed(double value, int decimals) { return juce::String(value, decimals); }

juce::String wordCountText(int words) { return juce::String(words) + (words == 1 ? " word" : " words"); }
} // namespace

juce::String formatFrequencyIndex(int index)
{
    // The cast turns a negative index into a huge value, so one comparison guards both ends of the
    // table.
    if ((unsigned)index <= 65u)
        return frequencyTexts[index];
    // Outside the table the frequency is computed from the 1 kHz step and stays in Hz: index 66
    // gives 2^(26/6) * 1000, about 20159 Hz.
    return juce::String(std::pow(2.0, (index - 40) / 6.0) * 1000.0) + " Hz";
}

juce::String formatBandwidthIndex(int index, BandwidthUnit unit)
{
    // Both tables have eight entries, so an index outside them shows the nearest end.
    const int i = juce::jlimit(0, 7, index);
    return unit == BandwidthUnit::Q ? qTexts[i] : octaveTexts[i];
}

juce::String formatDelayWords(int words, DelayUnit unit)
{
    // At 40000 words per second, 400 words read "10.00 msec", "3.40 m" or "11.2 feet".
    const double seconds = words / wordsPerSecond;
    switch (unit)
    {
        case DelayUnit::Milliseconds:
            return fixed(seconds * 1000.0, 2) + " msec";
        case DelayUnit::Metres:
            return fixed(seconds * speedOfSound, 2) + " m";
        case DelayUnit::Feet:
            return fixed(seconds * speedOfSound / metresPerFoot, 1) + " feet";
        case DelayUnit::Words:
        default:
            return wordCountText(words);
    }
}

juce::String formatLevel(double level, LevelUnit unit)
{
    if (unit == LevelUnit::Decibels)
    {
        // Zero, negative and NaN levels all land here, before the logarithm, which has no finite
        // value for them.
        if (!(level > 0.0))
            return "-inf dB";
        // 100 % is the reference: 100 reads "0.0 dB" and 50 reads "-6.0 dB".
        return fixed(20.0 * std::log10(level / 100.0), 1) + " dB";
    }
    return fixed(level, 2) + "%";
}

// The margin of 0.04 keeps a tiny positive rounding residue near zero from getting a plus sign.
// Negative values bring their own sign.
juce::String formatGainDb(double gain) { return (gain > 0.04 ? "+" : "") + fixed(gain, 1) + "dB"; }

double reverbTimeSeconds(int index, ReverbTimeClass timeClass)
{
    // Room is the only class told apart here; Hall, Plate and Other share one scale.
    return q5::shownReverbSeconds(index, timeClass == ReverbTimeClass::Room);
}

juce::String formatReverbTime(int index, ReverbTimeClass timeClass)
{
    // Room times up to index 100 get two decimals; everything else gets one.
    return fixed(reverbTimeSeconds(index, timeClass), timeClass == ReverbTimeClass::Room && index <= 100 ? 2 : 1)
           + " sec";
}

// Index kinds arrive as floats and are rounded before the table lookup. A kind without a case
// reads as Plain: two decimals and no unit.
juce::String formatEffectValue(q5::EffectTextKind textKind, float value)
{
    using Kind = q5::EffectTextKind;
    switch (textKind)
    {
        case Kind::Level:
            return formatLevel((double)value, LevelUnit::Percent);
        case Kind::FrequencyIndex:
            return formatFrequencyIndex((int)q5::roundHalfAway(value));
        case Kind::GainDb:
            return formatGainDb((double)value);
        case Kind::BandwidthQ:
            return formatBandwidthIndex((int)q5::roundHalfAway(value), BandwidthUnit::Q);
        case Kind::Hertz:
            return fixed(value, 2) + "Hz";
        case Kind::Milliseconds:
            return juce::String((double)value) + "ms";
        case Kind::Percent:
            return fixed(value, 2) + "%";
        case Kind::Plain:
        default:
            return fixed(value, 2);
    }
}

// Algorithms that are not hall, room or plate give Other, so a reverb time still has a text while
// one of them is selected.
ReverbTimeClass reverbTimeClass(int algorithm)
{
    switch (q5::singleTypeOfAlgorithm(algorithm))
    {
        case q5::HallType:
            return ReverbTimeClass::Hall;
        case q5::RoomType:
            return ReverbTimeClass::Room;
        case q5::PlateType:
            return ReverbTimeClass::Plate;
        default:
            return ReverbTimeClass::Other;
    }
}

juce::String effectValueText(q5::EffectTextKind textKind, float value, int)
{
    return formatEffectValue(textKind, value);
}
juce::String effectIntValueText(q5::EffectTextKind textKind, int value, int)
{
    return formatEffectValue(textKind, (float)value);
}
juce::String phaseText(bool value, int) { return value ? "inverse" : "normal"; }
juce::String wordsText(int value, int) { return wordCountText(value); }
juce::String gainDbText(float value, int) { return formatGainDb((double)value); }
juce::String frequencyIndexText(int value, int) { return formatFrequencyIndex(value); }

// Cuts to three decimals instead of rounding: 1 gives 3.906 thousandths and reads "0.003", not
// "0.004".
juce::String fraction256Text(int value, int) { return fixed(std::floor(value * 1000.0 / 256.0) / 1000.0, 3); }

juce::String percentText(float value, int) { return fixed(value, 2) + "%"; }

// One step is worth 0.1 for algorithm 2 and 0.05 for every other index.
juce::String algorithmScaledText(int value, int algorithm) { return fixed(value / (algorithm == 2 ? 10.0 : 20.0), 2); }

juce::String reverbTimeValueText(int value, int algorithm)
{
    return formatReverbTime(value, reverbTimeClass(algorithm));
}
