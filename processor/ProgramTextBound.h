#pragma once

#include <juce_core/juce_core.h>

// The longest text of a valid program: block, choice and 256 words ("%02x %02x" + " %04x" each).
constexpr int maxProgramTextLength = 5 + 256 * 5;

// A program text as the processor keeps it: a text longer than any valid program is replaced by
// the text of the program it parses to; any other text is kept as it is.
juce::String boundedProgramText(const juce::String& text);
