#pragma once

#include "presetbar/BarFonts.h"

#include <functional>

namespace quorin::bar
{
// The bar's preset display: category badge, preset name and bank label on a dark screen.
class Lcd : public juce::Component
{
public:
    explicit Lcd(Fonts& fonts);

    // Repaints only when one of the five differs from what is shown.
    void setContent(const juce::String& newTag, const juce::String& newName, bool newModified,
                    const juce::String& newLabel, juce::Colour newAccent);

    void mouseUp(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;

    std::function<void()> onClick;
    Fonts* fonts;
    juce::String tag;
    juce::String name;
    juce::String label;
    bool modified = false;
    juce::Colour accent{ 0xff8fa9e0 };
};
} // namespace quorin::bar
