#pragma once

#include "EngineConstants.h"

namespace q5
{
// Cross-fades each channel into the other, driven by a triangle LFO shaped by one of four curves
// between two pan limits. The LFO runs freely or makes one sweep of a set length per trigger.
// LFO phase = (degrees - 180) / 180: 0 degrees is -1, 180 degrees 0.
class AutoPanner
{
public:
    // Settings, written by the block's settings read.
    int curve = 0;                        // 0 "Sin", 1 "Triangle", 2 "Special1", 3 "Special2"
    double rate = 1.0;                    // LFO frequency in Hz
    float limitMin = 0.0f;                // pan amount at 0 degrees
    float limitMax = 1.0f;                // pan amount at 180 degrees
    float crossPolarity[2]{ 1.0f, 1.0f }; // sign of channel 1 into output 2, of channel 2 into output 1

    // stepDegrees: sweep length (1..360); startDegrees: start point, any whole number of degrees.
    void setLfo(int stepDegrees, int startDegrees) noexcept;
    // mode 0 free running, 1 key ch1, 2 key ch2, 3 own input ch1, 4 own input ch2, 5 MIDI note on;
    // a sweep starts when the trigger signal reaches the threshold (never at 1.0 or more).
    void setTrigger(int mode, float threshold) noexcept;

    void prepare(double fs) noexcept;
    void reset() noexcept;
    void process(float& left, float& right, float keyL, float keyR) noexcept;

    double lfoPhase() const noexcept { return phase; }
    bool isRunning() const noexcept { return running; }

private:
    double sampleRate = unitSampleRate;
    int triggerMode = 0;
    float triggerThreshold = 1.0f;
    double startPhase = -1.0;
    double stepLimit = 1.0; // end of a sweep in travelled-phase units
    double phase = -1.0;
    double travelled = 0.0; // phase travelled by the running sweep, counted from -1
    bool running = false;
};
} // namespace q5
