#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

// Pink noise by Paul Kellet's refined filter over uniform white noise (within 0.05 dB of -3 dB per
// octave above 10 Hz), from a fixed seed so that every run feeds the same samples.
class PinkNoise
{
public:
    explicit PinkNoise(std::uint32_t seed) : random(seed) {}

    float next()
    {
        const double white = (double) random() / 2147483648.0 - 1.0;
        b[0] = 0.99886 * b[0] + white * 0.0555179;
        b[1] = 0.99332 * b[1] + white * 0.0750759;
        b[2] = 0.96900 * b[2] + white * 0.1538520;
        b[3] = 0.86650 * b[3] + white * 0.3104856;
        b[4] = 0.55000 * b[4] + white * 0.5329522;
        b[5] = -0.7616 * b[5] - white * 0.0168980;
        const double pink = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + white * 0.5362;
        b[6] = white * 0.115926;
        return (float) pink;
    }

    // count samples scaled to the given RMS level exactly.
    static std::vector<float> generate(std::uint32_t seed, int count, double rms)
    {
        PinkNoise noise(seed);
        std::vector<float> samples((size_t) count);
        double sum = 0.0;
        for (auto& s : samples)
        {
            s = noise.next();
            sum += (double) s * s;
        }
        const double gain = count > 0 && sum > 0.0 ? rms / std::sqrt(sum / count) : 0.0;
        for (auto& s : samples)
            s = (float) (s * gain);
        return samples;
    }

private:
    std::mt19937 random;
    double b[7] {};
};
