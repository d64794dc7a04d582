#include "Designs.h"

#include <stdexcept>
#include <string>

namespace romgen
{
const double hallShortTimeScale[calibratedRows] = {
    1.048, 0.990, 1.022, 1.015, 1.056, 1.079, 1.065, 1.041, 1.023, 1.016, 1.008, 1.007, 1.000, 1.005,
    1.010, 1.018, 1.023, 1.020, 1.014, 1.011, 1.006, 1.005, 1.006, 1.007, 1.010, 1.013, 1.015, 1.018,
    1.017, 1.014, 1.012, 1.013, 1.012, 1.013, 1.014, 1.015, 1.018, 1.018, 1.018, 1.018,
};
const double plateShortTimeScale[calibratedRows] = {
    0.997, 0.915, 0.927, 0.965, 0.964, 0.957, 0.968, 0.974, 0.986, 0.990, 1.000, 1.002, 1.001, 0.999,
    1.000, 0.997, 0.997, 0.999, 1.001, 1.001, 1.001, 1.000, 0.999, 0.998, 0.998, 1.000, 0.999, 1.000,
    1.002, 1.002, 1.002, 1.001, 1.000, 1.001, 1.002, 1.003, 1.003, 1.003, 1.002, 1.003,
};

double sizeColumnLength(int column)
{
    if (column == tapColumn)
        return tapColumnLength;
    if (column == diffuserColumn)
        return sizeColumnLength(23);
    for (const RingDesign& d : { hallDesign(), roomDesign(), plateDesign() })
    {
        const int j = column - d.sizeColumn;
        if (j < 0 || j >= 3 * tankSegments)
            continue;
        const int k = j / 3;
        const int length = j % 3 == 0 ? d.delay[k] : j % 3 == 1 ? d.allpass1[k] : d.allpass2[k];
        return length * d.sizeScale;
    }
    throw std::runtime_error("size column " + std::to_string(column) + " holds no ring length");
}

RingDesign hallDesign()
{
    RingDesign d;
    d.name = "Hall";
    d.taps = { TapRole::PreDelay, TapRole::PreDelay, TapRole::CrossPreDelay, TapRole::Early,
               TapRole::Early,    TapRole::Early,    TapRole::CrossEarly };
    d.bassShelf = true;
    d.diffuser = { 89, 131, 181, 239, 293, 347 };
    d.diffuserGain = { 0.70, 0.68, 0.64, 0.60, 0.58, 0.55 };
    d.delay = { 3911, 4343, 3707, 4157 };
    d.allpass1 = { 811, 947, 733, 883 };
    d.allpass2 = { 1277, 1151, 1361, 1213 };
    d.gain1 = { 0.5, -0.5, 0.5, -0.5 };
    d.gain2 = { 0.4, 0.4, -0.4, -0.4 };
    d.inject = { 0.38, -0.38, 0.535, -0.38 };
    d.damped = { false, true, false, true };
    // The input enters every segment; one tap per segment and side, at different distances behind
    // the segment heads, so that the packets the injections send round pass a tap every quarter
    // segment or so; the right taps lie between the left ones.
    d.outputs = { { 0, 0, 516, 516, 0.49, 945, 19 },
                  { 3, 0, 1834, 1834, -0.335, 1248, 15 },
                  { 1, 0, 3340, 3340, 0.43, 783, 27, true },
                  { 2, 0, 4287, 4287, 0.43, 275, 13, true } };
    d.outputDiffuserLeft = { 173, 353 };
    d.outputDiffuserRight = d.outputDiffuserLeft; // equal, so that the spread alone sets the width
    d.outputDiffuserGain = { 0.6, 0.55 };
    // The long stages follow the size through the short columns of Room's allpasses.
    d.diffuserReads = { { 0, 5, 347, 22 }, { 1, 1, 353, 23 }, { 2, 1, 353, diffuserColumn } };
    d.sizeColumn = 0;
    d.spreadColumn = 0;
    d.decayColumn = 0;
    d.delayFactor = 1.03;
    d.shortTimeScale = hallShortTimeScale;
    return d;
}

RingDesign roomDesign()
{
    RingDesign d = hallDesign();
    d.name = "Room";
    d.sizeScale = 0.4;
    // Its own lengths (the same ring, 0.4 x Hall's), chosen with its taps for a tail free of colour.
    d.delay = { 4052, 4324, 3681, 4257 };
    d.allpass1 = { 716, 717, 509, 746 };
    d.allpass2 = { 1709, 1305, 1440, 1038 };
    d.outputs = { { 0, 0, 465, 465, 0.102, 300, 31 },
                  { 3, 0, 578, 578, -0.633, 604, 7 },
                  { 1, 0, 1835, 1835, 0.43, 413, 1, true },
                  { 2, 0, 1011, 1011, 0.43, 20, 25, true } };
    d.sizeColumn = 12;
    d.spreadColumn = 4;
    // Its own columns hold its tank, so spread columns set the reads Hall's size drives: the output
    // stages keep their lengths, the input's last stage is 338 + (spread - 5), which stands out less
    // as lines in the small Rooms' tails.
    d.diffuserReads = { { 0, 5, 338, -1, 11 }, { 1, 1, 353, -1, 15 }, { 2, 1, 353, -1, 19 } };
    return d;
}

RingDesign plateDesign()
{
    RingDesign d;
    d.name = "Plate";
    d.taps = { TapRole::PreDelay, TapRole::PreDelay, TapRole::PreDelay, TapRole::CrossPreDelay, TapRole::CrossPreDelay,
               TapRole::Early,    TapRole::Early,    TapRole::Early,    TapRole::Early,         TapRole::CrossEarly };
    d.diffuser = { 67, 101, 149, 211, 263, 311 };
    d.diffuserGain = { 0.72, 0.70, 0.66, 0.62, 0.60, 0.56 };
    d.delay = { 2897, 3301, 2677, 3119 };
    d.allpass1 = { 503, 641, 577, 701 };
    d.allpass2 = { 853, 761, 919, 809 };
    d.gain1 = { 0.5, -0.5, 0.5, -0.5 };
    d.gain2 = { 0.4, 0.4, -0.4, -0.4 };
    d.inject = { 0.498, -0.398, 0.44, -0.346 };
    d.damped = { false, true, false, true };
    d.outputs = { { 0, 0, 325, 325, 0.512, 471, 19 },
                  { 3, 0, 1550, 1550, -0.455, 831, 12, true },
                  { 1, 0, 2815, 2815, 0.43, 859, tapColumn, true },
                  { 2, 0, 3234, 3234, 0.43, 20, 22, true } };
    d.outputDiffuserLeft = { 211, 449 };
    d.outputDiffuserRight = d.outputDiffuserLeft;
    d.outputDiffuserGain = { 0.6, 0.55 };
    // The long stages follow the size through the columns of Room's allpasses; the output stages' two
    // columns differ (522 and 576), as no two short ones that Plate leaves free are alike.
    d.diffuserReads = { { 0, 5, 311, 16 }, { 0, 4, 263, 13 }, { 1, 1, 449, 17 }, { 2, 1, 449, 20 } };
    d.sizeColumn = 24;
    d.spreadColumn = 8;
    d.decayColumn = 1;
    d.delayFactor = 1.02;
    d.shortTimeScale = plateShortTimeScale;
    return d;
}
} // namespace romgen
