#pragma once

#include <cstdint>
#include <vector>

namespace romgen
{
// Routine kinds, as numbered by the firmware.
enum Kind : int
{
    Level = 0,
    Delay = 1,
    Decay = 2,
    Crossfade = 3,
    Dimension = 4,
    DelayCompact = 5,
    Store = 6,
    StoreAlt = 7,
    Damping = 8,
    FilterWithCopies = 9,
    PeakFilter = 10,
    PeakQ = 11,
    FilterWord = 12,
    FilterPair = 13,
};

// Word count of a type as the compiler reads it (4 for types without words of their own).
int wordCount(int type);

// The routine kind of every word of a type, level words included.
std::vector<Kind> wordKinds(int type);

// The firmware address of a kind at entry 0 (single types) or 1 (dual-mono blocks).
std::uint16_t routineAddress(Kind kind, bool dual);

inline bool isDualType(int type) { return type >= 9 && type <= 13; }
} // namespace romgen
