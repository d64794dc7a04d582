#pragma once

namespace q5
{
// The reverb time a "rev_rtIdx" index names, in seconds: steps of 0.1 s up to index 100, then of
// 1 s; the fine scale (Room) has steps of 0.04 s, then of 0.4 s.
constexpr double shownReverbSeconds(int index, bool fineSteps) noexcept
{
    const double firstSlope = fineSteps ? 0.04 : 0.1;
    const double secondSlope = fineSteps ? 0.4 : 1.0;
    return index <= 100 ? index * firstSlope : firstSlope * 100 + (index - 100) * secondSlope;
}
} // namespace q5
