#pragma once

#include "Microcode.h"
#include "RomLayout.h"
#include "UnitTypes.h"

#include <array>
#include <vector>

namespace romgen
{
// The argument data of one program word: its routine kind and the bytes the routine reads.
struct WordData
{
    Kind kind = Level;
    Pattern pattern;
    int alignment = 1;
};

// An address a kind-4 list entry writes: the step, and the address for a row value of 0.
struct ListEntry
{
    int step = -1;
    std::uint32_t address = 0;
};

// The RAM offset of byte `byte` (0 high, 1 low) of word i of block k.
unsigned ramOffset(int block, int word, int byte);

WordData levelData(int step);
WordData delayData(const Line& line, int step);
WordData crossfadeData(const std::vector<std::array<int, 2>>& pairs);
// Decay: one list-1 entry per gain point with the steps of each of the six row bytes (-1: none);
// list 2 stays empty (its dummy entry writes nothing). Each list-3 entry names the step pairs that
// receive (d, -d) of the damping row the decay row names: d_0 (w0), d_1 (w1, w3), d_2 (w2, w4);
// {-1, -1} writes nothing. Without entries list 3 holds one that writes nothing.
using StepPair = std::array<int, 2>;
// List 2: the steps that take the row's byte 6 (-1: none).
WordData decayData(const std::vector<std::array<int, 6>>& entries,
                   const std::vector<std::array<StepPair, 5>>& pairs = {}, const std::vector<int>& rowScaled = {});
WordData dimensionData(const std::array<ListEntry, 20>& spread, const std::array<ListEntry, 42>& size);
// A first-order low shelf over the word's frequency (high byte) and gain (low byte): the all-pass
// coefficient goes to allpassSteps, the gain coefficient to gainStep.
WordData lowShelfData(int block, int word, const std::vector<int>& allpassSteps, int gainStep);
} // namespace romgen
