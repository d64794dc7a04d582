#pragma once

#include "PluginProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The edit panel under the front panel, 1440 x 860 design units. For now it holds no sections and
// paints only its background: the heading, the unit choices and the five sections replace this.
class EditPanel : public juce::Component
{
public:
    explicit EditPanel(QUORINZQVQ5Plugin& processor);

    void paint(juce::Graphics& g) override;

    QUORINZQVQ5Plugin& processor;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(EditPanel)
};
