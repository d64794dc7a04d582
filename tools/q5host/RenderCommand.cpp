/*
 * Runs a mono or stereo WAV file through a module offline and writes the result to another WAV
 * file. The steps depend on their order: the layout is set, then settings are applied and the
 * state saved if asked, then the module is prepared, and only then are latency and tail read to
 * size the output. render does the block loop and expects a prepared module.
 */
#include "Commands.h"
#include "Failure.h"
#include "Settings.h"
#include "WavFiles.h"

#include <cmath>
#include <iostream>

namespace
{
// Offline, block by block: the input, then silence for the latency and the tail. The output
// is not shifted back by the latency, so it shows the module's delay as a host would receive it.
Audio render(juce::AudioPluginInstance& plugin, const Audio& input, double rate, int blockSize, int tailSamples)
{
    const int channels = input.samples.getNumChannels();
    const int inputFrames = input.samples.getNumSamples();
    // With 48000 input frames, a latency of 64 and a tail of 24000 samples, the output has 72064
    // frames.
    const int frames = inputFrames + plugin.getLatencySamples() + tailSamples;

    Audio output{ rate, juce::AudioBuffer<float>(channels, frames) };
    juce::AudioBuffer<float> block(channels, blockSize);
    juce::MidiBuffer midi;
    for (int start = 0; start < frames; start += blockSize)
    {
        const int n = std::min(blockSize, frames - start);
        // Input frames left for this block. With 1000 input frames and blocks of 512, the starts
        // 0, 512 and 1024 give 512, 488 and 0.
        const int fromInput = juce::jlimit(0, n, inputFrames - start);
        // The last block may be shorter; the final argument lets the buffer shrink without a new
        // allocation. Clearing it afterwards provides the silence behind the input.
        block.setSize(channels, n, false, false, true);
        block.clear();
        for (int c = 0; c < channels; ++c)
            if (fromInput > 0)
                block.copyFrom(c, 0, input.samples, c, start, fromInput);
        plugin.processBlock(block, midi);
        // A module may leave events of its own in the buffer, and they must not come back as input
        // to the next block.
        midi.clear();
        for (int c = 0; c < channels; ++c)
            output.samples.copyFrom(c, start, block, c, 0, n);
    }
    return output;
}
} // namespace

int runRender(const juce::StringArray& words)
{
    const auto args = parseArguments(words, { "--rate", "--block", "--tail", "--set", "--state", "--save-state" }, 3,
                                     "q5host render BUNDLE IN.wav OUT.wav [--rate R] [--block N] [--tail SECONDS] "
                                     "[--set id=plainValue ...] [--state FILE] [--save-state FILE]");
    // Read before the module is loaded, since its channel count and rate decide the layout and the
    // default host rate.
    const auto input = readWav(fileArgument(args.positional[1]));
    const int channels = input.samples.getNumChannels();
    if (channels > 2)
        throw badInput("the input has " + juce::String(channels) + " channels; mono and stereo are supported");
    // Without --rate the file's rate is the host rate; with it, the samples are played at that rate.
    const double rate = hostRate(args, input.sampleRate);
    const int blockSize = hostBlockSize(args);

    HostedModule module(args.positional[0], rate, blockSize);
    auto& plugin = module.plugin();
    const auto set = channels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add(set);
    layout.outputBuses.add(set);
    if (!plugin.setBusesLayout(layout))
        throw badInput("the module does not take " + set.getDescription() + " in and out");

    applySettings(module, args);
    // Saved before any audio is processed, so the file holds the module's state as the settings
    // left it.
    if (args.has("--save-state"))
        writeStateFile(fileArgument(args.text("--save-state")), module.saveState());

    // Set before preparing, because JUCE passes the offline mode to the module during preparation.
    plugin.setNonRealtime(true);
    prepareModule(plugin, rate, blockSize);
    const double tail = args.number("--tail", plugin.getTailLengthSeconds());
    // Written as a negated range so that NaN is refused too, along with an infinite tail reported
    // by the module.
    if (!(tail >= 0.0 && tail <= 3600.0))
        throw badInput("the tail must lie between 0 and 3600 s (the module reports "
                       + formatPlain(plugin.getTailLengthSeconds()) + " s; give --tail)");
    // Rounded up, so a fraction of a sample still gets a whole frame.
    const auto output = render(plugin, input, rate, blockSize, (int)std::ceil(tail * rate));
    plugin.releaseResources();
    writeWav(fileArgument(args.positional[2]), output);

    std::cout << "latency: " << plugin.getLatencySamples() << " samples at " << formatPlain(rate) << " Hz\n";
    std::cout << "tail: " << formatPlain(tail) << " s\n";
    std::cout << "frames: " << output.samples.getNumSamples() << "\n";
    return 0;
}
