#include "Designs.h"

namespace romgen
{
const double hallShortTimeScale[calibratedRows] = {
    1.140, 0.995, 0.961, 0.931, 0.933, 0.958, 0.988, 0.996, 0.987, 0.972,
    0.971, 0.974, 0.976, 0.977, 0.975, 0.975, 0.975, 0.979, 0.982, 0.985,
    0.984, 0.986, 0.989, 0.990, 0.989, 0.987, 0.987, 0.989, 0.986, 0.985,
    0.985, 0.987, 0.989, 0.990, 0.990, 0.989, 0.989, 0.988, 0.988, 0.987,
};
const double plateShortTimeScale[calibratedRows] = {
    1.067, 1.013, 0.922, 0.893, 0.930, 0.949, 0.931, 0.928, 0.943, 0.958,
    0.959, 0.959, 0.958, 0.961, 0.959, 0.963, 0.968, 0.971, 0.974, 0.973,
    0.971, 0.969, 0.970, 0.970, 0.971, 0.972, 0.973, 0.973, 0.972, 0.971,
    0.971, 0.969, 0.971, 0.970, 0.972, 0.973, 0.972, 0.971, 0.971, 0.972,
};

RingDesign hallDesign()
{
    RingDesign d;
    d.name = "Hall";
    d.taps = {TapRole::PreDelay, TapRole::PreDelay, TapRole::CrossPreDelay, TapRole::Early,
              TapRole::Early,    TapRole::Early,    TapRole::CrossEarly};
    d.bassShelf = true;
    d.diffuser = {89, 131, 181, 239, 293, 347};
    d.diffuserGain = {0.70, 0.68, 0.64, 0.60, 0.58, 0.55};
    d.delay = {4513, 5021, 4201, 4787};
    d.allpass1 = {613, 787, 691, 853};
    d.allpass2 = {1031, 919, 1109, 967};
    d.gain1 = {0.5, -0.5, 0.5, -0.5};
    d.gain2 = {0.4, 0.4, -0.4, -0.4};
    d.inject = {0.0, 0.6, 0.0, -0.6};
    d.damped = {false, true, false, true};
    d.outputs = {{1, 0, 124, 124, 0.5, 900}, {3, 0, 840, 840, -0.5, 950}, {2, 0, 480, 480, 0.5, 800}};
    d.outputDiffuserLeft = {173, 353};
    d.outputDiffuserRight = d.outputDiffuserLeft; // equal, so that the spread alone sets the width
    d.outputDiffuserGain = {0.6, 0.55};
    d.sizeColumn = 0;
    d.spreadColumn = 0;
    d.decayColumn = 0;
    d.shortTimeScale = hallShortTimeScale;
    return d;
}

RingDesign roomDesign()
{
    RingDesign d = hallDesign();
    d.name = "Room";
    d.sizeScale = 0.4;
    d.outputs = {{1, 0, 124, 124, 0.5, 350}, {3, 0, 840, 840, -0.5, 350}, {2, 0, 480, 480, 0.5, 300}};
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
    d.diffuser = {67, 101, 149, 211, 263, 311};
    d.diffuserGain = {0.72, 0.70, 0.66, 0.62, 0.60, 0.56};
    d.delay = {2897, 3301, 2677, 3119};
    d.allpass1 = {503, 641, 577, 701};
    d.allpass2 = {853, 761, 919, 809};
    d.gain1 = {0.5, -0.5, 0.5, -0.5};
    d.gain2 = {0.4, 0.4, -0.4, -0.4};
    d.inject = {0.0, 0.6, 0.0, -0.6};
    d.damped = {false, true, false, true};
    d.outputs = {{1, 0, 97, 97, 0.5, 700}, {3, 0, 613, 613, -0.5, 650}, {2, 0, 353, 353, 0.5, 600}};
    d.outputDiffuserLeft = {211, 449};
    d.outputDiffuserRight = d.outputDiffuserLeft;
    d.outputDiffuserGain = {0.6, 0.55};
    d.sizeColumn = 24;
    d.spreadColumn = 8;
    d.decayColumn = 1;
    d.shortTimeScale = plateShortTimeScale;
    return d;
}
} // namespace romgen
