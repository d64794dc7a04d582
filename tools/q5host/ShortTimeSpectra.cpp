/*
 * Cuts a stretch of samples into overlapping or spaced frames, windows each and turns its
 * transform into power per bin. A stretch shorter than one frame gives an empty result.
 */
#include "ShortTimeSpectra.h"

#include <juce_dsp/juce_dsp.h>

#include <cmath>

int frameSizeFor(double frames)
{
    // Starting at 2 means even 0 frames gives a usable size; 1000 gives 1024.
    int size = 2;
    while (size < frames && size < (1 << 20))
        size <<= 1;
    return size;
}

std::vector<std::vector<double>> shortTimeSpectra(const float* samples, int first, int end, int size, int hop)
{
    std::vector<double> window((size_t)size);
    double windowPower = 0.0;
    for (int n = 0; n < size; ++n)
    {
        window[(size_t)n] = 0.5 - 0.5 * std::cos(2.0 * juce::MathConstants<double>::pi * n / size);
        windowPower += window[(size_t)n] * window[(size_t)n];
    }
    // One-sided: every bin but DC and Nyquist stands for its mirror image too.
    const double scale = 2.0 / (size * windowPower);

    juce::dsp::FFT fft(juce::roundToInt(std::log2(size)));
    std::vector<std::vector<double>> spectra;
    // The transform works in place and needs twice the frame size, so each frame refills the whole
    // buffer.
    std::vector<float> x((size_t)size * 2);
    for (int start = first; start + size <= end; start += hop)
    {
        std::fill(x.begin(), x.end(), 0.0f);
        for (int n = 0; n < size; ++n)
            x[(size_t)n] = (float)(samples[start + n] * window[(size_t)n]);
        fft.performFrequencyOnlyForwardTransform(x.data(), true);
        auto& power = spectra.emplace_back((size_t)(size / 2 + 1));
        // DC and Nyquist have no mirror image, so they take half the one-sided scale.
        for (int k = 0; k <= size / 2; ++k)
            power[(size_t)k] = (double)x[(size_t)k] * x[(size_t)k] * scale * (k == 0 || k == size / 2 ? 0.5 : 1.0);
    }
    return spectra;
}
