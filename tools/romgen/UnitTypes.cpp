/*
 * Describes each type as a row of program words: how many there are, which kind of routine handles
 * each, and where that routine sits in the firmware. wordKinds sizes its result with wordCount,
 * and the ROM builder combines it with routineAddress to write the routine lists and to check
 * argument data. The three must agree, since a word's index is its position in lists, tables and
 * defaults alike.
 */
#include "UnitTypes.h"

#include "FirmwareRoutines.h"
#include "HardwareProgram.h"

#include <stdexcept>

namespace romgen
{
// Counts include the four level words, so a type's defaults hold four words fewer: 33 for type 1,
// 44 for type 3.
int wordCount(int type)
{
    switch (type)
    {
        case 1:
        case 2:
            return 37;
        case 3:
            return 48;
        case 4:
            return 34;
        case 5:
            return 201;
        default:
            break;
    }
    // The engine's count for a dual block leaves out the level words, so they are added here.
    if (isDualType(type))
        return q5::blockWordCount(static_cast<std::uint8_t>(type)) + 4;
    return 4;
}

namespace
{
// Both ends are included and the pattern starts afresh at from. It must not be empty, as its size
// is the divisor.
void repeat(std::vector<Kind>& kinds, int from, int to, std::initializer_list<Kind> pattern)
{
    for (int i = from; i <= to; ++i)
        kinds[static_cast<std::size_t>(i)] = pattern.begin()[(i - from) % pattern.size()];
}

void set(std::vector<Kind>& kinds, int from, int to, Kind kind)
{
    for (int i = from; i <= to; ++i)
        kinds[static_cast<std::size_t>(i)] = kind;
}
} // namespace

std::vector<Kind> wordKinds(int type)
{
    // Starts with Level everywhere, so words 0 to 3 and any word not set below stay level words.
    std::vector<Kind> k(static_cast<std::size_t>(wordCount(type)), Level);
    switch (type)
    {
        case 1:
        case 2:
            k[4] = Decay;
            // Seven groups of four: words 5 and 6 are delays, 7 and 8 levels, and so on up to 32.
            repeat(k, 5, 32, { Delay, Delay, Level, Level });
            set(k, 33, 34, Crossfade);
            k[35] = FilterWithCopies;
            k[36] = Dimension;
            break;
        case 3:
            k[4] = Decay;
            repeat(k, 5, 44, { Delay, Delay, Level, Level });
            set(k, 45, 46, Crossfade);
            k[47] = Dimension;
            break;
        case 4:
            set(k, 4, 6, DelayCompact);
            set(k, 7, 9, Store);
            set(k, 10, 12, StoreAlt);
            set(k, 13, 14, Level);
            k[15] = Damping;
            repeat(k, 16, 31, { Delay, Delay, Level, Level });
            k[32] = Crossfade;
            k[33] = Dimension;
            break;
        case 5:
            set(k, 4, 5, Delay);
            set(k, 6, 8, Level);
            // 48 groups of four fill words 9 to 200, the last of the type's 201.
            repeat(k, 9, 200, { Delay, Delay, Level, Level });
            break;
        // For types 9 to 13 the vector's size comes from the engine's count, so an index set below
        // must stay under it.
        case 9:
            k[4] = Decay;
            k[5] = Delay;
            k[6] = Level;
            k[7] = Delay;
            k[8] = Level;
            set(k, 9, 10, Delay);
            set(k, 11, 12, Level);
            k[13] = Crossfade;
            k[14] = Dimension;
            k[15] = Level;
            break;
        case 10:
            set(k, 4, 5, DelayCompact);
            set(k, 6, 7, Store);
            set(k, 8, 9, StoreAlt);
            k[10] = Damping;
            k[11] = Delay;
            k[12] = Level;
            k[13] = Delay;
            k[14] = Level;
            set(k, 15, 16, Delay);
            set(k, 17, 18, Level);
            k[19] = Dimension;
            break;
        case 11:
            k[4] = Delay;
            k[5] = Level;
            // 23 groups of four, words 6 to 97.
            repeat(k, 6, 97, { Delay, Delay, Level, Level });
            break;
        case 12:
            set(k, 4, 5, Delay);
            set(k, 6, 7, Level);
            set(k, 8, 9, Delay);
            set(k, 10, 11, Level);
            k[12] = Delay;
            k[13] = Level;
            k[14] = PeakFilter;
            k[15] = PeakQ;
            set(k, 16, 18, FilterWord);
            k[19] = FilterPair;
            k[20] = FilterWord;
            k[21] = FilterPair;
            set(k, 22, 23, Level);
            break;
        case 13:
            k[4] = Delay;
            set(k, 5, 6, Level);
            set(k, 7, 8, FilterWord);
            set(k, 9, 12, Level);
            set(k, 13, 14, Delay);
            set(k, 15, 16, Level);
            k[17] = FilterWord;
            k[18] = FilterPair;
            k[19] = FilterWord;
            k[20] = FilterPair;
            set(k, 21, 22, Level);
            break;
        default:
            break;
    }
    return k;
}

// Searches the firmware table for the pair of kind and entry. A kind the table lacks at the wanted
// entry throws, which stops the build.
std::uint16_t routineAddress(Kind kind, bool dual)
{
    for (const q5::FirmwareRoutine& r : q5::firmwareRoutineTable)
        if (static_cast<int>(r.kind) == kind && r.entry == (dual ? 1 : 0))
            return r.routineAddress;
    throw std::runtime_error("no routine of kind " + std::to_string(kind) + " at that entry");
}
} // namespace romgen
