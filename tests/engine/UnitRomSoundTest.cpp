/*
 * Tests how the reverb sounds: controls are set on ReverbParameters, compiled() turns them into a
 * program, and the measures read times, levels and densities from its impulse response. A failure
 * can therefore lie in the parameters, the compiler or the engine alike. Algorithms 1, 2 and 3 are
 * Hall, Room and Plate, and shown() gives the time that measurements are held against. Stability
 * instead drives an engine sample by sample. The sanitized build skips or shortens the longest
 * cases.
 */
#include "ProgramCompiler.h"
#include "ReverbEngine.h"

#include "ReverbMeasures.h"
#include "SanitizedBuild.h"
#include "../support/EnvelopeLimits.h"
#include "ReverbParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <sstream>
#include <string>

// The sound of Hall, Room and Plate, measured on impulse responses of the engine at 40000 Hz.
namespace
{
using measures::rate;

// These names become part of the GoogleTest case names, which allow only letters, digits and
// underscores. A number other than 1 or 2 reads as Plate.
const char* name(int algorithm) { return algorithm == 1 ? "Hall" : algorithm == 2 ? "Room" : "Plate"; }

std::string algorithmName(const ::testing::TestParamInfo<int>& info) { return name(info.param); }

// The time the display shows for an index (Room 0.4 x the others).
double shown(int algorithm, int index)
{
    // Tenths of a second up to index 100, whole seconds above: index 120 is 10 + 20 = 30 s, or 12
    // s for Room.
    const double s = index <= 100 ? index * 0.1 : 10.0 + (index - 100);
    return algorithm == 2 ? 0.4 * s : s;
}

q5::CompiledProgram compiled(const ReverbParameters& p)
{
    // A failed compile is reported but does not stop the test: the caller then measures whatever
    // out holds.
    q5::CompiledProgram out;
    EXPECT_EQ(q5::ProgramCompiler::compile(p.program(), out), q5::compileOk);
    return out;
}

struct TimeCase
{
    int algorithm;
    int index;
};

class ReverbTime : public ::testing::TestWithParam<TimeCase>
{
};

TEST_P(ReverbTime, T30InTheMidOctaveMatchesTheDisplay)
{
    const auto [algorithm, index] = GetParam();
    const double t = shown(algorithm, index);
    if (sanitized && t > 12.0)
        GTEST_SKIP() << "long response";
    ReverbParameters p(algorithm);
    p.set("rev_rtIdx", static_cast<float>(index));
    // T30 is read between -5 and -35 dB. A fall of 35 dB takes 35 / 60 = 0.58 of the time, so 0.7
    // t leaves room, and the fixed 0.5 s covers the delay before the decay.
    const auto ir = measures::impulseResponse(compiled(p), static_cast<int>(rate * (0.7 * t + 0.5)));
    const double t30 = measures::reverbTime(measures::octaveBand(ir.left, 707.0));
    // Among the cases below only Room's indexes 3, 4, 5 and 7 are under 0.3 s, at 0.12 to 0.28 s.
    const double tolerance = t < 0.3 ? 0.2 : 0.1;
    EXPECT_NEAR(t30 / t, 1.0, tolerance) << name(algorithm) << " index " << index << ": shown " << t << " s, T30 "
                                         << t30 << " s";
}

INSTANTIATE_TEST_SUITE_P(
    Display, ReverbTime,
    ::testing::Values(TimeCase{ 1, 3 }, TimeCase{ 1, 5 }, TimeCase{ 1, 8 }, TimeCase{ 1, 12 }, TimeCase{ 1, 20 },
                      TimeCase{ 1, 40 }, TimeCase{ 1, 70 }, TimeCase{ 1, 100 }, TimeCase{ 1, 120 }, TimeCase{ 1, 189 },
                      TimeCase{ 2, 3 }, TimeCase{ 2, 4 }, TimeCase{ 2, 5 }, TimeCase{ 2, 7 }, TimeCase{ 2, 10 },
                      TimeCase{ 2, 20 }, TimeCase{ 2, 50 }, TimeCase{ 2, 100 }, TimeCase{ 2, 150 }, TimeCase{ 2, 189 },
                      TimeCase{ 3, 3 }, TimeCase{ 3, 6 }, TimeCase{ 3, 10 }, TimeCase{ 3, 20 }, TimeCase{ 3, 45 },
                      TimeCase{ 3, 90 }, TimeCase{ 3, 110 }, TimeCase{ 3, 160 }),
    [](const ::testing::TestParamInfo<TimeCase>& info)
    { return name(info.param.algorithm) + std::string("Index") + std::to_string(info.param.index); });

// The tank alone, fed once: no early reflections, no second pre-delay, pre-delay 1 at its shortest.
void tankOnly(ReverbParameters& p)
{
    p.set("rev_pd1Time", 1);
    p.set("rev_pd1Time2", 1);
    // The ids ending in 2 are the right channel's words, so a level left in one of a pair would
    // still add its tap.
    for (const char* id :
         { "rev_pd2Level", "rev_er1Level", "rev_er2Level", "rev_er3Level", "rev_er2ndLevel", "rev_erCrLevel" })
    {
        p.set(id, 0);
        p.set(std::string(id) + "2", 0);
    }
}

// Wider limits where the ring is short against the decay: the shortest times and sizes fall in
// steps, one per gain point. At size 25 Hall's diffusers, which grow with the size, leave a faint
// beat at the segment length (about 0.18 s).
struct EnvelopeCase
{
    int algorithm;
    int index;
    int size;
    int spread;
    // The last four numbers of each case below fill this struct in the order of its fields, so
    // reordering the fields would silently change the limits.
    EnvelopeLimits limits;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of EnvelopeCase;
// the test also builds its failure label with it.
void PrintTo(const EnvelopeCase& c, std::ostream* os)
{
    *os << name(c.algorithm) << " index " << c.index << " size " << c.size << " spread " << c.spread;
}

class SmoothDecay : public ::testing::TestWithParam<EnvelopeCase>
{
};

// A diffuse tail decays along a straight line in dB: no bursts, no dips, no beat that repeats, and
// its early decay is as fast as its later one. "Rotate high" is flat: a damped tail's broadband level
// bends as its highs die first, which is no fluctuation.
TEST_P(SmoothDecay, TheTankAloneDecaysAlongAStraightLine)
{
    const EnvelopeCase c = GetParam();
    ReverbParameters p(c.algorithm);
    tankOnly(p);
    p.set("rev_rotHigh", 256);
    p.set("rev_rtIdx", static_cast<float>(c.index));
    p.set("rev_sizeB", static_cast<float>(c.size));
    p.set("rev_spreadB", static_cast<float>(c.spread));
    // Size scales the time, and 20 is the size at which the display holds: Hall at index 20 and
    // size 5 decays in 2 s x 5 / 20 = 0.5 s, which makes the response 0.85 x 0.5 + 0.3 = 0.725 s
    // long.
    const double t = shown(c.algorithm, c.index) * c.size / 20.0;
    const auto ir = measures::impulseResponse(compiled(p), static_cast<int>(rate * (0.85 * t + 0.3)));
    std::ostringstream label;
    PrintTo(c, &label);
    expectDecayWithin(label.str(), measures::decayShape(ir), c.limits);
}

INSTANTIATE_TEST_SUITE_P(
    HallRoomPlate, SmoothDecay,
    ::testing::Values(
        EnvelopeCase{ 1, 7, 20, 20, 1.0, 4.0, 0.4, 0.25 }, EnvelopeCase{ 1, 20, 20, 20, 1.0, 3.0, 0.25, 0.15 },
        EnvelopeCase{ 1, 50, 20, 20, 1.0, 3.0, 0.25, 0.15 }, EnvelopeCase{ 1, 20, 5, 20, 2.2, 6.5, 0.25, 1.2 },
        EnvelopeCase{ 1, 20, 25, 20, 1.0, 5.5, 0.3, 0.15 }, EnvelopeCase{ 1, 20, 20, 5, 1.0, 3.0, 0.25, 0.15 },
        EnvelopeCase{ 1, 20, 20, 25, 1.0, 3.5, 0.25, 0.15 }, EnvelopeCase{ 2, 5, 20, 20, 1.9, 5.5, 0.4, 1.8 },
        EnvelopeCase{ 2, 20, 20, 20, 1.0, 3.0, 0.25, 0.2 }, EnvelopeCase{ 2, 50, 20, 20, 1.0, 3.0, 0.35, 0.15 },
        EnvelopeCase{ 2, 20, 5, 20, 4.0, 10.5, 0.3, 2.0 }, EnvelopeCase{ 2, 20, 25, 20, 1.0, 3.0, 0.25, 0.15 },
        EnvelopeCase{ 2, 20, 20, 5, 1.0, 3.0, 0.25, 0.15 }, EnvelopeCase{ 2, 20, 20, 25, 1.0, 3.0, 0.25, 0.25 },
        EnvelopeCase{ 3, 5, 20, 20, 1.0, 3.0, 0.25, 0.15 }, EnvelopeCase{ 3, 20, 20, 20, 1.0, 3.0, 0.25, 0.15 },
        EnvelopeCase{ 3, 50, 20, 20, 1.0, 3.0, 0.25, 0.15 }, EnvelopeCase{ 3, 20, 5, 20, 1.5, 3.8, 0.25, 0.6 },
        EnvelopeCase{ 3, 20, 25, 20, 1.0, 3.0, 0.25, 0.15 }, EnvelopeCase{ 3, 20, 20, 5, 1.0, 3.0, 0.25, 0.15 },
        EnvelopeCase{ 3, 20, 20, 25, 1.0, 3.0, 0.25, 0.15 }),
    [](const ::testing::TestParamInfo<EnvelopeCase>& info)
    {
        const EnvelopeCase& c = info.param;
        return name(c.algorithm) + std::string("Index") + std::to_string(c.index) + "Size" + std::to_string(c.size)
               + "Spread" + std::to_string(c.spread);
    });

struct IndexRange
{
    int algorithm;
    int first, last;
};

void PrintTo(const IndexRange& c, std::ostream* os)
{
    *os << name(c.algorithm) << " indexes " << c.first << ".." << c.last;
}

class EveryIndex : public ::testing::TestWithParam<IndexRange>
{
};

TEST_P(EveryIndex, TheTankAlonesT30MatchesTheDisplay)
{
    const auto [algorithm, first, last] = GetParam();
    for (int index = first; index <= last; ++index)
    {
        const double t = shown(algorithm, index);
        // The time rises with the index, so the first one too long for the sanitized build ends
        // the range: Hall stops at index 31, 3.1 s.
        if (sanitized && t > 3.0)
            break;
        ReverbParameters p(algorithm);
        tankOnly(p);
        p.set("rev_rtIdx", static_cast<float>(index));
        const auto ir = measures::impulseResponse(compiled(p), static_cast<int>(rate * (0.6 * t + 0.3)));
        const double t30 = measures::reverbTime(measures::midOctaveOfBoth(ir));
        EXPECT_NEAR(t30 / t, 1.0, 0.1) << name(algorithm) << " index " << index << ": shown " << t << " s, T30 " << t30
                                       << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Display, EveryIndex,
                         ::testing::Values(IndexRange{ 1, 3, 40 }, IndexRange{ 1, 41, 100 }, IndexRange{ 1, 101, 130 },
                                           IndexRange{ 1, 131, 160 }, IndexRange{ 1, 161, 189 }, IndexRange{ 2, 3, 60 },
                                           IndexRange{ 2, 61, 120 }, IndexRange{ 2, 121, 189 }, IndexRange{ 3, 3, 40 },
                                           IndexRange{ 3, 41, 100 }, IndexRange{ 3, 101, 130 },
                                           IndexRange{ 3, 131, 160 }, IndexRange{ 3, 161, 189 }),
                         [](const ::testing::TestParamInfo<IndexRange>& info)
                         {
                             return name(info.param.algorithm) + std::string("Indexes")
                                    + std::to_string(info.param.first) + "To" + std::to_string(info.param.last);
                         });

class Tail : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        algorithm = GetParam();
        // No time index is set here, so t, the time of index 20, is right only while 20 is the
        // default. The windows in the tests are scaled by it.
        t = shown(algorithm, 20);
        ReverbParameters p(algorithm);
        program = compiled(p);
        // The flags choose the fed inputs: mono drives both, left only the left one. The length
        // must hold the latest window below; for Hall it is 2.1 s, and that window ends about 1.6
        // s after the onset.
        mono = measures::impulseResponse(program, static_cast<int>(rate * (0.3 + 0.9 * t)), true, true);
        left = measures::impulseResponse(program, static_cast<int>(rate * (0.3 + 0.9 * t)), true, false);
        onset = measures::firstArrival(mono.left);
    }

    // Counts from the first arrival in the left channel of the mono response, also when the tests
    // index the right channel or the left-only response.
    int at(double seconds) const { return onset + static_cast<int>(seconds * rate); }

    int algorithm = 0;
    double t = 0.0;
    q5::CompiledProgram program;
    measures::Stereo mono, left;
    int onset = 0;
};

TEST_P(Tail, EchoDensityIsThatOfADiffuseFieldBy100ms)
{
    for (const auto* channel : { &mono.left, &mono.right })
        EXPECT_GE(measures::echoDensity(*channel, at(0.1)), 0.9) << name(algorithm);
}

TEST_P(Tail, TheLateTailHasNoColour)
{
    // Mean over the tail of 0.1 s windows, from 0.1 s + 5 % of the time to 0.1 s + 70 %.
    double sum = 0.0;
    int n = 0;
    // Steps of 0.08 t from 0.05 t to below 0.7 t give 9 windows, the last at 0.69 t; n counts them
    // for the mean. A window of 4096 samples is 0.1 s.
    for (double s = 0.1 + 0.05 * t; s < 0.1 + 0.7 * t; s += 0.08 * t, ++n)
        sum += 0.5
               * (measures::spectralDeviation(left.left, at(s), 4096)
                  + measures::spectralDeviation(left.right, at(s), 4096));
    EXPECT_LE(sum / n, 6.5) << name(algorithm);
}

TEST_P(Tail, AMonoInputGivesADecorrelatedTail)
{
    // Both inputs get the same impulse, so a difference between the channels comes from the
    // reverb. For Hall the window starts 0.3 s past the onset and lasts 1 s. The limit is on the
    // magnitude because channels of opposite sign are as closely related as equal ones.
    const double rho =
        measures::correlation(mono.left, mono.right, at(0.1 + 0.1 * t), static_cast<int>(0.5 * t * rate));
    EXPECT_LE(std::abs(rho), 0.3) << name(algorithm);
}

INSTANTIATE_TEST_SUITE_P(HallRoomPlate, Tail, ::testing::Values(1, 2, 3), algorithmName);

class Controls : public ::testing::TestWithParam<int>
{
protected:
    measures::Stereo response(ReverbParameters& p, double seconds, bool leftIn = true, bool rightIn = true)
    {
        return measures::impulseResponse(compiled(p), static_cast<int>(rate * seconds), leftIn, rightIn);
    }
};

TEST_P(Controls, RotateHighShortensTheHighBand)
{
    ReverbParameters p(GetParam());
    p.set("rev_rtIdx", 30);
    const double t = shown(GetParam(), 30);
    // Each pass compares two bands of the same response, so an error common to both times cancels.
    // 256 is flat, 160 must take more than a tenth off the high band's time and 40 more than half.
    for (const int rotate : { 256, 160, 40 })
    {
        p.set("rev_rotHigh", static_cast<float>(rotate));
        const auto ir = response(p, 0.8 * t + 0.5);
        const double mid = measures::reverbTime(measures::octaveBand(ir.left, 707.0));
        const double high = measures::reverbTime(measures::octaveBand(ir.left, 5657.0));
        if (rotate == 256)
            EXPECT_NEAR(high / mid, 1.0, 0.1) << "rotate high " << rotate;
        else
            EXPECT_LT(high, (rotate == 160 ? 0.9 : 0.5) * mid) << "rotate high " << rotate;
    }
}

TEST_P(Controls, SizeScalesTheTimeAndSpreadTheImage)
{
    ReverbParameters p(GetParam());
    const double t = shown(GetParam(), 20);
    const auto timeAt = [&](int size)
    {
        p.set("rev_sizeB", static_cast<float>(size));
        // One length serves the three sizes: at 25 a fall of 35 dB takes 0.58 x 1.25 = 0.73 t,
        // still inside 0.8 t.
        return measures::reverbTime(measures::octaveBand(response(p, 0.8 * t + 0.5).left, 707.0));
    };
    const double t20 = timeAt(20), t10 = timeAt(10), t25 = timeAt(25);
    EXPECT_NEAR(t10 / t20, 0.5, 0.1);
    EXPECT_NEAR(t25 / t20, 1.25, 0.1);

    // The last timeAt call has left size 25 in p; the spread is measured at size 20 again.
    p.set("rev_sizeB", 20);
    const auto rho = [&](int spread)
    {
        p.set("rev_spreadB", static_cast<float>(spread));
        const auto ir = response(p, 0.3 + 0.6 * t);
        const int start = measures::firstArrival(ir.left) + static_cast<int>(rate * (0.1 + 0.1 * t));
        return measures::correlation(ir.left, ir.right, start, static_cast<int>(0.4 * t * rate));
    };
    EXPECT_GT(rho(5), 0.8) << "the narrowest spread is close to mono";
    EXPECT_LT(std::abs(rho(25)), 0.3);
}

TEST_P(Controls, PresenceDarkensTheEarlySound)
{
    ReverbParameters p(GetParam());
    // Dividing the high band by the low one cancels a change of overall level. Over the first 80
    // ms, 3200 samples, presence 32 must lose more than 10 dB against 256.
    const auto brightness = [&](int presence)
    {
        p.set("rev_presCtl", static_cast<float>(presence));
        const auto ir = response(p, 0.3);
        const int start = measures::firstArrival(ir.left);
        const int length = static_cast<int>(0.08 * rate);
        return measures::energy(measures::octaveBand(ir.left, 5657.0), start, length)
               / measures::energy(measures::octaveBand(ir.left, 354.0), start, length);
    };
    EXPECT_LT(brightness(32), 0.1 * brightness(256));
}

INSTANTIATE_TEST_SUITE_P(HallRoomPlate, Controls, ::testing::Values(1, 2, 3), algorithmName);

TEST(BassShelf, ChangesTheTailsLowEndByItsGain)
{
    for (const int algorithm : { 1, 2 })
    {
        ReverbParameters p(algorithm);
        p.set("rev_rbFreqB", 40); // 1 kHz
        const double t = shown(algorithm, 20);
        const auto band = [&](float gain, double centre)
        {
            p.set("rev_bassGain", gain);
            const auto ir = measures::impulseResponse(compiled(p), static_cast<int>(rate * (0.3 + 0.5 * t)));
            return measures::energy(measures::octaveBand(ir.left, centre), 0, static_cast<int>(ir.left.size()));
        };
        // 88 Hz lies far below the shelf's 1 kHz and 5657 Hz far above it, so the first must
        // change by the full gain and the second hardly at all. These are energies, hence 10
        // log10.
        const double low0 = band(0.0f, 88.0), lowCut = band(-12.0f, 88.0), lowBoost = band(6.0f, 88.0);
        EXPECT_NEAR(10.0 * std::log10(lowCut / low0), -12.0, 1.5) << name(algorithm);
        EXPECT_NEAR(10.0 * std::log10(lowBoost / low0), 6.0, 1.0) << name(algorithm);
        const double high0 = band(0.0f, 5657.0), highCut = band(-12.0f, 5657.0);
        EXPECT_NEAR(10.0 * std::log10(highCut / high0), 0.0, 0.5) << name(algorithm);
    }
}

class Taps : public ::testing::TestWithParam<int>
{
};

TEST_P(Taps, EarlyReflectionsSitAtTheirWordsWithTheirLevelAndPhase)
{
    // With the pre-delay levels at 0 nothing enters the tank: the output is the reflections alone.
    const int algorithm = GetParam();
    ReverbParameters p(algorithm);
    p.set("rev_pd1Level", 0);
    p.set("rev_pd1Level2", 0);
    p.set("rev_pd2Level", 0);
    p.set("rev_pd2Level2", 0);
    p.set("rev_er1Time", 1234);
    p.set("rev_er1Level", 50);
    p.set("rev_er2Time2", 2345);
    p.set("rev_er2Level2", 25);
    p.set("rev_er2Phase2", 1);
    p.set("rev_erCrTime", 3456);
    p.set("rev_erCrLevel", 75);
    const auto fromLeft = measures::impulseResponse(compiled(p), 4000, true, false);
    const auto fromRight = measures::impulseResponse(compiled(p), 4000, false, true);
    for (int n = 0; n < 4000; ++n)
    {
        // A level word is a percentage and phase 1 inverts: level 25 with phase 1 gives -0.25. An
        // impulse at sample 0 comes out exactly at the delay word, so the path adds no delay of
        // its own.
        EXPECT_DOUBLE_EQ(fromLeft.left[n], n == 1234 ? 0.5 : 0.0) << n;
        EXPECT_DOUBLE_EQ(fromRight.right[n], n == 2345 ? -0.25 : 0.0) << n;
        EXPECT_DOUBLE_EQ(fromRight.left[n], n == 3456 ? 0.75 : 0.0)
            << "the cross reflection comes from the right input; " << n;
        EXPECT_DOUBLE_EQ(fromLeft.right[n], 0.0) << n;
    }
}

TEST_P(Taps, PreDelaysStartTheReverbAtTheirWordsWithTheirLevelAndPhase)
{
    const int algorithm = GetParam();
    ReverbParameters p(algorithm);
    p.set("rev_pd2Level", 0);
    p.set("rev_pd2Level2", 0);
    p.set("rev_pd1Level2", 0);
    // Gives the sample and value of the first arrival in the left output above 1e-9, or -1 and 0.0
    // when nothing arrives within the 1 s recorded.
    const auto first = [&](bool leftIn)
    {
        const auto ir = measures::impulseResponse(compiled(p), 40000, leftIn, !leftIn);
        const int n = measures::firstArrival(ir.left, 1e-9);
        return std::make_pair(n, n >= 0 ? ir.left[static_cast<std::size_t>(n)] : 0.0);
    };
    p.set("rev_pd1Time", 1000);
    const auto [at1000, level1000] = first(true);
    p.set("rev_pd1Time", 3000);
    const auto [at3000, level3000] = first(true);
    // The tank adds the same delay to both onsets, so the difference leaves only the change of the
    // word, 3000 - 1000.
    EXPECT_EQ(at3000 - at1000, 2000) << "the onset moves with the word, sample for sample";
    p.set("rev_pd1Level", 50);
    p.set("rev_pd1Phase", 1);
    const auto [atHalf, levelHalf] = first(true);
    EXPECT_EQ(atHalf, at3000);
    // Halving and changing the sign lose no bits in a double, so the scaled onset can be compared
    // this closely.
    EXPECT_DOUBLE_EQ(levelHalf, -0.5 * level3000);
    EXPECT_EQ(first(false).first, -1) << "the same-side tap hears nothing from the other input";

    // A cross pre-delay takes the other input.
    p.set("rev_pd1Level", 0);
    p.set("rev_cpdTime", 1500);
    p.set("rev_cpdLevel", 100);
    EXPECT_EQ(first(true).first, -1);
    // The cross pre-delay meets the same delay in the tank as pre-delay 1, so word 1500 arrives
    // 500 samples after the onset of word 1000.
    EXPECT_EQ(first(false).first, at1000 + 500);
}

// Every pre-delay and reflection level at 0 and the direct levels at 0: nothing enters the tank and
// no tap reaches the outputs, whatever the other words say, so the output is silent.
TEST_P(Taps, EveryTapLevelAtZeroIsSilent)
{
    const int algorithm = GetParam();
    ReverbParameters p(algorithm);
    std::mt19937 random(static_cast<unsigned>(100 + algorithm));
    for (int n = 0; n < (sanitized ? 4 : 16); ++n)
    {
        p.randomise(random, n % 2 == 1);
        // Setting rev_algorithm to its initial value could change the algorithm under test, so the
        // loop passes over it.
        if (n == 0) // the defaults but the levels
            for (const auto& r : p.all())
                if (r.id != "rev_algorithm")
                    p.set(r.id, r.initial);
        // This must follow randomise() and the defaults, which both set levels.
        for (const q5::TapDescriptor& t : q5::tapDescriptors)
            for (const char* id : { t.levelId, t.level2Id })
                p.set(id, 0);
        p.set("revc_dirLvl1", 0);
        p.set("revc_dirLvl2", 0);
        const auto ir = measures::impulseResponse(compiled(p), 40000);
        double peak = 0.0;
        for (std::size_t i = 0; i < ir.left.size(); ++i)
            peak = std::max({ peak, std::abs(ir.left[i]), std::abs(ir.right[i]) });
        EXPECT_LT(peak, 1e-6) << name(algorithm) << ": " << q5::programText(p.program());
    }
}

INSTANTIATE_TEST_SUITE_P(HallRoomPlate, Taps, ::testing::Values(1, 2, 3), algorithmName);

class Stability : public ::testing::TestWithParam<int>
{
};

TEST_P(Stability, NoiseThenSilenceStaysBoundedAndDiesAway)
{
    const int algorithm = GetParam();
    ReverbParameters p(algorithm);
    // The generator feeds both the settings and the noise, so from the second setting on the
    // sanitized build, with less noise, meets other settings than the normal one.
    std::mt19937 random(static_cast<unsigned>(algorithm));
    std::normal_distribution<double> noise(0.0, 0.3);
    auto engine = std::make_unique<q5::ReverbEngine>();
    const int settings = sanitized ? 3 : 12;
    const double noiseSeconds = sanitized ? 3.0 : 30.0;
    for (int n = 0; n < settings; ++n)
    {
        p.randomise(random, n % 2 == 0);
        if (n == 0) // the longest, widest, most open setting, every level at full scale
            for (const auto& r : p.all())
                if (r.id != "rev_algorithm")
                    p.set(r.id, r.kind == ReverbParameters::Kind::Phase ? 0.0f : r.high);
        const q5::HardwareProgram program = p.program();
        q5::CompiledProgram c;
        ASSERT_EQ(q5::ProgramCompiler::compile(program, c), q5::compileOk);
        engine->loadProgram(c);
        double l = 0, r = 0;
        for (int i = 0; i < static_cast<int>(noiseSeconds * rate); ++i)
        {
            engine->tick(noise(random), noise(random), l, r);
            // A NaN fails here too, since its comparison is false.
            ASSERT_TRUE(std::abs(l) < 10000.0 && std::abs(r) < 10000.0) << q5::programText(program);
        }
        const double t = shown(algorithm, program.words[4]);
        // The taps go on repeating the input for their delay: the decay is timed from the latest one.
        int latest = 0;
        // From word 5 on the taps come in groups of four, two delays followed by their two levels;
        // the loop stops short of the last three words. The mask drops a level's top bit, so a
        // level that is zero in the other bits counts as off.
        for (int w = 5; w + 3 < program.count - 3; w += 4)
            for (int c = 0; c < 2; ++c)
                if ((program.words[w + 2 + c] & 0x7FFF) != 0)
                    latest = std::max(latest, static_cast<int>(program.words[w + c]));
        // Level of the last 50 ms of noise, then of 50 ms at 1.5 x the shown time after it stopped.
        double before = 0.0;
        for (int i = 0; i < 2000; ++i)
        {
            engine->tick(noise(random), noise(random), l, r);
            before += l * l + r * r;
        }
        // Above 10 s only the bound during the noise is checked, without the silence.
        if (t > 10.0)
            continue;
        // A straight decay falls 90 dB in 1.5 times its time, 30 dB more than the limit below asks
        // for. The delay words are in samples, so latest adds directly.
        const int silence = latest + static_cast<int>(1.5 * t * rate);
        for (int i = 0; i < silence; ++i)
        {
            engine->tick(0.0, 0.0, l, r);
            ASSERT_TRUE(std::isfinite(l) && std::isfinite(r));
        }
        double after = 0.0;
        for (int i = 0; i < 2000; ++i)
        {
            engine->tick(0.0, 0.0, l, r);
            after += l * l + r * r;
        }
        EXPECT_LT(10.0 * std::log10(after / before), -60.0) << q5::programText(program);
    }
}

INSTANTIATE_TEST_SUITE_P(HallRoomPlate, Stability, ::testing::Values(1, 2, 3), algorithmName);
} // namespace
