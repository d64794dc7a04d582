/*
 * Turns a ring reverb design into a microcode image plus the word data through which routines
 * change its steps. buildRing lays out the memory, then emits input, shelf, diffuser, tank and
 * output steps in running order, noting the step indexes and line heads that the words need.
 * ringDimensionData and ringDecayWithDiffusion work from that finished program, so they can be
 * called only after the steps exist. The TablePlan is shared between designs: each call claims
 * columns in it, and a column that already holds a length or an offset is refused.
 */
#include "Ring.h"

#include "Designs.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace romgen
{
namespace
{
// Gives the one-pole a = 4 * 160 / 1024 = 0.625 and b = 0.375 for the decay calculation.
constexpr int defaultRotateHigh = 160;
constexpr double bandCentre = 707.0; // Hz, the 500 Hz - 1 kHz octave

// Lengths are nominal at size 20: length 1000 at scale 1.0 becomes 1250 at size 25.
int scaled(int length, double scale, int size) { return static_cast<int>(std::lround(length * scale * size / 20.0)); }

// Where a read that a size column drives lies at a size: `length` behind the line's head at size 20,
// moved by the distance the column gives.
long sizeDrivenRead(int column, int length, int size)
{
    // The read moves by the column's change, not in proportion to its own length: a column of 1000
    // grows by 250 at size 25, so a read 300 behind the head moves to 550. At size 20 the result
    // is exactly `length`.
    const double columnLength = sizeColumnLength(column);
    return std::lround(columnLength * size / 20.0) + length - std::lround(columnLength);
}

// The longest read of a diffuser stage of nominal length `length`: at size 25 where a size column sets it.
int diffuserLineLength(const RingDesign& d, int chain, int stage, int length)
{
    // Reads on a spread column get no extra room here; ringDimensionData checks them against the
    // finished line.
    for (const DiffuserRead& r : d.diffuserReads)
        if (r.chain == chain && r.stage == stage && r.sizeColumn >= 0)
            return std::max(length, static_cast<int>(sizeDrivenRead(r.sizeColumn, r.length, 25)));
    return length;
}

// Gives a free size column the read of `step`, `length` behind `head` at size 20; fails where the
// read leaves its line at the smallest or largest size. The columns that no line uses hold the
// distance they give.
void driveBySize(std::array<ListEntry, 42>& size, TablePlan& plan, int column, int step, std::uint32_t head, int length,
                 long lineLength, const std::string& what)
{
    // A step of 0 or more marks an entry as taken, since one column can move just one read.
    if (column < 0 || column >= static_cast<int>(size.size()) || size[static_cast<std::size_t>(column)].step >= 0)
        throw std::runtime_error(what + ": size column " + std::to_string(column) + " cannot drive it");
    if (column == tapColumn || column == diffuserColumn)
        plan.sizeLength[static_cast<std::size_t>(column)] = sizeColumnLength(column);
    // The read moves in one direction as the size grows, so checking both ends covers the sizes
    // between. With a column of 1000, length 300 gives 250 + 300 - 1000 = -450 at size 5 and
    // throws, while length 800 gives 50 and 1050.
    for (int s : { 5, 25 })
    {
        const long at = sizeDrivenRead(column, length, s);
        if (at < 1 || at > lineLength)
            throw std::runtime_error(what + " leaves its line at size " + std::to_string(s));
    }
    // The column's own distance comes on top of this one.
    const long length20 = std::lround(sizeColumnLength(column));
    // With length 800 and a column of 1000 the base is head + 200, and the column's 1000 then
    // leads to head - 800. The difference may be negative: unsigned wrap-around and the 17-bit
    // mask still give the right address.
    size[static_cast<std::size_t>(column)] = { step, (head - static_cast<std::uint32_t>(length - length20)) & 0x1FFFF };
}

// Stage k of a chain multiplies its tail by +g at the k-th step pair's first step and its sum by -g
// at the second.
StepPair allpassPair(const ChainSteps& chain, std::size_t k)
{
    // A chain puts +g and -g on neighbouring steps, two steps per stage: with the first tail at
    // step 60, stage 2 gets steps 64 and 65.
    const int first = chain.tails[0] + 2 * static_cast<int>(k);
    return { first, first + 1 };
}
} // namespace

RingWords ringWords(const RingDesign& design)
{
    RingWords w;
    // Four level words come first and each tap owns four words from word 5 on, so three taps put
    // presence at 17 and rotateHigh at 18. With a bass shelf, bass is 19 and dimension 20; without
    // one, dimension is 19 and bass keeps its default. buildRing sizes its word list from count,
    // and its tapWords must follow the same layout.
    w.presence = 5 + 4 * static_cast<int>(design.taps.size());
    w.rotateHigh = w.presence + 1;
    int next = w.rotateHigh + 1;
    if (design.bassShelf)
        w.bass = next++;
    w.dimension = next;
    w.count = next + 1;
    return w;
}

double rotateHighMidLoss()
{
    // The one-pole y = a x + b y[n-1] with a = 4n / 1024 and b = 1 - a.
    const double a = 4.0 * defaultRotateHigh / 1024.0, b = 1.0 - a;
    // The result is the magnitude of a / (1 - b e^-jw) at the band centre. As a = 1 - b it is 1 at
    // 0 Hz and smaller here, so it serves as a loss factor.
    const double w = 2.0 * 3.141592653589793 * bandCentre / unitRate;
    return a / std::sqrt(1.0 - 2.0 * b * std::cos(w) + b * b);
}

DecayColumn ringDecayColumn(const RingDesign& d)
{
    double ring = 0.0;
    for (int k = 0; k < tankSegments; ++k)
        ring += d.delay[k] + d.allpass1[k] + d.allpass2[k];
    ring *= d.sizeScale * d.delayFactor;
    const double loss = rotateHighMidLoss();
    int damped = 0;
    for (bool x : d.damped)
        damped += x;
    // Both figures are means per segment: the length of one lap divided by the number of segments,
    // and the matching root of the lap's loss, because the one-pole acts once in each damped
    // segment. With half of the segments damped, the second figure is the square root of the loss.
    DecayColumn column{ ring / tankSegments, std::pow(loss, damped / static_cast<double>(tankSegments)) };
    column.shortTimeScale = d.shortTimeScale;
    // A design without a short-time scale passes null and gets no short rows.
    column.shortRows = d.shortTimeScale != nullptr ? calibratedRows : 0;
    return column;
}

// The order of the calls is the timing of the program. A sum takes up a product one step after it
// was formed, so a step often finishes one section's sum while its own product starts the next;
// adding, removing or moving a step affects both. A value that a routine changes is entered twice:
// as data in program.words and as a step field through img.drive.
RingProgram buildRing(const RingDesign& d, TablePlan& plan)
{
    RingProgram program;
    Image& img = program.image;
    const RingWords words = ringWords(d);
    program.words.resize(static_cast<std::size_t>(words.count));

    // Input lines in the lower half (every tap word 1..32767 fits below its head), the tank above.
    MemoryMap lower(0, 0x10000);
    // Each input line covers 32768 cells, so the heads land at 32767 and 65535 and the two lines
    // fill the lower region exactly. Another line there would throw.
    const Line inL = lower.line("input L", 32767);
    const Line inR = lower.line("input R", 32767);
    MemoryMap upper(0x10000, 0x20000);
    // Length 0 still reserves one cell. The scratch address must be set before the first idle step
    // is added, since each idle step copies it when it is made.
    const Line scratch = upper.line("scratch", 0);
    img.setScratch(scratch.head);
    // Length 1 gives two cells: the new state is written at the head while the previous sample's
    // state is read one behind it. The injection and hold lines need a single cell, because they
    // are written and read within the same sample.
    const Line shelfState = upper.line("shelf state", 1);
    const Line injection = upper.line("injection", 0);
    std::array<Line, tankSegments> hold;
    for (int k = 0; k < tankSegments; ++k)
        hold[k] = upper.line("hold " + std::to_string(k), 0);
    std::vector<Line> diffuser;
    for (std::size_t k = 0; k < d.diffuser.size(); ++k)
        diffuser.push_back(upper.line("diffuser " + std::to_string(k), static_cast<std::uint32_t>(diffuserLineLength(
                                                                           d, 0, static_cast<int>(k), d.diffuser[k]))));
    std::array<Line, tankSegments> dl, ap1, ap2;
    for (int k = 0; k < tankSegments; ++k)
    {
        // A delay line also holds the farthest read of its output taps at size 25.
        long length = scaled(d.delay[k], d.sizeScale, 25);
        // Left taps move with size, so they count at size 25; right taps count with their full
        // spread. Taps on the allpasses reserve nothing extra and must fit the allpass's own
        // length.
        for (const OutputTap& o : d.outputs)
            if (o.segment == k && o.line == 0)
            {
                length = std::max(
                    { length, sizeDrivenRead(o.leftColumn, o.left, 25), static_cast<long>(o.right + o.spread) });
            }
        dl[k] = upper.line("delay " + std::to_string(k), static_cast<std::uint32_t>(length));
        ap1[k] = upper.line("allpass " + std::to_string(k) + "a",
                            static_cast<std::uint32_t>(scaled(d.allpass1[k], d.sizeScale, 25)));
        ap2[k] = upper.line("allpass " + std::to_string(k) + "b",
                            static_cast<std::uint32_t>(scaled(d.allpass2[k], d.sizeScale, 25)));
    }
    // The image holds the size 20 addresses; the dimension word drives them from there.
    const auto at20 = [&](int length) { return static_cast<std::uint32_t>(scaled(length, d.sizeScale, 20)); };

    std::vector<int> presenceA, presenceB;
    const auto tapWords = [](int t) { return 5 + 4 * t; }; // time 1, time 2, level 1, level 2
    const auto tapLine = [&](TapRole role, int channel)
    {
        const bool cross = role == TapRole::CrossPreDelay || role == TapRole::CrossEarly;
        // A cross tap takes the opposite input: channel 0 reads inR and channel 1 reads inL.
        return (channel == 0) != cross ? inL : inR;
    };
    const auto tap = [&](int t, int channel, Sum sum)
    {
        const Line& line = tapLine(d.taps[t], channel);
        const int s =
            img.read(line.at(1000), Mem, 0.0, sum, 0, "tap " + std::to_string(t) + " ch" + std::to_string(channel + 1));
        // Tap 2 starts at word 13, so its second channel has its time in word 14 and its level in
        // word 16.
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
    // This sum completes input L's new value, which the write below stores, while the product
    // already belongs to input R. That write restarts the sum with Product, which keeps L's value
    // out of R.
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
    // Once R's finished value is stored, Product drops it and keeps just the first tap's product,
    // which opens the left tap sum. The design needs at least one pre-delay tap to fill the slot
    // before this write.
    img.write(inR.head, Mem, 0.0, Product, WriteAcc, "input R: write");
    for (std::size_t i = 1; i < pre.size(); ++i)
        tap(pre[i], 0, PlusAcc);
    // No tap of the second channel was merged into the input steps, so the whole list runs here.
    // The last product is still pending, and the shelf or the diffuser picks it up with PlusAcc.
    for (int t : pre)
        tap(t, 1, PlusAcc);

    // Bass shelf on the tank input x: w = x - a s, ap = s + a w, y = x + g (x + ap); the state
    // cell holds c = -s so that every coefficient keeps the sign the routine gives it.
    Sum diffuserSum = PlusAcc;
    if (d.bassShelf)
    {
        // Example with a = 0.5, g = 0.5, x = 1 and s = 0.2: w = 0.9, ap = 0.2 + 0.45 = 0.65 and y
        // = 1 + 0.5 * 1.65 = 1.825. The latch keeps c until the write turns it back into s.
        const int b1 = img.read(shelfState.at(1), Mem, 0.0, PlusAcc, LoadLatch, "shelf: x; a c");
        img.idle(NewAcc, -1.0, PlusAcc, "shelf: w; -w");
        // On a read, ToOutL takes the accumulator from before the step, which is still x; two
        // later steps fetch it again as OutLeft.
        img.steps.back().control |= ToOutL; // park x in outL
        const int b3 = img.idle(AccIn, 0.0, Product, "shelf: -w; a w");
        img.write(shelfState.head, LatchIn, -1.0, Product, WriteAcc, "shelf: store -w; -c");
        img.idle(OutLeft, 1.0, PlusAcc, "shelf: ap; x");
        const int b6 = img.idle(NewAcc, 0.0, PlusAcc, "shelf: x + ap; g (x + ap)");
        img.idle(OutLeft, 1.0, Product, "shelf: g (x + ap); x");
        for (int step : { b1, b3, b6 })
        {
            // The three coefficients are still 0, so switching them to 1/2048 units changes no
            // value.
            img.unscaled(step);
            img.drive(step, Field::Coefficient, words.bass);
        }
        program.words[words.bass] = lowShelfData(0, words.bass, { b1, b3 }, b6);
    }

    // Input diffuser; its end read fetches the first tank tail.
    std::vector<Stage> diff;
    for (std::size_t k = 0; k < d.diffuser.size(); ++k)
        diff.push_back({ diffuser[k], static_cast<std::uint32_t>(d.diffuser[k]), d.diffuserGain[k] });
    // Tail 0 is fetched ahead of segment 0. It is still the last memory value during the injection
    // write, which multiplies it by 1.0, and segment 0's first step takes that product as its
    // whole input. With the shelf on, the chain's first sum also adds the pending x to g (x + ap).
    const ChainSteps inputChain = img.chain(diff, diffuserSum, dl[0].at(at20(d.delay[0])), 0.0, "diffuser");
    for (std::size_t k = 0; k < diff.size(); ++k)
        program.inputDiffusion.push_back(allpassPair(inputChain, k));
    program.diffuserTails[0] = inputChain.tails;
    program.diffuserLines[0] = diffuser;
    // A chain ends with its end read followed by one write, so the read of tail 0 is the last step
    // but one.
    const int tail0 = img.last() - 1;
    img.write(injection.head, Mem, 1.0, Product, WriteAcc, "injection: write; tail 0");

    std::array<int, tankSegments> decayCoarse{}, decayFine{}, rotA{}, rotB{};
    for (int k = 0; k < tankSegments; ++k)
    {
        std::vector<Stage> stages;
        // Segment 0 has no delay stage, because its tail came with the diffuser and its head is
        // written after the loop. The other delays run as stages with g = 0, which store their
        // input unchanged and pass on the tail.
        if (k > 0)
            stages.push_back({ dl[k], at20(d.delay[k]), 0.0 });
        stages.push_back({ ap1[k], at20(d.allpass1[k]), d.gain1[k] });
        stages.push_back({ ap2[k], at20(d.allpass2[k]), d.gain2[k] });
        // The first sum of a later segment adds the product left pending by the segment before:
        // the injection, the one-pole's feedback or the plain gain product.
        const ChainSteps c =
            img.chain(stages, k == 0 ? Product : PlusAcc, scratch.head, 0.0, "segment " + std::to_string(k));
        const int base = 3 * k;
        // The order is delay, allpass a, allpass b, and ringDimensionData relies on it. Segment
        // 0's chain has no delay tail, so its allpass indexes are one lower.
        program.sizeSteps[base] = k == 0 ? tail0 : c.tails[0];
        program.sizeSteps[base + 1] = c.tails[k == 0 ? 0 : 1];
        program.sizeSteps[base + 2] = c.tails[k == 0 ? 1 : 2];
        program.sizeHeads[base] = dl[k].head;
        program.sizeHeads[base + 1] = ap1[k].head;
        program.sizeHeads[base + 2] = ap2[k].head;

        // v = the segment's output: g v = c_a v + (c_b v) / 64, then the next segment's input
        // x = g v + injection and its one-pole y = a x + b y[n-1].
        const int next = (k + 1) % tankSegments;
        // v goes to memory because the following sums replace the accumulator. With c_a = 0.75 and
        // c_b = 0.5 the gain is 0.75 + 0.5 / 64 = 0.7578125; the fine coefficient thus moves the
        // gain in steps of 1/65536, where the coarse one moves it by 1/1024.
        decayFine[k] =
            img.write(hold[k].head, AccIn, 0.0, Product, WriteAcc, "gain " + std::to_string(k) + ": hold v; c_b v");
        img.idle(NewAcc, 1.0 / 64.0, Product, "gain: c_b v / 64");
        decayCoarse[k] = img.read(hold[k].head, Mem, 0.0, Product, 0, "gain: c_a v");
        if (d.inject[next] != 0.0)
            img.read(injection.head, Mem, d.inject[next], PlusAcc, 0, "gain: g v; injection");
        if (!d.damped[next])
            continue; // the next step completes x, the next segment's input
        rotA[k] = img.idle(NewAcc, 1.0, PlusAcc, d.inject[next] != 0.0 ? "one-pole: x; a x" : "one-pole: g v; a x");
        // The cell one behind the next delay's head holds what was written there in the previous
        // sample, which is y[n-1], so the filter needs no state cell of its own.
        rotB[k] = img.read(dl[next].at(1), Mem, 0.0, Product, 0, "one-pole: b y[n-1]");
    }
    program.coarseSteps = decayCoarse;
    program.fineSteps = decayFine;
    for (int k = 0; k < tankSegments; ++k)
    {
        img.drive(decayCoarse[k], Field::Coefficient, words.decay);
        img.drive(decayFine[k], Field::Coefficient, words.decay);
        // rotA and rotB stay 0 where the next segment is undamped, and driving them would hit step
        // 0 instead of a one-pole.
        if (!d.damped[(k + 1) % tankSegments])
            continue;
        img.drive(rotA[k], Field::Coefficient, words.rotateHigh);
        img.drive(rotB[k], Field::Coefficient, words.rotateHigh);
    }

    // Outputs: the left tank taps, the early reflections, the reverb level, the direct level.
    std::vector<int> early;
    for (int t = 0; t < static_cast<int>(d.taps.size()); ++t)
        if (d.taps[t] == TapRole::Early || d.taps[t] == TapRole::CrossEarly)
            early.push_back(t);
    // The last segment's one-pole completes while the first left tap is read; then delay 0 is written.
    const auto& outs = d.outputs;
    const auto outLine = [&](const OutputTap& o) -> const Line&
    { return o.line == 0 ? dl[o.segment] : (o.line == 1 ? ap1[o.segment] : ap2[o.segment]); };
    // Heads and lengths follow the order of d.outputs, because ringDimensionData pairs them with a
    // design's taps by index.
    for (const OutputTap& o : outs)
    {
        program.outputHeads.push_back(outLine(o).head);
        program.outputLengths.push_back(static_cast<int>(outLine(o).length));
    }
    program.leftTapSteps.push_back(img.read(outLine(outs[0]).at(static_cast<std::uint32_t>(outs[0].left)), Mem,
                                            outs[0].gain, PlusAcc, 0, "out L: tank tap; y 0"));
    if (outs[0].late)
        program.lateTapSteps.push_back(program.leftTapSteps[0]);
    // This closes the ring: y 0 enters delay 0, and Product leaves just the first tap's product in
    // the sum. That tap was read before this write, so it must not point at the head.
    img.write(dl[0].head, Mem, 0.0, Product, WriteAcc, "delay 0: write y 0");
    if (outs.size() < 2 || (outs[0].segment == 0 && outs[0].line == 0 && outs[0].left == 0))
        throw std::runtime_error("a tap of delay 0 must lie behind its head");
    std::array<int, 2> reverbStep{}, directStep{};
    for (int channel = 0; channel < 2; ++channel)
    {
        const char* side = channel == 0 ? "out L: " : "out R: ";
        // Left tap 0 has already been read above, so the left channel starts at tap 1.
        for (std::size_t i = channel == 0 ? 1 : 0; i < outs.size(); ++i)
        {
            const OutputTap& o = outs[i];
            // The right read is placed at three quarters of its spread in whole samples: right
            // 1000 with spread 200 gives 1150.
            const int delay = channel == 0 ? o.left : o.right + o.spread * 3 / 4;
            // The first right tap completes the left total, the second writes it out and starts afresh.
            const bool restart = channel == 1 && i == 1;
            // ToOutL sends out the accumulator from before this step, the finished left total,
            // while Product keeps the first right tap for the new sum. This is why a design needs
            // two output taps.
            const int step =
                img.read(outLine(o).at(static_cast<std::uint32_t>(delay)), Mem, o.gain, restart ? Product : PlusAcc,
                         restart ? ToOutL : 0, std::string(side) + "tank tap");
            if (o.late)
                program.lateTapSteps.push_back(step);
            // The full spread has to fit, not just the three quarters used above. How far a left
            // read moves with size is checked in driveBySize.
            if (o.right + o.spread > static_cast<int>(outLine(o).length)
                || o.left > static_cast<int>(outLine(o).length))
                throw std::runtime_error("an output tap lies beyond its line");
            if (channel == 0)
                program.leftTapSteps.push_back(step);
            // The list has one entry per tap with a spread, in tap order; ringDimensionData counts
            // through it the same way.
            if (channel == 1 && o.spread > 0)
                program.spreadSteps.push_back(step);
        }
        std::size_t firstEarly = 0;
        const auto& lengths = channel == 0 ? d.outputDiffuserLeft : d.outputDiffuserRight;
        if (!lengths.empty())
        {
            // The tank taps pass an output diffuser; its end read is the first early reflection,
            // whose level the diffuser's last step multiplies.
            std::vector<Stage> stages;
            for (std::size_t k = 0; k < lengths.size(); ++k)
            {
                // These lines are taken from what the tank leaves of the upper region. Chain 0 is
                // the input diffuser, 1 the left output diffuser and 2 the right one.
                const Line line = upper.line(
                    std::string(side) + "diffuser " + std::to_string(k),
                    static_cast<std::uint32_t>(diffuserLineLength(d, 1 + channel, static_cast<int>(k), lengths[k])));
                program.diffuserLines[1 + channel].push_back(line);
                stages.push_back({ line, static_cast<std::uint32_t>(lengths[k]), d.outputDiffuserGain[k] });
            }
            const int t = early[0];
            const Line& line = tapLine(d.taps[t], channel);
            const ChainSteps outputChain =
                img.chain(stages, PlusAcc, line.at(1000), 0.0, std::string(side) + "diffuser");
            for (std::size_t k = 0; k < stages.size(); ++k)
                program.outputDiffusion.push_back(allpassPair(outputChain, k));
            program.diffuserTails[1 + channel] = outputChain.tails;
            const int w = tapWords(t);
            // Unlike in tap(), address and level belong to two steps: the end read fetches the
            // reflection and the chain's final write multiplies it. That reflection is then
            // skipped in the loop below, so a design with an output diffuser needs at least one
            // early tap.
            program.words[w + channel] = delayData(line, img.last() - 1);
            program.words[w + 2 + channel] = levelData(img.last());
            img.drive(img.last() - 1, Field::Address, w + channel);
            img.drive(img.last(), Field::Coefficient, w + 2 + channel);
            firstEarly = 1;
        }
        for (std::size_t e = firstEarly; e < early.size(); ++e)
            tap(early[e], channel, PlusAcc);
        // The wet sum is complete in this step and gets its level here. The next step adds the
        // direct signal's product, and the total is complete one step later: in the first right
        // tap for the left side, in the total step for the right.
        reverbStep[channel] = img.idle(NewAcc, 0.0, PlusAcc, std::string(side) + "wet; reverb level");
        directStep[channel] =
            img.idle(channel == 0 ? InLeft : InRight, 0.0, Product, std::string(side) + "direct level");
    }
    img.idle(Mem, 0.0, PlusAcc, "out R: total");
    img.idle(Mem, 0.0, Product, "out R: output");
    // The output takes the accumulator from before this step, so the right total has to be
    // completed in the step above.
    img.steps.back().control |= ToOutR;
    const int directL = directStep[0], directR = directStep[1], reverbL = reverbStep[0], reverbR = reverbStep[1];

    // Words 0 to 3 are, in order, direct L, direct R, reverb L and reverb R.
    const int levelSteps[4] = { directL, directR, reverbL, reverbR };
    for (int w = 0; w < 4; ++w)
    {
        program.words[w] = levelData(levelSteps[w]);
        img.drive(levelSteps[w], Field::Coefficient, w);
    }
    // A design that produced more than 109 steps throws here.
    img.padTo(109);

    // Program words that act on the image as a whole.
    std::vector<std::array<int, 2>> presencePairs{ { presenceA[0], presenceB[0] }, { presenceA[1], presenceB[1] } };
    program.words[words.presence] = crossfadeData(presencePairs);
    for (int step : { presenceA[0], presenceA[1], presenceB[0], presenceB[1] })
        img.drive(step, Field::Coefficient, words.presence);
    std::vector<std::array<int, 2>> rotPairs;
    for (int k = 0; k < tankSegments; ++k)
        if (d.damped[(k + 1) % tankSegments])
            rotPairs.push_back({ rotA[k], rotB[k] });
    program.words[words.rotateHigh] = crossfadeData(rotPairs);
    std::vector<std::array<int, 6>> gainPoints;
    for (int k = 0; k < tankSegments; ++k)
    {
        // Each decay column has a coarse and a fine slot, and -1 marks a slot without a step.
        // Column 1 fills slots 2 and 3.
        std::array<int, 6> e{ -1, -1, -1, -1, -1, -1 };
        e[2 * d.decayColumn] = decayCoarse[k];
        e[2 * d.decayColumn + 1] = decayFine[k];
        gainPoints.push_back(e);
    }
    program.gainPoints = gainPoints;
    program.words[words.decay] = decayData(gainPoints, {}, program.lateTapSteps);
    for (int step : program.lateTapSteps)
        img.drive(step, Field::Coefficient, words.decay);
    plan.decay[d.decayColumn] = ringDecayColumn(d);
    // This list must be filled before the call below, which compares the design's diffuser reads
    // with it. The call also needs the steps, heads and lengths gathered above.
    for (const DiffuserRead& r : d.diffuserReads)
        program.drivenDiffuserStages.push_back({ r.chain, r.stage });
    program.words[words.dimension] = ringDimensionData(program, d, plan);
    for (int k = 0; k < tankSegments * 3; ++k)
        img.drive(program.sizeSteps[k], Field::Address, words.dimension);
    for (int step : program.spreadSteps)
        img.drive(step, Field::Address, words.dimension);
    for (int step : program.leftTapSteps)
        img.drive(step, Field::Address, words.dimension);
    for (const DiffuserRead& r : d.diffuserReads)
        img.drive(program.diffuserTails[r.chain].at(r.stage), Field::Address, words.dimension);
    return program;
}

// The design may be another one than the image was built from, as long as its output taps and
// diffuser reads match those of the image. Its lengths then yield new columns and addresses for
// the same steps. The size and spread lists start empty, while the plan keeps the claims of
// earlier calls.
WordData ringDimensionData(const RingProgram& program, const RingDesign& d, TablePlan& plan)
{
    std::array<ListEntry, 20> spread{};
    std::array<ListEntry, 42> size{};
    for (int k = 0; k < tankSegments; ++k)
    {
        const int lengths[3] = { d.delay[k], d.allpass1[k], d.allpass2[k] };
        for (int j = 0; j < 3; ++j)
        {
            // With sizeColumn 12, allpass a of segment 2 lands in column 12 + 6 + 1 = 19. A
            // planned length of 0 means that the column is free.
            const int column = d.sizeColumn + 3 * k + j;
            if (plan.sizeLength[column] != 0.0)
                throw std::runtime_error("size column " + std::to_string(column) + " is taken");
            plan.sizeLength[column] = lengths[j] * d.sizeScale;
            size[column] = { program.sizeSteps[3 * k + j], program.sizeHeads[3 * k + j] };
        }
    }
    if (d.outputs.size() != program.outputHeads.size())
        throw std::runtime_error(d.name + " has another number of output taps than its image");
    int spreadTap = 0;
    for (std::size_t i = 0; i < d.outputs.size(); ++i)
    {
        const OutputTap& o = d.outputs[i];
        const auto at = [&](int delay)
        { return (program.outputHeads[i] - static_cast<std::uint32_t>(delay)) & 0x1FFFF; };
        if (o.right + o.spread > program.outputLengths[i])
            throw std::runtime_error(d.name + ": output tap " + std::to_string(i) + "'s right read leaves its line");
        driveBySize(size, plan, o.leftColumn, program.leftTapSteps[i], program.outputHeads[i], o.left,
                    program.outputLengths[i], d.name + ": output tap " + std::to_string(i));
        if (o.spread == 0)
            continue;
        // spreadTap advances just for taps with a spread, so the design must have its spreads on
        // the same taps as the image for the steps to match.
        const int spreadColumn = d.spreadColumn + spreadTap;
        if (spreadColumn >= spreadColumns || plan.spreadOffset[spreadColumn] != 0.0)
            throw std::runtime_error("spread column " + std::to_string(spreadColumn) + " is taken");
        plan.spreadOffset[spreadColumn] = o.spread;
        spread[spreadColumn] = { program.spreadSteps[static_cast<std::size_t>(spreadTap)], at(o.right) };
        ++spreadTap;
    }
    // A type on another's image sets every diffuser read the image leaves to the dimension word.
    if (d.diffuserReads.size() != program.drivenDiffuserStages.size())
        throw std::runtime_error(d.name + " sets another number of diffuser reads than its image leaves");
    for (const DiffuserRead& r : d.diffuserReads)
    {
        // Equal counts are not enough: the read must also name a chain and stage that the image
        // left to this word.
        if (std::find(program.drivenDiffuserStages.begin(), program.drivenDiffuserStages.end(),
                      std::array<int, 2>{ r.chain, r.stage })
            == program.drivenDiffuserStages.end())
            throw std::runtime_error(d.name + ": its image does not leave this diffuser read to the dimension word");
        const Line& line = program.diffuserLines[r.chain].at(r.stage);
        const int step = program.diffuserTails[r.chain].at(r.stage);
        const auto at = [&](int delay) { return (line.head - static_cast<std::uint32_t>(delay)) & 0x1FFFF; };
        if (r.spreadColumn >= 0)
        {
            // The read has to fit its line with the column's offset added: length 300 with offset
            // 40 needs a line of at least 340. The tap loop above runs first because it fills in
            // such offsets.
            if (spread[r.spreadColumn].step >= 0
                || r.length + plan.spreadOffset[r.spreadColumn] > static_cast<double>(line.length))
                throw std::runtime_error(d.name + ": spread column " + std::to_string(r.spreadColumn)
                                         + " cannot hold a diffuser read");
            spread[r.spreadColumn] = { step, at(r.length) };
            continue;
        }
        driveBySize(size, plan, r.sizeColumn, step, line.head, r.length, static_cast<long>(line.length),
                    d.name + ": a diffuser read");
    }
    return dimensionData(spread, size);
}

WordData ringDecayWithDiffusion(const RingProgram& program)
{
    // The first three input stages take d_0, the others and the output stages d_1.
    const auto& in = program.inputDiffusion;
    const auto& out = program.outputDiffusion;
    if (in.size() != 6 || out.size() != 4)
        throw std::runtime_error("the diffusion list expects six input and four output allpasses");
    // A pair of -1 steps fills a place in the table that sets no allpass.
    const StepPair none{ -1, -1 };
    // Each of the ten allpasses appears once: the d_0 pairs stand first in a row, the d_1 pairs
    // second or fourth. The output pairs are numbered through the left chain first, then the
    // right.
    const std::vector<std::array<StepPair, 5>> pairs{
        { in[0], in[3], none, in[4], none },
        { in[1], in[5], none, out[0], none },
        { in[2], out[1], none, out[2], none },
        { none, out[3], none, none, none },
    };
    // Gain points and late taps are the same as in buildRing's decay word, so this word still sets
    // the decay and adds the diffusion pairs to it.
    return decayData(program.gainPoints, pairs, program.lateTapSteps);
}
} // namespace romgen
