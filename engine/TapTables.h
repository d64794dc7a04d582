#pragma once

#include <array>
#include <cstdint>

namespace q5
{
// The ten pre-delay and early-reflection taps of the single reverb programs, in program order,
// with the ids of their six parameters (time, level and phase of channels 1 and 2).
struct TapDescriptor
{
    const char* id;
    const char* label;
    std::int32_t plateOnly;   // the tap exists only in the Plate program
    std::int32_t defaultTime; // delay words
    float defaultLevel;       // 0..100
    const char* timeId;
    const char* time2Id;
    const char* levelId;
    const char* level2Id;
    const char* phaseId;
    const char* phase2Id;
};

#define Q5_TAP(name, label, plate, time, level)                                                                        \
    {                                                                                                                  \
        name, label, plate, time, level, "rev_" name "Time", "rev_" name "Time2", "rev_" name "Level",                 \
            "rev_" name "Level2", "rev_" name "Phase", "rev_" name "Phase2"                                            \
    }
inline constexpr std::array<TapDescriptor, 10> tapDescriptors{ {
    Q5_TAP("pd1", "predelay 1", 0, 1024, 100.0f),
    Q5_TAP("pd2", "predelay 2", 0, 1600, 50.0f),
    Q5_TAP("pd2nd", "2nd predelay", 1, 1, 0.0f),
    Q5_TAP("cpd", "cross predelay", 0, 1300, 0.0f),
    Q5_TAP("cpd2nd", "2nd cross predelay", 1, 1, 0.0f),
    Q5_TAP("er1", "early ref. 1", 0, 1500, 0.0f),
    Q5_TAP("er2", "early ref. 2", 0, 2100, 0.0f),
    Q5_TAP("er3", "early ref. 3", 1, 1, 0.0f),
    Q5_TAP("er2nd", "2nd early ref.", 0, 2700, 0.0f),
    Q5_TAP("erCr", "cross early ref.", 0, 1800, 0.0f),
} };
#undef Q5_TAP
} // namespace q5
