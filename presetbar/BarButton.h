#pragma once

#include "presetbar/BarFonts.h"

namespace quorin::bar
{
// A button of the preset bar: an optional 16-unit icon and an upper-case label, centred together.
// Its tooltip is juce::Button's own (a SettableTooltipClient).
class BarButton : public juce::Button
{
public:
    BarButton(Fonts& fonts, const juce::String& text, juce::Path icon);
    ~BarButton() override;

    void setText(const juce::String& newText);
    int idealWidth() const;

    Fonts& fonts;
    juce::String text;
    juce::Path icon;
    bool active = false;
    juce::Colour accent{ 0xff8fa9e0 };

protected:
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;
};
} // namespace quorin::bar
