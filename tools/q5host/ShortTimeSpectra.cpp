#include "ShortTimeSpectra.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

namespace
{
// In-place radix-2 transform; the size is a power of two.
void transform(std::vector<std::complex<double>>& x)
{
    const size_t n = x.size();
    for (size_t i = 1, j = 0; i < n; ++i)
    {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j |= bit;
        if (i < j)
            std::swap(x[i], x[j]);
    }
    for (size_t length = 2; length <= n; length <<= 1)
    {
        const auto step = std::polar(1.0, -2.0 * std::numbers::pi / (double) length);
        for (size_t start = 0; start < n; start += length)
        {
            std::complex<double> w = 1.0;
            for (size_t k = 0; k < length / 2; ++k, w *= step)
            {
                const auto a = x[start + k];
                const auto b = x[start + k + length / 2] * w;
                x[start + k] = a + b;
                x[start + k + length / 2] = a - b;
            }
        }
    }
}
} // namespace

int frameSizeFor(double frames)
{
    int size = 2;
    while (size < frames && size < (1 << 20))
        size <<= 1;
    return size;
}

std::vector<std::vector<double>> shortTimeSpectra(const float* samples, int first, int end, int size, int hop)
{
    std::vector<double> window((size_t) size);
    double windowPower = 0.0;
    for (int n = 0; n < size; ++n)
    {
        window[(size_t) n] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * n / size);
        windowPower += window[(size_t) n] * window[(size_t) n];
    }
    // One-sided: every bin but DC and Nyquist stands for its mirror image too.
    const double scale = 2.0 / (size * windowPower);

    std::vector<std::vector<double>> spectra;
    std::vector<std::complex<double>> x((size_t) size);
    for (int start = first; start + size <= end; start += hop)
    {
        for (int n = 0; n < size; ++n)
            x[(size_t) n] = samples[start + n] * window[(size_t) n];
        transform(x);
        auto& power = spectra.emplace_back((size_t) (size / 2 + 1));
        for (int k = 0; k <= size / 2; ++k)
            power[(size_t) k] = std::norm(x[(size_t) k]) * scale * (k == 0 || k == size / 2 ? 0.5 : 1.0);
    }
    return spectra;
}
