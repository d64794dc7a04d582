#pragma once

#include "EffectParameterTable.h"

#include <juce_core/juce_core.h>

// The units the edit panel offers; a value outside an enumeration reads as its last texts' "else".
enum class BandwidthUnit : int
{
    Q = 0,
    Octaves = 1
}; // anything but Q: octaves
enum class DelayUnit : int
{
    Words = 0,
    Milliseconds = 1,
    Metres = 2,
    Feet = 3
}; // else words
enum class LevelUnit : int
{
    Percent = 0,
    Decibels = 1
}; // else percent

// The reverb-time scale of an algorithm: Room's fine steps, the coarse ones for the others.
enum class ReverbTimeClass : int
{
    Hall = 0,
    Room = 1,
    Plate = 2,
    Other = 3
};

// Texts of the emulated unit's quantities, shared by the parameters and the editor's displays.
juce::String formatFrequencyIndex(int index);
juce::String formatBandwidthIndex(int index, BandwidthUnit unit);
juce::String formatDelayWords(int words, DelayUnit unit);
juce::String formatLevel(double level, LevelUnit unit);
juce::String formatGainDb(double gain);
juce::String formatReverbTime(int index, ReverbTimeClass timeClass);
juce::String formatEffectValue(q5::EffectTextKind textKind, float value);

// The reverb time an index names, in seconds.
double reverbTimeSeconds(int index, ReverbTimeClass timeClass);

// The time class of formatReverbTime for a "rev_algorithm" index.
ReverbTimeClass reverbTimeClass(int algorithm);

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
