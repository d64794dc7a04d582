#pragma once

#include "editor/editpanel/Body.h"

// The input ("in") or output ("out") mixer: level, panpot and phase of both channels side by side.
class IOBody : public EditPanel::Body
{
public:
    IOBody(EditPanel& panel, juce::String prefix);

    void paint(juce::Graphics& g) override;
    void resized() override;
    int getPreferredHeight() override { return 148; }
    juce::String getSummaryText() override;
    juce::String getShortCode() override { return "CH1/CH2"; }

    const juce::String prefix;
    juce::OwnedArray<q5ui::Knob> knobs;                // CH1 level, CH1 pan, CH2 level, CH2 pan
    juce::OwnedArray<q5ui::PhaseSwitch> phaseSwitches; // CH1, CH2
};
