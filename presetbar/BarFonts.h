#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace quorin::bar
{
// The preset bar's typefaces and the maker's logo outline, loaded once per process while any bar
// holds them.
struct Fonts
{
    Fonts();

    juce::Typeface::Ptr archivoMedium;
    juce::Typeface::Ptr archivoSemiBold;
    juce::Typeface::Ptr archivoExtraBold;
    juce::Typeface::Ptr plexMonoRegular;
    juce::Typeface::Ptr plexMonoSemiBold;
    juce::Typeface::Ptr plexMonoBold;
    juce::Path logo; // empty when the embedded outline does not parse
};

// The process-wide set: shared while any bar lives, built anew after the last one went.
std::shared_ptr<Fonts> sharedBarFonts();

// A font on the typeface at a point height, with tracking as JUCE's kerning factor.
juce::Font barFont(juce::Typeface::Ptr typeface, float size, float tracking);

juce::Path iconFromSvgPath(const juce::String& data);

// Strokes an icon drawn in a square view box of the given size into the area.
void drawIconPath(juce::Graphics& g, const juce::Path& path, juce::Rectangle<float> area, juce::Colour colour,
                  float viewBox);
} // namespace quorin::bar
