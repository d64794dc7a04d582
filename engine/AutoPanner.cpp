/*
 * Computes a pan amount per sample from a triangle phase and mixes the two channels with it. The
 * setters and reset() put the phase at its start point; process() first checks for a trigger, then
 * advances, shapes, mixes and finally tests for the end of the sweep. While no sweep runs the
 * phase stands still, so the last pan amount holds.
 */
#include "AutoPanner.h"

#include <algorithm>
#include <cmath>

namespace q5
{
void AutoPanner::setLfo(int stepDegrees, int startDegrees) noexcept
{
    // Uses the same scale as travelled, which starts at -1: 90 degrees gives -0.5, a sweep of 0.5,
    // and 360 gives 1.
    stepLimit = (std::clamp(stepDegrees, 1, 360) - 180) / 180.0;
    // The double remainder brings negative degrees into 0..359: -90 becomes 270, a phase of 0.5.
    const double p = (((startDegrees % 360) + 360) % 360 - 180) / 180.0;
    // Only a new start point restarts; a new step length applies to the running sweep.
    if (p != startPhase)
    {
        startPhase = p;
        phase = p;
        travelled = 0.0;
        running = false;
    }
}

void AutoPanner::setTrigger(int mode, float threshold) noexcept
{
    triggerThreshold = threshold;
    if (mode != triggerMode)
    {
        phase = startPhase;
        triggerMode = mode;
        travelled = 0.0;
        running = false;
    }
}

void AutoPanner::prepare(double fs) noexcept
{
    sampleRate = fs > 0.0 ? fs : unitSampleRate;
    reset();
}

void AutoPanner::reset() noexcept
{
    phase = startPhase;
    travelled = 0.0;
    running = false;
}

void AutoPanner::process(float& left, float& right, float keyL, float keyR) noexcept
{
    const float L = left;
    const float R = right;

    if (!running)
    {
        bool start = false;
        switch (triggerMode)
        {
            case 0:
                start = true;
                break;
            case 5:
                break; // MIDI note on: the product takes no MIDI, so nothing starts a sweep
            default:
            {
                const float signal = triggerMode == 1 ? keyL : (triggerMode == 2 ? keyR : (triggerMode == 3 ? L : R));
                start = triggerThreshold < 1.0f && std::abs(signal) >= triggerThreshold;
                break;
            }
        }
        if (start)
        {
            running = true;
            travelled = -1.0;
        }
    }

    // A full cycle spans 2 phase units, from -1 up to 1.
    const double increment = running ? 2.0 * rate / sampleRate : 0.0;
    phase += increment;
    if (phase >= 1.0)
        phase = -1.0;

    const float s = static_cast<float>(std::abs(phase));
    float shape;
    switch (curve)
    {
        case 1:
            shape = s;
            break;
        case 2:
            shape = (2.0f - s) * s;
            break;
        case 3:
            shape = s * s;
            break;
        default:
            shape = (3.0f - 2.0f * s) * s * s;
            break;
    }
    // At phase -1 the shape is 1 and the pan is limitMin; at phase 0 it is limitMax.
    const float pan = limitMax - (limitMax - limitMin) * shape;
    left = pan * crossPolarity[1] * R + (1.0f - pan) * L;
    right = pan * crossPolarity[0] * L + (1.0f - pan) * R;

    if (running)
    {
        travelled += increment;
        // In mode 0 the next sample starts a new sweep without touching the phase, so the motion
        // has no gap.
        if (travelled - stepLimit >= 0.0)
            running = false;
    }
}
} // namespace q5
