#include "HardwareProgram.h"
#include "PluginProcessor.h"
#include "ProgramCompiler.h"
#include "TapTables.h"

#include "ReverbMeasures.h"
#include "tests/engine/SanitizedBuild.h"
#include "tests/support/EnvelopeLimits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// The tank of Hall, Room, Plate and both dual Plate halves heard as a host hears it: impulse
// responses through the processor at 48 kHz, between its resamplers and mixers, wet only, blocks
// off, with pre-delay 1 at its shortest and pre-delay 2 and every early reflection at 0 on both
// channels, so that what comes out is the tank alone.
namespace
{
constexpr double hostRate = 48000.0;
constexpr int blockSize = 512;

enum Voice
{
    Hall = 1,
    Room = 2,
    Plate = 3,
    DualPlate1, // REV1 of Mono-ST with Plate in both blocks, fed on input 1
    DualPlate2, // its REV2, fed on input 2
};

const char* name(Voice v)
{
    constexpr const char* names[] = { "", "Hall", "Room", "Plate", "DualPlateRev1", "DualPlateRev2" };
    return names[v];
}

// The time the display shows for an index (Room 0.4 x the others); a dual Plate's decay row is
// the time the single types show for it.
double shown(Voice v, int index)
{
    const double s = index <= 100 ? index * 0.1 : 10.0 + (index - 100);
    return v == Room ? 0.4 * s : s;
}

struct Setting
{
    Voice voice;
    int index;
    int size = 20;
    int spread = 20;
    int rotateHigh = 160;
};

void tankOnly(QUORINZQVQ5Plugin& plugin, const Setting& s)
{
    plugin.resetToInit();
    plugin.setParameterPlain("dryLevel", 0.0f);
    plugin.setParameterPlain("effectLevel", 100.0f);
    plugin.setParameterPlain("pre_algo", 0.0f);
    plugin.setParameterPlain("post_algo", 0.0f);
    plugin.setParameterPlain("analog", 0.0f);
    plugin.setParameterPlain("revc_dirLvl1", 0.0f);
    plugin.setParameterPlain("revc_dirLvl2", 0.0f);
    if (s.voice <= Plate)
    {
        plugin.setParameterPlain("rev_algorithm", static_cast<float>(s.voice));
        plugin.setParameterPlain("rev_rtIdx", static_cast<float>(s.index));
        plugin.setParameterPlain("rev_sizeB", static_cast<float>(s.size));
        plugin.setParameterPlain("rev_spreadB", static_cast<float>(s.spread));
        plugin.setParameterPlain("rev_rotHigh", static_cast<float>(s.rotateHigh));
        plugin.setParameterPlain("rev_pd1Time", 1.0f);
        plugin.setParameterPlain("rev_pd1Time2", 1.0f);
        for (const q5::TapDescriptor& t : q5::tapDescriptors)
            if (std::string(t.id) != "pd1" && std::string(t.id) != "cpd")
            {
                plugin.setParameterPlain(t.levelId, 0.0f);
                plugin.setParameterPlain(t.level2Id, 0.0f);
            }
        return;
    }
    // Mono-ST with two Plate blocks, side by side (sends 0); the half's words come from the program
    // text: decay row (block word 4), pre-delay 1 time (5), pre-delay 2 level (8), early tap levels
    // (11, 12), "rotate high" (13), size and spread (14).
    plugin.setParameterPlain("rev_algorithm", 6.0f);
    plugin.setParameterPlain("mono_rev1", 1.0f);
    plugin.setParameterPlain("mono_rev2", 1.0f);
    q5::HardwareProgram p = q5::parseProgramText(q5::defaultProgramText(9, 9));
    const auto word = [&](int w) -> std::int16_t&
    { return p.words[static_cast<std::size_t>(w + (s.voice == DualPlate2 ? 16 : 0))]; };
    word(4) = static_cast<std::int16_t>(s.index);
    word(5) = 1;
    word(8) = word(11) = word(12) = 0;
    word(13) = static_cast<std::int16_t>(s.rotateHigh);
    word(14) = static_cast<std::int16_t>(s.size | s.spread << 8);
    plugin.setRomTail(q5::programText(p));
}

// The tank's response at 48 kHz to an impulse at sample 0, with the processor's latency taken off.
measures::Stereo response(const Setting& s, double seconds)
{
    QUORINZQVQ5Plugin plugin;
    tankOnly(plugin, s);
    plugin.setRateAndBufferSizeDetails(hostRate, blockSize);
    plugin.prepareToPlay(hostRate, blockSize);
    const int latency = plugin.getLatencySamples();
    const int samples = static_cast<int>(seconds * hostRate);
    measures::Stereo out;
    out.left.reserve(static_cast<std::size_t>(samples));
    out.right.reserve(static_cast<std::size_t>(samples));
    juce::AudioBuffer<float> buffer(2, blockSize);
    juce::MidiBuffer midi;
    for (int start = 0; start < latency + samples; start += blockSize)
    {
        buffer.clear();
        if (start == 0)
        {
            const bool second = s.voice == DualPlate2, first = s.voice == DualPlate1;
            buffer.setSample(0, 0, second ? 0.0f : 0.5f);
            buffer.setSample(1, 0, first ? 0.0f : 0.5f);
        }
        plugin.processBlock(buffer, midi);
        for (int i = 0; i < blockSize; ++i)
            if (const int n = start + i - latency; n >= 0 && n < samples)
            {
                out.left.push_back(2.0 * buffer.getSample(0, i));
                out.right.push_back(2.0 * buffer.getSample(1, i));
            }
    }
    EXPECT_EQ(plugin.compileResult.load(), q5::compiledCode)
        << name(s.voice) << " index " << s.index << ": runs a cell";
    return out;
}

// Runs job(0..count-1) on a few threads: every response is a processor of its own.
void forEach(int count, const std::function<void(int)>& job)
{
    std::atomic<int> next{ 0 };
    std::vector<std::thread> workers;
    for (int w = 0; w < std::min(count, 4); ++w)
        workers.emplace_back(
            [&]
            {
                for (int n; (n = next++) < count;)
                    job(n);
            });
    for (auto& worker : workers)
        worker.join();
}

struct IndexRange
{
    Voice voice;
    int first, last;
    int step = 1;
};

void PrintTo(const IndexRange& c, std::ostream* os)
{
    *os << name(c.voice) << " indexes " << c.first << ".." << c.last << " step " << c.step;
}

class EveryIndexAt48kHz : public ::testing::TestWithParam<IndexRange>
{
};

// From 0.3 s (Room 0.12 s) up, every index's tail decays in the shown time within 10 %; so do the
// dual Plate halves' rows, the long ones of the two halves interleaved (their rows are the same).
TEST_P(EveryIndexAt48kHz, TheTankAlonesT30MatchesTheDisplay)
{
    const auto [voice, first, last, step] = GetParam();
    std::vector<int> indexes;
    for (int index = first; index <= last; index += sanitized ? 5 : step)
        if (!sanitized || shown(voice, index) <= 3.0)
            indexes.push_back(index);
    std::vector<double> t30(indexes.size());
    forEach(static_cast<int>(indexes.size()),
            [&](int n)
            {
                const double t = shown(voice, indexes[static_cast<std::size_t>(n)]);
                t30[static_cast<std::size_t>(n)] = measures::reverbTime(
                    measures::midOctaveOfBoth(response({ voice, indexes[static_cast<std::size_t>(n)] }, 0.6 * t + 0.3),
                                              hostRate),
                    30.0, hostRate);
            });
    double worst = 0.0;
    int worstIndex = 0;
    for (std::size_t n = 0; n < indexes.size(); ++n)
    {
        const double t = shown(voice, indexes[n]), error = t30[n] / t - 1.0;
        if (std::abs(error) > std::abs(worst))
            worst = error, worstIndex = indexes[n];
        EXPECT_NEAR(error, 0.0, 0.1) << name(voice) << " index " << indexes[n] << ": shown " << t << " s, T30 "
                                     << t30[n] << " s";
    }
    std::printf("%s indexes %d..%d: worst T30 error %+.1f %% at index %d\n", name(voice), first, last, 100.0 * worst,
                worstIndex);
}

INSTANTIATE_TEST_SUITE_P(Display, EveryIndexAt48kHz,
                         ::testing::Values(IndexRange{ Hall, 3, 100 }, IndexRange{ Hall, 101, 150 },
                                           IndexRange{ Hall, 151, 189 }, IndexRange{ Room, 3, 100 },
                                           IndexRange{ Room, 101, 189 }, IndexRange{ Plate, 3, 100 },
                                           IndexRange{ Plate, 101, 150 }, IndexRange{ Plate, 151, 189 },
                                           IndexRange{ DualPlate1, 3, 100 }, IndexRange{ DualPlate1, 101, 189, 4 },
                                           IndexRange{ DualPlate2, 3, 100 }, IndexRange{ DualPlate2, 103, 187, 4 }),
                         [](const ::testing::TestParamInfo<IndexRange>& info)
                         {
                             return name(info.param.voice) + std::string("Indexes") + std::to_string(info.param.first)
                                    + "To" + std::to_string(info.param.last);
                         });

struct EnvelopeCase
{
    Voice voice;
    int index;
    int size;
    int spread;
    EnvelopeLimits limits;
};

void PrintTo(const EnvelopeCase& c, std::ostream* os)
{
    *os << name(c.voice) << " index " << c.index << " size " << c.size << " spread " << c.spread;
}

class SmoothDecayAt48kHz : public ::testing::TestWithParam<EnvelopeCase>
{
};

// A diffuse tail decays along a straight line in dB: no bursts, no dips, no beat that repeats, and
// its early decay is as fast as its later one. "Rotate high" is flat: a damped tail's broadband
// level bends as its highs die first, which is no fluctuation. At the middle size its T30 is also
// the shown time.
TEST_P(SmoothDecayAt48kHz, TheTankAloneDecaysAlongAStraightLine)
{
    const EnvelopeCase c = GetParam();
    const double t = shown(c.voice, c.index) * c.size / 20.0;
    const auto ir = response({ c.voice, c.index, c.size, c.spread, 256 }, 0.85 * t + 0.3);
    std::ostringstream label;
    PrintTo(c, &label);
    const measures::DecayShape shape = measures::decayShape(ir, hostRate);
    expectDecayWithin(label.str(), shape, c.limits);
    if (c.size == 20)
        EXPECT_NEAR(shape.t30 / t, 1.0, 0.1) << "shown " << t << " s, T30 " << shape.t30 << " s";
}

INSTANTIATE_TEST_SUITE_P(
    EveryType, SmoothDecayAt48kHz,
    ::testing::Values(
        EnvelopeCase{ Hall, 7, 20, 20, 1.1, 4.5, 0.45, 0.25 }, EnvelopeCase{ Hall, 20, 20, 20, 1.0, 3.0, 0.25, 0.15 },
        EnvelopeCase{ Hall, 50, 20, 20, 1.0, 3.0, 0.25, 0.15 }, EnvelopeCase{ Hall, 20, 5, 20, 2.5, 8.0, 0.35, 1.3 },
        EnvelopeCase{ Hall, 20, 25, 20, 1.0, 5.5, 0.3, 0.15 }, EnvelopeCase{ Hall, 20, 20, 5, 1.0, 3.0, 0.25, 0.15 },
        EnvelopeCase{ Hall, 20, 20, 25, 1.0, 4.0, 0.25, 0.15 }, EnvelopeCase{ Room, 5, 20, 20, 2.1, 6.5, 0.35, 1.8 },
        EnvelopeCase{ Room, 20, 20, 20, 1.0, 3.5, 0.25, 0.15 }, EnvelopeCase{ Room, 50, 20, 20, 1.0, 3.0, 0.25, 0.15 },
        EnvelopeCase{ Room, 20, 5, 20, 4.0, 10.5, 0.25, 1.9 }, EnvelopeCase{ Room, 20, 25, 20, 1.0, 3.0, 0.25, 0.15 },
        EnvelopeCase{ Room, 20, 20, 5, 1.0, 3.0, 0.25, 0.15 }, EnvelopeCase{ Room, 20, 20, 25, 1.0, 4.0, 0.25, 0.25 },
        EnvelopeCase{ Plate, 5, 20, 20, 1.0, 3.0, 0.25, 0.15 }, EnvelopeCase{ Plate, 20, 20, 20, 1.0, 3.0, 0.25, 0.15 },
        EnvelopeCase{ Plate, 50, 20, 20, 1.0, 3.0, 0.25, 0.15 }, EnvelopeCase{ Plate, 20, 5, 20, 1.5, 3.8, 0.25, 0.6 },
        EnvelopeCase{ Plate, 20, 25, 20, 1.0, 3.0, 0.25, 0.15 }, EnvelopeCase{ Plate, 20, 20, 5, 1.0, 3.0, 0.25, 0.15 },
        EnvelopeCase{ Plate, 20, 20, 25, 1.0, 3.0, 0.25, 0.15 },
        // Both halves: a ring of two segments, whose two packets still beat faintly at the segment
        // length (about 85 ms); at size 5 a short tail whose taps read a few passes behind the
        // shortened lines (dips, a slow start), at size 25 the packets further apart.
        EnvelopeCase{ DualPlate1, 5, 20, 20, 1.0, 3.0, 0.35, 0.15 },
        EnvelopeCase{ DualPlate1, 20, 20, 20, 1.0, 3.0, 0.45, 0.15 },
        EnvelopeCase{ DualPlate1, 50, 20, 20, 1.0, 3.0, 0.55, 0.15 },
        EnvelopeCase{ DualPlate1, 20, 5, 20, 1.3, 6.0, 0.25, 0.6 },
        EnvelopeCase{ DualPlate1, 20, 25, 20, 1.0, 5.5, 0.55, 0.15 },
        EnvelopeCase{ DualPlate1, 20, 20, 5, 1.0, 3.0, 0.45, 0.15 },
        EnvelopeCase{ DualPlate1, 20, 20, 25, 1.0, 3.0, 0.5, 0.15 },
        EnvelopeCase{ DualPlate2, 5, 20, 20, 1.0, 3.0, 0.35, 0.15 },
        EnvelopeCase{ DualPlate2, 20, 20, 20, 1.0, 3.0, 0.45, 0.15 },
        EnvelopeCase{ DualPlate2, 50, 20, 20, 1.0, 3.0, 0.55, 0.15 },
        EnvelopeCase{ DualPlate2, 20, 5, 20, 1.3, 6.0, 0.25, 0.6 },
        EnvelopeCase{ DualPlate2, 20, 25, 20, 1.0, 5.5, 0.55, 0.15 },
        EnvelopeCase{ DualPlate2, 20, 20, 5, 1.0, 3.0, 0.45, 0.15 },
        EnvelopeCase{ DualPlate2, 20, 20, 25, 1.0, 3.0, 0.5, 0.15 }),
    [](const ::testing::TestParamInfo<EnvelopeCase>& info)
    {
        const EnvelopeCase& c = info.param;
        return name(c.voice) + std::string("Index") + std::to_string(c.index) + "Size" + std::to_string(c.size)
               + "Spread" + std::to_string(c.spread);
    });
} // namespace
