/*
 * Turns plain parameter values into display strings, rounding to a whole number first where the
 * value is an index or a count. The shared unit modes are read at each call, so a changed unit
 * appears only once the owner repaints.
 */
#include "editor/kit/ValueTexts.h"

#include "editor/kit/UnitModes.h"
#include "processor/ValueText.h"

#include <cmath>

namespace q5ui
{
juce::String levelText(double value) { return formatLevel(value, levelUnitMode); }

juce::String percentText(double value) { return juce::String(value, 2) + "%"; }

// Values from 0 to 0.04 print as 0.0 without a plus, while 0.06 prints as +0.1%.
juce::String signedPercentText(double value) { return (value > 0.04 ? "+" : "") + juce::String(value, 1) + "%"; }

juce::String frequencyText(double value) { return formatFrequencyIndex(juce::roundToInt(value)); }

juce::String bandwidthText(double value) { return formatBandwidthIndex(juce::roundToInt(value), qUnitMode); }

juce::String gainText(double value) { return formatGainDb(value); }

juce::String hertzText(double value) { return juce::String(value, 2) + "Hz"; }

juce::String millisecondsText(double value) { return juce::String(juce::roundToInt(value)) + "msec"; }

juce::String delayText(double value) { return formatDelayWords(juce::roundToInt(value), timeUnitMode); }

juce::String reverbTimeText(double value) { return formatReverbTime(juce::roundToInt(value), algorithmDisplayClass); }

juce::String sizeText(double value)
{
    // A value of 30 reads 3.00 in the Room class and 1.50 in the others.
    return juce::String(juce::roundToInt(value) / (algorithmDisplayClass == ReverbTimeClass::Room ? 10.0 : 20.0), 2);
}

juce::String fractionText(double value)
{
    // Cuts to three decimals instead of rounding: 1 / 256 = 0.0039 shows as 0.003.
    return juce::String(std::floor(juce::roundToInt(value) / 256.0 * 1000.0) / 1000.0, 3);
}

juce::String integerText(double value) { return juce::String(juce::roundToInt(value)); }

juce::String panText(double value)
{
    // Maps 0 to 100 onto -100 to 100: 0 reads "L 100", 75 reads "R 50", and 50.2 still rounds to
    // "C".
    const int a = juce::roundToInt((value - 50.0) * 2.0);
    if (a == 0)
        return "C";
    return a < 0 ? "L " + juce::String(-a) : "R " + juce::String(a);
}
}
