#include "DefaultProgramTexts.h"
#include "EngineConstants.h"
#include "HardwareProgram.h"
#include "ProgramCompiler.h"
#include "TapTables.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// A full program of each ring type: every word differs from the ROM defaults, so every routine runs.
q5::HardwareProgram fullProgram(int type)
{
    q5::HardwareProgram p;
    p.choice = static_cast<std::uint8_t>(type);
    int n = 0;
    for (int i = 0; i < 4; ++i)
        p.words[n++] = static_cast<std::int16_t>(0x8000 | (700 + i));
    p.words[n++] = 150;
    int k = 0;
    for (const q5::TapDescriptor& t : q5::tapDescriptors)
    {
        if (t.plateOnly != 0 && type != 3)
            continue;
        p.words[n++] = static_cast<std::int16_t>(1000 + 97 * k);
        p.words[n++] = static_cast<std::int16_t>(1100 + 89 * k);
        p.words[n++] = static_cast<std::int16_t>(300 + k);
        p.words[n++] = static_cast<std::int16_t>(0x8000 | (200 + k));
        ++k;
    }
    p.words[n++] = 200;
    p.words[n++] = 100;
    if (type != 3)
        p.words[n++] = 0x20B4;
    p.words[n++] = 0x1917;
    p.count = n;
    return p;
}

void compileRepeatedly(benchmark::State& state, const q5::HardwareProgram& program)
{
    q5::CompiledProgram out;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(q5::ProgramCompiler::compile(program, out));
        benchmark::ClobberMemory();
    }
    // Share of one 40000 Hz sample period that a compilation takes.
    state.counters["samplePeriods"] = benchmark::Counter(
        1.0 / q5::unitSampleRate, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void compileFullProgram(benchmark::State& state)
{
    compileRepeatedly(state, fullProgram(static_cast<int>(state.range(0))));
}
BENCHMARK(compileFullProgram)->Arg(1)->Arg(2)->Arg(3)->ArgName("type");

// The default texts of Gate, Early Ref and the 25 dual-mono pairs: the RAM defaults of these types
// are 0, so nearly every routine runs. The argument is block * 256 + choice.
void compileDefaultText(benchmark::State& state)
{
    const auto key = static_cast<unsigned>(state.range(0));
    compileRepeatedly(state, q5::parseProgramText(q5::defaultProgramText(static_cast<std::uint8_t>(key >> 8),
                                                                         static_cast<std::uint8_t>(key & 0xFF))));
}
void defaultTextKeys(benchmark::internal::Benchmark* b)
{
    for (const q5::DefaultText& t : q5::defaultTexts)
        b->Arg(t.key);
}
BENCHMARK(compileDefaultText)->Apply(defaultTextKeys)->ArgName("key");
} // namespace
