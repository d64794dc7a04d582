#include "AnalogStage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace q5
{
float DcBlocker::process(float x) noexcept
{
    const float y = (x - x1) + pole * y1;
    x1 = x;
    y1 = y;
    // A not-a-number or infinite sample passes, but must not stay in the recursion for good.
    if (!std::isfinite(y))
    {
        x1 = 0.0f;
        y1 = 0.0f;
    }
    return y;
}

void AnalogStage::setSampleRate(double hostRate) noexcept
{
    // Below 4000 Hz the 1000 Hz reference of the cross-feed would reach the Nyquist frequency.
    rate = std::isfinite(hostRate) && hostRate > 0.0 ? std::max(hostRate, 4000.0) : 48000.0;
    constexpr double pi = std::numbers::pi;
    auto pole = [this](double corner) { return static_cast<float>(std::exp(-2.0 * pi * corner / rate)); };
    inputLeft.pole = pole(3.2);
    inputRight.pole = pole(3.8);
    outputLeft.pole = pole(3.5);
    outputRight.pole = pole(3.0);
    // Differentiated, the cross-feed has a gain of 10^-4.5 (-90 dB) at 1000 Hz.
    crossFeedFactor = static_cast<float>(std::pow(10.0, -4.5) / (2.0 * std::sin(pi * 1000.0 / rate)));
    reset();
}

void AnalogStage::reset() noexcept
{
    for (DcBlocker* blocker : { &inputLeft, &inputRight, &outputLeft, &outputRight })
    {
        blocker->x1 = 0.0f;
        blocker->y1 = 0.0f;
    }
    previousLeft = 0.0f;
    previousRight = 0.0f;
    noise = noiseSeed;
}

namespace
{
// Cubic below the knee; above it a tanh that meets the cubic's value and slope there and
// approaches knee value + limit.
struct SoftClipCurve
{
    float knee;
    float kneeValue;
    float kneeSlope;
    float limit;
};

constexpr SoftClipCurve inputCurve{ 0.85f, 0.84754354f, 0.99133f, 0.27445644f };
constexpr SoftClipCurve outputCurve{ 1.1f, 1.094676f, 0.98548f, 0.31832397f };

float softClip(float x, const SoftClipCurve& curve) noexcept
{
    const float magnitude = std::fabs(x);
    if (magnitude <= curve.knee)
        return x - ((x * 0.004f) * x) * x;
    const float y = curve.limit * std::tanh((magnitude - curve.knee) * curve.kneeSlope / curve.limit) + curve.kneeValue;
    return x < 0.0f ? -y : y;
}
} // namespace

float AnalogStage::softClipInput(float x) noexcept { return softClip(x, inputCurve); }
float AnalogStage::softClipOutput(float x) noexcept { return softClip(x, outputCurve); }

void AnalogStage::processInput(float* const* channels, int numChannels, int numSamples) noexcept
{
    DcBlocker* blockers[] = { &inputLeft, &inputRight };
    for (int c = 0; c < std::min(numChannels, 2); ++c)
    {
        float* samples = channels[c];
        DcBlocker& blocker = *blockers[c];
        for (int i = 0; i < numSamples; ++i)
            samples[i] = blocker.process(softClipInput(samples[i]));
    }
}

float AnalogStage::noiseSample() noexcept
{
    // Four steps of the drand48 generator, each draw from the upper 32 of its 48 state bits;
    // their sum has an RMS level of 1.9953e-5 (-94 dBFS).
    float draws[4];
    for (float& draw : draws)
    {
        noise = (noise * 0x5DEECE66Dull + 0xBull) & ((std::uint64_t{ 1 } << 48) - 1);
        const float u = std::min(static_cast<float>(static_cast<std::uint32_t>(noise >> 16)) * 0x1p-32f, 0.9999999f);
        draw = 2.0f * u - 1.0f;
    }
    return (((draws[0] + draws[1]) + draws[2]) + draws[3]) * 1.7279814e-5f;
}

void AnalogStage::processOutput(float* const* channels, int numChannels, int numSamples) noexcept
{
    const int c = std::min(numChannels, 2);
    if (c <= 0)
        return;
    float* left = channels[0];
    float* right = c == 2 ? channels[1] : nullptr;
    for (int i = 0; i < numSamples; ++i)
    {
        const float yL = outputLeft.process(left[i]);
        float outL = yL;
        if (right != nullptr)
        {
            const float rs = outputRight.process(right[i]) * 0.99426f;
            outL = yL + crossFeedFactor * (rs - previousRight);
            const float outR = rs + crossFeedFactor * (yL - previousLeft);
            previousLeft = std::isfinite(yL) ? yL : 0.0f;
            previousRight = std::isfinite(rs) ? rs : 0.0f;
            left[i] = softClipOutput(outL) + noiseSample();
            right[i] = softClipOutput(outR) + noiseSample();
        }
        else
            left[i] = softClipOutput(outL) + noiseSample();
    }
}
} // namespace q5
