/*
 * Compares the display text of parameter values with fixed strings, first by calling the
 * formatting functions directly and then through the parameters of a live processor. The direct
 * cases cover rounding, unit changes and indexes or enum values outside the usual range. The
 * processor cases show that each parameter is tied to the right formatter and that
 * algorithm-dependent texts use the instance's own algorithm. The last test checks how tempo
 * divisions become delay lengths in words.
 */
#include "PluginProcessor.h"
#include "TempoSync.h"
#include "ValueText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
struct TextCase
{
    // Holds the finished text: the formatter has already run when the list of cases is built.
    juce::String actual;
    const char* expected;
};

// Uses EXPECT, so one wrong text does not hide the cases after it. A failure shows the two texts
// but not the arguments that led to them.
void expectTexts(std::initializer_list<TextCase> cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}
} // namespace

TEST(ValueText, FrequencyIndex)
{
    // Twenty steps multiply the frequency by ten: index 0 is 10 Hz, 20 is 100 Hz, 40 is 1 kHz and
    // 60 is 10 kHz. Decimals drop at 100 Hz and the unit changes at 1 kHz. Indexes 66, 70 and -1
    // still give a frequency of their own, in plain Hz, instead of stopping at the nearest end.
    expectTexts({
        { formatFrequencyIndex(0), "10.0 Hz" },
        { formatFrequencyIndex(7), "22.5 Hz" },
        { formatFrequencyIndex(19), "90.0 Hz" },
        { formatFrequencyIndex(20), "100 Hz" },
        { formatFrequencyIndex(34), "500 Hz" },
        { formatFrequencyIndex(39), "900 Hz" },
        { formatFrequencyIndex(40), "1.00 kHz" },
        { formatFrequencyIndex(41), "1.12 kHz" },
        { formatFrequencyIndex(47), "2.25 kHz" },
        { formatFrequencyIndex(54), "5.00 kHz" },
        { formatFrequencyIndex(60), "10.0 kHz" },
        { formatFrequencyIndex(65), "18.0 kHz" },
        { formatFrequencyIndex(66), "20158.7 Hz" },
        { formatFrequencyIndex(70), "32000 Hz" },
        { formatFrequencyIndex(-1), "8.76923 Hz" },
    });
}

TEST(ValueText, BandwidthDelayLevelGain)
{
    // Delays count 40000 words per second, so 400 words are 10 ms, or 3.40 m at 340 m/s. Levels
    // are percentages: 50 gives 20 log10(0.5), about -6.0 dB, and zero or less gives -inf. The
    // casts pass enum values without a name, which fall back to octaves and to words. A gain's
    // plus sign starts between 0.04 and 0.045, though both round to 0.0, while -0.04 keeps its
    // minus.
    expectTexts({
        { formatBandwidthIndex(-3, BandwidthUnit::Octaves), "4 oct" },
        { formatBandwidthIndex(12, BandwidthUnit::Q), "34.62" },
        { formatBandwidthIndex(2, BandwidthUnit::Q), "1.414" },
        { formatBandwidthIndex(3, static_cast<BandwidthUnit>(7)), "2/3 oct" },
        { formatDelayWords(1, DelayUnit::Words), "1 word" },
        { formatDelayWords(0, DelayUnit::Words), "0 words" },
        { formatDelayWords(2, static_cast<DelayUnit>(5)), "2 words" },
        { formatDelayWords(400, DelayUnit::Milliseconds), "10.00 msec" },
        { formatDelayWords(400, DelayUnit::Metres), "3.40 m" },
        { formatDelayWords(400, DelayUnit::Feet), "11.2 feet" },
        { formatLevel(0, LevelUnit::Decibels), "-inf dB" },
        { formatLevel(-5, LevelUnit::Decibels), "-inf dB" },
        { formatLevel(100, LevelUnit::Decibels), "0.0 dB" },
        { formatLevel(50, LevelUnit::Decibels), "-6.0 dB" },
        { formatLevel(200, LevelUnit::Decibels), "6.0 dB" },
        { formatLevel(0, LevelUnit::Percent), "0.00%" },
        { formatLevel(50, LevelUnit::Percent), "50.00%" },
        { formatGainDb(0.04), "0.0dB" },
        { formatGainDb(0.045), "+0.0dB" },
        { formatGainDb(-0.04), "-0.0dB" },
        { formatGainDb(3), "+3.0dB" },
        { formatGainDb(0), "0.0dB" },
        { formatGainDb(-1.5), "-1.5dB" },
    });
}

TEST(ValueText, ReverbTimePerClass)
{
    // The same index means different times: 50 is 2.00 sec for Room (50 / 25) but 5.0 sec for Hall
    // (50 / 10). Above 100 the steps grow, so Hall goes from 101 to 11.0 sec, and Room drops to
    // one decimal. The lower cases take an algorithm number instead of a class: 2 selects the Room
    // scale, and 1, 3 and 6 give the longer time. Scaled values divide by 10 for algorithm 2 and
    // by 20 for 0 and 1, so 25 reads 2.50 or 1.25.
    expectTexts({
        { formatReverbTime(100, ReverbTimeClass::Room), "4.00 sec" },
        { formatReverbTime(101, ReverbTimeClass::Room), "4.4 sec" },
        { formatReverbTime(50, ReverbTimeClass::Room), "2.00 sec" },
        { formatReverbTime(50, ReverbTimeClass::Hall), "5.0 sec" },
        { formatReverbTime(101, ReverbTimeClass::Hall), "11.0 sec" },
        { formatReverbTime(120, ReverbTimeClass::Hall), "30.0 sec" },
        { formatReverbTime(120, ReverbTimeClass::Plate), "30.0 sec" },
        { formatReverbTime(120, ReverbTimeClass::Other), "30.0 sec" },
        { formatReverbTime(189, ReverbTimeClass::Room), "39.6 sec" },
        { formatReverbTime(3, ReverbTimeClass::Hall), "0.3 sec" },
        { reverbTimeValueText(50, 2), "2.00 sec" },
        { reverbTimeValueText(50, 1), "5.0 sec" },
        { reverbTimeValueText(50, 3), "5.0 sec" },
        { reverbTimeValueText(50, 6), "5.0 sec" },
        { algorithmScaledText(25, 2), "2.50" },
        { algorithmScaledText(25, 1), "1.25" },
        { algorithmScaledText(25, 0), "1.25" },
    });
}

TEST(ValueText, EffectKindsAndSmallTexts)
{
    using Kind = q5::EffectTextKind;
    // Float indexes are rounded to the nearest step: 40.4 shows index 40 and 40.5 shows 41. The
    // unnamed kind 9 prints like Plain. Fractions of 256 are rounded down, not to nearest: 1/256
    // is 0.0039 and shows 0.003, while -1/256 shows -0.004.
    expectTexts({
        { formatEffectValue(Kind::Hertz, 0.5f), "0.50Hz" },
        { formatEffectValue(Kind::Milliseconds, 80.0f), "80ms" },
        { formatEffectValue(Kind::Milliseconds, 1.5f), "1.5ms" },
        { formatEffectValue(Kind::Percent, 5.0f), "5.00%" },
        { formatEffectValue(Kind::Level, 30.0f), "30.00%" },
        { formatEffectValue(Kind::Plain, 3.0f), "3.00" },
        { formatEffectValue(Kind::FrequencyIndex, 40.4f), "1.00 kHz" },
        { formatEffectValue(Kind::FrequencyIndex, 40.5f), "1.12 kHz" },
        { formatEffectValue(Kind::BandwidthQ, 2.0f), "1.414" },
        { formatEffectValue(Kind::GainDb, -1.5f), "-1.5dB" },
        { formatEffectValue(static_cast<Kind>(9), 3.0f), "3.00" },
        { fraction256Text(128, 0), "0.500" },
        { fraction256Text(1, 0), "0.003" },
        { fraction256Text(255, 0), "0.996" },
        { fraction256Text(-1, 0), "-0.004" },
        { phaseText(false, 0), "normal" },
        { phaseText(true, 0), "inverse" },
        { percentText(12.5f, 0), "12.50%" },
        { wordsText(1, 0), "1 word" },
        { wordsText(7, 0), "7 words" },
    });
}

TEST(ValueText, NonFiniteIndexesNeverReachAnIntegerConversion)
{
    using Kind = q5::EffectTextKind;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Converting NaN or infinity to an integer is undefined in C++, so the formatter must settle
    // them beforehand. NaN gives the text of index 0.
    EXPECT_EQ(formatEffectValue(Kind::FrequencyIndex, nan), "10.0 Hz");
    EXPECT_EQ(formatEffectValue(Kind::BandwidthQ, inf), "0.267");
}

TEST(ValueText, ParametersShowTheirTexts)
{
    QUORINZQVQ5Plugin plugin;
    auto text = [&](const char* id, float plain)
    {
        auto* p = plugin.parameters.getParameter(id);
        // getText takes the normalised value, so the plain one goes through the parameter's range
        // first, and a wrong range would show up as a wrong text.
        return p->getText(p->convertTo0to1(plain), 100);
    };
    expectTexts({
        { text("pre_gtePd1", 3), "3.00" },
        { text("post_apnStep", 90), "90.00" },
        { text("pre_seqPeqQ1", 2), "1.414" },
        { text("pre_seqBassB1", 34), "500 Hz" },
        { text("pre_seqTrebB1", 54), "5.00 kHz" },
        { text("pre_phsRate", 0.5f), "0.50Hz" },
        { text("pre_gteRelease", 80), "80ms" },
        { text("pre_phsResoPh1", 1), "inverse" },
        { text("rev_pd1Time", 1), "1 word" },
        { text("rev_pd1Level", 50), "50.00%" },
        { text("rev_bassGain", 3), "+3.0dB" },
        { text("rev_rbFreqB", 36), "630 Hz" },
        { text("rev_presCtl", 128), "0.500" },
        { text("rev_rtIdx", 50), "5.0 sec" },
        { text("rev_sizeB", 25), "1.25" },
        { text("rev_algorithm", 2), "Room" },
        { text("in_lvl1", 50), "50.0" },
    });
}

// Each instance shows the reverb time of its own algorithm, whatever another instance runs.
TEST(ValueText, ReverbTimeFollowsEachInstancesOwnAlgorithm)
{
    // Both instances are alive together and hall is set last. If the algorithm were shared, room
    // would show the times of algorithm 1 and its expectations below would fail.
    QUORINZQVQ5Plugin hall, room;
    room.setParameterPlain("rev_algorithm", 2.0f);
    hall.setParameterPlain("rev_algorithm", 1.0f);
    auto text = [](QUORINZQVQ5Plugin& p, const char* id, float plain)
    {
        auto* param = p.parameters.getParameter(id);
        return param->getText(param->convertTo0to1(plain), 100);
    };
    EXPECT_EQ(text(room, "rev_rtIdx", 50), "2.00 sec");
    EXPECT_EQ(text(hall, "rev_rtIdx", 50), "5.0 sec");
    EXPECT_EQ(text(room, "rev_spreadB", 25), "2.50");
    EXPECT_EQ(text(hall, "rev_spreadB", 25), "1.25");
}

TEST(TempoSync, DivisionsToWords)
{
    struct Case
    {
        int division;
        double bpm;
        int words, halvings;
    };
    // At 120 bpm a quarter is 0.5 s, or 20000 words, and a triplet takes two thirds of that, cut
    // to 13333. Lengths that are too long are halved until they fit: 30000 stays, 40000 becomes
    // 20000. A dotted half at 90 bpm lasts 2 s, so 80000 words need two halvings. Just above 1 bpm
    // it is about 7200000 words, and eight halvings leave 28125.
    const Case cases[] = {
        { 7, 120, 10000, 0 },                                                  // 1/8
        { 4, 120, 20000, 0 },                                                  // 1/4
        { 5, 120, 13333, 0 },                                                  // 1/4T
        { 11, 120, 3333, 0 },                                                  // 1/16T
        { 1, 120, 20000, 1 },                                                  // 1/2, 40000 halved
        { 0, 120, 30000, 1 },                                                  // 1/2.
        { 3, 120, 30000, 0 },                                                  // 1/4.
        { 0, 90, 20000, 2 },   { 0, 1.0000001, 28125, 8 }, { 7, 1, 10000, 0 }, // a tempo of 1 or less counts as 120
        { 7, 0, 10000, 0 },    { 7, -50, 10000, 0 },       { 7, std::numeric_limits<double>::quiet_NaN(), 10000, 0 },
        { -3, 120, 30000, 1 }, // as index 0
        { 20, 120, 3333, 0 },  // as index 11
    };
    for (const auto& c : cases)
    {
        const auto r = syncDivisionToWords(c.division, c.bpm);
        EXPECT_EQ(r.words, c.words) << c.division << " at " << c.bpm;
        EXPECT_EQ(r.halvings, c.halvings) << c.division << " at " << c.bpm;
        // The time follows from the whole words after halving, not from the exact note length:
        // 13333 words are 333.325 ms.
        EXPECT_DOUBLE_EQ(r.milliseconds, r.words * 1000.0 / 40000.0);
    }
    EXPECT_DOUBLE_EQ(syncDivisionToWords(7, 120).milliseconds, 250.0);
}
