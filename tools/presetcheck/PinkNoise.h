#pragma once

#include "PinkFilter.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

// Pink noise: Paul Kellet's filter over uniform white noise, from a fixed seed so that every run
// feeds the same samples.
class PinkNoise
{
public:
    explicit PinkNoise(std::uint32_t seed) : random(seed) {}

    float next()
    {
        const double white = (double)random() / 2147483648.0 - 1.0;
        return (float)filter.next(white);
    }

    // count samples scaled to the given RMS level exactly.
    static std::vector<float> generate(std::uint32_t seed, int count, double rms)
    {
        PinkNoise noise(seed);
        std::vector<float> samples((size_t)count);
        double sum = 0.0;
        for (auto& s : samples)
        {
            s = noise.next();
            sum += (double)s * s;
        }
        const double gain = count > 0 && sum > 0.0 ? rms / std::sqrt(sum / count) : 0.0;
        for (auto& s : samples)
            s = (float)(s * gain);
        return samples;
    }

private:
    std::mt19937 random;
    PinkFilter filter;
};
