#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

struct Audio
{
    double sampleRate = 0.0;
    juce::AudioBuffer<float> samples;
};

// Any WAV JUCE reads; throws badInput naming the file otherwise.
Audio readWav(const juce::File& file);
// 32-bit float, so a comparison afterwards sees exactly the samples the module produced.
void writeWav(const juce::File& file, const Audio& audio);
