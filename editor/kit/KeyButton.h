#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace q5ui
{
// A hardware-style key: main text, optional caption below it, optional LED in the top right
// corner, or an icon instead of all three. Owners change the members and repaint.
class KeyButton : public juce::TextButton
{
public:
    KeyButton(const juce::String& buttonText, juce::String captionText)
        : juce::TextButton(buttonText), caption(std::move(captionText))
    {
    }

    juce::String caption;
    juce::Colour textColour{ 0xffeceae4 };
    int ledState = -1; // -1 no LED, 0 off, 1 on
    juce::Colour ledColour{ 0xff9be05a };
    float fontHeight = 12.0f;
    bool transparent = false;
    bool useSkin = false;
    juce::Path icon; // drawn in a 24 x 24 box
};
}
