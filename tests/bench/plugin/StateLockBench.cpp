#include "PluginProcessor.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

// What holds the state lock, and so how long a host's save may wait: a save, a restore and the
// FACTORY preset load that a host change of "Preset" starts.
namespace
{
void StateSave(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    QUORINZQVQ5Plugin plugin;
    for (auto _ : state)
    {
        juce::MemoryBlock block;
        plugin.getStateInformation(block);
        benchmark::DoNotOptimize(block.getData());
    }
}

void StateRestore(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    QUORINZQVQ5Plugin plugin;
    juce::MemoryBlock block;
    plugin.getStateInformation(block);
    for (auto _ : state)
        plugin.setStateInformation(block.getData(), (int)block.getSize());
}

void FactoryPresetLoad(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    QUORINZQVQ5Plugin plugin;
    int index = 0;
    for (auto _ : state)
    {
        plugin.pendingPresetIndex = index;
        plugin.handleAsyncUpdate();
        index = (index + 37) % 100;
    }
}
} // namespace

BENCHMARK(StateSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(StateRestore)->Unit(benchmark::kMicrosecond);
BENCHMARK(FactoryPresetLoad)->Unit(benchmark::kMicrosecond);
