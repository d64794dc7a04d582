#pragma once

#include "editor/editpanel/EqResponse.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// The magnitude response of the stereo EQ or of the exciter's EQ of the shown channel, from the
// unit's own coefficient tables at 40000 Hz. It caches nothing: every paint reads the parameters.
class EqPlot : public juce::Component
{
public:
    EqPlot(juce::AudioProcessorValueTreeState& parameters, juce::String prefix);

    void paint(juce::Graphics& g) override;

    // The frequency and bandwidth indexes and the dB gains as the engine reads them.
    int indexParam(const juce::String& id);
    int gainIndexParam(const juce::String& id);

    // The sections of the current type, in plot order, and the plot's title.
    EqSections sections();
    juce::String title();

    // The 201 points of the curve inside a plot whose inner area is a x b units.
    static std::vector<juce::Point<float>> curvePoints(const EqSections& eq, float a, float b);

    int channel = 0;
    juce::AudioProcessorValueTreeState& parameters;
    const juce::String prefix;
};
