#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace q5ui
{
// A flat toggle; selected only turns its text lime.
class TogButton : public juce::TextButton
{
public:
    explicit TogButton(const juce::String& buttonText) : juce::TextButton(buttonText) {}

    bool selected = false;
};
}
