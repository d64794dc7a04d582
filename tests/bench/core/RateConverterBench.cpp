/*
 * Measures what the sample-rate conversion costs by sending blocks to the engine rate and straight
 * back. Each pass fills the host buffers from a prepared signal, converts them in both directions
 * and adds the block to the audio total behind the reported speed.
 */
#include "RateConverter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
// A stereo round trip host -> engine -> host, the engine passing its input through.
// "realtime" is seconds of audio processed per second of CPU time.
void stereoRoundTrip(benchmark::State& state)
{
    const double rate = static_cast<double>(state.range(0));
    const int block = static_cast<int>(state.range(1));
    q5::RateConverter converter;
    converter.prepare(rate, block, 2);

    // One vector holds both channels: left in the first 4800 samples, right in the second.
    constexpr int period = 4800;
    std::vector<float> signal(2 * period);
    for (int i = 0; i < period; ++i)
    {
        signal[static_cast<std::size_t>(i)] = 0.5f * std::sin(0.0573f * static_cast<float>(i));
        signal[static_cast<std::size_t>(period + i)] = 0.25f * std::sin(0.0974f * static_cast<float>(i));
    }
    std::vector<float> left(static_cast<std::size_t>(block)), right(left);
    int position = 0;
    long long samples = 0;
    for (auto _ : state)
    {
        // Refilled on every pass because toHost writes into the same buffers. The position runs on
        // across blocks, and this copying is part of the measured time.
        for (int i = 0; i < block; ++i)
        {
            left[static_cast<std::size_t>(i)] = signal[static_cast<std::size_t>(position)];
            right[static_cast<std::size_t>(i)] = signal[static_cast<std::size_t>(period + position)];
            position = position + 1 == period ? 0 : position + 1;
        }
        float* host[] = { left.data(), right.data() };
        // The engine-side sample count of this block must be handed on to toHost.
        const int count = converter.toEngine(host, 2, block);
        converter.toHost(host, 2, block, count);
        benchmark::DoNotOptimize(left.data());
        benchmark::DoNotOptimize(right.data());
        samples += block;
    }
    state.counters["realtime"] = benchmark::Counter(static_cast<double>(samples) / rate, benchmark::Counter::kIsRate);
}
// The two sizes at 48000 Hz show the cost per call; the 512-sample runs differ in rate alone.
BENCHMARK(stereoRoundTrip)
    ->ArgNames({ "rate", "block" })
    ->Args({ 48000, 64 })
    ->Args({ 48000, 512 })
    ->Args({ 44100, 512 })
    ->Args({ 88200, 512 })
    ->Args({ 96000, 512 })
    ->Args({ 192000, 512 });
} // namespace
