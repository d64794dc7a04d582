/*
 * Makes seeded test noise; the standard fixes mt19937's numbers, but the distribution's mapping
 * may differ between standard libraries.
 */
#pragma once

#include <random>
#include <vector>

// Reproducible white noise in -1..1.
inline std::vector<float> noise(int n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
    std::vector<float> v(static_cast<std::size_t>(n));
    for (auto& x : v)
        x = dist(rng);
    return v;
}
