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

// An output tap on one of a segment's lines, in samples after its head. The left tap follows the
// size byte through a size column (the distance the column gives, plus a constant that puts it at
// `left` at size 20), so that the taps keep their places in a ring of any size. The right tap moves
// away from its place by up to `spread` samples as the spread byte rises from 5 to 25 (0: it stays).
struct OutputTap
{
    int segment = 0;
    int line = 0; // 0 the delay line, 1 and 2 the allpasses
    int left = 0;
    int right = 0;
    double gain = 0.0;
    int spread = 0;
    int leftColumn = 0; // a size column that no line of this type uses
    // Late taps lie far behind the gain point before them: the decay word sets their level to what
    // the decay of the shown time leaves after the ring's late-tap delay (row byte 6), so that short
    // times fall from the start instead of holding the first pass's level over a whole segment.
    bool late = false;
};

// A diffuser stage whose read the dimension word sets: through a size column (the distance the
// column gives plus a constant that makes it `length` at size 20), so that a small room diffuses in
// a few milliseconds, or, for a type that shares the image but not its short size columns, through
// a spread column (`length` plus the column's offset as the spread rises; offset 0 keeps it fixed).
struct DiffuserRead
{
    int chain = 0; // 0 the input diffuser, 1 and 2 the left and right output diffusers
    int stage = 0;
    int length = 0;
    int sizeColumn = -1;
    int spreadColumn = -1;
};

// The numbers of one ring reverb: input lines with a presence low-pass, the pre-delay taps summed
// into one tank input, an optional bass shelf, an input diffuser, and a ring of four segments
// (delay line, two allpasses, decay multiplier, high-frequency one-pole) with the input injected
// at some of them; each output reads a tap of each segment's delay line plus its early reflections.
struct RingDesign
{
    std::string name;
    std::vector<TapRole> taps; // in program word order
    bool bassShelf = false;

    std::vector<int> diffuser;
    std::vector<double> diffuserGain;

    std::array<int, tankSegments> delay{}; // at size 20
    std::array<int, tankSegments> allpass1{};
    std::array<int, tankSegments> allpass2{};
    std::array<double, tankSegments> gain1{};
    std::array<double, tankSegments> gain2{};
    std::array<double, tankSegments> inject{}; // input gain into each segment's delay line, 0 for none
    std::array<bool, tankSegments> damped{ true, true, true, true }; // a "rotate high" one-pole before the delay line

    std::vector<OutputTap> outputs;
    std::vector<int> outputDiffuserLeft, outputDiffuserRight; // allpasses after the tank taps
    std::vector<double> outputDiffuserGain;
    std::vector<DiffuserRead> diffuserReads;

    int sizeColumn = 0;     // first of the 12 size columns (4 delay lines, 8 allpasses)
    int spreadColumn = 0;   // first of the spread columns, one per spread-driven tap
    int decayColumn = 0;    // which pair of decay row bytes
    double sizeScale = 1.0; // lengths of this type relative to the numbers above
    double delayFactor =
        1.0; // the ring's measured time per gain point over its lengths' mean (the allpasses' dispersion)
    const double* shortTimeScale = nullptr; // measured factors of its short decay rows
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
    std::array<int, tankSegments> coarseSteps{}, fineSteps{}; // the decay multipliers
    std::vector<int> spreadSteps;
    std::vector<int> leftTapSteps;
    std::vector<int> lateTapSteps;              // both sides
    std::vector<std::uint32_t> outputHeads;     // the head of each output tap's line
    std::vector<int> outputLengths;             // and the longest delay it holds
    std::vector<std::array<int, 6>> gainPoints; // the decay word's list 1
    // The (+g, -g) steps of each diffuser allpass: the input diffuser's, then the outputs', left first.
    std::vector<StepPair> inputDiffusion, outputDiffusion;
    // The tail read of each diffuser stage and its line, per chain (input, left, right).
    std::array<std::vector<int>, 3> diffuserTails;
    std::array<std::vector<Line>, 3> diffuserLines;
    std::vector<std::array<int, 2>> drivenDiffuserStages; // (chain, stage) of each read the dimension word sets
};

RingProgram buildRing(const RingDesign& design, TablePlan& plan);

// The decay data of a second type on the same image (Room) that also sets the diffusers' gains from
// the damping row each decay row names, so that its shortest times are not held up by the diffusion.
WordData ringDecayWithDiffusion(const RingProgram& program);

// The dimension data for the same image with the tank lengths and spreads of another design.
WordData ringDimensionData(const RingProgram& program, const RingDesign& design, TablePlan& plan);

// The mid-band (707 Hz) gain of the "rotate high" one-pole at the word the single types default to.
double rotateHighMidLoss();

// The length at size 20 of a size column of Hall, Room or Plate.
double sizeColumnLength(int column);

// Effective distance between gain points and the mid-band loss per pass of the high-frequency
// one-pole at the default "rotate high" word.
DecayColumn ringDecayColumn(const RingDesign& design);
} // namespace romgen
