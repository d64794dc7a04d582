/*
 * Makes test signals as WAV files, finds the peaks of a file and measures how far two files
 * differ. Each command parses its words, then builds or reads an Audio; bad options end in
 * badInput and failed measurements in checkFailed, so a return of 0 means success. For a generated
 * signal the frequencies are settled first, because their number decides the length, and the file
 * is written last.
 */
#include "Arguments.h"
#include "Commands.h"
#include "Failure.h"
#include "NoiseSignals.h"
#include "Settings.h"
#include "WavFiles.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <iostream>

namespace
{
constexpr const char* generateUsage =
    "q5host gen sine|impulse|hostile|noise OUT.wav [--rate R] [--seconds S] [--channels C] [--level L]"
    " [--freq F | --freqs F1,F2,...] [--fade S] [--at FRAME] [--colour white|pink] [--seed N] [--right-level L]"
    " [--bursts ON,OFF] [--gap-level G]";

// frames covers the whole signal, all steps together. level is the peak amplitude of a sine or the
// height of an impulse, but an RMS level for noise.
struct SignalShape
{
    double rate;
    int frames;
    int channels;
    double level;
};

// The frequencies of a sine: --freqs F1,F2,... makes a stepped sine of one step of --seconds per
// frequency, --freq a single one.
std::vector<double> sineFrequencies(const Arguments& args)
{
    // When both options are given, --freqs wins and --freq is not looked at. The range of the
    // frequencies is checked later, in runGenerate, once the rate is known.
    if (!args.has("--freqs"))
        return { args.number("--freq", 1000.0) };
    std::vector<double> freqs;
    for (const auto& word : juce::StringArray::fromTokens(args.text("--freqs"), ",", ""))
        freqs.push_back(parseNumber(word, "--freqs"));
    if (freqs.empty() || freqs.size() > 1000)
        throw badInput("--freqs needs 1 to 1000 frequencies");
    return freqs;
}

SignalShape signalShape(const Arguments& args, int steps)
{
    const double rate = hostRate(args, 48000.0);
    const double seconds = args.number("--seconds", 1.0);
    const int channels = args.integer("--channels", 2);
    const double level = args.number("--level", 0.5);
    // --seconds is the length of one step, while the limit of 600 applies to all steps together.
    // That also keeps the frame count within an int: 600 s at 768000 Hz is 460.8 million frames.
    if (seconds <= 0.0 || seconds * steps > 600.0 || channels < 1 || channels > 8)
        throw badInput("a signal needs 0 < seconds <= 600 in all and 1 to 8 channels");
    // Rounding happens per step, before multiplying, so that fillSine can divide the frames
    // evenly. Three steps of 0.5 s at 44100 Hz give 22050 * 3 = 66150 frames.
    return { rate, (int)std::lround(seconds * rate) * steps, channels, level };
}

// Channel c runs at freq * (1 + c / 2), so channels that trade places show up in a comparison;
// a raised-cosine fade keeps the resamplers' ringing at the ends out of the comparison. Each
// step of a stepped sine has its own fades and starts at phase 0.
void fillSine(juce::AudioBuffer<float>& samples, const SignalShape& shape, const std::vector<double>& freqs,
              double fade)
{
    const int fadeFrames = (int)std::lround(fade * shape.rate);
    const int stepFrames = shape.frames / (int)freqs.size();
    for (int c = 0; c < shape.channels; ++c)
        for (size_t k = 0; k < freqs.size(); ++k)
        {
            const double step = 2.0 * juce::MathConstants<double>::pi * freqs[k] * (1.0 + 0.5 * c) / shape.rate;
            for (int n = 0; n < stepFrames; ++n)
            {
                // The distance to the nearer end of the step is 0 on its first and last frame, so
                // one formula serves both fades. With 480 fade frames the envelope is 0 at edge 0,
                // 0.5 at edge 240 and 1 from edge 480 on. Without a fade the comparison is never
                // true, which also avoids dividing by zero.
                const int edge = std::min(n, stepFrames - 1 - n);
                const double envelope =
                    edge < fadeFrames ? 0.5 - 0.5 * std::cos(juce::MathConstants<double>::pi * edge / fadeFrames) : 1.0;
                samples.setSample(c, (int)k * stepFrames + n, (float)(shape.level * envelope * std::sin(step * n)));
            }
        }
}

// Samples no host should send but some do: not a number, infinities, huge values, denormals.
void sprinkleHostileSamples(juce::AudioBuffer<float>& samples)
{
    const float hostile[] = { std::numeric_limits<float>::quiet_NaN(),
                              1.0e7f,
                              -1.0e7f,
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::denorm_min(),
                              1.0e-40f };
    for (int c = 0; c < samples.getNumChannels(); ++c)
        for (int n = 100 + 37 * c, k = 0; n < samples.getNumSamples(); n += 997, ++k)
            samples.setSample(c, n, hostile[(size_t)k % std::size(hostile)]);
}

// Noise: --level is the RMS level here; --right-level gives channel 2 its own.
void fillNoiseSignal(juce::AudioBuffer<float>& samples, const SignalShape& shape, const Arguments& args)
{
    const auto colour = args.text("--colour", "white");
    if (colour != "white" && colour != "pink")
        throw badInput("--colour is white or pink, not " + colour);
    const int seed = args.integer("--seed", 1);
    const double right = args.number("--right-level", shape.level);
    // The seed is read as a signed integer and cast to unsigned below, where a negative one would
    // turn into a huge number.
    if (shape.level < 0.0 || shape.level > 1.0 || right < 0.0 || right > 1.0 || seed < 0)
        throw badInput("noise needs levels from 0 to 1 and a seed of 0 or more");
    fillNoise(samples, colour == "pink" ? NoiseColour::pink : NoiseColour::white, (std::uint64_t)seed,
              { shape.level, right });

    if (args.has("--bursts"))
    {
        const auto times = juce::StringArray::fromTokens(args.text("--bursts"), ",", "");
        // A list that does not have exactly two entries leaves both times at 0, so it ends in the
        // same error as times that are not positive.
        const double on = times.size() == 2 ? parseNumber(times[0], "--bursts") : 0.0;
        const double off = times.size() == 2 ? parseNumber(times[1], "--bursts") : 0.0;
        const double gap = args.number("--gap-level", 0.001);
        if (on <= 0.0 || off <= 0.0 || gap < 0.0 || gap > 1.0)
            throw badInput("--bursts needs ON,OFF seconds above 0 and --gap-level a factor from 0 to 1");
        shapeBursts(samples, shape.rate, on, off, gap);
    }
}
} // namespace

// Test signals, so no audio file is kept in the repository.
int runGenerate(const juce::StringArray& words)
{
    const auto args = parseArguments(words,
                                     { "--rate", "--seconds", "--freq", "--freqs", "--channels", "--level", "--fade",
                                       "--at", "--colour", "--seed", "--right-level", "--bursts", "--gap-level" },
                                     2, generateUsage);
    const auto& kind = args.positional[0];
    const bool sine = kind == "sine" || kind == "hostile";
    // The other kinds get one placeholder frequency, which makes signalShape count a single step;
    // its value is not used.
    const auto freqs = sine ? sineFrequencies(args) : std::vector<double>{ 0.0 };
    const auto shape = signalShape(args, (int)freqs.size());
    Audio audio{ shape.rate, juce::AudioBuffer<float>(shape.channels, shape.frames) };
    // The buffer's memory starts out uninitialised, and an impulse writes just one frame per
    // channel, so the rest must be silenced here.
    audio.samples.clear();
    if (sine)
    {
        const double fade = args.number("--fade", 0.0);
        const bool inBand =
            std::all_of(freqs.begin(), freqs.end(), [&](double f) { return f > 0.0 && f < shape.rate / 2.0; });
        // Every step needs room for a fade in and a fade out. Two steps with fades of 0.1 s at
        // 48000 Hz need 2 * 4800 * 2 = 19200 frames; fades that exactly meet in the middle are
        // still accepted.
        if (!inBand || fade < 0.0 || 2 * fade * shape.rate * (double)freqs.size() > shape.frames)
            throw badInput("a sine needs 0 < freq < rate / 2 and fades that fit");
        fillSine(audio.samples, shape, freqs, fade);
        if (kind == "hostile")
            sprinkleHostileSamples(audio.samples);
    }
    else if (kind == "impulse")
    {
        const int at = args.integer("--at", 0);
        if (at < 0 || at >= shape.frames)
            throw badInput("the impulse must lie inside the signal");
        for (int c = 0; c < shape.channels; ++c)
            audio.samples.setSample(c, at, (float)shape.level);
    }
    else if (kind == "noise")
        fillNoiseSignal(audio.samples, shape, args);
    else
        throw badInput("unknown signal \"" + kind + "\"; known: sine, impulse, hostile, noise");
    // Writing replaces an existing file, so it waits until every check has passed: a rejected
    // command leaves the old file alone.
    writeWav(fileArgument(args.positional[1]), audio);
    return 0;
}

// The frame of the largest magnitude in each channel; fails on any sample that is not finite.
int runPeak(const juce::StringArray& words)
{
    const auto args = parseArguments(words, {}, 1, "q5host peak FILE.wav");
    const auto audio = readWav(fileArgument(args.positional[0]));
    for (int c = 0; c < audio.samples.getNumChannels(); ++c)
    {
        int frame = 0;
        float largest = 0.0f;
        for (int n = 0; n < audio.samples.getNumSamples(); ++n)
        {
            const float x = audio.samples.getSample(c, n);
            // A NaN compares false with everything and would slip past the search for the largest
            // value, so it is tested first. Channels before the failing one have already been
            // printed.
            if (!std::isfinite(x))
                throw checkFailed("frame " + juce::String(n) + " of channel " + juce::String(c) + " is not finite");
            // The strict comparison keeps the earliest of equal peaks, and a silent channel
            // reports frame 0 with magnitude 0.
            if (std::abs(x) > largest)
                largest = std::abs(x), frame = n;
        }
        std::cout << "peak " << c << ": " << frame << " " << formatPlain(largest) << "\n";
    }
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
    // ACTUAL must cover all of EXPECTED after the shift: 1000 frames with a delay of 64 need at
    // least 1064.
    if (delay < 0 || actualFrames < expectedFrames + delay)
        throw checkFailed(juce::String(actualFrames) + " frames are too few for " + juce::String(expectedFrames)
                          + " frames delayed by " + juce::String(delay));

    double worst = 0.0;
    int worstFrame = 0, worstChannel = 0;
    for (int c = 0; c < channels; ++c)
        for (int n = 0; n + delay < actualFrames; ++n)
        {
            // With 1000 expected frames, 2000 actual ones and a delay of 64, n runs to 1935, and
            // from 1000 on the tail is measured against silence.
            const double want = n < expectedFrames ? expected.samples.getSample(c, n) : 0.0;
            const double got = actual.samples.getSample(c, n + delay);
            // A NaN difference would never count as larger than the worst, so a sample that is not
            // finite is made infinitely wrong and exceeds any finite tolerance.
            const double difference = std::isfinite(got) ? std::abs(got - want) : HUGE_VAL;
            if (difference > worst)
                worst = difference, worstFrame = n, worstChannel = c;
        }

    // The frame is counted in EXPECTED; in ACTUAL it lies delay frames later. Printing comes
    // before the check so that a failing run still shows its measurement.
    std::cout << "largest difference: " << formatPlain(worst) << " at frame " << worstFrame << " of channel "
              << worstChannel << "\n";
    if (worst > tolerance)
        throw checkFailed("the difference exceeds " + formatPlain(tolerance));
    return 0;
}
