#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace q5ui
{
// The editor's dark hardware look: JUCE's LookAndFeel_V4 with the kit's keys, toggles, knobs
// and LCD fields, and the pop-up menus in the product's colours and face.
class LookAndFeel : public juce::LookAndFeel_V4
{
public:
    LookAndFeel();
    ~LookAndFeel() override;

    void drawButtonBackground(juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour, bool highlighted,
                              bool down) override;
    void drawButtonText(juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;

    void drawPopupMenuBackground(juce::Graphics&, int width, int height) override;
    juce::Font getPopupMenuFont() override;

    void drawLinearSlider(juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                          float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;
    void drawRotarySlider(juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                          float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
};

// Ends lookAndFeel's turn as the process-wide default, when it is the default: the default goes
// to the newest other product look still alive (another open editor keeps its menus' look), or
// back to JUCE's own when there is none. Message thread only, as every look is.
void releaseDefaultLookAndFeel(LookAndFeel& lookAndFeel);
}
