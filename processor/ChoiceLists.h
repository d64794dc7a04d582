#pragma once

#include <juce_core/juce_core.h>

// Process-wide, read-only choice lists of the reverb and tempo-sync parameters.
const juce::StringArray& reverbAlgorithmChoices();
const juce::StringArray& gateFormChoices();
const juce::StringArray& gateDirectionChoices();
const juce::StringArray& monoReverbChoices();
const juce::StringArray& syncDivisionChoices();
