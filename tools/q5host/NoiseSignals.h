#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstdint>
#include <vector>

enum class NoiseColour
{
    white,
    pink
};

// Noise with the RMS level levels[c] on channel c (the last level for any further channel). Each
// channel draws its own stream from the seed, so the channels are uncorrelated and a file comes
// out the same on every run and machine.
void fillNoise(juce::AudioBuffer<float>& samples, NoiseColour colour, std::uint64_t seed,
               const std::vector<double>& levels);

// Bursts: the signal keeps its level for `on` seconds, then is scaled by `gap` for `off` seconds,
// over and over from the first frame.
void shapeBursts(juce::AudioBuffer<float>& samples, double rate, double on, double off, double gap);
