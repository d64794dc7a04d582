#pragma once

#include "presetbar/BarFonts.h"

#include <functional>

namespace quorin::bar
{
// The bar's text field; keys go to `onKey` first, and Escape and Return reach the parent when it
// does not take them.
class Field : public juce::TextEditor
{
public:
    Field(Fonts& fonts, const juce::String& placeholder);

    bool keyPressed(const juce::KeyPress& key) override;
    void paintOverChildren(juce::Graphics& g) override;

    std::function<bool(const juce::KeyPress&)> onKey;
    bool searchIcon = false;
};
} // namespace quorin::bar
