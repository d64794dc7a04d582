#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace q5ui
{
// The parameter's default as a plain value on its range's legal steps: what a double-click
// returns a knob or an LCD field to.
double defaultPlainValue(const juce::RangedAudioParameter& parameter);

// Double-click and alt-click return the slider to the parameter's default.
void returnToDefaultOnDoubleClick(juce::Slider& slider, const juce::RangedAudioParameter& parameter);
}
