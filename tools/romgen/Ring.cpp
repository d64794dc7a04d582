#include "Ring.h"

#include <cmath>
#include <stdexcept>

namespace romgen
{
namespace
{
constexpr int defaultRotateHigh = 160;
constexpr double bandCentre = 707.0; // Hz, the 500 Hz - 1 kHz octave

int scaled(int length, double scale, int size)
{
    return static_cast<int>(std::lround(length * scale * size / 20.0));
}
} // namespace

RingWords ringWords(const RingDesign& design)
{
    RingWords w;
    w.presence = 5 + 4 * static_cast<int>(design.taps.size());
    w.rotateHigh = w.presence + 1;
    int next = w.rotateHigh + 1;
    if (design.bassShelf)
        w.bass = next++;
    w.dimension = next;
    w.count = next + 1;
    return w;
}

DecayColumn ringDecayColumn(const RingDesign& d)
{
    double ring = 0.0;
    for (int k = 0; k < tankSegments; ++k)
        ring += d.delay[k] + d.allpass1[k] + d.allpass2[k];
    ring *= d.sizeScale;
    // The one-pole y = a x + b y[n-1] with a = 4n / 1024 and b = 1 - a.
    const double a = 4.0 * defaultRotateHigh / 1024.0, b = 1.0 - a;
    const double w = 2.0 * 3.141592653589793 * bandCentre / unitRate;
    const double loss = a / std::sqrt(1.0 - 2.0 * b * std::cos(w) + b * b);
    return {ring / tankSegments, loss};
}

RingProgram buildRing(const RingDesign& d, TablePlan& plan)
{
    RingProgram program;
    Image& img = program.image;
    const RingWords words = ringWords(d);
    program.words.resize(static_cast<std::size_t>(words.count));

    // Input lines in the lower half (every tap word 1..32767 fits below its head), the tank above.
    MemoryMap lower(0, 0x10000);
    const Line inL = lower.line("input L", 32767);
    const Line inR = lower.line("input R", 32767);
    MemoryMap upper(0x10000, 0x20000);
    const Line scratch = upper.line("scratch", 0);
    img.setScratch(scratch.head);
    const Line shelfState = upper.line("shelf state", 1);
    const Line injection = upper.line("injection", 0);
    std::array<Line, tankSegments> hold;
    for (int k = 0; k < tankSegments; ++k)
        hold[k] = upper.line("hold " + std::to_string(k), 0);
    std::array<Line, 4> diffuser;
    for (int k = 0; k < 4; ++k)
        diffuser[k] = upper.line("diffuser " + std::to_string(k), static_cast<std::uint32_t>(d.diffuser[k]));
    std::array<Line, tankSegments> dl, ap1, ap2;
    for (int k = 0; k < tankSegments; ++k)
    {
        dl[k] = upper.line("delay " + std::to_string(k), static_cast<std::uint32_t>(scaled(d.delay[k], d.sizeScale, 25)));
        ap1[k] = upper.line("allpass " + std::to_string(k) + "a", static_cast<std::uint32_t>(scaled(d.allpass1[k], d.sizeScale, 25)));
        ap2[k] = upper.line("allpass " + std::to_string(k) + "b", static_cast<std::uint32_t>(scaled(d.allpass2[k], d.sizeScale, 25)));
    }
    const auto at20 = [&](int length) { return static_cast<std::uint32_t>(scaled(length, d.sizeScale, 20)); };

    std::vector<int> presenceA, presenceB;
    const auto tapWords = [](int t) { return 5 + 4 * t; }; // time 1, time 2, level 1, level 2
    const auto tapLine = [&](TapRole role, int channel) {
        const bool cross = role == TapRole::CrossPreDelay || role == TapRole::CrossEarly;
        return (channel == 0) != cross ? inL : inR;
    };
    const auto tap = [&](int t, int channel, Sum sum) {
        const Line& line = tapLine(d.taps[t], channel);
        const int s = img.read(line.at(1000), Mem, 0.0, sum, 0, "tap " + std::to_string(t) + " ch" + std::to_string(channel + 1));
        const int w = tapWords(t);
        program.words[w + channel] = delayData(line, s);
        program.words[w + 2 + channel] = levelData(s);
        img.drive(s, Field::Address, w + channel);
        img.drive(s, Field::Coefficient, w + 2 + channel);
        return s;
    };

    // Input lines: each stores the presence one-pole of its input, line[n] = a in + b line[n-1].
    int s = img.read(inL.at(1), Mem, 0.0, Product, 0, "input L: b line[n-1]");
    presenceB.push_back(s);
    s = img.read(inR.at(1), InLeft, 1.0, Product, 0, "input L: a in");
    presenceA.push_back(s);
    s = img.read(inR.at(1), Mem, 0.0, PlusAcc, 0, "input R: b line[n-1]");
    presenceB.push_back(s);
    s = img.write(inL.head, InRight, 1.0, Product, WriteAcc, "input L: write; input R: a in");
    presenceA.push_back(s);

    std::vector<int> pre;
    for (int t = 0; t < static_cast<int>(d.taps.size()); ++t)
        if (d.taps[t] == TapRole::PreDelay || d.taps[t] == TapRole::CrossPreDelay)
            pre.push_back(t);
    // The first pre-delay tap runs while input R completes; its sum continues after R's write.
    tap(pre[0], 0, PlusAcc);
    img.write(inR.head, Mem, 0.0, Product, WriteAcc, "input R: write");
    for (std::size_t i = 1; i < pre.size(); ++i)
        tap(pre[i], 0, PlusAcc);
    for (int t : pre)
        tap(t, 1, PlusAcc);

    // Bass shelf on the tank input x: w = x - a s, ap = s + a w, y = x + g (x + ap); the state
    // cell holds c = -s so that every coefficient keeps the sign the routine gives it.
    Sum diffuserSum = PlusAcc;
    if (d.bassShelf)
    {
        const int b1 = img.read(shelfState.at(1), Mem, 0.0, PlusAcc, LoadLatch, "shelf: x; a c");
        img.idle(NewAcc, -1.0, PlusAcc, "shelf: w; -w");
        img.steps.back().control |= ToOutL; // park x in outL
        const int b3 = img.idle(AccIn, 0.0, Product, "shelf: -w; a w");
        img.write(shelfState.head, LatchIn, -1.0, Product, WriteAcc, "shelf: store -w; -c");
        img.idle(OutLeft, 1.0, PlusAcc, "shelf: ap; x");
        const int b6 = img.idle(NewAcc, 0.0, PlusAcc, "shelf: x + ap; g (x + ap)");
        img.idle(OutLeft, 1.0, Product, "shelf: g (x + ap); x");
        for (int step : {b1, b3, b6})
        {
            img.unscaled(step);
            img.drive(step, Field::Coefficient, words.bass);
        }
        program.words[words.bass] = lowShelfData(0, words.bass, {b1, b3}, b6);
    }

    // Input diffuser; its end read fetches the first tank tail.
    std::vector<Stage> diff;
    for (int k = 0; k < 4; ++k)
        diff.push_back({diffuser[k], static_cast<std::uint32_t>(d.diffuser[k]), d.diffuserGain[k]});
    img.chain(diff, diffuserSum, dl[0].at(at20(d.delay[0])), 0.0, "diffuser");
    const int tail0 = img.last() - 1;
    img.write(injection.head, Mem, 1.0, Product, WriteAcc, "injection: write; tail 0");

    std::array<int, tankSegments> decayCoarse{}, decayFine{}, rotA{}, rotB{};
    for (int k = 0; k < tankSegments; ++k)
    {
        std::vector<Stage> stages;
        if (k > 0)
            stages.push_back({dl[k], at20(d.delay[k]), 0.0});
        stages.push_back({ap1[k], at20(d.allpass1[k]), d.gain1[k]});
        stages.push_back({ap2[k], at20(d.allpass2[k]), d.gain2[k]});
        const ChainSteps c = img.chain(stages, k == 0 ? Product : PlusAcc, scratch.head, 0.0, "segment " + std::to_string(k));
        const int base = 3 * k;
        program.sizeSteps[base] = k == 0 ? tail0 : c.tails[0];
        program.sizeSteps[base + 1] = c.tails[k == 0 ? 0 : 1];
        program.sizeSteps[base + 2] = c.tails[k == 0 ? 1 : 2];
        program.sizeHeads[base] = dl[k].head;
        program.sizeHeads[base + 1] = ap1[k].head;
        program.sizeHeads[base + 2] = ap2[k].head;

        // v = the segment's output: g v = c_a v + (c_b v) / 64, then the next segment's input
        // x = g v + injection and its one-pole y = a x + b y[n-1].
        const int next = (k + 1) % tankSegments;
        decayFine[k] = img.write(hold[k].head, AccIn, 0.0, Product, WriteAcc, "gain " + std::to_string(k) + ": hold v; c_b v");
        img.idle(NewAcc, 1.0 / 64.0, Product, "gain: c_b v / 64");
        decayCoarse[k] = img.read(hold[k].head, Mem, 0.0, Product, 0, "gain: c_a v");
        if (d.inject[next] != 0.0)
        {
            img.read(injection.head, Mem, d.inject[next], PlusAcc, 0, "gain: g v; injection");
            rotA[k] = img.idle(NewAcc, 1.0, PlusAcc, "one-pole: x; a x");
        }
        else
            rotA[k] = img.idle(NewAcc, 1.0, PlusAcc, "one-pole: g v; a x");
        rotB[k] = img.read(dl[next].at(1), Mem, 0.0, Product, 0, "one-pole: b y[n-1]");
    }
    for (int k = 0; k < tankSegments; ++k)
    {
        img.drive(decayCoarse[k], Field::Coefficient, words.decay);
        img.drive(decayFine[k], Field::Coefficient, words.decay);
        img.drive(rotA[k], Field::Coefficient, words.rotateHigh);
        img.drive(rotB[k], Field::Coefficient, words.rotateHigh);
    }

    // Outputs: the left tank taps, the early reflections, the reverb level, the direct level.
    std::vector<int> early;
    for (int t = 0; t < static_cast<int>(d.taps.size()); ++t)
        if (d.taps[t] == TapRole::Early || d.taps[t] == TapRole::CrossEarly)
            early.push_back(t);
    img.read(dl[0].at(static_cast<std::uint32_t>(d.outputTap[0])), Mem, d.outputGain[0], PlusAcc, 0, "out L: tank tap 0; y 0");
    img.write(dl[0].head, Mem, 0.0, Product, WriteAcc, "delay 0: write y 0");
    for (int k = 1; k < tankSegments; ++k)
        img.read(dl[k].at(static_cast<std::uint32_t>(d.outputTap[k])), Mem, d.outputGain[k], PlusAcc, 0, "out L: tank tap");
    for (int t : early)
        tap(t, 0, PlusAcc);
    const int reverbL = img.idle(NewAcc, 0.0, PlusAcc, "out L: wet; reverb level");
    const int directL = img.idle(InLeft, 0.0, Product, "out L: direct level");
    std::array<int, tankSegments> right{};
    for (int k = 0; k < tankSegments; ++k)
    {
        right[k] = img.read(dl[k].at(static_cast<std::uint32_t>(d.outputTap[k] + d.spread[k] * 3 / 4)), Mem, d.outputGain[k],
                            k == 0 ? PlusAcc : (k == 1 ? Product : PlusAcc), k == 1 ? ToOutL : 0, "out R: tank tap");
        program.spreadSteps[k] = right[k];
        program.spreadBases[k] = dl[k].at(static_cast<std::uint32_t>(d.outputTap[k]));
    }
    for (int t : early)
        tap(t, 1, PlusAcc);
    const int reverbR = img.idle(NewAcc, 0.0, PlusAcc, "out R: wet; reverb level");
    const int directR = img.idle(InRight, 0.0, Product, "out R: direct level");
    img.idle(Mem, 0.0, PlusAcc, "out R: total");
    img.idle(Mem, 0.0, Product, "out R: output");
    img.steps.back().control |= ToOutR;

    const int levelSteps[4] = {directL, directR, reverbL, reverbR};
    for (int w = 0; w < 4; ++w)
    {
        program.words[w] = levelData(levelSteps[w]);
        img.drive(levelSteps[w], Field::Coefficient, w);
    }
    img.padTo(109);

    // Program words that act on the image as a whole.
    std::vector<std::array<int, 2>> presencePairs{{presenceA[0], presenceB[0]}, {presenceA[1], presenceB[1]}};
    program.words[words.presence] = crossfadeData(presencePairs);
    for (int step : {presenceA[0], presenceA[1], presenceB[0], presenceB[1]})
        img.drive(step, Field::Coefficient, words.presence);
    std::vector<std::array<int, 2>> rotPairs;
    for (int k = 0; k < tankSegments; ++k)
        rotPairs.push_back({rotA[k], rotB[k]});
    program.words[words.rotateHigh] = crossfadeData(rotPairs);
    std::vector<std::array<int, 6>> gainPoints;
    for (int k = 0; k < tankSegments; ++k)
    {
        std::array<int, 6> e{-1, -1, -1, -1, -1, -1};
        e[2 * d.decayColumn] = decayCoarse[k];
        e[2 * d.decayColumn + 1] = decayFine[k];
        gainPoints.push_back(e);
    }
    program.words[words.decay] = decayData(gainPoints);
    plan.decay[d.decayColumn] = ringDecayColumn(d);
    program.words[words.dimension] = ringDimensionData(program, d, plan);
    for (int k = 0; k < tankSegments * 3; ++k)
        img.drive(program.sizeSteps[k], Field::Address, words.dimension);
    for (int k = 0; k < tankSegments; ++k)
        img.drive(program.spreadSteps[k], Field::Address, words.dimension);
    return program;
}

WordData ringDimensionData(const RingProgram& program, const RingDesign& d, TablePlan& plan)
{
    std::array<ListEntry, 20> spread{};
    std::array<ListEntry, 42> size{};
    for (int k = 0; k < tankSegments; ++k)
    {
        const int lengths[3] = {d.delay[k], d.allpass1[k], d.allpass2[k]};
        for (int j = 0; j < 3; ++j)
        {
            const int column = d.sizeColumn + 3 * k + j;
            if (plan.sizeLength[column] != 0.0)
                throw std::runtime_error("size column " + std::to_string(column) + " is taken");
            plan.sizeLength[column] = lengths[j] * d.sizeScale;
            size[column] = {program.sizeSteps[3 * k + j], program.sizeHeads[3 * k + j]};
        }
        const int column = d.spreadColumn + k;
        if (plan.spreadOffset[column] != 0.0)
            throw std::runtime_error("spread column " + std::to_string(column) + " is taken");
        plan.spreadOffset[column] = d.spread[k];
        spread[column] = {program.spreadSteps[k], program.spreadBases[k]};
    }
    return dimensionData(spread, size);
}
} // namespace romgen
