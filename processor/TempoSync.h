#pragma once

// A note division at a tempo as a delay of the emulated unit, halved until it fits its range.
struct SyncDelayWords
{
    int words = 1;    // 1..32767
    int halvings = 0; // 0..16
    double milliseconds = 0.0;
};

SyncDelayWords syncDivisionToWords(int divisionIndex, double bpm);
