#pragma once

#include <juce_graphics/juce_graphics.h>

namespace q5ui
{
// The editor's three typefaces, made once per process from the embedded font files.
struct SkinFonts
{
    juce::Typeface::Ptr regular;
    juce::Typeface::Ptr bold;
    juce::Typeface::Ptr lcd;
};

const SkinFonts& skinFonts();

// The interface face at a point height (not JUCE's pixel height) with extra kerning.
juce::Font uiFont(float pointHeight, bool bold, float tracking);

// The dot-matrix face at a point height.
juce::Font lcdFont(float pointHeight);
}
