#pragma once

#include "EngineConstants.h"
#include "RomLayout.h"

#include <array>
#include <cstdint>

namespace romgen
{
inline constexpr int sizeColumns = 42;
inline constexpr int spreadColumns = 20;
inline constexpr int decayColumns = 3;
inline constexpr double unitRate = q5::unitSampleRate;
// Every gate release loop is this long (dense line delay, its all-passes and the return cell), so
// that one damping column serves the single Gate and both dual halves.
inline constexpr int gateReleaseLoop = 1200;
// The 60 dB time of a gate release loop set to release word r (1..20).
inline double gateReleaseSeconds(int r) { return 0.025 * r; }

// What one decay column serves: a tank whose gain points sit loopLength samples apart (delay
// lines, allpasses and filters included) and lose midLoss (linear, about 700 Hz) per pass in
// filters outside the decay multiplier.
struct DecayColumn
{
    double loopLength = 0.0;
    double midLoss = 1.0;
    // Short times decay in steps, one per gain point: the time each row aims at is the shown time
    // times a factor measured on the type's own program (rows 3 .. 3 + shortRows - 1; the last
    // factor also serves the longer rows).
    const double* shortTimeScale = nullptr;
    int shortRows = 0;
    // A loss per gain point (in nepers) that the rows add for each second of the shown time: where
    // the octave's slowest modes hold a long tail's T30 above what midLoss predicts.
    double lossPerSecond = 0.0;
};

// The late output taps of the ring reverbs (byte 6 of a decay row, in 1/64): their level at an
// endless time and the delay behind the gain point before them whose decay the row takes off it.
inline constexpr double lateTapLevel = 22.0 / 64.0;
inline constexpr double lateTapDelay = 3600.0;

// The numbers every shared table is derived from. Columns are shared by all types: a size column
// scales one delay length (length at size 20, row = length x size / 20), a spread column one
// offset (offset at spread 25, row = offset x (spread - 5) / 20).
struct TablePlan
{
    std::array<double, sizeColumns> sizeLength{};
    std::array<double, spreadColumns> spreadOffset{};
    std::array<DecayColumn, decayColumns> decay{};
};

// The decay multiplier of a column for a row, and the two bytes that give it as coarse + fine / 64.
double decayMultiplier(const DecayColumn& column, int row);
std::array<std::uint8_t, 2> decayBytes(double g);
double decayValue(std::uint8_t coarse, std::uint8_t fine);

// The damping row (0..19) that decay row r names in its last byte.
int dampingIndexOf(int row);
// Gain j (0: the first input allpasses, 1: the others) of damping row r (1..20).
double diffusionGain(int r, int j);

void writeWordCounts(RomLayout& rom);
void writeExponentMantissas(RomLayout& rom);
void writeDecayRows(RomLayout& rom, const TablePlan& plan);
void writeDampingRows(RomLayout& rom);
void writeSizeRows(RomLayout& rom, const TablePlan& plan);
void writeSpreadRows(RomLayout& rom, const TablePlan& plan);
void writeGateRows(RomLayout& rom);
void writeEqTables(RomLayout& rom);
} // namespace romgen
