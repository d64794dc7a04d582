#pragma once

#include "ArgumentData.h"
#include "Microcode.h"
#include "Tables.h"

#include <array>
#include <string>
#include <vector>

namespace romgen
{
// Where a tap of a single reverb program goes: into the tank (pre-delay) or straight to the output
// (early reflection), from the input of its own channel or, for a cross tap, the other one.
enum class TapRole
{
    PreDelay,
    CrossPreDelay,
    Early,
    CrossEarly,
};

inline constexpr int tankSegments = 4;

// The numbers of one ring reverb: input lines with a presence low-pass, the pre-delay taps summed
// into one tank input, an optional bass shelf, an input diffuser, and a ring of four segments
// (delay line, two allpasses, decay multiplier, high-frequency one-pole) with the input injected
// at some of them; each output reads a tap of each segment's delay line plus its early reflections.
struct RingDesign
{
    std::string name;
    std::vector<TapRole> taps; // in program word order
    bool bassShelf = false;

    std::array<int, 4> diffuser{};
    std::array<double, 4> diffuserGain{};

    std::array<int, tankSegments> delay{}; // at size 20
    std::array<int, tankSegments> allpass1{};
    std::array<int, tankSegments> allpass2{};
    std::array<double, tankSegments> gain1{};
    std::array<double, tankSegments> gain2{};
    std::array<double, tankSegments> inject{}; // input gain into each segment's delay line, 0 for none

    std::array<int, tankSegments> outputTap{}; // left taps, samples after each delay line's head
    std::array<double, tankSegments> outputGain{};
    std::array<int, tankSegments> spread{}; // right tap offset from the left tap at spread 25

    int sizeColumn = 0;   // first of the 12 size columns (4 delay lines, 8 allpasses)
    int spreadColumn = 0; // first of the 4 spread columns
    int decayColumn = 0;  // which pair of decay row bytes
    double sizeScale = 1.0; // lengths of this type relative to the numbers above
};

// The program words of a ring reverb type.
struct RingWords
{
    int decay = 4;
    int presence = 0;
    int rotateHigh = 0;
    int bass = -1;
    int dimension = 0;
    int count = 0;
};

RingWords ringWords(const RingDesign& design);

// A built ring reverb: the image and the argument data of each word of the type. A second type
// that shares the image (Room) gets its own dimension data from reshape().
struct RingProgram
{
    Image image;
    std::vector<WordData> words;
    std::array<int, tankSegments * 3> sizeSteps{}; // tail reads: delay lines, first and second allpasses
    std::array<std::uint32_t, tankSegments * 3> sizeHeads{};
    std::array<int, tankSegments> spreadSteps{};
    std::array<std::uint32_t, tankSegments> spreadBases{};
};

RingProgram buildRing(const RingDesign& design, TablePlan& plan);

// The dimension data for the same image with the tank lengths and spreads of another design.
WordData ringDimensionData(const RingProgram& program, const RingDesign& design, TablePlan& plan);

// Effective distance between gain points and the mid-band loss per pass of the high-frequency
// one-pole at the default "rotate high" word.
DecayColumn ringDecayColumn(const RingDesign& design);
} // namespace romgen
