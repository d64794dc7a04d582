#pragma once

#include <array>
#include <cstdint>

namespace q5
{
// The ten pre-delay and early-reflection taps of the single reverb programs, in program order.
struct TapDescriptor
{
    const char* id;
    const char* label;
    std::int32_t plateOnly; // the tap exists only in the Plate program
    std::int32_t defaultTime; // delay words
    float defaultLevel; // 0..100
};

inline constexpr std::array<TapDescriptor, 10> tapDescriptors{ {
    { "pd1", "predelay 1", 0, 1024, 100.0f },
    { "pd2", "predelay 2", 0, 1600, 50.0f },
    { "pd2nd", "2nd predelay", 1, 1, 0.0f },
    { "cpd", "cross predelay", 0, 1300, 0.0f },
    { "cpd2nd", "2nd cross predelay", 1, 1, 0.0f },
    { "er1", "early ref. 1", 0, 1500, 0.0f },
    { "er2", "early ref. 2", 0, 2100, 0.0f },
    { "er3", "early ref. 3", 1, 1, 0.0f },
    { "er2nd", "2nd early ref.", 0, 2700, 0.0f },
    { "erCr", "cross early ref.", 0, 1800, 0.0f },
} };

// The six parameter ids of each tap, spelled out for the encoder.
struct TapIdRow
{
    const char* timeId;
    const char* time2Id;
    const char* levelId;
    const char* level2Id;
    const char* phaseId;
    const char* phase2Id;
    std::int64_t plateOnly;
};

#define Q5_TAP_ROW(name, plate) { "rev_" name "Time", "rev_" name "Time2", "rev_" name "Level", "rev_" name "Level2", "rev_" name "Phase", "rev_" name "Phase2", plate }
inline constexpr std::array<TapIdRow, 10> tapParameterIds{ {
    Q5_TAP_ROW("pd1", 0),
    Q5_TAP_ROW("pd2", 0),
    Q5_TAP_ROW("pd2nd", 1),
    Q5_TAP_ROW("cpd", 0),
    Q5_TAP_ROW("cpd2nd", 1),
    Q5_TAP_ROW("er1", 0),
    Q5_TAP_ROW("er2", 0),
    Q5_TAP_ROW("er3", 1),
    Q5_TAP_ROW("er2nd", 0),
    Q5_TAP_ROW("erCr", 0),
} };
#undef Q5_TAP_ROW
} // namespace q5
