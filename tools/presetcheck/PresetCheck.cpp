// Listens to every built-in preset through the real processor: pink noise at -18 dBFS RMS for 2 s,
// then 10 s of silence, at 48 kHz in blocks of 512, dry 0 % and effect 100 %. Each preset must
// sound, stay below 0 dBFS, stay finite, never trip the reverb's blow-up guard, and its tail must
// die away: 20 dB within 10 s, or for a shown reverb time above 10 s (or a Delay 1 loop whose
// feedback rings that long) at least half the fall that time names; a delay at 100 % feedback
// only has to stay bounded. Its tail's strongest spectral line may stand at most 4 dB further out
// of its third-octave band than in ideally diffuse tails (TailTones.h); the presets whose lines the
// reverb's design does not yet remove are held to their own figures (ToneAllowances.cpp), so that
// no line grows, and the summary names the most tonal preset. With --require-compile, its program
// must also compile on its own over the unit ROM rather than fall back to a factory cell.
// --allowances prints the allowance table for the figures measured now.
//
// usage: presetcheck [--require-compile] [--allowances] [--jobs N]

#include "ChoiceLists.h"
#include "EngineConstants.h"
#include "FactoryDisplayNames.h"
#include "PinkNoise.h"
#include "TailTones.h"
#include "ToneAllowances.h"
#include "PluginProcessor.h"
#include "ProgramCompiler.h"
#include "ProgramEncoder.h"
#include "ReverbParameters.h"
#include "ValueText.h"

#include <juce_events/juce_events.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int noiseSamples = 2 * 48000;
constexpr int windowSamples = 24000; // 0.5 s
constexpr int tailEnd = noiseSamples + 10 * 48000;
constexpr double noiseRms = 0.12589254117941673; // -18 dBFS
constexpr double outputFloorDb = -70.0;
constexpr double requiredFallDb = 20.0;
// A time-invariant tail's fine spectrum follows the noise that excited it, so one run's tone figure
// scatters by 1-2 dB from noise to noise; the figure is the mean over runs of independent noise.
constexpr int toneRuns = 4;

using StereoNoise = std::array<std::vector<float>, 2>;

enum class DecayRule
{
    fall,    // 20 dB within 10 s
    slope,   // a shown reverb time above 10 s: half the fall that time names for 10 s
    bounded, // 100 % delay feedback: never dies away
};

struct Preset
{
    std::string code;
    std::string name;
    std::string type;
    DecayRule rule = DecayRule::fall;
    double neededFallDb = requiredFallDb;
};

struct Window
{
    double sum = 0.0;
    long count = 0;
    void add(double s)
    {
        sum += s * s;
        ++count;
    }
    double rms() const { return count > 0 ? std::sqrt(sum / (double)count) : 0.0; }
};

struct Result
{
    Preset preset;
    double peak = 0.0;
    Window noise, lastNoise, tail;
    bool finite = true;
    int guardRestarts = 0;
    std::vector<float> after[2]; // the output from the moment the noise stops
    TailTone tone;
    int compile = q5::compileOk; // the program's own compile result
    int running = 0;             // the processor's compile code: own microprogram or a cell
    bool passesThrough = false;  // a fallback that runs the pass-through microprogram
    std::vector<std::string> failures;
};

double decibels(double level) { return level > 0.0 ? 20.0 * std::log10(level) : -HUGE_VAL; }

std::string format(const char* pattern, auto... values)
{
    char text[256];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

std::string dbText(double db)
{
    return std::isfinite(db) ? format("%6.1f", db) : std::string(db > 0.0 ? "   inf" : "  -inf");
}

float plainValue(QUORINZQVQ5Plugin& plugin, const char* id)
{
    return plugin.parameters.getRawParameterValue(id)->load();
}

// As a host does: the normalised value through the parameter, which notifies the processor.
void setHostParameter(QUORINZQVQ5Plugin& plugin, const char* id, float plain)
{
    auto* p = plugin.parameters.getParameter(id);
    p->setValueNotifyingHost(p->convertTo0to1(plain));
}

Preset describe(QUORINZQVQ5Plugin& plugin, int builtInIndex)
{
    const int factoryCount = (int)plugin.presetTables.factory.size();
    Preset preset;
    if (builtInIndex < factoryCount)
    {
        preset.code = format("P%03d", builtInIndex + 1);
        preset.name = factoryDisplayNames[(size_t)builtInIndex];
    }
    else
    {
        preset.code = format("U%03d", builtInIndex - factoryCount + 1);
        preset.name = plugin.presetTables.userBank[(size_t)(builtInIndex - factoryCount)].name;
    }

    const int algorithm = (int)std::lround(plainValue(plugin, "rev_algorithm"));
    preset.type = reverbAlgorithmChoices()[algorithm].toStdString();
    if (algorithm >= 1 && algorithm <= 3)
    {
        const int index = (int)std::lround(plainValue(plugin, "rev_rtIdx"));
        const double shown = reverbTimeSeconds(index, reverbTimeClass(algorithm));
        preset.type += " " + formatReverbTime(index, reverbTimeClass(algorithm)).toStdString();
        if (shown > 10.0)
        {
            preset.rule = DecayRule::slope;
            preset.neededFallDb = 0.5 * 60.0 * 10.0 / shown;
        }
    }
    if (algorithm == 6)
    {
        const int rev1 = (int)std::lround(plainValue(plugin, "mono_rev1"));
        const int rev2 = (int)std::lround(plainValue(plugin, "mono_rev2"));
        preset.type += " " + monoReverbChoices()[rev1].toStdString() + "/" + monoReverbChoices()[rev2].toStdString();
        constexpr int delay1 = 4;
        const float feedback = plainValue(plugin, "d1_fb");
        if ((rev1 == delay1 || rev2 == delay1) && feedback >= 100.0f - 0.5f * levelStep)
            preset.rule = DecayRule::bounded;
        else if (rev1 == delay1 || rev2 == delay1)
        {
            // The echoes fall by the feedback once per loop: a long loop with high feedback rings
            // on like a long reverb time and is held to the same slope rule.
            const double loopSeconds = std::max(1.0f, plainValue(plugin, "d1_time")) / q5::unitSampleRate;
            const double dbPerSecond = -20.0 * std::log10(std::max(feedback, 0.1f) / 100.0) / loopSeconds;
            if (60.0 / dbPerSecond > 10.0)
            {
                preset.rule = DecayRule::slope;
                preset.neededFallDb = 0.5 * dbPerSecond * 10.0;
            }
        }
    }
    return preset;
}

const char* compileText(int result)
{
    switch (result)
    {
        case q5::compileOk:
            return "ok";
        case q5::compileInvalidType:
            return "invalid type";
        case q5::compileWrongCount:
            return "wrong count";
        case q5::compileRoutineFailed:
            return "routine failed";
        case q5::compileRomMiss:
            return "ROM miss";
        default:
            return "?";
    }
}

std::string runningText(const Result& r)
{
    const int code = r.running;
    const std::string through = r.passesThrough ? " = pass-through" : "";
    if (code == q5::compiledCode)
        return "own";
    if (code > q5::identicalCellCode && code < q5::sameTypeCellCode)
        return format("cell P%03d", code - q5::identicalCellCode) + through;
    if (code > q5::sameTypeCellCode)
        return format("type cell P%03d", code - q5::sameTypeCellCode) + through;
    return "pass-through";
}

void listen(QUORINZQVQ5Plugin& plugin, const StereoNoise& noise, Result& result)
{
    const int latency = plugin.getLatencySamples();
    const int total = latency + tailEnd;
    juce::AudioBuffer<float> buffer(2, blockSize);
    juce::MidiBuffer midi;
    for (auto& channel : result.after)
        channel.assign((size_t)(tailEnd - noiseSamples), 0.0f);
    for (int start = 0; start < total; start += blockSize)
    {
        const int count = std::min(blockSize, total - start);
        buffer.setSize(2, count, false, false, true);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < count; ++i)
                buffer.setSample(c, i, start + i < noiseSamples ? noise[c][(size_t)(start + i)] : 0.0f);
        plugin.processBlock(buffer, midi);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < count; ++i)
            {
                const double s = buffer.getSample(c, i);
                if (!std::isfinite(s))
                {
                    result.finite = false;
                    continue;
                }
                result.peak = std::max(result.peak, std::fabs(s));
                const int t = start + i - latency; // the input time this output answers
                if (t >= 0 && t < noiseSamples)
                    result.noise.add(s);
                if (t >= noiseSamples - windowSamples && t < noiseSamples)
                    result.lastNoise.add(s);
                if (t >= tailEnd - windowSamples && t < tailEnd)
                    result.tail.add(s);
                if (t >= noiseSamples && t < tailEnd)
                    result.after[c][(size_t)(t - noiseSamples)] = (float)s;
            }
    }
}

void judge(Result& r, bool requireCompile)
{
    const auto fail = [&](const std::string& what)
    { r.failures.push_back(r.preset.code + " " + r.preset.name + ": " + what); };
    const double noiseDb = decibels(r.noise.rms());
    const double fallDb = decibels(r.lastNoise.rms()) - decibels(r.tail.rms());

    if (!(noiseDb > outputFloorDb))
        fail(format("no output: level during the noise %s dBFS, needs above %.0f dBFS", dbText(noiseDb).c_str(),
                    outputFloorDb));
    if (!(r.peak < 1.0))
        fail(format("output reaches 0 dBFS: peak %+.2f dBFS", decibels(r.peak)));
    if (!r.finite)
        fail("output holds NaN or infinite samples");
    if (r.guardRestarts != 0)
        fail(format("the reverb's blow-up guard restarted the program %d times", r.guardRestarts));
    if (r.preset.rule == DecayRule::fall && !(fallDb >= r.preset.neededFallDb))
        fail(format("tail falls %s dB in the 10 s after the input stops, needs %.0f dB", dbText(fallDb).c_str(),
                    r.preset.neededFallDb));
    if (r.preset.rule == DecayRule::slope && !(fallDb >= r.preset.neededFallDb))
        fail(format("tail falls %s dB in the 10 s after the input stops, its reverb time needs %.1f dB",
                    dbText(fallDb).c_str(), r.preset.neededFallDb));
    const double toneLimit = toneLimitDb(r.preset.code);
    if (r.tone.measured && !(r.tone.excessDb <= toneLimit))
        fail(format("its tail carries a line at %.0f Hz, %+.1f dB against ideally diffuse tails, allows %+.1f dB",
                    r.tone.frequency, r.tone.excessDb, toneLimit));
    if (requireCompile && r.compile != q5::compileOk)
        fail(format("program does not compile on its own: result %d (%s), runs %s", r.compile, compileText(r.compile),
                    runningText(r).c_str()));
}

void prepareForListening(QUORINZQVQ5Plugin& plugin, int builtInIndex)
{
    plugin.applyBuiltInPreset(builtInIndex);
    setHostParameter(plugin, "dryLevel", 0.0f);
    setHostParameter(plugin, "effectLevel", 100.0f);
    plugin.setRateAndBufferSizeDetails(sampleRate, blockSize);
    plugin.prepareToPlay(sampleRate, blockSize);
}

// The mean figure over the runs, at the line of the run where it stood out most.
TailTone meanTone(const std::vector<TailTone>& runs)
{
    TailTone mean = runs.front();
    double sum = 0.0;
    for (const auto& run : runs)
    {
        if (!run.measured)
            return run;
        sum += run.excessDb;
        if (run.excessDb > mean.excessDb)
            mean = run;
    }
    mean.excessDb = sum / (double)runs.size();
    return mean;
}

TailTone listenedTone(Result& result)
{
    TailTone tone = measureTailTone(result.after[0], result.after[1], sampleRate, noiseSamples);
    for (auto& channel : result.after)
        channel = {};
    return tone;
}

Result checkPreset(int builtInIndex, const std::vector<StereoNoise>& noises, bool requireCompile)
{
    QUORINZQVQ5Plugin plugin;
    prepareForListening(plugin, builtInIndex);

    Result result;
    result.preset = describe(plugin, builtInIndex);
    listen(plugin, noises.front(), result);
    plugin.releaseResources();
    std::vector<TailTone> tones{ listenedTone(result) };
    for (size_t run = 1; run < noises.size(); ++run)
    {
        QUORINZQVQ5Plugin other;
        prepareForListening(other, builtInIndex);
        Result again;
        listen(other, noises[run], again);
        other.releaseResources();
        tones.push_back(listenedTone(again));
    }
    result.tone = meanTone(tones);

    result.guardRestarts = plugin.engine.reverb.guardRestarts();
    const auto program =
        q5::ProgramEncoder::encode(plugin.parameterTable, plugin.baseProgram, plugin.syncWords[0], plugin.syncWords[1]);
    q5::CompiledProgram compiled;
    result.compile = q5::ProgramCompiler::compile(program, compiled);
    result.running = plugin.compileResult.load();
    // Cells of programs that do not compile hold the pass-through microprogram.
    q5::CompiledProgram running, passThrough;
    q5::ProgramCompiler::compileWithFallback(program, (int)std::lround(plainValue(plugin, "presetIndex")), running);
    q5::ProgramCompiler::compile(q5::HardwareProgram{}, passThrough);
    result.passesThrough = result.running != q5::compiledCode && running == passThrough;
    judge(result, requireCompile);
    return result;
}

std::string reportLine(const Result& r)
{
    const double fallDb = decibels(r.lastNoise.rms()) - decibels(r.tail.rms());
    const std::string fall =
        dbText(fallDb) + " dB, needs "
        + (r.preset.rule == DecayRule::bounded ? std::string("none") : format("%4.1f", r.preset.neededFallDb));
    const std::string tone = r.tone.measured ? format("%+5.1f dB at %5.0f Hz", r.tone.excessDb, r.tone.frequency)
                                             : std::string("not measured   ");
    return format("%-4s %s %-40.40s %-27s peak %s dBFS  noise %s dBFS  tail %s dBFS  fall %s  tone %s  compile %d "
                  "%-14s runs %s\n",
                  r.failures.empty() ? "ok" : "FAIL", r.preset.code.c_str(), r.preset.name.c_str(),
                  r.preset.type.c_str(), dbText(decibels(r.peak)).c_str(), dbText(decibels(r.noise.rms())).c_str(),
                  dbText(decibels(r.tail.rms())).c_str(), fall.c_str(), tone.c_str(), r.compile, compileText(r.compile),
                  runningText(r).c_str());
}

bool parseArguments(int argc, char** argv, bool& requireCompile, bool& allowances, int& jobs)
{
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--require-compile") == 0)
            requireCompile = true;
        else if (std::strcmp(argv[i], "--allowances") == 0)
            allowances = true;
        else if (std::strcmp(argv[i], "--jobs") == 0 && i + 1 < argc)
            jobs = std::max(1, std::atoi(argv[++i]));
        else
            return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    bool requireCompile = false, allowances = false;
    int jobs = (int)std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    if (!parseArguments(argc, argv, requireCompile, allowances, jobs))
    {
        std::fprintf(stderr, "usage: presetcheck [--require-compile] [--allowances] [--jobs N]\n");
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    const auto started = std::chrono::steady_clock::now();
    std::vector<StereoNoise> noises;
    for (std::uint32_t run = 0; run < toneRuns; ++run)
        noises.push_back({ PinkNoise::generate(2 * run + 1, noiseSamples, noiseRms),
                           PinkNoise::generate(2 * run + 2, noiseSamples, noiseRms) });

    int presetCount = 0;
    {
        QUORINZQVQ5Plugin plugin;
        presetCount = (int)(plugin.presetTables.factory.size() + plugin.presetTables.userBank.size());
    }

    // Every preset gets a processor of its own, so that no tail or state reaches the next one.
    std::vector<Result> results((size_t)presetCount);
    std::atomic<int> next{ 0 };
    std::vector<std::thread> workers;
    for (int j = 0; j < std::min(jobs, presetCount); ++j)
        workers.emplace_back(
            [&]
            {
                for (int n; (n = next++) < presetCount;)
                    results[(size_t)n] = checkPreset(n, noises, requireCompile);
            });
    for (auto& worker : workers)
        worker.join();

    if (allowances)
    {
        for (const auto& r : results)
            if (r.tone.measured && r.tone.excessDb > toneGoalDb)
                std::printf("    { \"%s\", %.1f }, // %s, %.0f Hz\n", r.preset.code.c_str(),
                            std::ceil((r.tone.excessDb + toneAllowanceMarginDb) * 2.0) / 2.0, r.preset.type.c_str(),
                            r.tone.frequency);
        return 0;
    }

    int failing = 0, notCompiling = 0, passingThrough = 0;
    const Result* mostTonal = nullptr;
    for (const auto& r : results)
    {
        std::fputs(reportLine(r).c_str(), stdout);
        for (const auto& failure : r.failures)
            std::printf("     FAIL %s\n", failure.c_str());
        failing += r.failures.empty() ? 0 : 1;
        notCompiling += r.compile == q5::compileOk ? 0 : 1;
        passingThrough += r.passesThrough ? 1 : 0;
        if (r.tone.measured && (mostTonal == nullptr || r.tone.excessDb > mostTonal->tone.excessDb))
            mostTonal = &r;
    }
    if (mostTonal != nullptr)
        std::printf("most tonal tail: %s %s, a line at %.0f Hz %.1f dB over its band's median, %+.1f dB against "
                    "an ideally diffuse tail\n",
                    mostTonal->preset.code.c_str(), mostTonal->preset.name.c_str(), mostTonal->tone.frequency,
                    mostTonal->tone.lineDb, mostTonal->tone.excessDb);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("presetcheck: %d presets, %d failing; %d programs do not compile on their own%s, %d of them run the "
                "pass-through "
                "microprogram instead; %.1f s\n",
                presetCount, failing, notCompiling, requireCompile ? "" : " (not required)", passingThrough, seconds);
    return failing == 0 ? 0 : 1;
}
