#include "Designs.h"

namespace romgen
{
RingDesign hallDesign()
{
    RingDesign d;
    d.name = "Hall";
    d.taps = {TapRole::PreDelay, TapRole::PreDelay, TapRole::CrossPreDelay, TapRole::Early,
              TapRole::Early,    TapRole::Early,    TapRole::CrossEarly};
    d.bassShelf = true;
    d.diffuser = {173, 257, 421, 619};
    d.diffuserGain = {0.72, 0.70, 0.62, 0.60};
    d.delay = {3511, 3989, 3203, 3749};
    d.allpass1 = {823, 1117, 947, 1279};
    d.allpass2 = {1531, 1801, 1667, 1423};
    d.gain1 = {0.60, -0.60, 0.60, -0.60};
    d.gain2 = {0.45, 0.45, -0.45, -0.45};
    d.inject = {0.0, 0.6, 0.0, -0.6};
    d.outputTap = {47, 113, 71, 157};
    d.outputGain = {0.5, -0.5, 0.5, -0.5};
    d.spread = {740, 790, 650, 700};
    d.sizeColumn = 0;
    d.spreadColumn = 0;
    d.decayColumn = 0;
    return d;
}

RingDesign roomDesign()
{
    RingDesign d = hallDesign();
    d.name = "Room";
    d.sizeScale = 0.4;
    d.spread = {270, 255, 220, 195};
    d.sizeColumn = 12;
    d.spreadColumn = 4;
    return d;
}

RingDesign plateDesign()
{
    RingDesign d;
    d.name = "Plate";
    d.taps = {TapRole::PreDelay, TapRole::PreDelay, TapRole::PreDelay, TapRole::CrossPreDelay, TapRole::CrossPreDelay,
              TapRole::Early,    TapRole::Early,    TapRole::Early,    TapRole::Early,         TapRole::CrossEarly};
    d.diffuser = {131, 197, 353, 541};
    d.diffuserGain = {0.75, 0.75, 0.65, 0.65};
    d.delay = {2297, 2677, 2083, 2459};
    d.allpass1 = {1039, 1327, 1187, 1451};
    d.allpass2 = {1777, 1571, 1913, 1693};
    d.gain1 = {0.65, -0.65, 0.65, -0.65};
    d.gain2 = {0.55, 0.55, -0.55, -0.55};
    d.inject = {0.0, 0.6, 0.0, -0.6};
    d.outputTap = {31, 89, 59, 127};
    d.outputGain = {0.5, -0.5, 0.5, -0.5};
    d.spread = {488, 522, 415, 438};
    d.sizeColumn = 24;
    d.spreadColumn = 8;
    d.decayColumn = 1;
    return d;
}
} // namespace romgen
