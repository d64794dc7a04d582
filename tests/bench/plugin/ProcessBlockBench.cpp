#include "PluginProcessor.h"

#include <benchmark/benchmark.h>
#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>

#include <cmath>

// The whole processBlock at 48 kHz stereo against JUCE's own reverb on the same buffers. Each
// benchmark reports its real-time factor (seconds of audio per CPU second).
namespace
{
constexpr double sampleRate = 48000.0;

juce::AudioBuffer<float> noise(int samples)
{
    juce::AudioBuffer<float> buffer(2, samples);
    juce::Random random(7);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < samples; ++i)
            buffer.setSample(c, i, 0.25f * (random.nextFloat() * 2.0f - 1.0f));
    return buffer;
}

void reportRealTime(benchmark::State& state, int blockSize)
{
    state.counters["rt_factor"] = benchmark::Counter((double) blockSize / sampleRate, benchmark::Counter::kIsIterationInvariantRate);
}

void runPlugin(benchmark::State& state, int preType, int postType)
{
    juce::ScopedJuceInitialiser_GUI juce;
    const int blockSize = (int) state.range(0);
    QUORINZQVQ5Plugin plugin;
    plugin.setParameterPlain("rev_algorithm", 1.0f);
    plugin.setParameterPlain("pre_algo", (float) preType);
    plugin.setParameterPlain("pre_flgDepth", 50.0f);
    plugin.setParameterPlain("post_algo", (float) postType);
    plugin.setParameterPlain("post_seqBassG1", 6.0f);
    plugin.prepareToPlay(sampleRate, blockSize);
    const auto input = noise(blockSize);
    juce::AudioBuffer<float> buffer(2, blockSize);
    juce::MidiBuffer midi;
    for (auto _ : state)
    {
        buffer.makeCopyOf(input, true);
        plugin.processBlock(buffer, midi);
        benchmark::DoNotOptimize(buffer.getReadPointer(0));
    }
    reportRealTime(state, blockSize);
}

void ProcessBlockHall(benchmark::State& state) { runPlugin(state, 0, 0); }
void ProcessBlockHallFlangerAndStereoEq(benchmark::State& state) { runPlugin(state, 2, 3); }

void JuceReverb(benchmark::State& state)
{
    const int blockSize = (int) state.range(0);
    juce::Reverb reverb;
    reverb.setSampleRate(sampleRate);
    const auto input = noise(blockSize);
    juce::AudioBuffer<float> buffer(2, blockSize);
    for (auto _ : state)
    {
        buffer.makeCopyOf(input, true);
        reverb.processStereo(buffer.getWritePointer(0), buffer.getWritePointer(1), blockSize);
        benchmark::DoNotOptimize(buffer.getReadPointer(0));
    }
    reportRealTime(state, blockSize);
}
} // namespace

BENCHMARK(ProcessBlockHall)->Arg(64)->Arg(512);
BENCHMARK(ProcessBlockHallFlangerAndStereoEq)->Arg(64)->Arg(512);
BENCHMARK(JuceReverb)->Arg(64)->Arg(512);
