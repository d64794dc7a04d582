#include "EngineConstants.h"
#include "ReverbEngine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace
{
// A full 109-step reverb in the shape the unit's images take: an input mix, six diffusing allpasses,
// four damped feedback combs each followed by an allpass, and 19 output taps per channel.
class Assembler
{
public:
    void step(std::uint16_t control, std::uint32_t address, double coefficient)
    {
        program.control[n] = control;
        program.address[n] = address & 0x1FFFF;
        program.coefficient[n] = static_cast<std::int16_t>(std::lround(coefficient * 1024.0)); // scale bit set below
        ++n;
    }

    // Entry: the previous step's product is x. Exit: this block's output is the last product.
    void allpass(std::uint32_t line, std::uint32_t delay, double g)
    {
        step(0x0413, line - delay, g);   // read v[n-D]; acc = x; product = g v[n-D]
        step(0x0455, line - delay, -g);  // acc = v; product = -g v
        step(0x0113, line, 1.0);         // write v; acc = -g v; product = v[n-D]
        step(0x0455, line - delay, 1.0); // acc = y; product = y
    }

    void comb(std::uint32_t line, std::uint32_t delay, std::uint32_t state, double feedback, double damping)
    {
        step(0x0413, line - delay, feedback * (1 - damping)); // read z; acc = x
        step(0x0653, state - 1, feedback * damping);          // read s[n-1] into latch
        step(0x0453, line - delay, 1 - damping);              // acc = w
        step(0x0117, line, damping);                          // write w; product = d s[n-1]
        step(0x0455, state - 1, 1.0);                         // acc = s
        step(0x0115, state, 1.0);                             // write s; product = s
    }

    void taps(const std::uint32_t* lines, int count, double gain, bool right)
    {
        for (int i = 0; i < count; ++i)
            step(i == 0 ? 0x0413 : 0x0453, lines[i % 4] - 97 * static_cast<std::uint32_t>(i + 3), i % 2 ? -gain : gain);
        step(0x0450, 0, 0.0);                  // acc = sum of taps
        step(right ? 0x0580 : 0x0480, 0, 0.0); // output it
    }

    q5::CompiledProgram program;
    int n = 0;
};

q5::CompiledProgram hallLikeProgram()
{
    Assembler a;
    a.step(0x0412, 0, 0.1); // product = 0.1 left
    a.step(0x0410, 0, 0.1); // acc = 0.1 left; product = 0.1 right
    a.step(0x0455, 0, 1.0); // acc = x; product = x
    const std::uint32_t allpassDelays[] = { 142, 107, 379, 277, 613, 461 };
    for (int i = 0; i < 6; ++i)
        a.allpass(2000 + 2000 * static_cast<std::uint32_t>(i), allpassDelays[i], 0.6);
    const std::uint32_t combLines[] = { 40000, 56000, 72000, 88000 };
    const std::uint32_t combDelays[] = { 4799, 5711, 6421, 7129 };
    for (int i = 0; i < 4; ++i)
    {
        a.comb(combLines[i], combDelays[i], 100000 + 8 * static_cast<std::uint32_t>(i), 0.7, 0.3);
        a.allpass(110000 + 3000 * static_cast<std::uint32_t>(i), 1009 + 200 * static_cast<std::uint32_t>(i), 0.5);
    }
    a.taps(combLines, 19, 0.08, false);
    a.taps(combLines, 19, 0.08, true);
    for (auto& c : a.program.control)
        c |= 0x10;
    return a.program;
}

void BM_ReverbEngineProcess(benchmark::State& state)
{
    constexpr int blockSize = 512;
    q5::ReverbEngine engine;
    engine.handOver(hallLikeProgram(), q5::HandOverMode::Immediate);

    std::mt19937 random(1);
    std::uniform_real_distribution<float> noise(-0.5f, 0.5f);
    std::vector<float> inputLeft(blockSize), inputRight(blockSize), left(blockSize), right(blockSize);
    for (int i = 0; i < blockSize; ++i)
    {
        inputLeft[i] = noise(random);
        inputRight[i] = noise(random);
    }
    for (auto _ : state)
    {
        left = inputLeft;
        right = inputRight;
        engine.process(left.data(), right.data(), blockSize);
        benchmark::DoNotOptimize(left.data());
        benchmark::DoNotOptimize(right.data());
    }
    const double samples = static_cast<double>(state.iterations()) * blockSize;
    state.SetItemsProcessed(static_cast<std::int64_t>(samples));
    // Seconds of audio at the unit's rate per second of CPU time.
    state.counters["rt_factor"] = benchmark::Counter(samples / q5::unitSampleRate, benchmark::Counter::kIsRate);
    if (engine.state() != q5::ReverbEngine::State::Running || !std::isfinite(left[0]))
        state.SkipWithError("the program did not run steadily");
}
BENCHMARK(BM_ReverbEngineProcess);
} // namespace
