/*
 * Condenses a series into its low and high values and its strongest repetition. summarise takes
 * the 10th and 90th percentiles, so single outliers do not set the range, then removes the mean
 * and searches the self-correlation for a peak. Period is counted in steps of the series, which
 * the caller converts to time.
 */
#include "SeriesSummary.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{
double percentile(std::vector<double> values, double fraction)
{
    const auto at = values.begin() + (long)std::floor(fraction * (double)(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// Pearson correlation of the series with itself `lag` steps later, over their overlap.
double selfCorrelation(const std::vector<double>& d, size_t lag)
{
    double both = 0.0, early = 0.0, late = 0.0;
    for (size_t t = 0; t + lag < d.size(); ++t)
    {
        both += d[t] * d[t + lag];
        early += d[t] * d[t];
        late += d[t + lag] * d[t + lag];
    }
    return early > 0.0 && late > 0.0 ? both / std::sqrt(early * late) : 0.0;
}
} // namespace

SeriesSummary summarise(const std::vector<double>& series)
{
    if (series.empty())
        return { 0.0, 0.0, 0.0, 0.0 };
    SeriesSummary summary{ percentile(series, 0.1), percentile(series, 0.9), 0.0, 0.0 };

    const double mean = std::accumulate(series.begin(), series.end(), 0.0) / (double)series.size();
    std::vector<double> d(series.size());
    std::transform(series.begin(), series.end(), d.begin(), [mean](double x) { return x - mean; });

    // The last lag serves only as right neighbour for the parabola: 100 values give lags up to 51,
    // of which 50 is the longest candidate.
    std::vector<double> r(series.size() / 2 + 2, 0.0);
    for (size_t lag = 1; lag < r.size(); ++lag)
        r[lag] = selfCorrelation(d, lag);
    // Short lags correlate merely because the series changes slowly, so the search starts at the
    // first negative value.
    size_t lag = 1;
    while (lag < r.size() && r[lag] >= 0.0)
        ++lag;
    size_t best = 0;
    for (; lag + 1 < r.size(); ++lag)
        if (best == 0 || r[lag] > r[best])
            best = lag;
    // Without a positive peak, period and periodicity stay 0.
    if (best == 0 || r[best] <= 0.0)
        return summary;

    // A parabola through the peak and its neighbours places the period between steps.
    const double bend = r[best - 1] - 2.0 * r[best] + r[best + 1];
    const double offset = bend < 0.0 ? 0.5 * (r[best - 1] - r[best + 1]) / bend : 0.0;
    summary.period = (double)best + std::clamp(offset, -0.5, 0.5);
    summary.periodicity = r[best];
    return summary;
}
