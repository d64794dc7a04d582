#include "Arguments.h"
#include "Commands.h"
#include "Failure.h"
#include "Settings.h"
#include "WavFiles.h"

#include <cmath>
#include <iostream>

// Test signals, so no audio file is kept in the repository. A sine's channel c runs at
// freq * (1 + c / 2), so channels that trade places show up in a comparison.
int runGenerate(const juce::StringArray& words)
{
    const auto args = parseArguments(words, { "--rate", "--seconds", "--freq", "--channels", "--level" }, 2,
                                     "q5host gen sine OUT.wav [--rate R] [--seconds S] [--freq F] [--channels C] [--level L]");
    if (args.positional[0] != "sine")
        throw badInput("unknown signal \"" + args.positional[0] + "\"; known: sine");
    const double rate = hostRate(args, 48000.0);
    const double seconds = args.number("--seconds", 1.0);
    const double freq = args.number("--freq", 1000.0);
    const int channels = args.integer("--channels", 2);
    const double level = args.number("--level", 0.5);
    if (seconds <= 0.0 || seconds > 600.0 || channels < 1 || channels > 8 || freq <= 0.0 || freq >= rate / 2.0)
        throw badInput("a sine needs 0 < seconds <= 600, 1 to 8 channels and 0 < freq < rate / 2");

    Audio audio { rate, juce::AudioBuffer<float>(channels, (int) std::lround(seconds * rate)) };
    for (int c = 0; c < channels; ++c)
    {
        const double step = 2.0 * juce::MathConstants<double>::pi * freq * (1.0 + 0.5 * c) / rate;
        for (int n = 0; n < audio.samples.getNumSamples(); ++n)
            audio.samples.setSample(c, n, (float) (level * std::sin(step * n)));
    }
    writeWav(fileArgument(args.positional[1]), audio);
    return 0;
}

// ACTUAL[n + delay] against EXPECTED[n], with EXPECTED silent past its end, over all of ACTUAL
// after the delay: a module with latency and a tail compares against its dry input this way.
int runCompare(const juce::StringArray& words)
{
    const auto args = parseArguments(words, { "--delay", "--tolerance" }, 2,
                                     "q5host compare EXPECTED.wav ACTUAL.wav [--delay N] [--tolerance T]");
    const auto expected = readWav(fileArgument(args.positional[0]));
    const auto actual = readWav(fileArgument(args.positional[1]));
    const int delay = args.integer("--delay", 0);
    const double tolerance = args.number("--tolerance", 0.0);
    const int channels = expected.samples.getNumChannels();
    const int expectedFrames = expected.samples.getNumSamples();
    const int actualFrames = actual.samples.getNumSamples();

    if (actual.samples.getNumChannels() != channels)
        throw checkFailed("channel counts differ: " + juce::String(channels) + " and "
                          + juce::String(actual.samples.getNumChannels()));
    if (delay < 0 || actualFrames < expectedFrames + delay)
        throw checkFailed(juce::String(actualFrames) + " frames are too few for " + juce::String(expectedFrames)
                          + " frames delayed by " + juce::String(delay));

    double worst = 0.0;
    int worstFrame = 0, worstChannel = 0;
    for (int c = 0; c < channels; ++c)
        for (int n = 0; n + delay < actualFrames; ++n)
        {
            const double want = n < expectedFrames ? expected.samples.getSample(c, n) : 0.0;
            const double got = actual.samples.getSample(c, n + delay);
            const double difference = std::isfinite(got) ? std::abs(got - want) : HUGE_VAL;
            if (difference > worst)
                worst = difference, worstFrame = n, worstChannel = c;
        }

    std::cout << "largest difference: " << formatPlain(worst) << " at frame " << worstFrame << " of channel "
              << worstChannel << "\n";
    if (worst > tolerance)
        throw checkFailed("the difference exceeds " + formatPlain(tolerance));
    return 0;
}
