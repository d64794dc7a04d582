#pragma once

#include "ArgumentData.h"
#include "Microcode.h"
#include "Tables.h"

#include <cstdint>
#include <vector>

namespace romgen
{
// A single type built on its own image (Gate, Early Ref).
struct SingleBuild
{
    Image image;
    std::vector<WordData> words;         // every word, the level words included
    std::vector<std::uint16_t> defaults; // RAM defaults of words 4 ..
    std::vector<std::uint16_t> nominal;  // words 4 .. of the type's default program text
};

// One half of a dual-mono block type: REV1 runs steps 0..50 over the lower 64 K of the delay
// memory, REV2 steps 51..108 over the upper 64 K. Neither writes the other's memory.
struct DualHalf
{
    Image image;
    std::vector<WordData> words;        // argument data of every word of the block, with this block's RAM offsets
    std::vector<std::uint16_t> nominal; // words 4 .. in the default program texts
};

struct DualType
{
    int type = 0;
    DualHalf rev1, rev2{ Image(51), {}, {} };
    std::vector<std::uint16_t> defaults; // RAM defaults of words 4 .., one stream for both blocks
};

inline constexpr int rev1StepCount = 51;
inline constexpr int rev2FirstStep = 51;
inline constexpr int rev2StepCount = 58;

// Where REV1 leaves its outputs every sample, for REV2's input mix and the output mix.
inline constexpr std::uint32_t rev1OutLeft = 0x0FFFE;
inline constexpr std::uint32_t rev1OutRight = 0x0FFFF;
// Where REV2 leaves its own outputs for the output mix.
inline constexpr std::uint32_t rev2OutLeft = 0x1FFFE;
inline constexpr std::uint32_t rev2OutRight = 0x1FFFF;
// Each half's idle-read cell; a half's own lines lie below it.
inline constexpr std::uint32_t rev1Scratch = 0x0FFFD;
inline constexpr std::uint32_t rev2Scratch = 0x1FFFD;

// REV1 words 1..3 weigh the REV2 input mix, whatever type REV2 runs: in 2, REV1 left, REV1 right.
void rev1MixWords(std::vector<WordData>& words);
// The first three REV2 steps form that mix; the REV2 builder's first step adds it (PlusAcc) and
// its new accumulator is the REV2 input.
void rev2Prologue(Image& image);
// Pads the REV2 image and ends it with the output mix, out = direct x in + REV1 out x REV1 + REV2,
// reading REV2's outputs from rev2OutLeft/Right; sets REV2 words 0..3.
void rev2OutputMix(Image& image, std::vector<WordData>& words);

SingleBuild buildGate(TablePlan& plan);
SingleBuild buildEarlyRef(TablePlan& plan);
DualType buildDualPlate(TablePlan& plan);
DualType buildDualGate(TablePlan& plan);
DualType buildDualEarlyRef(TablePlan& plan);
DualType buildDelay1(TablePlan& plan);
DualType buildDelay2(TablePlan& plan);
} // namespace romgen
