#include "TailTones.h"

#include "PinkFilter.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace
{
constexpr int referenceRuns = 8;
constexpr int fewestBins = 3;

struct Band
{
    int first, end; // bins
    double centre;
};

std::vector<Band> thirdOctaveBands(double rate, int size)
{
    std::vector<Band> bands;
    for (int k = -10; k <= 12; ++k) // 99 Hz .. 15.9 kHz: every band from 100 Hz to 18 kHz
    {
        const double centre = 1000.0 * std::pow(2.0, k / 3.0);
        const double binHz = rate / size;
        const int first = (int)std::ceil(centre * std::pow(2.0, -1.0 / 6.0) / binHz);
        const int end = std::min(size / 2, (int)std::ceil(centre * std::pow(2.0, 1.0 / 6.0) / binHz));
        if (end - first >= fewestBins)
            bands.push_back({ first, end, centre });
    }
    return bands;
}

// In-place radix-2 FFT of a power-of-two length. Products are written out: std::complex's operator*
// checks for infinities, which makes the long transforms of the reference several times slower.
void fft(std::vector<std::complex<double>>& a)
{
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i)
    {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    std::vector<std::complex<double>> twiddle(n / 2), stage(n / 2);
    for (size_t k = 0; k < n / 2; ++k)
        twiddle[k] = std::polar(1.0, -2.0 * std::numbers::pi * (double)k / (double)n);
    for (size_t len = 2; len <= n; len <<= 1)
    {
        const size_t half = len / 2, stride = n / len;
        for (size_t k = 0; k < half; ++k) // this stage's factors side by side: the butterflies read them in order
            stage[k] = twiddle[k * stride];
        for (size_t i = 0; i < n; i += len)
        {
            std::complex<double>* low = a.data() + i;
            std::complex<double>* high = low + half;
            for (size_t k = 0; k < half; ++k)
            {
                const double wr = stage[k].real(), wi = stage[k].imag();
                const double xr = high[k].real(), xi = high[k].imag();
                const std::complex<double> v{ xr * wr - xi * wi, xr * wi + xi * wr };
                high[k] = low[k] - v;
                low[k] += v;
            }
        }
    }
}

// Welch's average power spectrum (unscaled: only ratios within it are used).
std::vector<double> welch(const float* x, int length, int size)
{
    std::vector<double> window((size_t)size), mean((size_t)(size / 2 + 1), 0.0);
    for (int n = 0; n < size; ++n)
        window[(size_t)n] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * n / size);
    std::vector<std::complex<double>> frame((size_t)size);
    for (int start = 0; start + size <= length; start += size / 2)
    {
        for (int n = 0; n < size; ++n)
            frame[(size_t)n] = x[start + n] * window[(size_t)n];
        fft(frame);
        for (size_t k = 0; k < mean.size(); ++k)
            mean[k] += std::norm(frame[k]);
    }
    return mean;
}

// Each band's strongest bin over its median, in dB, and the bin it is at.
std::vector<std::pair<double, int>> lineHeights(const std::vector<double>& psd, const std::vector<Band>& bands)
{
    std::vector<std::pair<double, int>> heights;
    for (const Band& b : bands)
    {
        std::vector<double> bins(psd.begin() + b.first, psd.begin() + b.end);
        const auto strongest = std::max_element(psd.begin() + b.first, psd.begin() + b.end);
        std::nth_element(bins.begin(), bins.begin() + (long)bins.size() / 2, bins.end());
        const double median = std::max(bins[bins.size() / 2], 1e-30);
        heights.push_back({ 10.0 * std::log10(std::max(*strongest, 1e-30) / median), (int)(strongest - psd.begin()) });
    }
    return heights;
}

// The highest line height per band among the ideal tails of seeds 1..8 (TailTones.h says why not
// noise). Bands of a few bins scatter widely from tail to tail, so a mean would fail ideal tails.
std::vector<double> idealTailLineHeights(int inputLength, int start, int length, int size,
                                         const std::vector<Band>& bands)
{
    std::vector<double> highest(bands.size(), 0.0);
    for (int run = 0; run < referenceRuns; ++run)
    {
        const auto tail = idealDiffuseTail(inputLength, start, length, (unsigned)(run + 1));
        const auto heights = lineHeights(welch(tail.data(), length, size), bands);
        for (size_t b = 0; b < bands.size(); ++b)
            highest[b] = run == 0 ? heights[b].first : std::max(highest[b], heights[b].first);
    }
    return highest;
}
} // namespace

std::vector<float> idealDiffuseTail(int inputLength, int start, int length, unsigned seed)
{
    const int responseLength = inputLength + start + length;
    size_t transform = 1;
    while (transform < (size_t)(inputLength + responseLength))
        transform <<= 1;
    std::mt19937 random(seed);
    std::normal_distribution<double> white(0.0, 1.0);
    PinkFilter pink;
    for (int n = 0; n < 4096; ++n) // settle the filter
        pink.next(white(random));
    // The input in the real part, the response in the imaginary one: one transform for both.
    std::vector<std::complex<double>> both(transform), product(transform);
    for (int n = 0; n < inputLength; ++n)
        both[(size_t)n].real(pink.next(white(random)));
    for (int n = 0; n < responseLength; ++n)
        both[(size_t)n].imag(white(random) * std::pow(10.0, -2.0 * n / length));
    fft(both);
    // X[k] H[k] = (Z[k]^2 - conj(Z[-k])^2) / 4i. The inverse transform goes by conjugation and
    // drops the constant factor; nothing here depends on the tail's scale.
    for (size_t k = 0; k < transform; ++k)
    {
        const std::complex<double> z = both[k], zm = std::conj(both[(transform - k) % transform]);
        const std::complex<double> d = z * z - zm * zm;
        product[k] = std::complex<double>(d.real(), -d.imag()) * std::complex<double>(0.0, 1.0);
    }
    fft(product);
    std::vector<float> tail((size_t)length);
    for (int n = 0; n < length; ++n)
        tail[(size_t)n] = (float)product[(size_t)(inputLength + start + n)].real();
    return tail;
}

TailTone measureTailTone(const std::vector<float>& left, const std::vector<float>& right, double rate, int inputLength)
{
    const int start = (int)(0.1 * rate);
    const int frame = (int)(0.01 * rate);
    const int available = (int)std::min(left.size(), right.size());
    const auto level = [&](int n)
    {
        double sum = 0.0;
        for (int i = n; i < n + frame; ++i)
            sum += (double)left[(size_t)i] * left[(size_t)i] + (double)right[(size_t)i] * right[(size_t)i];
        return 10.0 * std::log10(std::max(sum, 1e-30));
    };
    TailTone result;
    if (available < start + frame)
        return result;
    const double first = level(start);
    if (!(first > -200.0)) // silent: no tail to measure
        return result;
    int end = start + frame;
    while (end + frame <= available && level(end) > first - 40.0)
        end += frame;

    const int length = end - start;
    int size = 4096;
    while (size > 256 && length < 2 * size)
        size /= 2;
    if (length < 2 * size)
        return result;
    const auto bands = thirdOctaveBands(rate, size);
    const auto reference = idealTailLineHeights(inputLength, start, length, size, bands);
    result.measured = true;
    result.excessDb = -HUGE_VAL;
    result.frameSize = size;
    result.seconds = length / rate;
    for (const auto* channel : { &left, &right })
    {
        const auto heights = lineHeights(welch(channel->data() + start, length, size), bands);
        for (size_t b = 0; b < bands.size(); ++b)
            if (heights[b].first - reference[b] > result.excessDb)
            {
                result.excessDb = heights[b].first - reference[b];
                result.lineDb = heights[b].first;
                result.frequency = heights[b].second * rate / size;
            }
    }
    return result;
}
