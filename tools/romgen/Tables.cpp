#include "Tables.h"

#include "EqTables.h"
#include "ReverbTime.h"
#include "UnitTypes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace romgen
{
double decayMultiplier(const DecayColumn& column, int row)
{
    if (column.loopLength <= 0.0)
        return 0.0;
    double t = q5::shownReverbSeconds(row, false);
    if (column.shortRows > 0)
        t *= column.shortTimeScale[std::clamp(row - 3, 0, column.shortRows - 1)];
    return std::pow(10.0, -3.0 * column.loopLength / (unitRate * t)) / column.midLoss
           * std::exp(-column.lossPerSecond * t);
}

// The firmware halves a decay byte (keeping its sign) and scales it by 16: a byte 2y gives the
// coefficient y / 64 on scaled steps, y in -64..63.
std::array<std::uint8_t, 2> decayBytes(double g)
{
    g = std::clamp(g, 0.0, 63.0 / 64.0 + 63.0 / 4096.0);
    int coarse = std::min(63, static_cast<int>(std::floor(g * 64.0)));
    int fine = static_cast<int>(std::lround((g - coarse / 64.0) * 4096.0));
    if (fine > 63)
    {
        if (coarse < 63)
        {
            ++coarse;
            fine -= 64;
        }
        else
            fine = 63;
    }
    return { static_cast<std::uint8_t>((coarse * 2) & 0xFF), static_cast<std::uint8_t>((fine * 2) & 0xFF) };
}

double decayValue(std::uint8_t coarse, std::uint8_t fine)
{
    const auto half = [](std::uint8_t x) { return static_cast<int>(static_cast<std::int8_t>(x)) >> 1; };
    return half(coarse) / 64.0 + half(fine) / 4096.0;
}

int dampingIndexOf(int row)
{
    // The shortest rows name the rows of lightest diffusion.
    return std::clamp(row - 3, 0, 19);
}

void writeWordCounts(RomLayout& rom)
{
    for (int t = 0; t < 16; ++t)
        rom.put16(rom::wordCounts + 2 * t, static_cast<unsigned>(2 * (wordCount(t) - 4)));
}

void writeExponentMantissas(RomLayout& rom)
{
    for (int k = 0; k < 16; ++k)
        rom.put16(rom::exponentMantissas + 2 * k,
                  static_cast<unsigned>(std::lround(1024.0 * std::pow(2.0, -k / 16.0))));
}

void writeDecayRows(RomLayout& rom, const TablePlan& plan)
{
    for (int r = 1; r <= 189; ++r)
    {
        const std::uint32_t row = rom::decayRows + 8 * r;
        for (int c = 0; c < decayColumns; ++c)
        {
            const auto bytes = decayBytes(decayMultiplier(plan.decay[c], r));
            rom.put8(row + 2 * c, bytes[0]);
            rom.put8(row + 2 * c + 1, bytes[1]);
        }
        // The late output taps' level: the nominal level after the decay of lateTapDelay samples.
        const double late =
            lateTapLevel * std::pow(10.0, -3.0 * lateTapDelay / (unitRate * q5::shownReverbSeconds(r, false)));
        rom.put8(row + 6, static_cast<unsigned>(std::lround(late * 64.0)));
        rom.put8(row + 7, static_cast<unsigned>(dampingIndexOf(r)));
    }
}

// Damping row r: bytes 0 and 1 are the Room's diffuser gains in 1/64 (scaled steps), byte 2
// is the gate release: the feedback in 1/128 that makes a loop of gateReleaseLoop samples fall by
// 60 dB in gateReleaseSeconds(r) / 1.5, since the loop's all-passes and the gate's diffusers
// lengthen the tail after the gate by about half.
double diffusionGain(int r, int j)
{
    // The first rows, which the shortest decay rows name, diffuse less: half the nominal gains at
    // rows 1 and 2, rising by a twentieth of them per row to 0.6 at row 4, then by 0.03 per row to
    // the nominal gains at row 18 (Room 0.8 s).
    // The diffusers' own ring-out stays below the shortest times the display shows, and in a short
    // tail no stage rings on as a line at its harmonics once the ring has died: each stage holds the
    // energy near its harmonics for about L (1 + g) / (1 - g) samples, and a few stages whose
    // harmonics meet stand out by 60 dB times that hold over the decay time. The long stages (the
    // input diffuser's last three and the output stages) stop at 0.55: their hold is the longest,
    // and lower still the ring's packets show again in the Room's envelope.
    constexpr double nominal[2] = { 0.67, 0.58 }, longest[2] = { 0.67, 0.55 };
    const double rise = r <= 4 ? std::max(0.5, 0.4 + 0.05 * r) : std::min(1.0, 0.6 + 0.03 * (r - 4));
    return std::min(longest[j], nominal[j] * rise);
}

void writeDampingRows(RomLayout& rom)
{
    for (int r = 1; r <= 20; ++r)
    {
        for (int j = 0; j < 2; ++j)
            rom.put8(rom::dampingRows + 4 * r + j, static_cast<unsigned>(std::lround(diffusionGain(r, j) * 64.0)));
        const double feedback = std::pow(10.0, -3.0 * gateReleaseLoop / (unitRate * gateReleaseSeconds(r) / 1.5));
        rom.put8(rom::dampingRows + 4 * r + 2,
                 static_cast<unsigned>(std::clamp(std::lround(feedback * 128.0), 0L, 127L)));
    }
}

void writeSizeRows(RomLayout& rom, const TablePlan& plan)
{
    for (int r = 5; r <= 25; ++r)
        for (int j = 0; j < sizeColumns; ++j)
            rom.put16(rom::sizeRows + 84 * r + 2 * j,
                      static_cast<unsigned>(std::lround(plan.sizeLength[j] * r / 20.0)));
}

void writeSpreadRows(RomLayout& rom, const TablePlan& plan)
{
    for (int r = 5; r <= 25; ++r)
        for (int j = 0; j < spreadColumns; ++j)
            rom.put16(rom::spreadRows + 40 * r + 2 * j,
                      static_cast<unsigned>(std::lround(plan.spreadOffset[j] * (r - 5) / 20.0)));
}

// Gate row g (the gate size byte, 5..25): three groups of 18 increasing tap times, one per
// envelope, evenly spaced (so that an envelope read backwards is the envelope reversed in time),
// interleaved so that together they fill the gate three times as densely, and stretched in
// proportion to g: up to 32000 words at g = 25, 23040 at g = 18.
void writeGateRows(RomLayout& rom)
{
    for (int r = 5; r <= 25; ++r)
        for (int group = 0; group < 3; ++group)
            for (int j = 0; j < 18; ++j)
            {
                const double x = (j + 1 + group / 3.0) / (18.0 + 2.0 / 3.0);
                const long t = std::lround(32000.0 * r / 25.0 * x);
                rom.put16(rom::gateRows + 108 * r + 36 * group + 2 * j, static_cast<unsigned>(t));
            }
}

// The last segment is the EQ coefficient tables in ROM order, big-endian.
void writeEqTables(RomLayout& rom)
{
    std::uint32_t a = rom::eqTables;
    const auto word = [&](int v)
    {
        rom.put16(a, static_cast<unsigned>(v) & 0xFFFF);
        a += 2;
    };
    for (std::int16_t v : q5::eqGainTable)
        word(v);
    for (std::int16_t v : q5::eqFrequencyPositions)
        word(v);
    for (std::int16_t v : q5::eqQOffsets)
        word(v);
    for (std::int16_t v : q5::eqHighBandCorrections)
        word(v);
    for (std::int16_t v : q5::eqAllpassTable)
        word(v);
    for (std::int32_t v : q5::eqCosineTable)
    {
        word(static_cast<int>(static_cast<std::uint32_t>(v) >> 16));
        word(static_cast<int>(static_cast<std::uint32_t>(v) & 0xFFFF));
    }
    if (a != rom.end(11))
        throw std::runtime_error("the EQ tables do not fill the last segment");
}
} // namespace romgen
