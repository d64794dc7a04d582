/*
 * Checks the texts that the editor shows for parameter values, in each choice of unit. One table
 * pairs a formatting function, a set of unit modes and a value with the exact string expected. The
 * functions read their units from process-wide variables, so every row sets all four through
 * ScopedModes before the call and puts them back to their defaults afterwards. Several rows pass
 * modes or indices outside the normal range to pin down the fallback.
 */
#include "editor/kit/UnitModes.h"
#include "editor/kit/ValueTexts.h"
#include "processor/ValueText.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
struct Modes
{
    // Plain ints rather than the enums, so that a row can also hold a number that names no unit.
    int level = 0, time = 0, q = 0, displayClass = 0;
};

struct TextCase
{
    // Used only in the failure message, which appends "Text" to it.
    const char* function;
    std::function<juce::String(double)> text;
    Modes modes;
    double value;
    juce::String expected;
};

// Restores the process-wide unit choices, which other tests leave at 0.
struct ScopedModes
{
    // Sets all four modes, even those a row leaves at 0, so no row depends on what ran before it.
    explicit ScopedModes(const Modes& m)
    {
        q5ui::levelUnitMode = static_cast<LevelUnit>(m.level);
        q5ui::timeUnitMode = static_cast<DelayUnit>(m.time);
        q5ui::qUnitMode = static_cast<BandwidthUnit>(m.q);
        q5ui::algorithmDisplayClass = static_cast<ReverbTimeClass>(m.displayClass);
    }
    // Writes fixed defaults rather than saved values, so nesting two of these would reset the
    // outer one's choice early.
    ~ScopedModes()
    {
        q5ui::levelUnitMode = LevelUnit::Percent;
        q5ui::timeUnitMode = DelayUnit::Words;
        q5ui::qUnitMode = BandwidthUnit::Q;
        q5ui::algorithmDisplayClass = ReverbTimeClass::Hall;
    }
};
}

TEST(KitValueTexts, ShowValuesInTheChosenUnits)
{
    using namespace q5ui;
    const Modes none;
    // Level is 20 * log10(value / 100): 50 gives -6.02, shown as -6.0. 99.99 lies just under full
    // level and keeps its minus sign as -0.0, while 0 and below read -inf.
    const Modes dB{ 1, 0, 0, 0 };
    // Index 2 is one octave, or a Q of 1.414. Index -3 is held at the widest entry, 4 octaves; 12
    // gives 34.62, which is the Q of the 1/24 octave shown for index 7.
    const Modes octaves{ 0, 0, 1, 0 };
    const Modes room{ 0, 0, 0, 1 };
    // 40 words make a millisecond, so 40000 words are 1000 ms; at 340 m/s that is 340 m or 1115.5
    // feet. An unknown mode such as 9 falls back to words.
    const auto time = [](int mode) { return Modes{ 0, mode, 0, 0 }; };
    // Class 1 shows size as value / 10 and the others as value / 20, so 45 reads 4.50 or 2.25;
    // 44.6 is rounded to 45 first. The reverb time also depends on the class: 100 reads 4.00 sec
    // in class 1 and 10.0 sec in class 0.
    const auto displayClass = [](int c) { return Modes{ 0, 0, 0, c }; };

    // Fractions are the rounded value over 256, cut rather than rounded to three places: 1/256 =
    // 0.0039 reads 0.003. Pan doubles the distance from 50 and rounds it with ties to even: 49.8
    // gives 0.4 and stays C, 49.7 gives 0.6 and reads L 1, 50.25 gives 0.5 and stays C, 50.75
    // gives 1.5 and reads R 2.
    const TextCase cases[] = {
        { "signedPercent", signedPercentText, none, 0.04, "0.0%" },
        { "signedPercent", signedPercentText, none, 0.5, "+0.5%" },
        { "signedPercent", signedPercentText, none, -3.0, "-3.0%" },
        { "signedPercent", signedPercentText, none, -0.04, "-0.0%" }, // negative zero, as the host's texts print it
        { "gain", gainText, none, 0.0, "0.0dB" },
        { "gain", gainText, none, 6.0, "+6.0dB" },
        { "gain", gainText, none, -0.04, "-0.0dB" },
        { "level", levelText, dB, 0.0, "-inf dB" },
        { "level", levelText, dB, -5.0, "-inf dB" },
        { "level", levelText, dB, 100.0, "0.0 dB" },
        { "level", levelText, dB, 99.99, "-0.0 dB" },
        { "level", levelText, dB, 50.0, "-6.0 dB" },
        { "level", levelText, none, 100.0, "100.00%" },
        { "level", levelText, Modes{ 7, 0, 0, 0 }, 12.5, "12.50%" },
        { "percent", q5ui::percentText, none, 33.333, "33.33%" },
        { "hertz", hertzText, none, 1.5, "1.50Hz" },
        { "milliseconds", millisecondsText, none, 12.4, "12msec" },
        { "milliseconds", millisecondsText, none, 12.5, "12msec" }, // ties to even
        { "delay", delayText, time(0), 1.0, "1 word" },
        { "delay", delayText, time(0), 2.0, "2 words" },
        { "delay", delayText, time(0), 40000.0, "40000 words" },
        { "delay", delayText, time(1), 40000.0, "1000.00 msec" },
        { "delay", delayText, time(2), 40000.0, "340.00 m" },
        { "delay", delayText, time(3), 40000.0, "1115.5 feet" },
        { "delay", delayText, time(9), 1.4, "1 word" },
        { "size", sizeText, displayClass(1), 45.0, "4.50" },
        { "size", sizeText, displayClass(0), 45.0, "2.25" },
        { "size", sizeText, displayClass(2), 45.0, "2.25" },
        { "size", sizeText, displayClass(3), 45.0, "2.25" },
        { "size", sizeText, displayClass(1), 44.6, "4.50" },
        { "fraction", fractionText, none, 128.0, "0.500" },
        { "fraction", fractionText, none, 255.0, "0.996" },
        { "fraction", fractionText, none, 1.0, "0.003" },
        { "fraction", fractionText, none, 127.6, "0.500" },
        { "reverbTime", reverbTimeText, room, 100.0, "4.00 sec" },
        { "reverbTime", reverbTimeText, displayClass(0), 100.0, "10.0 sec" },
        { "reverbTime", reverbTimeText, room, 101.0, "4.4 sec" },
        { "reverbTime", reverbTimeText, displayClass(2), 101.0, "11.0 sec" },
        { "pan", panText, none, 49.8, "C" },
        { "pan", panText, none, 49.7, "L 1" },
        { "pan", panText, none, 0.0, "L 100" },
        { "pan", panText, none, 50.0, "C" },
        { "pan", panText, none, 75.0, "R 50" },
        { "pan", panText, none, 100.0, "R 100" },
        { "pan", panText, none, 50.25, "C" },
        { "pan", panText, none, 50.75, "R 2" },
        { "integer", integerText, none, 2.5, "2" },
        { "integer", integerText, none, 3.5, "4" },
        { "integer", integerText, none, -7.2, "-7" },
        { "bandwidth", bandwidthText, none, 2.0, "1.414" },
        { "bandwidth", bandwidthText, octaves, 2.0, "1 oct" },
        { "bandwidth", bandwidthText, Modes{ 0, 0, 5, 0 }, 7.0, "1/24 oct" },
        { "bandwidth", bandwidthText, octaves, -3.0, "4 oct" },
        { "bandwidth", bandwidthText, none, 12.0, "34.62" },
        { "frequency", frequencyText, none, 40.5, formatFrequencyIndex(40) },
        { "frequency", frequencyText, none, 0.0, "10.0 Hz" },
        { "frequency", frequencyText, none, 70.0, formatFrequencyIndex(70) },
    };
    for (const auto& c : cases)
    {
        // Lives for one pass of the loop, so the modes are back at their defaults before the next
        // row sets its own.
        ScopedModes modes(c.modes);
        EXPECT_EQ(c.text(c.value), c.expected) << c.function << "Text(" << c.value << ")";
    }
}
