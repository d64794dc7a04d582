/*
 * Computes an EQ's gain in dB at one frequency by multiplying the complex responses of its shelves
 * and peaks. EqSections collects the sections, whose coefficients come from the engine's
 * functions. With no sections the result is a flat 0 dB.
 */
#include "editor/editpanel/EqResponse.h"

#include "engine/EngineConstants.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

void EqSections::addShelf(int frequencyIndex, int gainIndex, bool isHigh)
{
    q5::ShelvingSection s{};
    q5::hardwareShelvingCoefficients(s, frequencyIndex, gainIndex, isHigh);
    shelves.push_back(s);
}

void EqSections::addPeak(int frequencyIndex, int gainIndex, int bandwidthIndex)
{
    q5::PeakingSection p{};
    q5::hardwarePeakingCoefficients(p, frequencyIndex, gainIndex, bandwidthIndex);
    peaks.push_back(p);
}

double eqPlotFrequency(int k) { return 20.0 * std::pow(1000.0, k / 200.0); }

double eqResponseDb(const EqSections& sections, double frequency)
{
    using C = std::complex<double>;
    const double w = std::min(frequency, 20000.0) * 2.0 * std::numbers::pi / q5::unitSampleRate;
    const double c1 = std::cos(-w);
    const double s1 = std::sin(-w);
    const C z1(c1, s1);
    const C z2(c1 * c1 - s1 * s1, 2.0 * s1 * c1);

    C h(1.0, 0.0);
    for (const auto& s : sections.shelves)
    {
        // This all-pass value is 1 at 0 Hz and -1 at half the sample rate, so a low shelf has gain
        // 1 + 2g at the bottom and 1 at the top, and a high shelf the reverse.
        const C a = (s.a + z1) / (1.0 + s.a * z1);
        h *= s.isHigh ? 1.0 + s.g * (1.0 - a) : 1.0 + s.g * (1.0 + a);
    }
    for (const auto& p : sections.peaks)
    {
        const double u = (1.0 - p.a) * p.b;
        const C a2 = (-p.a + u * z1 + z2) / (1.0 + u * z1 - p.a * z2);
        h *= 1.0 + p.g * (1.0 - a2);
    }
    const double m = std::hypot(h.real(), h.imag());
    // The floor of 1e-6 keeps the logarithm finite: zero or NaN reads as -120 dB.
    return 20.0 * std::log10(std::isnan(m) ? 1e-6 : std::max(m, 1e-6));
}
