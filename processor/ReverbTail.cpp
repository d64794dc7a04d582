/*
 * Estimates the tail from the parameter table by choosing a rule for the current algorithm. Hall,
 * room and plate add the latest tap to the reverb time, gates add a release bound to the gate
 * time, and the remaining blocks use fixed bounds or the feedback formula. In dual mono the longer
 * of the two blocks counts, and each has its own sync word.
 */
#include "ReverbTail.h"

#include "EngineConstants.h"
#include "Rounding.h"
#include "TapTables.h"
#include "UnitType.h"
#include "ValueText.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double wordsPerSecond = q5::unitSampleRate;
constexpr double longestTail = 60.0;
// Blocks whose time lives in program words rather than parameters: generous bounds.
constexpr double dualPlateTail = 10.0;
constexpr double gateReleaseBound = 1.0;
constexpr double earlyRefTail = 1.0;
constexpr double delay2Tail = 10.0;

// Table values are floating point; rounding keeps a 19.9999 at 20 where a plain cast would give
// 19.
int integer(const q5::ParameterTable& t, const char* id)
{
    return (int)q5::roundHalfAway(q5::findParameterValue(t, id));
}

// Takes the latest tap of both channels. Plate-only taps count just for plates, since their
// parameters hold values under every algorithm.
double longestTap(const q5::ParameterTable& t, bool plate)
{
    int words = 0;
    for (const auto& tap : q5::tapDescriptors)
        if (plate || tap.plateOnly == 0)
            words = std::max({ words, integer(t, tap.timeId), integer(t, tap.time2Id) });
    return words / wordsPerSecond;
}

// A feedback delay falls by 60 dB after log(1/1000) / log(g) periods.
double delay1Tail(const q5::ParameterTable& t, int syncWord)
{
    // A positive sync word replaces "d1_time". Otherwise a time of 0 counts as one word, so the
    // period stays above zero.
    const double period = (syncWord > 0 ? syncWord : std::max(integer(t, "d1_time"), 1)) / wordsPerSecond;
    const double g = q5::findParameterValue(t, "d1_fb") / 100.0;
    if (g <= 0.0)
        return period;
    // Must come before the formula: at g = 1 the logarithm is 0, and above 1 the result would turn
    // negative.
    if (g >= 1.0)
        return longestTail;
    // The extra 1 is the first pass through the delay. With 8000 words and 45 % feedback: 0.2 s *
    // (1 + 3 / 0.347) is about 1.93 s.
    return std::min(longestTail, period * (1.0 + 3.0 / -std::log10(g)));
}

// choice: a "mono_rev1" / "mono_rev2" index; Off and anything out of range have no tail.
double monoBlockTail(const q5::ParameterTable& t, int choice, int syncWord)
{
    if (choice < 1)
        return 0.0;
    switch (q5::monoBlockTypeOfChoice(choice))
    {
        case q5::MonoPlateType:
            return dualPlateTail;
        case q5::MonoGateType:
            return gateReleaseBound;
        case q5::MonoEarlyRefType:
            return earlyRefTail;
        case q5::Delay1Type:
            return delay1Tail(t, syncWord);
        case q5::Delay2Type:
            return delay2Tail;
        default:
            return 0.0;
    }
}
} // namespace

double reverbTailSeconds(const q5::ParameterTable& t, const int syncWords[2])
{
    const int algorithm = integer(t, "rev_algorithm");
    if (algorithm == q5::dualMonoAlgorithm)
        return std::max(monoBlockTail(t, integer(t, "mono_rev1"), syncWords[0]),
                        monoBlockTail(t, integer(t, "mono_rev2"), syncWords[1]));
    switch (const auto type = q5::singleTypeOfAlgorithm(algorithm))
    {
        case q5::HallType:
        case q5::RoomType:
        case q5::PlateType:
            return reverbTimeSeconds(integer(t, "rev_rtIdx"), reverbTimeClass(algorithm))
                   + longestTap(t, type == q5::PlateType);
        case q5::EarlyRefType:
            return earlyRefTail;
        case q5::GateType:
            return integer(t, "gate_time") / wordsPerSecond + gateReleaseBound;
        default:
            return 0.0;
    }
}
