#pragma once

#include "editor/editpanel/EditPanel.h"

// The header of a body's advanced row: a click toggles its id in the panel's open sections; the
// body decides at its next rebuild whether the row shows.
class AdvHeader : public juce::Component
{
public:
    AdvHeader(EditPanel& panel, juce::String id, juce::String subtitle);

    void mouseUp(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;

    EditPanel& panel;
    const juce::String id;
    juce::String subtitle;
};
