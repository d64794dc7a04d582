#include "Block.h"
#include "Ring.h"

#include <cmath>
#include <stdexcept>

namespace romgen
{
namespace
{
// Block words of the dual Plate.
enum : int
{
    decayWord = 4,
    preDelay1 = 5,
    preDelay1Level = 6,
    preDelay2 = 7,
    preDelay2Level = 8,
    earlyLeft = 9,
    earlyRight = 10,
    earlyLeftLevel = 11,
    earlyRightLevel = 12,
    rotateHighWord = 13,
    dimensionWord = 14,
    tankLevelWord = 15,
    plateWords = 16,
};

constexpr int segments = 2;
// Lengths at size 20: each segment is a delay line and an allpass, followed by its decay multiplier
// and a "rotate high" one-pole.
constexpr int tankDelay[segments] = { 2711, 2963 };
constexpr int tankAllpass[segments] = { 631, 577 };
constexpr double tankGain[segments] = { 0.55, -0.55 };
constexpr double injection[segments] = { 0.6, -0.6 };
constexpr int diffuserLength[] = { 107, 151, 251, 331 };
constexpr double diffuserGain[] = { 0.7, 0.65, 0.6, 0.55 };
// Output taps, samples behind a line's head: left, right at spread 5, and how far the right tap
// moves at spread 25. The two packets that the injections start half a ring apart pass a channel's
// three taps about every sixth of the ring, each pass one gain point later than the pass before it,
// so that the tail neither beats at the segment length nor decays in uneven steps; the third tap,
// last before its gain point, is weaker so that a short time's first step falls as fast as the rest.
struct Tap
{
    int segment, left, right, spread;
    double gain;
};
constexpr int tapCount = 3;
constexpr Tap outputTaps[tapCount] = { { 0, 134, 134, 624, 0.5 },
                                       { 1, 1420, 1420, 653, -0.5 },
                                       { 1, 2413, 2413, 601, 0.25 } };
constexpr int sizeColumn = 36;
constexpr int spreadColumn = 12;
constexpr int decayColumn = 2;
constexpr double longTailLoss = 0.0006, longTailLossPerSecond = 0.0000192;

int atSize(int length, int size) { return static_cast<int>(std::lround(length * size / 20.0)); }

// One half: REV1 takes w0 x in 1 itself, REV2 gets its input from the prologue.
DualHalf buildHalf(bool second, TablePlan& plan)
{
    DualHalf half{ second ? Image(rev2FirstStep) : Image(), std::vector<WordData>(plateWords), {} };
    Image& img = half.image;
    std::vector<WordData>& words = half.words;
    const std::uint32_t scratch = second ? rev2Scratch : rev1Scratch;
    MemoryMap memory(second ? 0x10000 : 0, scratch);
    if (second)
        rev2Prologue(img);
    else
        img.setScratch(scratch);
    const Line input = memory.line("input", 32767);
    std::vector<Line> diffuser;
    for (int length : diffuserLength)
        diffuser.push_back(memory.line("diffuser", static_cast<std::uint32_t>(length)));
    const Line injected = memory.line("injection", 0);
    Line hold[segments], delay[segments], allpass[segments];
    for (int k = 0; k < segments; ++k)
    {
        hold[k] = memory.line("hold", 0);
        delay[k] = memory.line("delay", static_cast<std::uint32_t>(atSize(tankDelay[k], 25)));
        allpass[k] = memory.line("allpass", static_cast<std::uint32_t>(atSize(tankAllpass[k], 25)));
    }

    const auto tap = [&](int timeWord, int levelWord, Sum sum)
    {
        const int s = img.read(input.at(1000), Mem, 0.0, sum, 0, "tap");
        words[timeWord] = delayData(input, s);
        words[levelWord] = levelData(s);
        img.drive(s, Field::Address, timeWord);
        img.drive(s, Field::Coefficient, levelWord);
        return s;
    };

    // The input line, then the pre-delay taps summed into the tank input.
    if (second)
    {
        tap(preDelay1, preDelay1Level, PlusAcc); // completes the REV2 input
    }
    else
    {
        const int in = img.idle(InLeft, 0.0, Product, "input: in 1 x w0");
        words[0] = levelData(in);
        img.drive(in, Field::Coefficient, 0);
        rev1MixWords(words);
        tap(preDelay1, preDelay1Level, Product);
    }
    img.write(input.head, Mem, 0.0, Product, WriteAcc, "input: write");
    tap(preDelay2, preDelay2Level, PlusAcc);
    const int level = img.idle(NewAcc, 0.0, PlusAcc, "tank input x tank level");
    words[tankLevelWord] = levelData(level);
    img.drive(level, Field::Coefficient, tankLevelWord);

    // Diffuser; its end read fetches the first segment's delay tail, which enters its allpass.
    std::vector<Stage> stages;
    for (std::size_t k = 0; k < diffuser.size(); ++k)
        stages.push_back({ diffuser[k], static_cast<std::uint32_t>(diffuserLength[k]), diffuserGain[k] });
    img.chain(stages, Product, delay[0].at(static_cast<std::uint32_t>(tankDelay[0])), 0.0, "diffuser");
    const int firstTail = img.last() - 1;
    img.write(injected.head, Mem, 1.0, Product, WriteAcc, "injection: write; tail 0");

    std::array<int, segments> coarse{}, fine{}, rotA{}, rotB{};
    std::array<ListEntry, 42> size{};
    for (int k = 0; k < segments; ++k)
    {
        std::vector<Stage> segment;
        if (k > 0)
            segment.push_back({ delay[k], static_cast<std::uint32_t>(tankDelay[k]), 0.0 });
        segment.push_back({ allpass[k], static_cast<std::uint32_t>(tankAllpass[k]), tankGain[k] });
        const ChainSteps c = img.chain(segment, k == 0 ? Product : PlusAcc, scratch, 0.0, "segment");
        const std::size_t column = static_cast<std::size_t>(sizeColumn + 2 * k);
        size[column] = { k == 0 ? firstTail : c.tails[0], delay[k].head };
        size[column + 1] = { c.tails.back(), allpass[k].head };
        fine[k] = img.write(hold[k].head, AccIn, 0.0, Product, WriteAcc, "gain: hold v; c_b v");
        img.idle(NewAcc, 1.0 / 64.0, Product, "gain: c_b v / 64");
        coarse[k] = img.read(hold[k].head, Mem, 0.0, Product, 0, "gain: c_a v");
        const int next = (k + 1) % segments;
        img.read(injected.head, Mem, injection[next], PlusAcc, 0, "gain: g v; injection");
        rotA[k] = img.idle(NewAcc, 1.0, PlusAcc, "one-pole: x; a x");
        rotB[k] = img.read(delay[next].at(1), Mem, 0.0, Product, 0, "one-pole: b y[n-1]");
    }

    for (const Tap& o : outputTaps)
        if (o.right + o.spread > static_cast<int>(delay[o.segment].length))
            throw std::runtime_error("a dual Plate output tap lies beyond its line");
    // The last one-pole completes while the first output tap is read; then delay 0 is written.
    img.read(delay[outputTaps[0].segment].at(static_cast<std::uint32_t>(outputTaps[0].left)), Mem, outputTaps[0].gain,
             PlusAcc, 0, "out L: tank tap; y 0");
    img.write(delay[0].head, Mem, 0.0, Product, WriteAcc, "delay 0: write y 0");
    std::array<ListEntry, 20> spread{};
    const std::uint32_t outCell[2] = { second ? rev2OutLeft : rev1OutLeft, second ? rev2OutRight : rev1OutRight };
    for (int channel = 0; channel < 2; ++channel)
    {
        for (int t = channel == 0 ? 1 : 0; t < tapCount; ++t)
        {
            const Tap& o = outputTaps[t];
            const int delayed = channel == 0 ? o.left : o.right + o.spread / 2;
            const int s = img.read(delay[o.segment].at(static_cast<std::uint32_t>(delayed)), Mem, o.gain,
                                   channel == 1 && t == 0 ? Product : PlusAcc, 0, "tank tap");
            if (channel == 1)
                spread[static_cast<std::size_t>(spreadColumn + t)] = { s, delay[o.segment].at(
                                                                              static_cast<std::uint32_t>(o.right)) };
        }
        tap(channel == 0 ? earlyLeft : earlyRight, channel == 0 ? earlyLeftLevel : earlyRightLevel, PlusAcc);
        img.idle(Mem, 0.0, PlusAcc, "out: total");
        img.write(outCell[channel], Mem, 0.0, Product, WriteAcc, "out: write");
    }
    if (second)
        rev2OutputMix(img, words);
    else
        img.padTo(rev1StepCount);

    std::vector<std::array<int, 2>> rot;
    for (int k = 0; k < segments; ++k)
    {
        rot.push_back({ rotA[k], rotB[k] });
        img.drive(rotA[k], Field::Coefficient, rotateHighWord);
        img.drive(rotB[k], Field::Coefficient, rotateHighWord);
    }
    words[rotateHighWord] = crossfadeData(rot);
    std::vector<std::array<int, 6>> gainPoints;
    for (int k = 0; k < segments; ++k)
    {
        std::array<int, 6> e{ -1, -1, -1, -1, -1, -1 };
        e[2 * decayColumn] = coarse[k];
        e[2 * decayColumn + 1] = fine[k];
        gainPoints.push_back(e);
        img.drive(coarse[k], Field::Coefficient, decayWord);
        img.drive(fine[k], Field::Coefficient, decayWord);
    }
    words[decayWord] = decayData(gainPoints);
    words[dimensionWord] = dimensionData(spread, size);

    // Both halves share the columns: the lengths are the same, only the bases differ.
    for (int k = 0; k < segments; ++k)
    {
        plan.sizeLength[static_cast<std::size_t>(sizeColumn + 2 * k)] = tankDelay[k];
        plan.sizeLength[static_cast<std::size_t>(sizeColumn + 2 * k + 1)] = tankAllpass[k];
    }
    for (int t = 0; t < tapCount; ++t)
        plan.spreadOffset[static_cast<std::size_t>(spreadColumn + t)] = outputTaps[t].spread;
    return half;
}
} // namespace

DualType buildDualPlate(TablePlan& plan)
{
    DualType d;
    d.type = 9;
    d.rev1 = buildHalf(false, plan);
    d.rev2 = buildHalf(true, plan);
    d.defaults.assign(plateWords - 4, 0);
    double loop = 0.0;
    for (int k = 0; k < segments; ++k)
        loop += tankDelay[k] + tankAllpass[k];
    // The allpasses and the one-pole's phase add about 4 % to the effective loop, as measured.
    // The default one-pole's mid-band loss comes once per gain point. The octave's lower modes lose
    // less and hold a long tail's T30 up, the more the longer the tail; so the rows add a loss per
    // gain point that rises with the shown time (in nepers, as measured), which only long rows notice.
    plan.decay[decayColumn] = { 1.04 * loop / segments, rotateHighMidLoss() * std::exp(longTailLoss) };
    plan.decay[decayColumn].lossPerSecond = longTailLossPerSecond;
    // Decay, pre-delay 1 and its level, pre-delay 2 and its level, the early pair (times, levels),
    // rotate high, spread and size, tank level.
    d.rev1.nominal = { 0x000c, 0x0001, 0x0400, 0x0001, 0x0280, 0x01fb, 0x01fb, 0x0180, 0x0180, 0x0082, 0x0f0f, 0x0400 };
    d.rev2.nominal = { 0x0015, 0x0001, 0x0400, 0x0001, 0x0300, 0x05d0, 0x05d0, 0x0180, 0x0180, 0x00b2, 0x1515, 0x0400 };
    return d;
}
} // namespace romgen
