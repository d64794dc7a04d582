#pragma once

#include <juce_core/juce_core.h>

namespace q5ui
{
// The texts of the kit's knobs and LCD fields: plain parameter value in, text out. Those that
// depend on a unit read the choices in editor/kit/UnitModes.h.
juce::String levelText(double value);
juce::String percentText(double value);
juce::String signedPercentText(double value);
juce::String frequencyText(double value);
juce::String bandwidthText(double value);
juce::String gainText(double value);
juce::String hertzText(double value);
juce::String millisecondsText(double value);
juce::String delayText(double value);
juce::String reverbTimeText(double value);
juce::String sizeText(double value);
juce::String fractionText(double value);
juce::String integerText(double value);
juce::String panText(double value);
}
