/*
 * Fills buffers with repeatable white or pink noise at a set RMS level and cuts a signal into
 * bursts. fillNoise draws a whole channel first, because the scale depends on the power of all its
 * samples. shapeBursts works in place on whatever the buffer already holds.
 */
#include "NoiseSignals.h"

#include "PinkFilter.h"

#include <algorithm>
#include <cmath>

namespace
{
// splitmix64: small, fast and fully specified, unlike the standard library's distributions.
struct NoiseSource
{
    std::uint64_t state;

    double next()
    {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        z ^= z >> 31;
        // The top 53 bits fit a double exactly: 0 maps to -1 and 2^52 maps to 0.
        return (double)(z >> 11) * 0x1.0p-52 - 1.0; // uniform in [-1, 1)
    }
};
} // namespace

void fillNoise(juce::AudioBuffer<float>& samples, NoiseColour colour, std::uint64_t seed,
               const std::vector<double>& levels)
{
    const int frames = samples.getNumSamples();
    std::vector<double> noise((size_t)frames);
    for (int c = 0; c < samples.getNumChannels(); ++c)
    {
        // Source and filter start anew for each channel, so no channel depends on the ones before
        // it.
        NoiseSource source{ seed * 0x100000001b3u + (std::uint64_t)c };
        PinkFilter pink;
        double power = 0.0;
        for (auto& x : noise)
        {
            x = colour == NoiseColour::pink ? pink.next(source.next()) : source.next();
            power += x * x;
        }
        // One level for two channels serves both, and an empty list gives silence.
        const double level = levels.empty() ? 0.0 : levels[std::min((size_t)c, levels.size() - 1)];
        // Scaled to the exact RMS level the file asks for, whatever the stream drew.
        const double scale = power > 0.0 ? level / std::sqrt(power / frames) : 0.0;
        for (int n = 0; n < frames; ++n)
            samples.setSample(c, n, (float)(noise[(size_t)n] * scale));
    }
}

void shapeBursts(juce::AudioBuffer<float>& samples, double rate, double on, double off, double gap)
{
    const double period = on + off;
    for (int n = 0; n < samples.getNumSamples(); ++n)
    {
        const double t = n / rate;
        // With on 0.2 and off 0.3, t = 0.6 lies 0.1 into its period and is kept, while t = 0.8
        // lies 0.3 in and is scaled.
        if (t - period * std::floor(t / period) >= on)
            for (int c = 0; c < samples.getNumChannels(); ++c)
                samples.setSample(c, n, (float)(samples.getSample(c, n) * gap));
    }
}
