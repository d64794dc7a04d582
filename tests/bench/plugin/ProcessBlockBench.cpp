/*
 * Times processBlock and a JUCE reverb on noise that is made once before the timed loop and copied
 * afresh into the work buffer for each block, since both processors write their output over their
 * input. The single-rate benchmarks go through reportRealTime, while the multi-rate one keeps its
 * own clock and works out its own counters. Block sizes are the Arg values of the registrations at
 * the end, read back through state.range(0).
 */
#include "PluginProcessor.h"

#include <benchmark/benchmark.h>
#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

// The whole processBlock at 48 kHz stereo against JUCE's own reverb on the same buffers. Each
// benchmark reports its real-time factor (seconds of audio per CPU second).
namespace
{
constexpr double sampleRate = 48000.0;

// The fixed seed gives the same samples in each run, so results stay comparable; values lie within
// -0.25 to 0.25.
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
    // The library multiplies this value by the iteration count and divides by the CPU time. A
    // block of 512 is 10.67 ms of audio, so 0.1 ms of CPU time per block gives a factor of about
    // 107.
    state.counters["rt_factor"] =
        benchmark::Counter((double)blockSize / sampleRate, benchmark::Counter::kIsIterationInvariantRate);
}

void runPlugin(benchmark::State& state, int preType, int postType)
{
    // Declared before the plugin so that it is destroyed after it: the plugin needs JUCE's message
    // manager for its whole life.
    juce::ScopedJuceInitialiser_GUI juce;
    const int blockSize = (int)state.range(0);
    QUORINZQVQ5Plugin plugin;
    plugin.setParameterPlain("rev_algorithm", 1.0f);
    plugin.setParameterPlain("pre_algo", (float)preType);
    plugin.setParameterPlain("pre_flgDepth", 50.0f);
    plugin.setParameterPlain("post_algo", (float)postType);
    plugin.setParameterPlain("post_seqBassG1", 6.0f);
    plugin.prepareToPlay(sampleRate, blockSize);
    const auto input = noise(blockSize);
    juce::AudioBuffer<float> buffer(2, blockSize);
    juce::MidiBuffer midi;
    for (auto _ : state)
    {
        // Without the fresh copy each block would process the previous output. The copy runs
        // inside the timed loop, so its cost counts in the factor; true reuses the buffer's memory
        // instead of allocating.
        buffer.makeCopyOf(input, true);
        plugin.processBlock(buffer, midi);
        benchmark::DoNotOptimize(buffer.getReadPointer(0));
    }
    reportRealTime(state, blockSize);
}

void ProcessBlockHall(benchmark::State& state) { runPlugin(state, 0, 0); }

// The Hall program at every common host rate, one block of each rate per iteration, so that a
// busy machine slows every rate alike. Reports each rate's real-time factor ("rt_<rate>") and
// its cost per second of audio against 48 kHz ("cost_<rate>").
void ProcessBlockHallAtEveryRate(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    constexpr double rates[] = { 44100.0, 48000.0, 88200.0, 96000.0, 192000.0 };
    constexpr int count = (int)std::size(rates);
    // An index into rates, so it must follow 48000.0 if the list changes.
    constexpr int reference = 1; // 48 kHz
    const int blockSize = (int)state.range(0);
    std::unique_ptr<QUORINZQVQ5Plugin> plugins[count];
    for (int r = 0; r < count; ++r)
    {
        plugins[r] = std::make_unique<QUORINZQVQ5Plugin>();
        plugins[r]->setParameterPlain("rev_algorithm", 1.0f);
        plugins[r]->prepareToPlay(rates[r], blockSize);
    }
    const auto input = noise(blockSize);
    juce::AudioBuffer<float> buffer(2, blockSize);
    juce::MidiBuffer midi;
    double seconds[count] = {};
    for (auto _ : state)
        for (int r = 0; r < count; ++r)
        {
            buffer.makeCopyOf(input, true);
            // The clock spans processBlock alone and measures elapsed time, unlike runPlugin,
            // whose figure is CPU time and includes the copy.
            const auto start = std::chrono::steady_clock::now();
            plugins[r]->processBlock(buffer, midi);
            seconds[r] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            benchmark::DoNotOptimize(buffer.getReadPointer(0));
        }
    const double blocks = (double)state.iterations();
    // For example, 1000 blocks of 512 at 48 kHz are 10.67 s of audio; 0.1 s spent on them gives a
    // cost of 0.0094 and a real-time factor of about 107.
    const auto costPerAudioSecond = [&](int r) { return seconds[r] / (blocks * blockSize / rates[r]); };
    for (int r = 0; r < count; ++r)
    {
        const auto name = std::to_string((int)rates[r]);
        state.counters["rt_" + name] = 1.0 / costPerAudioSecond(r);
        state.counters["cost_" + name] = costPerAudioSecond(r) / costPerAudioSecond(reference);
    }
}
void ProcessBlockHallFlangerAndStereoEq(benchmark::State& state) { runPlugin(state, 2, 3); }

void JuceReverb(benchmark::State& state)
{
    const int blockSize = (int)state.range(0);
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
BENCHMARK(ProcessBlockHallAtEveryRate)->Arg(512);
BENCHMARK(ProcessBlockHallFlangerAndStereoEq)->Arg(64)->Arg(512);
BENCHMARK(JuceReverb)->Arg(64)->Arg(512);
