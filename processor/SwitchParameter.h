#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// An on/off parameter whose value reads back as exactly 0 or 1. JUCE's AudioParameterBool keeps
// whatever a host wrote (0.18 stays 0.18), so a host would automate, save and compare a value the
// switch never has, and a restore that finds the rounded value unchanged would leave it there.
class SwitchParameter : public juce::AudioParameterBool
{
public:
    using juce::AudioParameterBool::AudioParameterBool;

private:
    float getValue() const override { return get() ? 1.0f : 0.0f; }
};
