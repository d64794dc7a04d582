// Cost of one effect block per type at the engine rate. "realtime" is seconds of 40000 Hz stereo
// audio processed per second of CPU time (the real-time factor of one block).

#include "EffectBlock.h"
#include "EngineConstants.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace
{
void effectBlock(benchmark::State& state)
{
    const int type = static_cast<int>(state.range(0));
    constexpr int blockSize = 512;
    q5::EffectBlock block;
    block.prepare(q5::unitSampleRate);
    block.setType(type);
    block.phaseShifter.depth = 0.5f;
    block.flanger.depth = 0.4f;
    block.stereoEq.setLowShelf(0, 20, 200);
    block.stereoEq.setPeak(1, 40, 60, 3);
    block.exciter.setLevel(0, 0.5f);
    block.exciter.setLevel(1, 0.5f);
    block.gate.threshold = std::int64_t{ 1 } << 28;

    std::mt19937 rng(1);
    std::uniform_real_distribution<float> dist(-0.5f, 0.5f);
    std::vector<float> left(blockSize), right(blockSize), key(blockSize);
    for (int i = 0; i < blockSize; ++i)
    {
        left[static_cast<std::size_t>(i)] = dist(rng);
        right[static_cast<std::size_t>(i)] = dist(rng);
        key[static_cast<std::size_t>(i)] = dist(rng);
    }
    float* channels[2] = { left.data(), right.data() };
    const float* keyChannels[2] = { key.data(), key.data() };
    for (auto _ : state)
    {
        block.process(channels, 2, blockSize, keyChannels, 2, blockSize);
        benchmark::DoNotOptimize(left.data());
        benchmark::ClobberMemory();
    }
    state.counters["realtime"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * blockSize / q5::unitSampleRate, benchmark::Counter::kIsRate);
}
} // namespace

BENCHMARK(effectBlock)->DenseRange(1, 7)->ArgName("type");
