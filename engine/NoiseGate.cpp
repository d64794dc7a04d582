/*
 * Follows the level of a key signal in integers, decides from it whether the gate is open, and
 * multiplies the delayed audio by a gain that glides towards 1 or the floor. prepare sets the
 * rate, derives both coefficients and clears the state; processKeyed delays the key and then runs
 * process.
 */
#include "NoiseGate.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace q5
{
std::int64_t NoiseGate::quantiseLevel(float x) noexcept
{
    const double q = std::abs(static_cast<double>(x)) * 2147483648.0;
    // Writing the test as "less than" also sends NaN to the limit; 0.5 becomes 1073741824.
    return q < 2147483647.0 ? static_cast<std::int64_t>(q + 0.5) : levelLimit;
}

double NoiseGate::timeCoefficient(double ms) const noexcept
{
    // Over ms milliseconds the gain covers 90 % of the distance to its target.
    if (!(ms > 0.0))
        return 1.0;
    // For 1 ms at 48000 Hz the exponent is -1/48, which gives about 0.047 per sample.
    return 1.0 - std::pow(10.0, -1.0 / (ms * 0.001 * sampleRate));
}

void NoiseGate::updateCoefficients() noexcept
{
    attackCoefficient = timeCoefficient(attackMs);
    releaseCoefficient = timeCoefficient(releaseMs);
}

void NoiseGate::setAttackMs(double ms) noexcept
{
    attackMs = ms;
    updateCoefficients();
}

void NoiseGate::setReleaseMs(double ms) noexcept
{
    releaseMs = ms;
    updateCoefficients();
}

void NoiseGate::prepare(double fs) noexcept
{
    sampleRate = fs > 0.0 ? fs : unitSampleRate;
    updateCoefficients();
    reset();
}

void NoiseGate::reset() noexcept
{
    for (auto& channel : keyStore)
        channel[0] = channel[1] = 0.0f;
    keyStoreIndex = 0;
    for (auto& line : delayLine)
        std::fill(std::begin(line), std::end(line), 0.0f);
    writeIndex = 0;
    envelope = 0;
    compareLevel = 0;
    open = false;
    gain = floor;
}

void NoiseGate::processKeyed(float& left, float& right, float keyL, float keyR) noexcept
{
    // The key history is kept up even when the own input triggers, so a later switch finds recent
    // samples.
    const float storedL = keyStore[0][keyStoreIndex];
    const float storedR = keyStore[1][keyStoreIndex];
    keyStore[0][keyStoreIndex] = keyL;
    keyStore[1][keyStoreIndex] = keyR;
    keyStoreIndex ^= 1;
    if (keyFromOwnInput)
        process(left, right, left, right);
    else
        process(left, right, storedL, storedR);
}

void NoiseGate::process(float& left, float& right, float keyL, float keyR) noexcept
{
    const std::int64_t qL = quantiseLevel(keyL);
    const std::int64_t qR = quantiseLevel(keyR);
    const std::int64_t level = detectorMode == 0 ? 2 * qL : (detectorMode == 1 ? 2 * qR : qL + qR);

    if (level >= envelope)
        envelope = std::min(level, levelLimit);
    else
        envelope -= (32767 + 9 * (envelope - level)) >> 15; // ceil(9 x distance / 32768)

    // With threshold 100 and hysteresis 30 the gate opens at envelope 100 and closes once it is
    // below 70.
    open = compareLevel >= threshold;
    compareLevel = open ? std::min(envelope + hysteresis, levelLimit) : envelope;

    const double target = open ? 1.0 : static_cast<double>(floor);
    gain += (target - gain) * (gain > target ? releaseCoefficient : attackCoefficient);

    delayLine[0][writeIndex] = left;
    delayLine[1][writeIndex] = right;
    // The mask wraps negative positions: index 2 less delay 5 is -3, which becomes 13. Storing
    // first makes delay 0 return the current sample.
    left = static_cast<float>(delayLine[0][(writeIndex - delaySamples[0]) & 15] * gain);
    right = static_cast<float>(delayLine[1][(writeIndex - delaySamples[1]) & 15] * gain);
    writeIndex = (writeIndex + 1) & 15;
}
} // namespace q5
