#include "Block.h"

#include <cmath>
#include <stdexcept>

namespace romgen
{
namespace
{
constexpr int singleTaps = 48;
constexpr int dualTaps = 23;
constexpr int singleFirstTap = 9; // words of tap pair k: time L, time R, level L, level R from 9 + 4k
constexpr int dualFirstTap = 6;

// Names a program word's field on a step and records the word's argument data.
struct Words
{
    Image& img;
    std::vector<WordData>& data;

    void level(int word, int step)
    {
        data[static_cast<std::size_t>(word)] = levelData(step);
        img.drive(step, Field::Coefficient, word);
    }
    void delay(int word, const Line& line, int step)
    {
        data[static_cast<std::size_t>(word)] = delayData(line, step);
        img.drive(step, Field::Address, word);
    }
    // A tap read of one side of pair k: its time word sets the address, its level word the coefficient.
    int tap(int firstTap, int k, int side, const Line& line, Sum sum, unsigned extra = 0)
    {
        const int s =
            img.read(line.at(1), Mem, 0.0, sum, extra, "tap " + std::to_string(k) + (side == 0 ? " L" : " R"));
        delay(firstTap + 4 * k + side, line, s);
        level(firstTap + 4 * k + 2 + side, s);
        return s;
    }
};

// A write that stores outR (neither output bit set) rather than acc.
int writeOutR(Image& img, std::uint32_t address, Operand operand, double coefficient, Sum sum, const std::string& note)
{
    const int s = img.write(address, operand, coefficient, sum, WriteAcc, note);
    img.at(s).control = static_cast<std::uint16_t>(img.at(s).control & ~ToOutR);
    return s;
}

// Deterministic jitter in [-1, 1).
struct Jitter
{
    std::uint32_t state;
    double next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
    }
};

std::uint16_t levelWord(double level)
{
    const long v = std::lround(std::abs(level) * 1024.0);
    return static_cast<std::uint16_t>((v > 1024 ? 1024 : v) | (level < 0.0 ? 0x8000 : 0));
}

// Tap pairs (time L, time R, level L, level R) of an early-reflection pattern from `first` to about
// `last` samples. The arrivals thicken with time as a room's image sources do; each side is jittered
// on its own within a third of the local spacing, so the two sides differ and never reorder. The
// levels fall by 24 dB over the pattern and about one tap in three is phase-inverted.
std::vector<std::uint16_t> reflectionPattern(int taps, double first, double last, double level, std::uint32_t seed)
{
    Jitter jitter{ seed };
    const auto nominal = [&](int k) { return first + (last - first) * std::pow(k / (taps - 1.0), 0.5); };
    std::vector<std::uint16_t> words;
    int previous[2] = { 0, 0 };
    for (int k = 0; k < taps; ++k)
    {
        const double spacing = nominal(std::min(k + 1, taps - 1)) - nominal(std::max(k - 1, 0));
        int time[2];
        double gain[2];
        for (int side = 0; side < 2; ++side)
        {
            const double t = nominal(k) * (side == 0 ? 1.0 : 1.04) + spacing / 6.0 * jitter.next();
            time[side] = std::max(static_cast<int>(std::lround(t)), previous[side] + 1);
            const double fall = std::pow(10.0, -24.0 / 20.0 * (t - first) / (last - first));
            const bool inverted = k >= 2 && jitter.next() < -0.33;
            gain[side] = level * fall * (1.0 + 0.15 * jitter.next()) * (inverted ? -1.0 : 1.0);
        }
        if (time[1] == time[0])
            ++time[1];
        for (int side = 0; side < 2; ++side)
            previous[side] = time[side];
        words.insert(words.end(), { static_cast<std::uint16_t>(time[0]), static_cast<std::uint16_t>(time[1]),
                                    levelWord(gain[0]), levelWord(gain[1]) });
    }
    return words;
}
} // namespace

// Per sample: each input is written into its own line at its reverb level (words 2, 3), read back
// after its pre-delay (words 4, 5), blended with the other side by the cross-feed level (word 8),
// y_L = x_L + c (x_R - x_L), y_R = x_R - c (x_R - x_L), scaled by the side's input level (words 6, 7)
// and written into the side's reflection line; 48 taps of each reflection line and the direct
// level (words 0, 1) form each output. 107 multiplies (96 taps, 7 level words, 4 fixed) in 109
// steps.
SingleBuild buildEarlyRef(TablePlan&)
{
    SingleBuild b;
    Image& img = b.image;
    b.words.resize(static_cast<std::size_t>(singleFirstTap + 4 * singleTaps));
    Words w{ img, b.words };
    MemoryMap memory(0, 0x20000);
    const Line input[2] = { memory.line("input L", 32767), memory.line("input R", 32767) };
    const Line reflections[2] = { memory.line("reflections L", 32767), memory.line("reflections R", 32767) };
    img.setScratch(input[0].head); // idle reads only

    int s = img.read(input[0].at(1), InRight, 0.0, Product, LoadLatch, "pre-delay L: x_L to latch; reverb 2 x in R");
    w.delay(4, input[0], s);
    w.level(3, s);
    s = img.read(input[1].at(1), InLeft, 0.0, Product, 0, "pre-delay R: x_R; reverb 1 x in L");
    w.delay(5, input[1], s);
    w.level(2, s);
    img.write(input[1].head, Mem, 1.0, Product, WriteAcc, "input R: write; x_R");
    img.write(input[0].head, LatchIn, -1.0, Product, WriteAcc, "input L: write; -x_L");
    // memRead must keep x_R until the write of reflections L, so the three steps before it do not
    // read: they write junk to that line's head, which its write then overwrites.
    s = img.write(reflections[0].head, NewAcc, 0.0, PlusAcc, WriteAcc, "x_R - x_L; cross-feed c (x_R - x_L)");
    w.level(8, s);
    s = img.write(reflections[0].head, NewAcc, 0.0, PlusLatch, WriteAcc,
                  "y_L = x_L + c (x_R - x_L); input level L x y_L");
    w.level(6, s);
    img.write(reflections[0].head, OutLeft, -1.0, Product, ToOutL, "y_L to outL; -y_L");
    img.write(reflections[0].head, Mem, 1.0, PlusLatch, WriteAcc, "reflections L: write; x_L - y_L; x_R");
    s = img.idle(NewAcc, 0.0, PlusAcc, "y_R = x_L + x_R - y_L; input level R x y_R");
    w.level(7, s);
    w.tap(singleFirstTap, 0, 0, reflections[0], Product);
    s = img.write(reflections[1].head, InLeft, 0.0, Product, WriteAcc, "reflections R: write; direct 1");
    w.level(0, s);
    for (int k = 1; k < singleTaps; ++k)
        w.tap(singleFirstTap, k, 0, reflections[0], PlusAcc);
    w.tap(singleFirstTap, 0, 1, reflections[1], PlusAcc);
    w.tap(singleFirstTap, 1, 1, reflections[1], Product, ToOutL); // out L
    for (int k = 2; k < singleTaps; ++k)
        w.tap(singleFirstTap, k, 1, reflections[1], PlusAcc);
    s = img.idle(InRight, 0.0, PlusAcc, "direct 2");
    w.level(1, s);
    img.idle(Mem, 0.0, PlusAcc, "out R: total");
    s = img.idle(Mem, 0.0, Product, "out R");
    img.at(s).control |= ToOutR;
    if (img.size() != 109)
        throw std::runtime_error("the Early Ref image has " + std::to_string(img.size()) + " steps");

    b.defaults.assign(b.words.size() - 4, 0); // tap times start at 1: every real program rewrites its taps
    b.nominal = { 0x0028, 0x0030, 0x0400, 0x0400, 0x00cd };
    const std::vector<std::uint16_t> taps = reflectionPattern(singleTaps, 100.0, 2400.0, 0.3, 0x5e11);
    b.nominal.insert(b.nominal.end(), taps.begin(), taps.end());
    return b;
}

// REV1: in 1 at its level (word 0) enters the input line, is read after the pre-delay (word 4),
// scaled by the input level (word 5) into the reflection line, whose 23 taps per side form the
// outputs left in rev1OutLeft/Right. 51 accesses in 51 steps.
// REV2: the same block on the REV2 input; its 46 taps leave no room for the output cells, so its
// sums go straight into the output mix (out = direct x in + REV1 out x REV1 + REV2, words 0..3).
DualType buildDualEarlyRef(TablePlan&)
{
    DualType d;
    d.type = 11;
    const std::size_t count = static_cast<std::size_t>(dualFirstTap + 4 * dualTaps);
    {
        Image& img = d.rev1.image;
        d.rev1.words.resize(count);
        Words w{ img, d.rev1.words };
        MemoryMap memory(0, rev1Scratch);
        const Line reflections = memory.line("reflections", 32767);
        const Line input = memory.line("input", 32764);
        img.setScratch(rev1Scratch);
        int s = img.read(input.at(1), InLeft, 0.0, Product, LoadLatch, "pre-delay: x to latch; REV1 in x in 1");
        w.delay(4, input, s);
        w.level(0, s);
        // Tap 0 L is read here and multiplied by the next step, a write, which keeps memRead.
        s = img.read(reflections.at(1), LatchIn, 0.0, Product, 0, "tap 0 L; input level x x");
        w.delay(dualFirstTap, reflections, s);
        w.level(5, s);
        s = img.write(input.head, Mem, 0.0, Product, WriteAcc, "input: write; tap 0 L");
        w.level(dualFirstTap + 2, s);
        img.write(reflections.head, Mem, 0.0, Product, WriteAcc, "reflections: write");
        for (int k = 1; k < dualTaps; ++k)
            w.tap(dualFirstTap, k, 0, reflections, PlusAcc);
        w.tap(dualFirstTap, 0, 1, reflections, PlusAcc);
        w.tap(dualFirstTap, 1, 1, reflections, Product, ToOutR); // park the left sum in outR
        for (int k = 2; k < dualTaps; ++k)
            w.tap(dualFirstTap, k, 1, reflections, PlusAcc);
        writeOutR(img, rev1OutLeft, Mem, 0.0, PlusAcc, "REV1 out L (from outR)");
        img.write(rev1OutRight, Mem, 0.0, Product, WriteAcc, "REV1 out R");
        rev1MixWords(d.rev1.words);
        if (img.size() != rev1StepCount)
            throw std::runtime_error("the REV1 Early Ref image has " + std::to_string(img.size()) + " steps");
    }
    {
        Image& img = d.rev2.image;
        d.rev2.words.resize(count);
        Words w{ img, d.rev2.words };
        MemoryMap memory(0x10000, rev2Scratch);
        const Line reflections = memory.line("reflections", 32767);
        const Line input = memory.line("input", 32764);
        rev2Prologue(img);
        int s = img.read(input.at(1), Mem, 0.0, PlusAcc, 0, "REV2 in; pre-delay: input level x x");
        w.delay(4, input, s);
        w.level(5, s);
        s = img.write(input.head, InLeft, 0.0, Product, WriteAcc, "input: write; direct 1");
        w.level(0, s);
        img.write(reflections.head, Mem, 0.0, Product, WriteAcc, "reflections: write");
        for (int k = 0; k < dualTaps; ++k)
            w.tap(dualFirstTap, k, 0, reflections, PlusAcc);
        s = img.read(rev1OutLeft, Mem, 0.0, PlusAcc, 0, "REV1 out 1 x REV1 L");
        w.level(2, s);
        w.tap(dualFirstTap, 0, 1, reflections, PlusAcc);
        w.tap(dualFirstTap, 1, 1, reflections, Product, ToOutL); // out L
        for (int k = 2; k < dualTaps; ++k)
            w.tap(dualFirstTap, k, 1, reflections, PlusAcc);
        s = img.read(rev1OutRight, Mem, 0.0, PlusAcc, 0, "REV1 out 2 x REV1 R");
        w.level(3, s);
        s = img.idle(InRight, 0.0, PlusAcc, "direct 2");
        w.level(1, s);
        img.idle(Mem, 0.0, PlusAcc, "out R: total");
        s = img.idle(Mem, 0.0, Product, "out R");
        img.at(s).control |= ToOutR;
        img.padTo(rev2StepCount);
    }
    d.defaults.assign(count - 4, 0);
    d.rev1.nominal = { 0x0014, 0x0400 };
    d.rev2.nominal = { 0x0050, 0x0400 };
    const std::vector<std::uint16_t> first = reflectionPattern(dualTaps, 90.0, 2300.0, 0.4, 0x2a17);
    const std::vector<std::uint16_t> second = reflectionPattern(dualTaps, 130.0, 3100.0, 0.4, 0x7c03);
    d.rev1.nominal.insert(d.rev1.nominal.end(), first.begin(), first.end());
    d.rev2.nominal.insert(d.rev2.nominal.end(), second.begin(), second.end());
    return d;
}
} // namespace romgen
