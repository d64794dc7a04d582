/*
 * Turns level, pan and phase parameters into a two-by-two gain matrix plus one mono gain and
 * applies them in place to an audio block. Parameters are resolved once through a lookup that
 * allocates, then read into settings; setSettings derives the gains and hands each to its own
 * ramp. Before prepare has run, new gains take effect at once, since no glide length is set yet.
 * process advances the ramps sample by sample and goes on with constant gains once they are idle.
 */
#include "IOMixer.h"

#include "EffectParameterTable.h"
#include "ParameterTable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace q5
{
IOMixerParameters resolveIOMixerParameters(const std::function<const std::atomic<float>*(std::string_view id)>& lookup,
                                           std::string_view prefix)
{
    IOMixerParameters parameters;
    for (const EffectParameterRow& row : mixerParameterRows())
    {
        const std::string_view id = row.id;
        // A final '2' selects index 1 and any other ending index 0, so a row id must not be empty.
        const std::size_t n = id.back() == '2' ? 1 : 0;
        auto& slot = id.starts_with("lvl") ? parameters.level[n]
                                           : (id.starts_with("pan") ? parameters.pan[n] : parameters.phase[n]);
        slot = { lookup(std::string(prefix) + "_" + row.id), row.defaultValue };
    }
    return parameters;
}

IOMixerSettings readIOMixerSettings(const IOMixerParameters& parameters) noexcept
{
    // isOutput is not a parameter and stays false here, so the caller has to set it for the "out"
    // mixer.
    IOMixerSettings settings;
    for (std::size_t n = 0; n < 2; ++n)
    {
        settings.level[n] = parameters.level[n].read() * 0.01f;
        settings.pan[n] = parameters.pan[n].read() * 0.01f;
        settings.phase[n] = parameters.phase[n].read() >= 0.5f;
    }
    return settings;
}

bool GainRamp::approximatelyEqual(float a, float b) noexcept
{
    // Equal infinities have to match here, since their difference below would be NaN and compare
    // false.
    if (a == b)
        return true;
    const float difference = std::fabs(a - b);
    return difference <= std::numeric_limits<float>::min()
           || difference <= std::numeric_limits<float>::epsilon() * std::max(std::fabs(a), std::fabs(b));
}

void GainRamp::setTarget(float value) noexcept
{
    // The comparison is with the target, not the current gain, so repeating the same settings
    // during a glide does not restart it.
    if (approximatelyEqual(value, target))
        return;
    target = value;
    if (length > 0)
    {
        stepsLeft = length;
        // From 0 to 1 with a length of 4 the increment is 0.25; a glide that is interrupted
        // continues from the gain it has reached.
        increment = (value - current) / static_cast<float>(length);
    }
    else
    {
        current = value;
        stepsLeft = 0;
    }
}

float GainRamp::next() noexcept
{
    if (stepsLeft <= 0)
        return target;
    --stepsLeft;
    // The last step takes the target itself, which drops the rounding error summed up by the
    // increments.
    current = stepsLeft > 0 ? current + increment : target;
    return current;
}

// Ramps are constructed with gain 0; settling them on the default gains lets an unconfigured mixer
// pass its input instead of silence.
IOMixer::IOMixer() noexcept { snap(); }

void IOMixer::computeGains() noexcept
{
    // Pans outside 0..1 are clamped; a non-finite pan or level keeps its default.
    auto pan = [](float value, float fallback)
    { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : fallback; };
    auto level = [](float value) { return std::isfinite(value) ? value : 1.0f; };
    const float pan1 = pan(mixerSettings.pan[0], 0.0f);
    const float pan2 = pan(mixerSettings.pan[1], 1.0f);
    const float sign1 = mixerSettings.phase[0] ? -1.0f : 1.0f;
    const float sign2 = mixerSettings.phase[1] ? -1.0f : 1.0f;
    const float level1 = level(mixerSettings.level[0]);
    const float level2 = level(mixerSettings.level[1]);

    // The "in" mixer scales each input channel by its own level and phase; the "out" mixer
    // scales what reaches the left output by level and phase 1, the right by level and phase 2.
    mixerGains.gainL1 = sign1 * level1 * (1.0f - pan1);
    // Panning is linear: in the "in" mixer, level 0.8 with pan 0.25 sends 0.6 to the left and 0.2
    // to the right.
    mixerGains.gainL2 = mixerSettings.isOutput ? sign1 * level1 * (1.0f - pan2) : sign2 * level2 * (1.0f - pan2);
    mixerGains.gainR1 = mixerSettings.isOutput ? sign2 * level2 * pan1 : sign1 * level1 * pan1;
    mixerGains.gainR2 = sign2 * level2 * pan2;
    mixerGains.gainMono = sign1 * level1;
}

void IOMixer::setSettings(const IOMixerSettings& newSettings) noexcept
{
    mixerSettings = newSettings;
    computeGains();
    if (!prepared)
    {
        snap();
        return;
    }
    rampL1.setTarget(mixerGains.gainL1);
    rampL2.setTarget(mixerGains.gainL2);
    rampR1.setTarget(mixerGains.gainR1);
    rampR2.setTarget(mixerGains.gainR2);
    rampMono.setTarget(mixerGains.gainMono);
}

void IOMixer::prepare(double sampleRate) noexcept
{
    const double rate = std::isfinite(sampleRate) && sampleRate > 0.0 ? sampleRate : 40960.0;
    // At 40960 Hz this gives floor(614.4) = 614 samples; the cap keeps the conversion to int in
    // range for huge rates.
    const int length = static_cast<int>(std::min(std::floor(rate * 0.015), 1.0e7));
    for (GainRamp* ramp : { &rampL1, &rampL2, &rampR1, &rampR2, &rampMono })
    {
        ramp->length = length;
        ramp->current = ramp->target;
        ramp->stepsLeft = 0;
    }
    prepared = true;
    snap();
}

void IOMixer::snap() noexcept
{
    computeGains();
    auto settle = [](GainRamp& ramp, float gain)
    {
        ramp.current = gain;
        ramp.target = gain;
        ramp.stepsLeft = 0;
    };
    settle(rampL1, mixerGains.gainL1);
    settle(rampL2, mixerGains.gainL2);
    settle(rampR1, mixerGains.gainR1);
    settle(rampR2, mixerGains.gainR2);
    settle(rampMono, mixerGains.gainMono);
}

void IOMixer::process(float* const* channels, int numChannels, int numSamples) noexcept
{
    if (numChannels >= 2)
    {
        float* left = channels[0];
        float* right = channels[1];
        int i = 0;
        // Ramps can finish at different samples, because setTarget restarts only the gains that
        // changed, so this loop runs until all four are idle.
        for (; i < numSamples
               && (rampL1.stepsLeft > 0 || rampL2.stepsLeft > 0 || rampR1.stepsLeft > 0 || rampR2.stepsLeft > 0);
             ++i)
        {
            const float l1 = rampL1.next();
            const float l2 = rampL2.next();
            const float r1 = rampR1.next();
            const float r2 = rampR2.next();
            const float l = left[i];
            const float r = right[i];
            left[i] = l * l1 + r * l2;
            right[i] = l * r1 + r * r2;
        }
        // Idle ramps yield their targets.
        const float l1 = rampL1.target;
        const float l2 = rampL2.target;
        const float r1 = rampR1.target;
        const float r2 = rampR2.target;
        for (; i < numSamples; ++i)
        {
            const float l = left[i];
            const float r = right[i];
            left[i] = l * l1 + r * l2;
            right[i] = l * r1 + r * r2;
        }
    }
    else if (numChannels == 1)
    {
        float* mono = channels[0];
        int i = 0;
        for (; i < numSamples && rampMono.stepsLeft > 0; ++i)
            mono[i] *= rampMono.next();
        const float gain = rampMono.target;
        for (; i < numSamples; ++i)
            mono[i] *= gain;
    }
}
} // namespace q5
