/*
 * Turns a clamped division index and a tempo into delay words, then derives the milliseconds from
 * the rounded words.
 */
#include "TempoSync.h"

#include "ChoiceLists.h"
#include "EngineConstants.h"

#include <cmath>

SyncDelayWords syncDivisionToWords(int divisionIndex, double bpm)
{
    const int last = syncDivisionChoices().size() - 1;
    const int i = divisionIndex < 0 ? 0 : (divisionIndex > last ? last : divisionIndex);
    // Written as a negation so that NaN falls back to 120 as well.
    if (!(bpm > 1.0))
        bpm = 120.0;

    constexpr double kindFactor[3] = { 1.5, 1.0, 2.0 / 3.0 }; // dotted, straight, triplet
    constexpr double noteLength[4] = { 2.0, 1.0, 0.5, 0.25 }; // 1/2 .. 1/16 in quarter notes
    // Index 0 at 120 bpm: 1.5 * 2.0 * 0.5 s * 40000 = 60000 words, halved once to 30000, or 750
    // ms.
    double w = kindFactor[i % 3] * noteLength[i / 3] * 60.0 / bpm * q5::unitSampleRate;

    SyncDelayWords result;
    while (w > 32767.0 && result.halvings < 16)
    {
        w *= 0.5;
        ++result.halvings;
    }
    const double rounded = std::round(w); // halves away from zero
    result.words = rounded < 1.0 ? 1 : (rounded > 32767.0 ? 32767 : (int)rounded);
    result.milliseconds = result.words * 1000.0 / q5::unitSampleRate;
    return result;
}
