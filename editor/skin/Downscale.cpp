/*
 * Shrinks an image along one axis by averaging, for each output pixel, the source pixels it
 * covers, weighted by how much of each is covered. Two small lambdas swap the coordinates, so one
 * loop serves both axes. Resizing both ways takes two calls, one per axis.
 */
#include "editor/skin/Downscale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace q5ui
{
juce::Image downscaleImage(const juce::Image& source, int newLength, bool horizontal)
{
    if (!source.isValid())
        return {};
    const auto argb = source.getFormat() == juce::Image::ARGB ? source : source.convertedToFormat(juce::Image::ARGB);
    const int length = horizontal ? argb.getWidth() : argb.getHeight();
    const int across = horizontal ? argb.getHeight() : argb.getWidth();
    const int n = juce::jlimit(1, length, newLength);

    // The new image is left uncleared because the loops below write all four bytes of every pixel.
    juce::Image result(juce::Image::ARGB, horizontal ? n : argb.getWidth(), horizontal ? argb.getHeight() : n, false);
    const juce::Image::BitmapData in(argb, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData out(result, juce::Image::BitmapData::writeOnly);
    const auto pixelIn = [&](int line, int i)
    { return horizontal ? in.getPixelPointer(i, line) : in.getPixelPointer(line, i); };
    const auto pixelOut = [&](int line, int o)
    { return horizontal ? out.getPixelPointer(o, line) : out.getPixelPointer(line, o); };

    const double ratio = (double)length / n;
    std::vector<double> sums((std::size_t)across * 4);
    for (int o = 0; o < n; ++o)
    {
        // Output pixel o covers the source span a to b. Shrinking 5 pixels to 2 gives a ratio of
        // 2.5: pixel 0 takes weights 1, 1 and 0.5, pixel 1 takes 0.5, 1 and 1.
        const double a = o * ratio;
        const double b = (o + 1) * ratio;
        std::fill(sums.begin(), sums.end(), 0.0);
        double total = 0.0;
        // Rounding can push b slightly past the source's end, and the limit keeps the reads inside
        // the image.
        const int end = std::min((int)std::ceil(b), length);
        for (int i = (int)a; i < end; ++i)
        {
            const double weight = std::min(i + 1.0, b) - std::max((double)i, a);
            if (weight <= 0.0)
                continue;
            total += weight;
            for (int line = 0; line < across; ++line)
            {
                // Colour bytes are already multiplied by alpha, so plain averaging does not let
                // transparent pixels tint the edges.
                const auto* p = pixelIn(line, i);
                for (int c = 0; c < 4; ++c)
                    sums[(std::size_t)line * 4 + (std::size_t)c] += weight * p[c];
            }
        }
        for (int line = 0; line < across; ++line)
        {
            auto* p = pixelOut(line, o);
            for (int c = 0; c < 4; ++c)
            {
                // Nearest with ties to even (the default rounding mode).
                const double value = total > 0.0 ? sums[(std::size_t)line * 4 + (std::size_t)c] / total : 0.0;
                p[c] = (juce::uint8)juce::jlimit(0.0, 255.0, std::nearbyint(value));
            }
        }
    }
    return result;
}
}
