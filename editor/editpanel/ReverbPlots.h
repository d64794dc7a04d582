#pragma once

#include "processor/ValueText.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// The pre-delay taps of the shown channel as bars over a time axis in msec: the later, the further
// right; the louder, the taller. Every paint reads the parameters again.
class TapPlot : public juce::Component
{
public:
    TapPlot(juce::AudioProcessorValueTreeState& parameters, int channel);

    void paint(juce::Graphics& g) override;

    struct Tap
    {
        float time = 0.0f;  // delay words at 40000 Hz
        float level = 0.0f; // percent
    };
    // The pre-delay taps of the current algorithm (the derived ones only for Plate), in table order.
    std::vector<Tap> shownTaps();
    // The axis length: at least 40 msec, 10 % beyond the latest audible tap, in steps of 20 msec.
    static float axisMilliseconds(const std::vector<Tap>& taps);
    // The bars of the audible taps in a plot of this size.
    static std::vector<juce::Rectangle<float>> bars(const std::vector<Tap>& taps, float width, float height);

    int channel = 0;
    juce::AudioProcessorValueTreeState& parameters;
};

// The decay of the reverb as a straight fall from 0 dB to -60 dB over the reverb time.
class DecayPlot : public juce::Component
{
public:
    explicit DecayPlot(juce::AudioProcessorValueTreeState& parameters);

    void paint(juce::Graphics& g) override;

    juce::AudioProcessorValueTreeState& parameters;
};

// The reverb time in seconds of index i in display class k, in single precision.
float decaySeconds(int index, ReverbTimeClass displayClass);
// The decay plot's axis length in whole seconds. Compared in single precision, so that 2.4 s
// (Room 60, Hall 24) keeps the 3-second axis.
int decayAxisSeconds(float seconds);
// The axis as one text: four values with four spaces between them, then "sec".
juce::String decayAxisText(int axisSeconds);
