#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <utility>

// The front panel display's texts: two rows of 40 cells; line 1 puts its colon in column 7, the
// name rows run from column 16 between brackets in columns 15 and 39.
constexpr int lcdColumns = 40;
constexpr int lcdNameColumns = 23;
constexpr int lcdColonColumn = 7;
constexpr int lcdNameColumn = 16;

// Algorithm codes by the value of "rev_algorithm".
extern const std::array<const char*, 7> reverbAlgorithmCodes;

// Two rows of 23 characters per FACTORY preset: entry 2n is row 1, 2n + 1 row 2 of "presetIndex" n.
extern const std::array<const char*, 200> frontPanelLcdLines;

// The fixed P-shaped icon left of the texts: "#" is a lit position, at these display-unit positions.
extern const std::array<const char*, 6> lcdIcon;
extern const std::array<float, 6> lcdIconColumns;
extern const std::array<float, 6> lcdIconRows;

// The text after (23 - n) / 2 spaces, n its length in characters.
juce::String centreLcdLine(const juce::String& text);

// The two name rows of a name that is not a FACTORY preset's.
std::pair<juce::String, juce::String> splitLcdLines(const juce::String& name);

// The column where line 1 starts, so that its first colon lands in column 7.
int lcdLine1StartColumn(const juce::String& line1);

struct FrontPanelDisplayTexts
{
    juce::String line1, line2, line3, title;
};

// What the display shows for "presetIndex" p, "rev_algorithm" a and the preset library's current
// entry (its index, bank and name).
FrontPanelDisplayTexts frontPanelDisplayTexts(int presetIndex, int algorithm, int currentIndex, int bank,
                                              const juce::String& name);
