#include "Calibration.h"

#include "Designs.h"
#include "ReverbMeasures.h"
#include "Ring.h"
#include "Tables.h"

#include "ProgramCompiler.h"
#include "TapTables.h"

#include <cmath>
#include <cstdio>

namespace romgen
{
q5::HardwareProgram parameterDefaults(int type, int rtIndex)
{
    q5::HardwareProgram p;
    p.choice = static_cast<std::uint8_t>(type);
    int n = 0;
    p.words[n++] = 0;
    p.words[n++] = 0;
    p.words[n++] = 1024;
    p.words[n++] = 1024;
    p.words[n++] = static_cast<std::int16_t>(rtIndex);
    for (const q5::TapDescriptor& t : q5::tapDescriptors)
    {
        if (t.plateOnly != 0 && type != 3)
            continue;
        const auto level = static_cast<std::int16_t>(std::lround(t.defaultLevel * 10.24));
        p.words[n++] = static_cast<std::int16_t>(t.defaultTime);
        p.words[n++] = static_cast<std::int16_t>(t.defaultTime);
        p.words[n++] = level;
        p.words[n++] = level;
    }
    p.words[n++] = 256; // presence
    p.words[n++] = 160; // rotate high
    if (type != 3)
        p.words[n++] = 0x2478; // bass shelf: 0 dB at index 36
    p.words[n++] = 0x1414; // spread and size 20
    p.count = n;
    return p;
}

namespace
{
double measuredTime(const q5::CompiledProgram& program, double shown)
{
    const int samples = static_cast<int>(measures::rate * (0.8 * shown + 0.5));
    const measures::Stereo ir = measures::impulseResponse(program, samples, true, true);
    return measures::reverbTime(measures::octaveBand(ir.left, 707.0), 30.0);
}
} // namespace

namespace
{
// The factor (bisected in octaves) on the decay multiplier of a row that makes the type's T30 match
// its shown time.
// The T30 of a type's program for a row whose time is scaled by 2^octaves, over the shown time.
double timeRatio(q5::RomView rom, const RingProgram& ring, const DecayColumn& column, int type, int row, double octaves)
{
    const double shown = shownSeconds(row) * (type == 2 ? 0.4 : 1.0);
    q5::CompiledProgram program;
    q5::ProgramCompiler::compile(parameterDefaults(type, row), program, rom);
    const double g = std::pow(10.0, -3.0 * column.loopLength / (unitRate * shownSeconds(row) * std::pow(2.0, octaves))) / column.midLoss;
    const auto bytes = decayBytes(g);
    const auto half = [](std::uint8_t x) { return static_cast<int>(static_cast<std::int8_t>(x)) >> 1; };
    for (int k = 0; k < tankSegments; ++k)
    {
        program.coefficient[ring.coarseSteps[k]] = static_cast<std::int16_t>(half(bytes[0]) * 16);
        program.coefficient[ring.fineSteps[k]] = static_cast<std::int16_t>(half(bytes[1]) * 16);
    }
    return measuredTime(program, shown) / shown;
}

// The factor (bisected in octaves) that makes the type's T30 match its shown time.
double rowFactor(q5::RomView rom, const RingProgram& ring, const DecayColumn& column, int type, int row)
{
    double lo = -2.0, hi = 2.0;
    for (int i = 0; i < 14; ++i)
    {
        const double mid = 0.5 * (lo + hi);
        const double r = timeRatio(rom, ring, column, type, row, mid);
        (r < 0.0 || r > 1.0 ? hi : lo) = mid;
    }
    return 0.5 * (lo + hi);
}
} // namespace

std::string calibrateShortTimes(const BuiltRom& built, const Algorithms& a)
{
    const auto segments = built.rom.view();
    std::string out = "Factors of decay rows 3 .. " + std::to_string(2 + calibratedRows) +
                      " (Hall and Room share theirs: the one that keeps the larger of their errors smallest):\n";
    for (int type : {1, 3})
    {
        const RingProgram& ring = type == 1 ? *a.hall : *a.plate;
        const DecayColumn column = a.plan.decay[type == 1 ? 0 : 1];
        out += type == 1 ? "hall:" : "plate:";
        for (int row = 3; row < 3 + calibratedRows; ++row)
        {
            double octaves = rowFactor(segments, ring, column, type, row);
            // Room's shortest rows lie below what its diffusers allow; they take Hall's factor.
            if (type == 1 && row >= 5)
            {
                // Between Hall's and Room's own factors, the one with the smallest larger error.
                const double room = rowFactor(segments, ring, column, 2, row);
                double best = 1e9, chosen = octaves;
                for (int i = 0; i <= 16; ++i)
                {
                    const double x = octaves + (room - octaves) * i / 16.0;
                    const double e = std::max(std::abs(timeRatio(segments, ring, column, 1, row, x) - 1.0),
                                              std::abs(timeRatio(segments, ring, column, 2, row, x) - 1.0));
                    if (e < best)
                    {
                        best = e;
                        chosen = x;
                    }
                }
                octaves = chosen;
            }
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, " %.3f,", std::pow(2.0, octaves));
            out += buffer;
        }
        out += "\n";
    }
    return out;
}
} // namespace romgen
