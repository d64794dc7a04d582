#pragma once

#include "EffectParameterTable.h"

#include <juce_core/juce_core.h>

// Texts of the emulated unit's quantities, shared by the parameters and the editor's displays.
juce::String formatFrequencyIndex(int index);
juce::String formatBandwidthIndex(int index, int mode); // mode 0: Q, else octaves
juce::String formatDelayWords(int words, int mode); // 1 msec, 2 m, 3 feet, else words
juce::String formatLevel(double level, int mode); // 1 dB, else percent
juce::String formatGainDb(double gain);
juce::String formatReverbTime(int index, int timeClass); // class 1: the fine (Room) scale
juce::String formatEffectValue(q5::EffectTextKind textKind, float value);

// The reverb time an index names, in seconds.
double reverbTimeSeconds(int index, int timeClass);

// The time class of formatReverbTime for a "rev_algorithm" index: Hall 0, Room 1, Plate 2, else 3.
int reverbTimeClass(int algorithm);

// Value-to-text functions installed into the parameters (the maximum length is ignored).
juce::String effectValueText(q5::EffectTextKind textKind, float value, int maximumLength);
juce::String effectIntValueText(q5::EffectTextKind textKind, int value, int maximumLength);
juce::String phaseText(bool value, int maximumLength);
juce::String wordsText(int value, int maximumLength);
juce::String gainDbText(float value, int maximumLength);
juce::String frequencyIndexText(int value, int maximumLength);
juce::String fraction256Text(int value, int maximumLength);
juce::String percentText(float value, int maximumLength);

// These follow a reverb algorithm; each processor binds its own current algorithm.
juce::String algorithmScaledText(int value, int algorithm);
juce::String reverbTimeValueText(int value, int algorithm);
