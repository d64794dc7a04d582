#pragma once

#include <array>
#include <cstdint>

namespace q5
{
// The unit's EQ coefficient tables, the one source of this data: the unit ROM carries the same
// six tables in its last segment as big-endian words. Each table starts at its own first index
// (the lowest frequency, gain or Q index it covers); entry k stands for index first + k.

// Gain index 0..240 (-12.0 dB .. +12.0 dB in 0.1 dB steps): trunc(4096 x (10^(dB / 20) - 1)),
// so that 1 + 2 x entry / 8192 is the band gain.
inline constexpr int eqGainFirstIndex = 0;
extern const std::array<std::int16_t, 241> eqGainTable;

// All-pass position e 0..1090: 32768 x (1 - t) / (1 + t) with t = 10^((e - 790) / 200).
inline constexpr int eqAllpassFirstIndex = 0;
extern const std::array<std::int16_t, 1091> eqAllpassTable;

// Frequency index 16..65: 2^31 x cos(2 pi f / 40000), truncated.
inline constexpr int eqCosineFirstIndex = 16;
extern const std::array<std::int32_t, 50> eqCosineTable;

// Frequency index 4..65: the all-pass position whose t is close to tan(pi f / 40000).
inline constexpr int eqFrequencyPositionsFirstIndex = 4;
inline constexpr std::array<std::int16_t, 62> eqFrequencyPositions{
    208, 218, 228, 238, 248, 258, 268, 278, 288, 298, 308, 318, 328, 338, 348, 358, 368, 379, 389, 399, 409,
    419, 429, 439, 449, 459, 469, 479, 489, 499, 509, 519, 529, 539, 549, 559, 569, 579, 589, 600, 610, 620,
    630, 640, 650, 660, 671, 682, 692, 703, 713, 726, 737, 749, 762, 776, 791, 808, 828, 853, 888, 948
};

// Q index 0..7, widest band first: offsets of the peak's bandwidth position.
inline constexpr int eqQOffsetsFirstIndex = 0;
inline constexpr std::array<std::int16_t, 8> eqQOffsets{ 115, 35, -30, -66, -127, -187, -248, -308 };

// Frequency index 43..65: bandwidth position corrections for peaks near the top of the band.
inline constexpr int eqHighBandCorrectionsFirstIndex = 43;
inline constexpr std::array<std::int16_t, 23> eqHighBandCorrections{ -1,  -1,  -1,  -1,  -1,  -1,   -2,  -3,
                                                                     -4,  -4,  -6,  -6,  -10, -12,  -15, -20,
                                                                     -26, -33, -44, -59, -80, -115, -179 };
} // namespace q5
