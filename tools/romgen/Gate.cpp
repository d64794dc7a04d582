// The gated reverbs: the single "Gate" type and the dual-mono "Gate" block.
//
// The input taps feed a diffuser; its output passes the release loop (a recirculating all-pass
// loop whose feedback the release word sets) and is written into the dense line. Each envelope is
// a set of reads of the dense line: a first tap at delay 0, the ramp taps at the gate row's times
// (up to the gate time), and a last tap at the gate time itself; the gate-shape routine writes
// their coefficients from the envelope's form and length. Nothing is read beyond the gate time,
// so the output stops there but for the release loop's tail.
#include "Block.h"

#include <functional>
#include <stdexcept>

namespace romgen
{
namespace
{
constexpr int singleSpreadColumn = 16; // 16, 17: the right output diffuser of the single type
constexpr int dualSpreadColumn = 18;   // 18: the right envelope's onset in a dual block

void word(Pattern& p, unsigned v)
{
    p.push_back(static_cast<int>((v >> 8) & 0xFF));
    p.push_back(static_cast<int>(v & 0xFF));
}

WordData storeData(Kind kind)
{
    return { kind, {}, 1 }; // the routine only stores the word
}

// Kind 5 reads bytes 1..3 and 5 of its window.
WordData compactDelayData(const Line& line, int step)
{
    const unsigned base = line.head & 0xFFFF;
    if (base < 32767)
        throw std::runtime_error("gate line " + line.name + " cannot hold every gate time");
    return { DelayCompact,
             { -1, static_cast<int>((line.head >> 16) * 2), static_cast<int>(base >> 8), static_cast<int>(base & 0xFF),
               -1, slotOf(step) },
             1 };
}

// The release word writes the loop feedback d (damping column 2) and the input's -d.
WordData releaseData(int feedbackStep, int inputStep)
{
    WordData d{ Damping, {}, 1 };
    word(d.pattern, 0); // one entry
    word(d.pattern, 0xFFFF);
    word(d.pattern, 0xFFFF);
    word(d.pattern, static_cast<unsigned>(slotOf(inputStep)) << 8 | slotOf(feedbackStep));
    word(d.pattern, 0);
    word(d.pattern, 0);
    return d;
}

struct Envelope
{
    int first = -1;          // tap at delay 0
    std::vector<int> ramp;   // taps at the gate row's times
    int last = -1;           // tap at the gate time
    int x = 0, y = 0, z = 0; // its words: gate time, form, length
};

struct SpreadTap
{
    int column;
    int step;
    std::uint32_t address; // at spread offset 0
};

// The gate-shape word: spread addresses (high byte), then for each envelope its ramp addresses
// from the gate row and its coefficients (low byte, the gate size).
WordData gateShapeData(int block, int shapeWord, const Line& dense, const std::vector<SpreadTap>& spread,
                       const std::vector<Envelope>& envelopes)
{
    WordData d{ Dimension, {}, 2 }; // the routine rounds its pointer to even addresses
    for (int j = 0; j < 20; ++j)
    {
        const SpreadTap* tap = nullptr;
        for (const SpreadTap& s : spread)
            if (s.column == j)
                tap = &s;
        if (tap == nullptr)
        {
            word(d.pattern, 0);
            d.pattern.insert(d.pattern.end(), 4, -1);
            continue;
        }
        word(d.pattern, slotOf(tap->step));
        word(d.pattern, tap->address >> 16);
        word(d.pattern, tap->address & 0xFFFF);
    }
    word(d.pattern, static_cast<unsigned>(envelopes.size() - 1));
    const auto toEven = [&d]
    {
        if (d.pattern.size() % 2)
            d.pattern.push_back(-1);
    };
    for (const Envelope& e : envelopes)
    {
        toEven();
        word(d.pattern, static_cast<unsigned>(e.ramp.size() - 1));
        word(d.pattern, dense.head >> 16);
        word(d.pattern, dense.head & 0xFFFF);
        for (int step : e.ramp)
            d.pattern.push_back(slotOf(step));
    }
    for (std::size_t k = 0; k < envelopes.size(); ++k)
    {
        const Envelope& e = envelopes[k];
        toEven();
        d.pattern.insert(d.pattern.end(), 6, -1);
        word(d.pattern, ramOffset(block, e.x, 0));
        word(d.pattern, ramOffset(block, e.y, 0));
        word(d.pattern, ramOffset(block, e.z, 0));
        word(d.pattern, ramOffset(block, shapeWord, 1));
        word(d.pattern, static_cast<unsigned>(36 * k)); // the envelope's group of the gate row
        d.pattern.insert(d.pattern.end(), 4, -1);
        word(d.pattern, static_cast<unsigned>(e.ramp.size() - 1));
        d.pattern.push_back(slotOf(e.first));
        for (int step : e.ramp)
            d.pattern.push_back(slotOf(step));
        d.pattern.push_back(slotOf(e.last));
    }
    return d;
}

// Reads of the dense line for one envelope; the ramp and first taps get their addresses from the
// gate-shape word, the last from the gate time word. Coefficients in 1/2048 (0x400 is one half).
// afterFirst may put a step between the onset and the ramp, whose first read then sums with
// secondSum (and carries secondExtra).
struct EnvelopeSteps
{
    int ramp;
    int x, y, z;
    Sum firstSum = PlusAcc;
    std::function<void()> afterFirst = {};
    Sum secondSum = PlusAcc;
    unsigned secondExtra = 0;
};

Envelope envelopeReads(Image& img, std::vector<WordData>& words, const Line& dense, int shapeWord,
                       const EnvelopeSteps& layout, const std::string& name)
{
    Envelope e{ -1, {}, -1, layout.x, layout.y, layout.z };
    const auto tap = [&](std::uint32_t delay, Sum sum, unsigned extra, const std::string& note)
    {
        const int s = img.read(dense.at(delay), Mem, 0.0, sum, extra, name + ": " + note);
        img.unscaled(s);
        img.drive(s, Field::Coefficient, shapeWord);
        return s;
    };
    e.first = tap(0, layout.firstSum, 0, "onset");
    if (layout.afterFirst)
        layout.afterFirst();
    for (int j = 0; j < layout.ramp; ++j)
    {
        e.ramp.push_back(tap(1000, j == 0 ? layout.secondSum : PlusAcc, j == 0 ? layout.secondExtra : 0,
                             "ramp " + std::to_string(j)));
        img.drive(e.ramp.back(), Field::Address, shapeWord);
    }
    e.last = tap(1000, PlusAcc, 0, "gate time");
    words[static_cast<std::size_t>(layout.x)] = compactDelayData(dense, e.last);
    img.drive(e.last, Field::Address, layout.x);
    words[static_cast<std::size_t>(layout.y)] = storeData(Store);
    words[static_cast<std::size_t>(layout.z)] = storeData(StoreAlt);
    return e;
}

// A tap of an input line: address from its time word, coefficient (1/2048) from its level word.
int inputTap(Image& img, std::vector<WordData>& words, const Line& line, int timeWord, int levelWord, Sum sum)
{
    const int s = img.read(line.at(1000), Mem, 0.0, sum, 0, "input tap " + std::to_string(timeWord));
    img.unscaled(s);
    words[static_cast<std::size_t>(timeWord)] = delayData(line, s);
    words[static_cast<std::size_t>(levelWord)] = levelData(s);
    img.drive(s, Field::Address, timeWord);
    img.drive(s, Field::Coefficient, levelWord);
    return s;
}

std::vector<Stage> stages(MemoryMap& map, const std::string& name, const std::vector<int>& lengths,
                          const std::vector<double>& gains, int extra = 0)
{
    std::vector<Stage> result;
    for (std::size_t k = 0; k < lengths.size(); ++k)
    {
        const Line line = map.line(name + " " + std::to_string(k), static_cast<std::uint32_t>(lengths[k] + extra));
        result.push_back({ line, static_cast<std::uint32_t>(lengths[k]), gains[k] });
    }
    return result;
}

// The release: y = x - d x + d s, s the loop's return of one sample ago; the loop chain's first
// step completes y and the chain writes it into the dense line (its first stage, a plain delay).
// acc must hold x at the first step; returns after the loop's return is stored.
void releaseLoop(Image& img, std::vector<WordData>& words, int releaseWord, const Line& loopReturn,
                 std::vector<Stage> loop, std::uint32_t scratch, Sum xSum)
{
    const int input = img.read(loopReturn.at(1), NewAcc, 0.0, xSum, LoadLatch, "release: x; -d x");
    const int feedback = img.idle(LatchIn, 0.0, PlusAcc, "release: x - d x; d s");
    img.unscaled(input);
    img.unscaled(feedback);
    img.drive(input, Field::Coefficient, releaseWord);
    img.drive(feedback, Field::Coefficient, releaseWord);
    words[static_cast<std::size_t>(releaseWord)] = releaseData(feedback, input);
    int length = 1;
    for (const Stage& s : loop)
        length += static_cast<int>(s.delay);
    if (length != gateReleaseLoop)
        throw std::runtime_error("a release loop is " + std::to_string(length) + " samples long");
    img.chain(loop, PlusAcc, scratch, 0.0, "release loop");
    img.write(loopReturn.head, Mem, 0.0, Product, WriteAcc, "release loop: return");
}

// Short, moderate all-passes: their tails are the shortest release the gate has.
const std::vector<int> diffuserLengths{ 59, 97, 149, 211 };
const std::vector<double> diffuserGains{ 0.6, 0.55, 0.5, 0.5 };
} // namespace

// Single "Gate" (type 4). Words: 0, 1 direct, 2, 3 reverb; 4..6 gate times, 7..9 forms, 10..12
// lengths of envelopes 1..3; 13, 14 levels of envelopes 2 (left) and 3 (right); 15 release;
// 16..31 four input taps (left time, right time, left level, right level); 32 diffusion (the
// crossfade of diffused and plain input); 33 spread (high byte) and gate size (low byte).
// Envelope 1 feeds both outputs, each through its own output diffuser.
SingleBuild buildGate(TablePlan& plan)
{
    SingleBuild b;
    Image& img = b.image;
    std::vector<WordData>& words = b.words;
    words.resize(34);
    constexpr int shapeWord = 33, releaseWord = 15, diffusionWord = 32;

    MemoryMap lower(0, 0x10000);
    const Line inL = lower.line("input L", 32767);
    const Line inR = lower.line("input R", 32767);
    MemoryMap upper(0x10000, 0x20000);
    const Line scratch = upper.line("scratch", 0);
    img.setScratch(scratch.head);
    const Line raw = upper.line("plain input", 0);
    const Line loopReturn = upper.line("release return", 1);
    const Line s1 = upper.line("envelope 1", 0);
    const Line dense = upper.line("dense", 32768);
    std::vector<Stage> diffuser = stages(upper, "diffuser", diffuserLengths, diffuserGains);
    std::vector<Stage> loop{ { dense, 640, 0.0 } };
    for (const Stage& st : stages(upper, "release", { 337, 222 }, { 0.6, -0.55 }))
        loop.push_back(st);
    std::vector<Stage> outL = stages(upper, "out L", { 163, 107 }, { 0.5, -0.5 });
    const std::vector<int> spreadOffsets{ 160, 100 };
    std::vector<Stage> outR = stages(upper, "out R", { 139, 89 }, { 0.5, -0.5 }, 160);

    // Input lines, then the four input taps summed.
    img.idle(InLeft, 1.0, Product, "in L");
    img.idle(InRight, 1.0, Product, "in R");
    img.write(inL.head, Mem, 0.0, Product, WriteAcc, "input L: write");
    img.write(inR.head, Mem, 0.0, Product, WriteAcc, "input R: write");
    for (int t = 0; t < 4; ++t)
    {
        const int w = 16 + 4 * t;
        inputTap(img, words, inL, w, w + 2, t == 0 ? Product : PlusAcc);
        inputTap(img, words, inR, w + 1, w + 3, PlusAcc);
    }
    img.idle(Mem, 0.0, PlusAcc, "gate input");
    img.write(raw.head, AccIn, 1.0, Product, WriteAcc, "plain input: write");

    // Diffuser; its end read brings the plain input times b, then x = a D + b plain.
    img.chain(diffuser, Product, raw.head, 0.0, "diffuser");
    const int plainStep = img.last();
    const int diffusedStep = img.idle(AccIn, 0.0, Product, "diffusion: b plain; a D");
    img.unscaled(plainStep);
    img.unscaled(diffusedStep);
    img.drive(plainStep, Field::Coefficient, diffusionWord);
    img.drive(diffusedStep, Field::Coefficient, diffusionWord);
    words[diffusionWord] = crossfadeData({ { diffusedStep, plainStep } });

    releaseLoop(img, words, releaseWord, loopReturn, loop, scratch.head, PlusAcc);

    // Envelope 1, kept in a cell for the right side: envelope 2's onset completes its sum.
    std::vector<Envelope> envelopes;
    envelopes.push_back(envelopeReads(img, words, dense, shapeWord, { 18, 4, 7, 10, Product }, "envelope 1"));
    const auto keep = [&] { img.write(s1.head, Mem, 0.0, Product, WriteAcc, "envelope 1: keep"); };
    envelopes.push_back(
        envelopeReads(img, words, dense, shapeWord, { 16, 5, 8, 11, PlusAcc, keep, PlusAcc }, "envelope 2"));

    // Left: level 13 x envelope 2 + envelope 1, the output diffuser, whose end read is the direct input.
    const auto side = [&](int levelWord, const std::vector<Stage>& diffuser, const Line& in, int directWord,
                          int reverbWord, const std::string& name)
    {
        const int level = img.idle(NewAcc, 0.0, PlusAcc, name + ": envelope; its level");
        words[static_cast<std::size_t>(levelWord)] = levelData(level);
        img.drive(level, Field::Coefficient, levelWord);
        img.read(s1.head, Mem, 1.0, Product, 0, name + ": envelope 1");
        const ChainSteps c = img.chain(diffuser, PlusAcc, in.head, 0.0, name + " diffuser");
        words[static_cast<std::size_t>(directWord)] = levelData(img.last());
        img.drive(img.last(), Field::Coefficient, directWord);
        const int wet = img.idle(AccIn, 0.0, Product, name + ": direct; reverb level");
        words[static_cast<std::size_t>(reverbWord)] = levelData(wet);
        img.drive(wet, Field::Coefficient, reverbWord);
        return c;
    };
    side(13, outL, inL, 0, 2, "out L");

    // Right: envelope 3's onset completes the left total, its first ramp read writes it out.
    envelopes.push_back(
        envelopeReads(img, words, dense, shapeWord, { 16, 6, 9, 12, PlusAcc, {}, Product, ToOutL }, "envelope 3"));
    const ChainSteps right = side(14, outR, inR, 1, 3, "out R");
    img.idle(Mem, 0.0, PlusAcc, "out R: total");
    img.idle(Mem, 0.0, Product, "out R");
    img.at(img.last()).control |= ToOutR;
    img.padTo(109);

    std::vector<SpreadTap> spread;
    for (std::size_t k = 0; k < outR.size(); ++k)
    {
        const int column = singleSpreadColumn + static_cast<int>(k);
        if (plan.spreadOffset[column] != 0.0)
            throw std::runtime_error("spread column " + std::to_string(column) + " is taken");
        plan.spreadOffset[column] = spreadOffsets[k];
        spread.push_back({ column, right.tails[k], outR[k].line.at(outR[k].delay) });
        img.drive(right.tails[k], Field::Address, shapeWord);
    }
    words[shapeWord] = gateShapeData(0, shapeWord, dense, spread, envelopes);
    b.defaults.assign(30, 0); // no real program holds gate size 0: every program writes the envelopes
    return b;
}

namespace
{
// One half of the dual-mono "Gate" block. Words: 0..3 levels (routing); 4, 5 gate times, 6, 7
// forms, 8, 9 lengths of envelopes 1 (left) and 2 (right); 10 release; 11..14 two input taps
// (time, level); 15, 16 times and 17, 18 levels of a plain dense-line tap on each side; 19 spread
// (the right envelope's onset) and gate size. The half's 64 K hold the input line and the dense
// line, which therefore falls a little short of 32767 words: gate times and rows beyond it read
// the cells below it, which only ever reach the outputs.
DualHalf buildDualHalf(int block, TablePlan& plan)
{
    const bool second = block != 0;
    DualHalf h{ Image(second ? rev2FirstStep : 0), {}, {} };
    Image& img = h.image;
    std::vector<WordData>& words = h.words;
    words.resize(20);
    constexpr int shapeWord = 19, releaseWord = 10;
    const std::uint32_t base = second ? 0x10000 : 0;
    const std::uint32_t scratch = second ? rev2Scratch : rev1Scratch;
    const std::uint32_t outLeft = second ? rev2OutLeft : rev1OutLeft, outRight = second ? rev2OutRight : rev1OutRight;
    img.setScratch(scratch);

    MemoryMap map(base, scratch);
    const Line in = map.line("input", 32767);
    const Line loopReturn = map.line("release return", 1);
    const std::vector<Stage> diffuser = stages(map, "diffuser", { 59, 97, 149 }, { 0.6, 0.55, 0.5 });
    std::vector<Stage> apart = stages(map, "release", { 499 }, { 0.6 });
    const Line dense = map.line("dense", scratch - 1 - map.used());
    std::vector<Stage> loop{ { dense, 700, 0.0 }, apart[0] };

    Sum tapSum = Product;
    if (second)
    {
        rev2Prologue(img);
        tapSum = PlusAcc;
    }
    else
    {
        const int input = img.idle(InLeft, 0.0, Product, "in 1; REV1 level");
        words[0] = levelData(input);
        img.drive(input, Field::Coefficient, 0);
        rev1MixWords(words);
    }
    inputTap(img, words, in, 11, 12, tapSum);
    img.write(in.head, Mem, 0.0, Product, WriteAcc, "input: write");
    inputTap(img, words, in, 13, 14, PlusAcc);
    img.chain(diffuser, PlusAcc, scratch, 0.0, "diffuser");
    releaseLoop(img, words, releaseWord, loopReturn, loop, scratch, PlusAcc);

    const int ramp1 = second ? 10 : 12, ramp2 = second ? 10 : 11;
    const auto plainTap = [&](int timeWord, int levelWord, const std::string& name)
    {
        const int s = img.read(dense.at(1000), Mem, 0.0, PlusAcc, 0, name + ": plain tap");
        img.unscaled(s);
        words[static_cast<std::size_t>(timeWord)] = delayData(dense, s);
        words[static_cast<std::size_t>(levelWord)] = levelData(s);
        img.drive(s, Field::Address, timeWord);
        img.drive(s, Field::Coefficient, levelWord);
    };
    std::vector<Envelope> envelopes;
    envelopes.push_back(envelopeReads(img, words, dense, shapeWord, { ramp1, 4, 6, 8, Product }, "envelope 1"));
    plainTap(15, 17, "out L");
    // The right envelope's onset completes the left sum, which is written out meanwhile.
    const auto left = [&] { img.write(outLeft, Mem, 0.0, Product, WriteAcc, "out L: write"); };
    envelopes.push_back(
        envelopeReads(img, words, dense, shapeWord, { ramp2, 5, 7, 9, PlusAcc, left, PlusAcc }, "envelope 2"));
    plainTap(16, 18, "out R");
    img.idle(Mem, 0.0, PlusAcc, "out R: total");
    img.write(outRight, Mem, 0.0, Product, WriteAcc, "out R: write");

    if (second)
        rev2OutputMix(img, words);
    else
        img.padTo(rev1StepCount);

    plan.spreadOffset[dualSpreadColumn] = 400;
    const int onset = envelopes[1].first;
    img.drive(onset, Field::Address, shapeWord);
    words[shapeWord] = gateShapeData(block, shapeWord, dense, { { dualSpreadColumn, onset, dense.head } }, envelopes);
    return h;
}
} // namespace

DualType buildDualGate(TablePlan& plan)
{
    if (plan.spreadOffset[dualSpreadColumn] != 0.0)
        throw std::runtime_error("spread column " + std::to_string(dualSpreadColumn) + " is taken");
    DualType d;
    d.type = 10;
    d.rev1 = buildDualHalf(0, plan);
    d.rev2 = buildDualHalf(1, plan);
    d.defaults.assign(16, 0); // no real program holds gate size 0: every program writes the envelopes
    // The bank's dual Gate: REV1 a flat gate of 120 ms, REV2 a reversed one of 150 ms.
    d.rev1.nominal = { 0x12c0, 0x12c0, 0x0001, 0x0001, 0x270f, 0x270f, 0x000a, 0x04b0,
                       0x0400, 0x034a, 0x0400, 0x0001, 0x0001, 0x00cd, 0x00cd, 0x0512 };
    d.rev2.nominal = { 0x1770, 0x1770, 0x8001, 0x8001, 0x270f, 0x270f, 0x0008, 0x0384,
                       0x0400, 0x05dc, 0x0400, 0x0001, 0x0001, 0x00cd, 0x00cd, 0x0814 };
    return d;
}
} // namespace romgen
