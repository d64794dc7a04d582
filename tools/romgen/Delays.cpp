// The dual-mono delay blocks. Both run their input through a chain of EQ sections before the delay
// line, so a boost never sits inside the feedback loop: at 100 % feedback the echoes stay bounded
// whatever the filter words say.
#include "Block.h"

#include <stdexcept>

namespace romgen
{
namespace
{
// One block half: its memory, its image and the words' argument data.
struct Half
{
    Image& img;
    std::vector<WordData>& words;
    int block; // 0 REV1, 1 REV2
    Sum first; // how the first filter step forms the block input
};

void put(Pattern& p, unsigned v)
{
    p.push_back(static_cast<int>((v >> 8) & 0xFF));
    p.push_back(static_cast<int>(v & 0xFF));
}

unsigned slotPair(int high, int low) { return static_cast<unsigned>(slotOf(high)) << 8 | slotOf(low); }

// Filter sections take x as the new accumulator of their first step (formed with `first`) and
// leave y = product + outL for the next step, which therefore sums with PlusOutL. Coefficient
// steps are unscaled (1/2048), as the filter routines write them.

// Steps of a first-order shelf: the all-pass coefficient a and the gain coefficient.
struct ShelfSteps
{
    int allpass, gain;
};

// Canonic one-multiplier all-pass m = a (x - s), ap = m + s, s' = x + m; then
// low shelf y = x + g (x + ap), high shelf y = x + G (ap - x) with G = -g as the routine writes it.
ShelfSteps shelf(Image& img, const Line& state, bool high, Sum first, const std::string& name)
{
    ShelfSteps s{};
    img.read(state.at(1), Mem, -1.0, first, LoadLatch, name + ": x; -s");
    s.allpass = img.idle(NewAcc, 0.0, PlusAcc, name + ": x - s; a (x - s)");
    img.at(s.allpass).control |= ToOutL; // park x
    img.idle(LatchIn, 1.0, PlusOutL, name + ": x + m; s");
    if (!high)
    {
        s.gain = img.write(state.head, NewAcc, 0.0, PlusAcc, WriteAcc, name + ": store x + m; g (x + ap)");
    }
    else
    {
        img.write(state.head, OutLeft, -2.0, PlusAcc, WriteAcc, name + ": store x + m; -2x");
        s.gain = img.idle(NewAcc, 0.0, PlusAcc, name + ": ap - x; G (ap - x)");
    }
    img.unscaled(s.allpass);
    img.unscaled(s.gain);
    return s;
}

struct PeakSteps
{
    int bandwidth, centre, gain;
};

// Second-order peak: the lattice all-pass (k1 = -centre register, k2 = bandwidth register) built
// from two one-multiplier stages, the inner one in the outer one's delay path:
// m1 = k1 (v - s1), s = m1 + s1, s1' = v + m1; m = k2 (x - s), ap = m + s, u' = x + m (v = u delayed);
// y = x + G (ap - x), G = -g as the routine writes it.
PeakSteps peak(Image& img, const Line& inner, const Line& outer, Sum first)
{
    PeakSteps p{};
    img.read(inner.at(1), Mem, 1.0, first, LoadLatch, "peak: x; s1");
    img.read(outer.at(1), Mem, -1.0, Product, ToOutL, "peak: s1; -v");
    p.centre = img.read(outer.at(1), NewAcc, 0.0, PlusAcc, 0, "peak: s1 - v; m1");
    img.read(outer.at(1), Mem, 1.0, Product, 0, "peak: m1; v");
    img.idle(AccIn, 1.0, PlusAcc, "peak: s1' = v + m1; m1");
    img.write(inner.head, NewAcc, -1.0, PlusLatch, WriteAcc, "peak: store s1'; s = m1 + s1; -s");
    p.bandwidth = img.idle(NewAcc, 0.0, PlusOutL, "peak: x - s; m");
    img.idle(AccIn, -1.0, PlusOutL, "peak: u' = x + m; -(x - s)");
    img.write(outer.head, OutLeft, -1.0, PlusAcc, WriteAcc, "peak: store u'; ap; -x");
    p.gain = img.idle(NewAcc, 0.0, PlusAcc, "peak: ap - x; G (ap - x)");
    for (int s : { p.bandwidth, p.centre, p.gain })
        img.unscaled(s);
    return p;
}

// Kind 10: frequency (high byte) and gain (low byte) of the peak; the Q byte is the high byte of qWord.
WordData peakData(int block, int word, int qWord, const PeakSteps& s)
{
    WordData d{ PeakFilter, {}, 1 };
    put(d.pattern, 0x0109);
    put(d.pattern, slotPair(s.centre, s.bandwidth));
    put(d.pattern, ramOffset(block, word, 1));
    put(d.pattern, ramOffset(block, qWord, 0));
    put(d.pattern, slotPair(s.gain, s.bandwidth));
    put(d.pattern, ramOffset(block, word, 0));
    put(d.pattern, ramOffset(block, qWord, 0));
    return d;
}

WordData peakQData(int block, int peakWord, const PeakSteps& s)
{
    WordData d{ PeakQ, {}, 1 };
    put(d.pattern, 0x010A);
    put(d.pattern, slotOf(s.bandwidth));
    put(d.pattern, ramOffset(block, peakWord, 1));
    put(d.pattern, ramOffset(block, peakWord, 0));
    return d;
}

// Kind 12 of type 2 (low) or 5 (high): one shelf, frequency in the high byte, gain in the low byte.
WordData shelfData(int block, int word, bool high, const ShelfSteps& s)
{
    WordData d{ FilterWord, {}, 1 };
    put(d.pattern, high ? 0x0105 : 0x0102);
    put(d.pattern, slotOf(s.allpass));
    put(d.pattern, ramOffset(block, word, 1));
    put(d.pattern, slotPair(s.gain, s.allpass));
    put(d.pattern, ramOffset(block, word, 0));
    return d;
}

// Kind 12 of type 0 (low) or 3 (high): the frequencies of two shelves; their gains are the bytes of gainWord.
WordData shelfFrequenciesData(int block, int gainWord, bool high, const ShelfSteps& a, const ShelfSteps& b)
{
    WordData d{ FilterWord, {}, 1 };
    put(d.pattern, high ? 0x0103 : 0x0100);
    put(d.pattern, slotOf(a.allpass));
    put(d.pattern, ramOffset(block, gainWord, 0));
    put(d.pattern, slotOf(b.allpass));
    put(d.pattern, ramOffset(block, gainWord, 1));
    return d;
}

// Kind 13 of type 1 (low) or 4 (high): the gains of the two shelves whose frequencies are the bytes of frequencyWord.
WordData shelfGainsData(int block, int frequencyWord, bool high, const ShelfSteps& a, const ShelfSteps& b)
{
    WordData d{ FilterPair, {}, 1 };
    put(d.pattern, high ? 0x0104 : 0x0101);
    put(d.pattern, slotPair(a.gain, a.allpass));
    put(d.pattern, ramOffset(block, frequencyWord, 0));
    put(d.pattern, slotPair(b.gain, b.allpass));
    put(d.pattern, ramOffset(block, frequencyWord, 1));
    return d;
}

// A complete shelf driven by one word.
Sum shelfWord(Half& h, const Line& state, int word, bool high, Sum first)
{
    const ShelfSteps s = shelf(h.img, state, high, first, "shelf " + std::to_string(word));
    h.words[static_cast<std::size_t>(word)] = shelfData(h.block, word, high, s);
    h.img.drive(s.allpass, Field::Coefficient, word);
    h.img.drive(s.gain, Field::Coefficient, word);
    return PlusOutL;
}

// Two shelves of one family: frequencies in frequencyWord, gains in gainWord (its partner).
Sum shelfPair(Half& h, const Line& stateA, const Line& stateB, int frequencyWord, int gainWord, bool high, Sum first)
{
    const std::string name = "shelves " + std::to_string(frequencyWord) + "/" + std::to_string(gainWord);
    const ShelfSteps a = shelf(h.img, stateA, high, first, name + " a");
    const ShelfSteps b = shelf(h.img, stateB, high, PlusOutL, name + " b");
    h.words[static_cast<std::size_t>(frequencyWord)] = shelfFrequenciesData(h.block, gainWord, high, a, b);
    h.words[static_cast<std::size_t>(gainWord)] = shelfGainsData(h.block, frequencyWord, high, a, b);
    for (const ShelfSteps& s : { a, b })
    {
        h.img.drive(s.allpass, Field::Coefficient, frequencyWord);
        h.img.drive(s.allpass, Field::Coefficient, gainWord);
        h.img.drive(s.gain, Field::Coefficient, gainWord);
    }
    return PlusOutL;
}

// A read of a delay line whose address a kind-1 word sets, multiplied by a level word.
int tap(Half& h, const Line& line, int timeWord, int levelWord, Sum sum, unsigned extra, const std::string& note)
{
    const int s = h.img.read(line.at(1), Mem, 0.0, sum, extra, note);
    h.words[static_cast<std::size_t>(timeWord)] = delayData(line, s);
    h.img.drive(s, Field::Address, timeWord);
    if (levelWord >= 0)
    {
        h.words[static_cast<std::size_t>(levelWord)] = levelData(s);
        h.img.drive(s, Field::Coefficient, levelWord);
    }
    return s;
}

void level(Half& h, int step, int word)
{
    h.words[static_cast<std::size_t>(word)] = levelData(step);
    h.img.drive(step, Field::Coefficient, word);
}

// Spare level words write scratch rows, which are never packed.
void spare(Half& h, int word, int row) { h.words[static_cast<std::size_t>(word)] = levelData(row); }

std::uint32_t halfStart(int block) { return block == 0 ? 0x00000 : 0x10000; }

// Starts a half: REV1 forms its input from word 0, REV2 from the frame's prologue.
Half begin(DualHalf& half, int block, int type)
{
    half.words.assign(static_cast<std::size_t>(wordCount(type)), WordData{});
    Half h{ half.image, half.words, block, PlusAcc };
    if (block == 0)
    {
        h.img.setScratch(rev1Scratch);
        const int in = h.img.idle(InLeft, 0.0, Product, "in 1 x REV1 level");
        level(h, in, 0);
        rev1MixWords(h.words);
        h.first = Product;
    }
    else
    {
        rev2Prologue(h.img);
    }
    return h;
}

void finish(Half& h)
{
    if (h.block == 0)
        h.img.padTo(rev1StepCount);
    else
        rev2OutputMix(h.img, h.words);
}

// Delay 1: one line of 65516 words (the whole half below its cells). The filter chain (peak 14/15,
// low shelf 16, high shelf 17, low shelves 18/19, high shelves 20/21) feeds the line with the
// loop: line = filtered input + feedback (13) x line(time 12). Taps 4 and 8 (levels 6, 10) make
// the left output, taps 5 and 9 (levels 7, 11) the right one.
void buildDelay1Half(DualHalf& half, int block)
{
    Half h = begin(half, block, 12);
    const std::uint32_t start = halfStart(block);
    MemoryMap lineMap(start, start + 0xFFED);
    const Line line = lineMap.line("delay 1", 65516);
    if (line.base() < 65516)
        throw std::runtime_error("the Delay 1 line cannot hold every time word");
    // The filter states fill the cells between the line and the frame's cells; a time word of 0
    // reads the first of them, a state of the input path, so it never closes a loop.
    MemoryMap cells(start + 0xFFED, start + 0xFFFD);
    const Line peakInner = cells.line("peak inner", 1);
    const Line peakOuter = cells.line("peak outer", 1);
    const Line low = cells.line("low shelf", 1);
    const Line high = cells.line("high shelf", 1);
    const Line lowA = cells.line("low shelf a", 1), lowB = cells.line("low shelf b", 1);
    const Line highA = cells.line("high shelf a", 1), highB = cells.line("high shelf b", 1);

    const PeakSteps p = peak(h.img, peakInner, peakOuter, h.first);
    h.words[14] = peakData(block, 14, 15, p);
    h.words[15] = peakQData(block, 14, p);
    for (int s : { p.bandwidth, p.centre, p.gain })
        h.img.drive(s, Field::Coefficient, 14);
    h.img.drive(p.bandwidth, Field::Coefficient, 15);
    Sum sum = shelfWord(h, low, 16, false, PlusOutL);
    sum = shelfWord(h, high, 17, true, sum);
    sum = shelfPair(h, lowA, lowB, 18, 19, false, sum);
    sum = shelfPair(h, highA, highB, 20, 21, true, sum);

    tap(h, line, 12, 13, sum, 0, "loop: filtered input; feedback x line(time)");
    tap(h, line, 4, 6, PlusAcc, 0, "loop: line input; tap 4 x level 6");
    h.img.write(line.head, Mem, 0.0, Product, WriteAcc, "line: write");
    tap(h, line, 8, 10, PlusAcc, 0, "out L: tap 8 x level 10");
    tap(h, line, 5, 7, PlusAcc, 0, "out L: total; tap 5 x level 7");
    h.img.write(block == 0 ? rev1OutLeft : rev2OutLeft, Mem, 0.0, Product, WriteAcc, "out L: write");
    tap(h, line, 9, 11, PlusAcc, 0, "out R: tap 9 x level 11");
    h.img.idle(Mem, 0.0, PlusAcc, "out R: total");
    h.img.write(block == 0 ? rev1OutRight : rev2OutRight, Mem, 0.0, Product, WriteAcc, "out R: write");
    spare(h, 22, 122 + 2 * block);
    spare(h, 23, 123 + 2 * block);
    finish(h);
}

// Delay 2: one line of 32767 words written with the filtered input (low shelf 7, high shelf 8,
// low shelves 17/18, high shelves 19/20) plus feedback from delays A (13, level 9) and B (14,
// level 12). Out L = A x 15 + B x 11 + pre-delay tap (4) x 5; out R = B x 16 + A x 10 + tap x 6.
void buildDelay2Half(DualHalf& half, int block)
{
    Half h = begin(half, block, 13);
    const std::uint32_t start = halfStart(block);
    MemoryMap map(start, start + 0xFFFD);
    const Line line = map.line("delay 2", 32767);
    // States of the input path lie right above the line: a time word of 0 reads one of them.
    const Line low = map.line("low shelf", 1);
    const Line high = map.line("high shelf", 1);
    const Line lowA = map.line("low shelf a", 1), lowB = map.line("low shelf b", 1);
    const Line highA = map.line("high shelf a", 1), highB = map.line("high shelf b", 1);
    const std::uint32_t scratch = block == 0 ? rev1Scratch : rev2Scratch;

    Sum sum = shelfWord(h, low, 7, false, h.first);
    sum = shelfWord(h, high, 8, true, sum);
    sum = shelfPair(h, lowA, lowB, 17, 18, false, sum);
    sum = shelfPair(h, highA, highB, 19, 20, true, sum);

    // A stays in the latch and B in memRead (the writes between keep it) while their products are formed.
    tap(h, line, 13, 9, sum, LoadLatch, "line: filtered input; A x feedback 9");
    tap(h, line, 14, 12, PlusAcc, 0, "line: B x feedback 12");
    const int bLeft = h.img.write(scratch, Mem, 0.0, PlusAcc, WriteAcc, "line: input; B x level 11 (keeps B)");
    const int aLeft = h.img.write(line.head, LatchIn, 0.0, Product, WriteAcc, "line: write; A x level 15");
    const int bRight = h.img.write(scratch, Mem, 0.0, PlusAcc, WriteAcc, "out L: A + B; B x level 16 (keeps B)");
    const int aRight = h.img.write(scratch, LatchIn, 0.0, Product, ToOutL, "out L: park A + B in outL; A x level 10");
    tap(h, line, 4, 6, PlusAcc, LoadLatch, "out R: A + B; pre-delay tap x level 6");
    const int preLeft = h.img.write(scratch, LatchIn, 0.0, PlusAcc, WriteAcc, "out R: total; tap x level 5");
    h.img.write(block == 0 ? rev1OutRight : rev2OutRight, Mem, 0.0, PlusOutL, WriteAcc, "out R: write; out L: total");
    h.img.write(block == 0 ? rev1OutLeft : rev2OutLeft, Mem, 0.0, Product, WriteAcc, "out L: write");
    level(h, bLeft, 11);
    level(h, aLeft, 15);
    level(h, bRight, 16);
    level(h, aRight, 10);
    level(h, preLeft, 5);
    spare(h, 21, 122 + 2 * block);
    spare(h, 22, 123 + 2 * block);
    finish(h);
}
} // namespace

DualType buildDelay1(TablePlan&)
{
    DualType d;
    d.type = 12;
    buildDelay1Half(d.rev1, 0);
    buildDelay1Half(d.rev2, 1);
    d.defaults.assign(static_cast<std::size_t>(wordCount(12) - 4), 0);
    // Taps, levels, loop time, feedback, peak 1 kHz flat (Q 2), low shelf 250 Hz and the shelf pairs
    // flat, the high shelf at 6.3 kHz 3 dB down for a softer repeat.
    d.rev1.nominal = { 0x2ee0, 0x1770, 0x0400, 0x0300, 0x5dc0, 0x4650, 0x0000, 0x0200, 0x2ee0, 0x0199,
                       0x2878, 0x0200, 0x1c78, 0x385a, 0x2828, 0x7878, 0x3838, 0x7878, 0x0000, 0x0000 };
    d.rev2.nominal = { 0x3e80, 0x1f40, 0x0300, 0x0400, 0x7d00, 0x5dc0, 0x0000, 0x0200, 0x3e80, 0x0180,
                       0x2878, 0x0200, 0x1c78, 0x385a, 0x2828, 0x7878, 0x3838, 0x7878, 0x0000, 0x0000 };
    return d;
}

DualType buildDelay2(TablePlan&)
{
    DualType d;
    d.type = 13;
    buildDelay2Half(d.rev1, 0);
    buildDelay2Half(d.rev2, 1);
    d.defaults.assign(static_cast<std::size_t>(wordCount(13) - 4), 0);
    // Pre-delay 2000 words, tap levels, shelves flat but a high shelf 3 dB down at 6.3 kHz,
    // feedback 9/12 and cross levels 10/11, two delays of co-prime lengths and their levels.
    d.rev1.nominal = { 0x07d0, 0x0200, 0x0100, 0x1c78, 0x385a, 0x0180, 0x0100, 0x0100, 0x0180, 0x1b59,
                       0x2afb, 0x0300, 0x0300, 0x2828, 0x7878, 0x3838, 0x7878, 0x0000, 0x0000 };
    d.rev2.nominal = { 0x0bb8, 0x0100, 0x0200, 0x1c78, 0x385a, 0x0180, 0x0100, 0x0100, 0x0180, 0x2329,
                       0x32cf, 0x0300, 0x0300, 0x2828, 0x7878, 0x3838, 0x7878, 0x0000, 0x0000 };
    return d;
}
} // namespace romgen
