#pragma once

#include "StereoEq.h"

#include <vector>

// The EQ sections an effect type applies, filled from the unit's own coefficient tables, and
// their magnitude response at the engine's fixed rate of 40000 Hz.
struct EqSections
{
    std::vector<q5::ShelvingSection> shelves;
    std::vector<q5::PeakingSection> peaks;

    void addShelf(int frequencyIndex, int gainIndex, bool isHigh);
    void addPeak(int frequencyIndex, int gainIndex, int bandwidthIndex);
};

inline constexpr int eqPlotPoints = 201;

// Point k of the plot: 20 Hz to 20 kHz, logarithmically spaced.
double eqPlotFrequency(int k);

// Level in dB of the sections in series at a frequency, floored at -120 dB.
double eqResponseDb(const EqSections& sections, double frequency);
