/*
 * Measures a span of a WAV file and prints figures a script can compare. runMeasure checks the
 * span and the optional reference once, then hands both to one of four measures, which rely on
 * those checks and index the samples directly. Bands and notch work on overlapping short-time
 * spectra, while envelope and balance work on the RMS of consecutive windows. All but the bands
 * reduce their series over time through summarise, so print can show its range and its period.
 */
#include "Arguments.h"
#include "Commands.h"
#include "Failure.h"
#include "SeriesSummary.h"
#include "ShortTimeSpectra.h"
#include "WavFiles.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{
constexpr const char* measureUsage = "q5host measure FILE.wav bands|envelope|balance|notch [--reference REF.wav]"
                                     " [--from S] [--to S] [--window MS] [--freqs F1,F2,...]";

// Sample positions, with end one past the last sample. runMeasure lets through only spans with 0
// <= first < end <= the file's frames.
struct Span
{
    int first, end;
};

// Takes a power, not an amplitude, hence the factor 10. The floor keeps the logarithm finite: a
// power of 0 reads -200 dB.
double decibels(double power) { return 10.0 * std::log10(std::max(power, 1.0e-20)); }

// Parses the comma-separated list in the order given, without sorting it. Throws when fewer than
// `least` values are there or one is not above 0, so callers may index the first `least` entries
// unchecked.
std::vector<double> frequencies(const Arguments& args, size_t least)
{
    std::vector<double> result;
    for (const auto& word : juce::StringArray::fromTokens(args.text("--freqs"), ",", ""))
        result.push_back(parseNumber(word, "--freqs"));
    if (result.size() < least || std::any_of(result.begin(), result.end(), [](double f) { return f <= 0.0; }))
        throw badInput("--freqs needs at least " + juce::String((int)least) + " frequencies above 0 Hz");
    return result;
}

// Covers first up to but not including end, summing in double so that long windows lose little
// precision. An empty range gives 0 rather than a division by zero.
double rms(const float* x, int first, int end)
{
    double sum = 0.0;
    for (int n = first; n < end; ++n)
        sum += (double)x[n] * x[n];
    return end > first ? std::sqrt(sum / (end - first)) : 0.0;
}

// The period arrives counted in steps of the series, and secondsPerStep turns it into time: 50
// steps of 0.02 s print as 1 s. A period of 0 means that summarise found no repetition.
void print(const juce::String& name, const SeriesSummary& summary, double secondsPerStep, const char* unit)
{
    std::cout << name << " low: " << formatPlain(summary.low) << unit << "\n"
              << name << " high: " << formatPlain(summary.high) << unit << "\n"
              << name << " period: " << formatPlain(summary.period * secondsPerStep) << " s\n"
              << name << " periodicity: " << formatPlain(summary.periodicity) << "\n";
}

// Welch's average over frames of about a quarter second; each band spans a third of an octave.
void measureBands(const Audio& audio, const Audio* reference, Span span, const Arguments& args)
{
    const auto centres = frequencies(args, 1);
    const int size = frameSizeFor(audio.sampleRate / 4.0);
    // Mean power per band of one channel: the bins of a band are summed in each frame, then
    // averaged over the frames. The bin limits use the source's own rate.
    const auto bandPowers = [&](const Audio& source, int c)
    {
        const auto spectra = shortTimeSpectra(source.samples.getReadPointer(c), span.first, span.end, size, size / 2);
        if (spectra.empty())
            throw badInput("the measured span is shorter than one frame of " + juce::String(size) + " samples");
        std::vector<double> powers;
        for (double centre : centres)
        {
            // The limits lie a sixth of an octave to either side of the centre, rounded inwards.
            // With 1000 Hz, a size of 16384 and 48000 Hz, the edges 304.09 and 383.13 give bins
            // 305 to 383. A band too narrow to hold a bin sums to 0 and shows the floor of
            // decibels().
            const int low = (int)std::ceil(centre * std::pow(2.0, -1.0 / 6.0) * size / source.sampleRate);
            const int high =
                std::min(size / 2, (int)std::floor(centre * std::pow(2.0, 1.0 / 6.0) * size / source.sampleRate));
            double power = 0.0;
            for (const auto& spectrum : spectra)
                for (int k = low; k <= high; ++k)
                    power += spectrum[(size_t)k];
            powers.push_back(power / (double)spectra.size());
        }
        return powers;
    };
    for (int c = 0; c < audio.samples.getNumChannels(); ++c)
    {
        const auto powers = bandPowers(audio, c);
        // Without a reference each band is set against a power of 1, which is 0 dB, so the printed
        // figure is the level itself; with one it is the difference in dB.
        const auto against = reference != nullptr ? bandPowers(*reference, c) : std::vector<double>(powers.size(), 1.0);
        for (size_t b = 0; b < centres.size(); ++b)
            std::cout << "level " << c << " at " << formatPlain(centres[b])
                      << " Hz: " << formatPlain(decibels(powers[b]) - decibels(against[b])) << " dB\n";
    }
}

// Converts --window from milliseconds to samples, with the default chosen by the calling measure:
// 20 ms at 48000 Hz is 960 samples. Values that round to fewer than two samples are refused, which
// also keeps the window loops advancing.
int windowFrames(const Audio& audio, const Arguments& args, double fallbackMs)
{
    const double ms = args.number("--window", fallbackMs);
    const int frames = (int)std::lround(ms * 0.001 * audio.sampleRate);
    if (frames < 2)
        throw badInput("--window needs at least two samples");
    return frames;
}

// RMS level in dB of consecutive windows, per channel.
void measureEnvelope(const Audio& audio, Span span, const Arguments& args)
{
    const int window = windowFrames(audio, args, 20.0);
    for (int c = 0; c < audio.samples.getNumChannels(); ++c)
    {
        std::vector<double> levels;
        // Only whole windows count; a remainder at the end of the span is left out. The floor of
        // 1e-10 is an amplitude, so silence reads -200 dB here as it does in decibels().
        for (int start = span.first; start + window <= span.end; start += window)
            levels.push_back(
                20.0 * std::log10(std::max(rms(audio.samples.getReadPointer(c), start, start + window), 1.0e-10)));
        print("envelope " + juce::String(c), summarise(levels), window / audio.sampleRate, " dB");
    }
}

// (left RMS - right RMS) / (left RMS + right RMS) of consecutive windows: 1 all left, -1 all right.
void measureBalance(const Audio& audio, Span span, const Arguments& args)
{
    if (audio.samples.getNumChannels() != 2)
        throw badInput("a balance needs two channels");
    const int window = windowFrames(audio, args, 20.0);
    std::vector<double> balances;
    for (int start = span.first; start + window <= span.end; start += window)
    {
        const double left = rms(audio.samples.getReadPointer(0), start, start + window);
        const double right = rms(audio.samples.getReadPointer(1), start, start + window);
        // A left RMS of 0.3 against a right of 0.1 gives 0.5. A window silent on both sides counts
        // as centred, which avoids dividing 0 by 0.
        balances.push_back(left + right > 0.0 ? (left - right) / (left + right) : 0.0);
    }
    print("balance", summarise(balances), window / audio.sampleRate, "");
}

// Per frame, the ratio of the file's spectrum to the reference's, smoothed over three bins: the
// response the file went through. Its deepest point between the two frequencies, placed between
// bins by a parabola, is the frame's notch; the depth is that point against the median ratio.
void measureNotch(const Audio& audio, const Audio& reference, Span span, const Arguments& args)
{
    const auto range = frequencies(args, 2);
    const int size = frameSizeFor(windowFrames(audio, args, 40.0));
    // Bin 0 and bin size / 2 are kept out of the range because the smoothing below also reads the
    // bins k - 1 and k + 1.
    const int low = std::max(1, (int)std::ceil(range[0] * size / audio.sampleRate));
    const int high = std::min(size / 2 - 1, (int)std::floor(range[1] * size / audio.sampleRate));
    // At least three bins are needed so that a lowest point can have a neighbour on both sides.
    if (high - low < 2)
        throw badInput("--freqs needs a range of at least three bins of " + formatPlain(audio.sampleRate / size)
                       + " Hz");
    for (int c = 0; c < audio.samples.getNumChannels(); ++c)
    {
        const auto spectra = shortTimeSpectra(audio.samples.getReadPointer(c), span.first, span.end, size, size / 2);
        // The same span, size and step as for the file, so frame f of both lists covers the same
        // samples and the two can be divided frame by frame.
        const auto references =
            shortTimeSpectra(reference.samples.getReadPointer(c), span.first, span.end, size, size / 2);
        std::vector<double> notches, depths;
        for (size_t f = 0; f < spectra.size(); ++f)
        {
            std::vector<double> ratio;
            for (int k = low; k <= high; ++k)
            {
                const auto& y = spectra[f];
                const auto& x = references[f];
                ratio.push_back(decibels(y[(size_t)k - 1] + y[(size_t)k] + y[(size_t)k + 1])
                                - decibels(x[(size_t)k - 1] + x[(size_t)k] + x[(size_t)k + 1]));
            }
            const auto deepest = (size_t)(std::min_element(ratio.begin(), ratio.end()) - ratio.begin());
            double offset = 0.0;
            // A lowest point at either edge of the range lacks a neighbour for the parabola, so it
            // stays on its bin.
            if (deepest > 0 && deepest + 1 < ratio.size())
            {
                const double bend = ratio[deepest - 1] - 2.0 * ratio[deepest] + ratio[deepest + 1];
                // With ratios of -10, -20 and -14 dB, bend is 16 and offset is 0.5 * (-10 + 14) /
                // 16 = 0.125 bins, towards the deeper neighbour. A flat bottom has a bend of 0 and
                // is not shifted.
                offset = bend > 0.0 ? 0.5 * (ratio[deepest - 1] - ratio[deepest + 1]) / bend : 0.0;
            }
            notches.push_back((low + (double)deepest + offset) * audio.sampleRate / size);
            // Read before nth_element, which reorders ratio and makes the index deepest
            // meaningless.
            const double minimum = ratio[deepest];
            std::nth_element(ratio.begin(), ratio.begin() + (long)ratio.size() / 2, ratio.end());
            depths.push_back(minimum - ratio[ratio.size() / 2]);
        }
        if (notches.empty())
            throw badInput("the measured span is shorter than one frame of " + juce::String(size) + " samples");
        const auto name = "notch " + juce::String(c);
        // Neighbouring frames start half a frame apart, so that is the time step of the notch
        // series.
        print(name, summarise(notches), (size / 2) / audio.sampleRate, " Hz");
        // The printed depth is the median over the frames, so a few odd frames hardly move it. It
        // is zero or negative, as each frame's minimum cannot exceed its median.
        std::nth_element(depths.begin(), depths.begin() + (long)depths.size() / 2, depths.end());
        std::cout << name << " depth: " << formatPlain(depths[depths.size() / 2]) << " dB\n";
    }
}
} // namespace

// Figures a test script can compare: band levels, level envelopes, left/right balance and the
// movement of a notch, over the span from --from to --to seconds.
int runMeasure(const juce::StringArray& words)
{
    const auto args =
        parseArguments(words, { "--reference", "--from", "--to", "--window", "--freqs" }, 2, measureUsage);
    const auto audio = readWav(fileArgument(args.positional[0]));
    const auto& kind = args.positional[1];
    const int frames = audio.samples.getNumSamples();
    // Both ends are rounded to the nearest sample; without options the span is the whole file.
    const Span span{ (int)std::lround(args.number("--from", 0.0) * audio.sampleRate),
                     (int)std::lround(args.number("--to", frames / audio.sampleRate) * audio.sampleRate) };
    if (span.first < 0 || span.end > frames || span.first >= span.end)
        throw badInput("--from and --to must lie in order within the file's " + formatPlain(frames / audio.sampleRate)
                       + " s");

    Audio reference;
    if (args.has("--reference"))
    {
        reference = readWav(fileArgument(args.text("--reference")));
        // These conditions let the measures use the file's channel numbers and span on the
        // reference without checking again. They apply to any given reference, even for a measure
        // that does not use it.
        if (reference.sampleRate != audio.sampleRate
            || reference.samples.getNumChannels() != audio.samples.getNumChannels()
            || reference.samples.getNumSamples() < span.end)
            throw badInput("the reference needs the file's rate and channels and covers the measured span");
    }
    // Null tells the measures that no reference was given, as the empty Audio object alone would
    // not.
    const Audio* against = args.has("--reference") ? &reference : nullptr;

    if (kind == "bands")
        measureBands(audio, against, span, args);
    else if (kind == "envelope")
        measureEnvelope(audio, span, args);
    else if (kind == "balance")
        measureBalance(audio, span, args);
    else if (kind == "notch")
    {
        if (against == nullptr)
            throw badInput("a notch is measured against --reference");
        measureNotch(audio, reference, span, args);
    }
    else
        throw badInput("unknown measure \"" + kind
                       + "\"; known: bands, envelope, balance, notch\nusage: " + measureUsage);
    return 0;
}
