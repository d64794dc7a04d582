#include "Calibration.h"

#include "Designs.h"
#include "ReverbMeasures.h"
#include "Ring.h"
#include "Tables.h"

#include "ProgramCompiler.h"
#include "ReverbTime.h"
#include "TapTables.h"

#include <algorithm>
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
    p.words[n++] = 0x1414;     // spread and size 20
    p.count = n;
    return p;
}

namespace
{
// T30 over the shown time: of the tank alone on both channels, or of the left output of the program
// with every parameter at its default.
double measuredTime(const q5::CompiledProgram& program, double shown, bool tank)
{
    const int samples = static_cast<int>(measures::rate * (0.8 * shown + 0.5));
    const measures::Stereo ir = measures::impulseResponse(program, samples, true, true);
    const auto l = measures::octaveBand(ir.left, 707.0);
    if (!tank)
        return measures::reverbTime(l, 30.0);
    const auto r = measures::octaveBand(ir.right, 707.0);
    const auto onset =
        static_cast<std::size_t>(std::min(measures::firstArrival(ir.left), measures::firstArrival(ir.right)));
    std::vector<double> both;
    for (std::size_t n = onset; n < l.size(); ++n)
        both.push_back(std::sqrt(l[n] * l[n] + r[n] * r[n]));
    return measures::reverbTime(both, 30.0);
}

// A single program fed once into the tank: no second pre-delay, pre-delay 1 at its shortest.
q5::HardwareProgram tankAlone(int type, int row)
{
    q5::HardwareProgram p = parameterDefaults(type, row);
    p.words[5] = p.words[6] = 1;   // pre-delay 1 times
    p.words[11] = p.words[12] = 0; // pre-delay 2 levels
    return p;
}
} // namespace

namespace
{
// What a row's factor is measured on: a type, with the tank alone or every parameter at its default.
struct Measured
{
    int type;
    bool tank;
};

// The T30 of a program for a row whose time is scaled by 2^octaves, over the shown time.
double timeRatio(q5::RomView rom, const RingProgram& ring, const DecayColumn& column, Measured m, int row,
                 double octaves)
{
    const double shown = q5::shownReverbSeconds(row, false) * (m.type == 2 ? 0.4 : 1.0);
    q5::CompiledProgram program;
    q5::ProgramCompiler::compile(m.tank ? tankAlone(m.type, row) : parameterDefaults(m.type, row), program, rom);
    const double g = std::pow(10.0, -3.0 * column.loopLength
                                        / (unitRate * q5::shownReverbSeconds(row, false) * std::pow(2.0, octaves)))
                     / column.midLoss;
    const auto bytes = decayBytes(g);
    const auto half = [](std::uint8_t x) { return static_cast<int>(static_cast<std::int8_t>(x)) >> 1; };
    for (int k = 0; k < tankSegments; ++k)
    {
        program.coefficient[ring.coarseSteps[k]] = static_cast<std::int16_t>(half(bytes[0]) * 16);
        program.coefficient[ring.fineSteps[k]] = static_cast<std::int16_t>(half(bytes[1]) * 16);
    }
    return measuredTime(program, shown, m.tank) / shown;
}

// The tank alone holds every time from 0.3 s (Room 0.12 s) within 10 %; with every parameter at its
// default, where the second pre-delay adds its own start, times below 0.3 s within 20 %.
double tolerance(Measured m, int row)
{
    return !m.tank && q5::shownReverbSeconds(row, false) * (m.type == 2 ? 0.4 : 1.0) < 0.3 ? 0.2 : 0.1;
}

// The factor (bisected in octaves) that makes one measure's T30 match the shown time.
double rowFactor(q5::RomView rom, const RingProgram& ring, const DecayColumn& column, Measured m, int row)
{
    double lo = -2.0, hi = 2.0;
    for (int i = 0; i < 14; ++i)
    {
        const double mid = 0.5 * (lo + hi);
        const double r = timeRatio(rom, ring, column, m, row, mid);
        (r < 0.0 || r > 1.0 ? hi : lo) = mid;
    }
    return 0.5 * (lo + hi);
}
} // namespace

std::string calibrateShortTimes(const BuiltRom& built, const Algorithms& a)
{
    const auto segments = built.rom.view();
    std::string out =
        "Factors of decay rows 3 .. " + std::to_string(2 + calibratedRows)
        + " (each between the factors its measures need, the one that keeps their largest error, over its\n"
          "tolerance, smallest):\n";
    for (int type : { 1, 3 })
    {
        const RingProgram& ring = type == 1 ? *a.hall : *a.plate;
        const DecayColumn column = a.plan.decay[type == 1 ? 0 : 1];
        // Hall and Room share their rows; each type is measured alone and with its defaults.
        std::vector<Measured> measured{ { type, true }, { type, false } };
        if (type == 1)
            measured.insert(measured.end(), { { 2, true }, { 2, false } });
        out += type == 1 ? "hall:" : "plate:";
        for (int row = 3; row < 3 + calibratedRows; ++row)
        {
            double lo = 1e9, hi = -1e9;
            for (const Measured& m : measured)
            {
                const double f = rowFactor(segments, ring, column, m, row);
                lo = std::min(lo, f);
                hi = std::max(hi, f);
            }
            double best = 1e9, chosen = lo;
            for (int i = 0; i <= 24; ++i)
            {
                const double x = lo + (hi - lo) * i / 24.0;
                double e = 0.0;
                for (const Measured& m : measured)
                    e = std::max(e, std::abs(timeRatio(segments, ring, column, m, row, x) - 1.0) / tolerance(m, row));
                if (e < best)
                {
                    best = e;
                    chosen = x;
                }
            }
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, " %.3f,", std::pow(2.0, chosen));
            out += buffer;
        }
        out += "\n";
    }
    return out;
}
} // namespace romgen
