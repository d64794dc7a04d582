#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// A parameter's default as a plain value on its range's legal steps: what a reset, a missing
// state entry or a double-click returns the parameter to.
inline float defaultPlainValue(const juce::RangedAudioParameter& parameter)
{
    return parameter.convertFrom0to1(parameter.getDefaultValue());
}
