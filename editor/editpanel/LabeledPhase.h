#pragma once

#include "editor/kit/PhaseSwitch.h"

// A "NOR" / "INV" switch with its label above it.
class LabeledPhase : public juce::Component
{
public:
    LabeledPhase(juce::AudioProcessorValueTreeState& parameters, const juce::String& id, juce::String label);

    void paint(juce::Graphics& g) override;
    void resized() override;

    q5ui::PhaseSwitch phaseSwitch;
    juce::String label;
};
