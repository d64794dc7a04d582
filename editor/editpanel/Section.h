#pragma once

#include "editor/editpanel/EditPanel.h"

// One collapsible stage of the edit panel: a 58-unit header (chevron, number, title, short code,
// one-line text) above its body. A click in the header opens or closes it.
class EditPanel::Section : public juce::Component
{
public:
    Section(EditPanel& panel, juce::String id, int number, juce::String title, std::unique_ptr<Body> body);
    ~Section() override;

    void mouseUp(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    EditPanel& panel;
    const juce::String id;
    const int number;
    const juce::String title;
    std::unique_ptr<Body> body;
};
