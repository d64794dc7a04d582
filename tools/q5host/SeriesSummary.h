#pragma once

#include <vector>

// What a measurement over time comes down to: its range and how regularly it repeats.
struct SeriesSummary
{
    double low;         // 10th percentile
    double high;        // 90th percentile
    double period;      // in steps of the series; 0 when it does not repeat
    double periodicity; // correlation of the series with itself one period later, up to 1
};

// The period is the lag, after the series' self-correlation first turns negative and before half
// its length, at which that correlation is highest: a series that merely wanders has no clear one.
SeriesSummary summarise(const std::vector<double>& series);
