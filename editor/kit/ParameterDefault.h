#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace q5ui
{
// Double-click and alt-click return the slider to the parameter's default.
void returnToDefaultOnDoubleClick(juce::Slider& slider, const juce::RangedAudioParameter& parameter);
}
