/*
 * Converts a linear peak to clamped dB, then lets the shown level follow it tick by tick.
 */
#include "editor/frontpanel/MeterBallistics.h"

#include <algorithm>
#include <cmath>

float meterPeakDb(float peak)
{
    // The negated test also sends NaN to the floor.
    if (!(peak > 0.0f))
        return meterFloorDb;
    if (!std::isfinite(peak))
        return meterCeilingDb;
    return std::clamp(20.0f * std::log10(peak), meterFloorDb, meterCeilingDb);
}

float meterBallistics(float shownDb, float peakDb)
{
    if (peakDb >= shownDb)
        return peakDb;
    return std::max(shownDb - meterFallPerTickDb, peakDb);
}
