#pragma once

#include <juce_data_structures/juce_data_structures.h>

// The edit panel's keys in the plug-in state: "uiOpen" (open section ids joined by ",") and the
// unit choices "uiTime", "uiLevel", "uiQ". Read once by the panel's constructor.

// Without "uiOpen" only the reverb section is open. Empty and whitespace-only pieces are dropped;
// every other piece is kept as it is, also ids that name nothing, so they are saved again.
juce::StringArray readOpenSections(const juce::ValueTree& state);

// The whole number stored under key (0 when missing or not a number; a text is converted first),
// limited to 0..maximum.
int readUnitChoice(const juce::ValueTree& state, const juce::Identifier& key, int maximum);
