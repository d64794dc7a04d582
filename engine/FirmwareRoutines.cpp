/*
 * Turns one changed program word into the register writes it causes. runFirmwareRoutine picks a
 * routine by kind; the routine reads slot numbers, RAM addresses and counts from its argument list
 * in the unit ROM, looks up coefficients in ROM tables, writes registers and stores the new word
 * in parameter RAM. Some routines read settings back from that RAM, so the point at which a word
 * is stored is part of the result. Several compare the new word with the old one and skip the half
 * that did not change. Counts in ROM are one less than the number of entries and are clamped
 * before use.
 */
#include "FirmwareRoutines.h"

#include "UnitType.h"

#include <algorithm>

namespace q5
{
namespace
{
// Tables of the unit ROM that the routines read.
constexpr std::uint32_t decayRows = 0x1CD04;   // + 8r, r = 1..189
// The bases are set back so that the index needs no subtraction: the first spread row is at
// 0x1D910 + 40 * 5 = 0x1D9D8, exactly where the size rows end (0x1D150 + 84 * 26). An index below
// the stated range would therefore read a neighbouring table, which is why callers clamp.
constexpr std::uint32_t dampingRows = 0x1CCB9; // + 4r, r = 1..20
constexpr std::uint32_t spreadRows = 0x1D910;  // + 40r, r = 5..25
constexpr std::uint32_t sizeRows = 0x1D150;    // + 84r, r = 5..25
constexpr std::uint32_t gateRows = 0x1DB04;    // + 108r, r = 5..25
constexpr std::uint32_t exponentMantissas = 0x17FB4;
constexpr std::uint32_t gainTable = 0x1E5FC;
constexpr std::uint32_t frequencyTable = 0x1E7D6;
constexpr std::uint32_t highFrequencyCorrection = 0x1E814;
constexpr std::uint32_t qTable = 0x1E85A;
constexpr std::uint32_t levelTable = 0x1E898;
constexpr std::uint32_t peakSecondCoefficients = 0x1F0DE;

constexpr std::uint16_t peakFilterTag = 0x109;
constexpr std::uint16_t peakQTag = 0x10A;

std::uint16_t u16(unsigned v) noexcept { return static_cast<std::uint16_t>(v); }

std::uint8_t u8(unsigned v) noexcept { return static_cast<std::uint8_t>(v); }

unsigned clampIndex(unsigned v, unsigned lo, unsigned hi) noexcept { return std::clamp(v, lo, hi); }

unsigned highByte(std::uint16_t w) noexcept { return w >> 8; }

unsigned lowByte(std::uint16_t w) noexcept { return w & 0xFFu; }

// Writes v into the RAM word of the word being handled.
void store(RoutineContext& c, unsigned v) noexcept
{
    // storeRam16 takes an offset from parameterRamBase, not an absolute address. Words are two
    // bytes wide, so word 3 lies 6 bytes past its block's base; any nonzero blockIndex selects the
    // second base.
    const std::uint32_t offset = blockBases[c.blockIndex != 0] - parameterRamBase + 2u * c.wordIndex;
    c.workspace.storeRam16(offset, u16(v));
}

// Cuts the slot to 8 bits and the value to 16, so callers may pass wider intermediates such as h
// << 9.
void write(RoutineContext& c, unsigned slot, unsigned value) noexcept
{
    c.workspace.writeRegister(u8(slot), u16(value));
}

std::uint8_t r8(RoutineContext& c, std::uint32_t a) noexcept { return c.workspace.readRomByte(a); }

std::uint16_t r16(RoutineContext& c, std::uint32_t a) noexcept { return c.workspace.readRomWord(a); }

// RAM keeps the signed word while the register gets its magnitude: 0xFFFF writes 1, and 0x8000
// writes 0 because bit 15 is masked off.
bool writeLevel(RoutineContext& c) noexcept
{
    const std::uint8_t slot = r8(c, c.argument);
    store(c, c.newWord);
    const unsigned v = (c.newWord & 0x8000) ? (0u - c.newWord) & 0x7FFF : c.newWord;
    write(c, slot, v);
    return true;
}

// The two gains add up to 0x400: word 64 gives 256 and 768, word 256 gives 1024 and 0. Each of up
// to 16 byte pairs in ROM names the slot for the rising gain, then the one for the falling gain.
bool writeCrossfade(RoutineContext& c) noexcept
{
    store(c, c.newWord);
    const unsigned a = u16(c.newWord << 2);
    const unsigned b = u16(0x400u - (c.newWord << 2));
    const unsigned n = std::min<unsigned>(r16(c, c.argument), 15) + 1;
    for (unsigned i = 0; i < n; ++i)
    {
        write(c, r8(c, c.argument + 2 + 2 * i), a);
        write(c, r8(c, c.argument + 3 + 2 * i), b);
    }
    return true;
}

// The high byte selects the spread row and the low byte the size row. The size list starts at
// argument + 120 because the spread list before it has 20 entries of 6 bytes.
bool writeDimension(RoutineContext& c) noexcept
{
    if (c.unitType == GateType || c.unitType == MonoGateType)
    {
        writeGateShape(c);
        return true;
    }
    const unsigned nh = highByte(c.newWord), nl = lowByte(c.newWord);
    if (nh != highByte(c.oldWord))
        writeAddressList(c, c.argument, spreadRows + 40 * clampIndex(nh, 5, 25), 20);
    if (nl != lowByte(c.oldWord))
        writeAddressList(c, c.argument + 120, sizeRows + 84 * clampIndex(nl, 5, 25), 42);
    store(c, c.newWord);
    return true;
}

// Repeats the last filter results in up to 32 further slot pairs. It relies on applyFilterWord
// leaving p at the count word behind its own arguments.
bool writeFilterWithCopies(RoutineContext& c) noexcept
{
    FilterOutputs outputs;
    std::uint32_t p = c.argument;
    if (!applyFilterWord(c, p, outputs))
        return false;
    const unsigned n = std::min<unsigned>(r16(c, p), 31) + 1;
    for (unsigned i = 0; i < n; ++i)
    {
        const std::uint8_t first = r8(c, p + 2 + 2 * i);
        const std::uint8_t second = r8(c, p + 3 + 2 * i);
        // 0 and 0xFFFF are the initial values of FilterOutputs and mean that no value was
        // produced, so an unchanged gain does not overwrite the copies.
        if (outputs.out0 != 0)
            write(c, first, outputs.out0);
        if (outputs.out1 != 0xFFFF)
            write(c, second, outputs.out1);
    }
    return true;
}

// Only the Q comes from the new word; frequency and gain are read back from the RAM bytes at b and
// a.
bool writePeakQ(RoutineContext& c) noexcept
{
    if (r16(c, c.argument) != peakQTag)
        return false;
    const std::uint16_t s = r16(c, c.argument + 2);
    const std::uint16_t a = r16(c, c.argument + 4);
    const std::uint16_t b = r16(c, c.argument + 6);
    const unsigned nh = highByte(c.newWord);
    CompileWorkspace& w = c.workspace;
    write(c, s & 0xFF, peakingLevel(w, w.ram8(b), nh, w.ram8(a)) >> 4);
    // The low byte is stored as 0, whatever the new word held there.
    store(c, nh << 8);
    return true;
}

// Both bytes are gains, each with its own slot word and the RAM address of its frequency.
// writeShelvingPair skips a gain that did not change, so one call may write one pair, both or
// none.
bool writeFilterPair(RoutineContext& c) noexcept
{
    const std::uint16_t t = r16(c, c.argument);
    const unsigned tb = t & 0xFF;
    if ((t & 0xFF00) == 0 || (tb != 1 && tb != 4))
        return false;
    FilterOutputs unused;
    writeShelvingPair(c, tb, r16(c, c.argument + 2), r16(c, c.argument + 4), highByte(c.newWord), highByte(c.oldWord),
                      unused);
    writeShelvingPair(c, tb, r16(c, c.argument + 6), r16(c, c.argument + 8), lowByte(c.newWord), lowByte(c.oldWord),
                      unused);
    store(c, c.newWord);
    return true;
}

// Value of one gate envelope point; 0 where the firmware's divisions or shifts run out of range.
std::uint16_t gateShape(RoutineContext& c, unsigned mode, std::uint16_t z, std::uint16_t v) noexcept
{
    // Modes 0 and 1 fall linearly with 5v / z: v = 100 and z = 10 give t = 50 and (2048 - 50) / 2
    // = 999. From t = 2048 on, the result is 0.
    if (mode <= 1)
    {
        std::uint32_t t = 5u * v;
        if (z != 0)
        {
            t /= z;
            if (t > 0xFFFF)
                return 0;
        }
        const std::uint32_t t16 = t & 0xFFFF;
        return t16 < 2048 ? u16((2048 - t16) >> 1) : 0;
    }
    const std::uint32_t zz = (5u * z) & 0xFFFF;
    if (zz == 0)
        return 0;
    const std::uint32_t t = (32u * v) / zz;
    if (t == 0 || t > 0xFFFF)
        return 0;
    const std::uint32_t e = t >> 8;
    if (e >= 12)
        return 0;
    // Exponential form: bits 4 to 7 of t pick one of 16 mantissas and the bits above them the
    // shift. For t = 0x234 the word at offset 6 is shifted right by 2.
    return u16(r16(c, exponentMantissas + ((t >> 3) & 0x1E)) >> e);
}
} // namespace

// Bit 15 of the low register is set in every case, so the real bit 15 of the address is added to
// the high part instead. Base 0x9000 less word 0x1800 is 0x7800: the low slot gets 0xF800 and high
// stays as it is; a difference of 0x8800 would raise high by 1.
void setDelayAddress(RoutineContext& c, std::uint8_t slot, std::uint8_t high, std::uint16_t base) noexcept
{
    store(c, c.newWord);
    const unsigned d = u16(base - c.newWord);
    write(c, slot | 1u, ((high + (d >> 15)) & 0xFF) << 8);
    write(c, slot, d | 0x8000);
}

// An entry is three words: slot, high part and base address. A zero slot word skips the entry, but
// j still advances, so the list stays in step with the table columns.
void writeAddressList(RoutineContext& c, std::uint32_t list, std::uint32_t table, int entries) noexcept
{
    for (int j = 0; j < entries; ++j)
    {
        const std::uint32_t e = list + 6u * static_cast<unsigned>(j);
        const std::uint16_t s = r16(c, e), h = r16(c, e + 2), b = r16(c, e + 4);
        if (s == 0)
            continue;
        const unsigned d = u16(b - r16(c, table + 2u * static_cast<unsigned>(j)));
        write(c, s & 0xFF, d | 0x8000);
        // Bit 15 of d moves to bit 8, below the high part, and the low byte of d is repeated: d =
        // 0x9234 adds 0x134.
        write(c, (s & 0xFF) | 1, (h << 9) | ((d >> 7) & 0x100) | (d & 0xFF));
    }
}

// A slot word names two registers: the low byte gets the value, the high byte its 12-bit negative,
// so 0x230 is paired with 0xDD0. An entry is five slot words, or 10 bytes, which is the stride
// callers use.
void writeCoefficientPairs(RoutineContext& c, std::uint32_t entry, const std::array<std::uint16_t, 3>& d) noexcept
{
    const auto pair = [&](std::uint16_t slots, unsigned value)
    {
        write(c, slots & 0xFF, value);
        write(c, slots >> 8, (0u - value) & 0xFFF);
    };
    pair(r16(c, entry), d[0]);
    pair(r16(c, entry + 2), d[1]);
    pair(r16(c, entry + 4), d[2]);
    // The last two slot words are optional; 0 means absent. They reuse the second and third
    // coefficients.
    if (const std::uint16_t w3 = r16(c, entry + 6); w3 != 0)
        pair(w3, d[1]);
    if (const std::uint16_t w4 = r16(c, entry + 8); w4 != 0)
        pair(w4, d[2]);
}

// Walks three consecutive ROM lists: groups of six slots for the coarse coefficients, single slots
// that share one value, and coefficient entries for damping. Each list's start depends on the
// counts before it, so a changed count or stride shifts all that follows.
void writeDecay(RoutineContext& c) noexcept
{
    store(c, c.newWord);
    const std::uint32_t row = decayRows + 8 * clampIndex(lowByte(c.newWord), 1, 189);
    std::array<unsigned, 6> coarse{};
    for (unsigned j = 0; j < 6; ++j)
    {
        const unsigned x = r8(c, row + j);
        coarse[j] = (((x & 0x80) | (x >> 1)) & 0xFF) << 4; // halved, sign bit kept
    }

    const std::uint32_t a = c.argument;
    const unsigned n1 = std::min<unsigned>(r16(c, a), 15) + 1;
    for (unsigned e = 0; e < n1; ++e)
        for (unsigned j = 0; j < 6; ++j)
            if (const std::uint8_t slot = r8(c, a + 2 + 6 * e + j); slot != 0)
                write(c, slot, coarse[j]);

    const unsigned u = static_cast<unsigned>(r8(c, row + 6)) << 4;
    // Byte 7 of the decay row selects the damping row; capped at 19 and raised by 1 below, it
    // stays within rows 1 to 20.
    const unsigned m = std::min<unsigned>(r8(c, row + 7), 19);
    std::array<std::uint16_t, 3> damping{};
    for (unsigned j = 0; j < 3; ++j)
        damping[j] = u16(static_cast<unsigned>(r8(c, dampingRows + 4 * (m + 1) + j)) << 4);

    const std::uint32_t b = a + 2 + 6 * n1;
    const unsigned n2 = std::min<unsigned>(r16(c, b), 15) + 1;
    for (unsigned i = 0; i < n2; ++i)
        write(c, r8(c, b + 2 + i), u);

    // The slot bytes may end on an odd address, so the next list starts at the next even one: with
    // b = 0x100, both 3 and 4 slots lead to 0x106.
    const std::uint32_t list3 = (b + 2 + n2 + 1) & ~1u;
    const unsigned n3 = std::min<unsigned>(r16(c, list3), 15) + 1;
    for (unsigned e = 0; e < n3; ++e)
        writeCoefficientPairs(c, list3 + 2 + 10 * e, damping);
}

// Uses the whole word as the row number, so 0 acts as 1 and anything above 20 as 20.
void writeDamping(RoutineContext& c) noexcept
{
    store(c, c.newWord);
    const unsigned r = clampIndex(c.newWord, 1, 20);
    std::array<std::uint16_t, 3> damping{};
    for (unsigned j = 0; j < 3; ++j)
        damping[j] = u16(static_cast<unsigned>(r8(c, dampingRows + 4 * r + j)) << 4);
    const unsigned n = std::min<unsigned>(r16(c, c.argument), 7) + 1;
    for (unsigned e = 0; e < n; ++e)
        writeCoefficientPairs(c, c.argument + 2 + 10 * e, damping);
}

// The gate counterpart of the two lists in writeDimension. Taps come in up to four groups,
// followed by one envelope per group, all packed behind each other in ROM, so p must pass over
// each item exactly.
void writeGateShape(RoutineContext& c) noexcept
{
    const unsigned nh = highByte(c.newWord), nl = lowByte(c.newWord);
    std::uint32_t p = c.argument;
    if (nh != highByte(c.oldWord))
    {
        const std::uint32_t row = spreadRows + 40 * clampIndex(nh, 5, 25);
        for (unsigned j = 0; j < 20; ++j)
        {
            const std::uint32_t e = p + 6 * j;
            const std::uint16_t s = r16(c, e), h = r16(c, e + 2), b = r16(c, e + 4);
            if (s == 0)
                continue;
            const unsigned d = u16(b - r16(c, row + 2 * j));
            write(c, s & 0xFF, d | 0x8000);
            // Unlike writeAddressList, this leaves the low byte of d out of the second register.
            write(c, (s & 0xFF) | 1, (h << 9) | ((d >> 7) & 0x100));
        }
    }
    p = c.argument + 120;
    // Stored before the early return, so a change of the high byte alone is kept, and before the
    // envelopes, which read their inputs from RAM.
    store(c, c.newWord);
    if (nl == lowByte(c.oldWord))
        return;

    std::uint32_t g = gateRows + 108 * clampIndex(nl, 5, 25);
    const unsigned groups = std::min<unsigned>(r16(c, p), 3) + 1;
    p += 2;
    // g moves on by 36 bytes per group, room for the 18 words that n is capped at.
    for (unsigned group = 0; group < groups; ++group, g += 36)
    {
        p = (p + 1) & ~1u;
        const unsigned n = std::min<unsigned>(r16(c, p), 17) + 1;
        const std::uint16_t h = r16(c, p + 2), b = r16(c, p + 4);
        p += 6;
        for (unsigned j = 0; j < n; ++j)
        {
            const std::uint8_t slot = r8(c, p++);
            const unsigned d = u16(b - r16(c, g + 2 * j));
            write(c, slot, d | 0x8000);
            write(c, slot | 1u, (h << 9) | ((d >> 7) & 0x100));
        }
    }
    for (unsigned envelope = 0; envelope < groups; ++envelope)
    {
        // Skips six bytes and rounds up to an even address: 0x105 and 0x106 both become 0x10C.
        p = (p + 7) & ~1u;
        writeGateEnvelope(c, p);
    }
}

// Computes the gains of one gate group from settings in RAM. The arguments hold RAM addresses, not
// values, so the settings must be stored before the call.
void writeGateEnvelope(RoutineContext& c, std::uint32_t& p) noexcept
{
    CompileWorkspace& w = c.workspace;
    const std::uint16_t x = w.ram16(r16(c, p));
    const std::uint16_t y = w.ram16(r16(c, p + 2));
    const std::uint16_t z = w.ram16(r16(c, p + 4));
    const unsigned size = clampIndex(w.ram8(r16(c, p + 6)), 5, 25);
    const std::uint32_t row = gateRows + r16(c, p + 8) + 108 * size;
    const unsigned n = std::min<unsigned>(r16(c, p + 14), 17) + 1;
    const std::uint32_t slots = p + 16;
    // Passes the 16 header bytes and n + 2 slots: one before the taps, n for the taps, one after.
    // This happens before the mode check, so that a mode of 4 or more still leaves p ready for the
    // next envelope.
    p += 18 + n;

    const unsigned mode = y & 0xFF;
    if (mode >= 4)
        return;

    std::array<std::uint16_t, 18> ramp{};
    for (unsigned j = 0; j < n; ++j)
        ramp[j] = gateShape(c, mode, z, r16(c, row + 2 * j));
    const std::uint16_t last = gateShape(c, mode, z, x);

    // Only the leading taps at or below this limit get a gain; the rest are set to 0. With x =
    // 1000 the limit is 800, and x up to 200 gives 1.
    const unsigned limit = x > 200 ? x - 200u : 1u;
    unsigned k = 0;
    while (k < n && r16(c, row + 2 * k) <= limit)
        ++k;

    // Odd modes negate every second tap; a high byte of exactly 0x80 plays the ramp backwards and
    // swaps the two end values.
    const bool alternate = (y & 1) != 0;
    const bool reverse = (y >> 8) == 0x80;
    std::uint32_t slot = slots;
    write(c, r8(c, slot++), reverse ? last : 0x400u);
    for (unsigned q = 0; q < k; ++q, ++slot)
    {
        unsigned v = ramp[reverse ? k - 1 - q : q];
        // Tests the ROM address of the slot byte, not the tap number. With p even, as
        // writeGateShape passes it, the first tap is at an odd address and is negated.
        if (alternate && (slot & 1))
            v = (0u - v) & 0xFFF;
        write(c, r8(c, slot), v);
    }
    for (unsigned q = k; q < n; ++q)
        write(c, r8(c, slot++), 0);
    write(c, r8(c, slot), reverse ? 0x400u : last);
}

// Gain acts on the table position only from 120 up: gain 150 moves it down by 30 when a is below
// 3, otherwise up by 30. Smaller gains leave the frequency's position as it is.
std::uint16_t shelvingLevel(CompileWorkspace& w, unsigned a, unsigned frequency, unsigned gain) noexcept
{
    unsigned x = w.readRomWord(frequencyTable + 2 * clampIndex(frequency, 4, 65));
    const unsigned g = std::min(gain, 240u);
    if (g >= 120)
        x = u16(a < 3 ? x - (g - 120) : x + (g - 120));
    return w.readRomWord(levelTable + 2 * std::min(x, 1090u));
}

// Sums table positions for frequency and Q, then makes one level lookup. Here gain counts below
// 120: gain 100 adds 20 steps. The correction table is read only from index 43, as its lower
// indices would fall into the tables before it.
std::uint16_t peakingLevel(CompileWorkspace& w, unsigned frequency, unsigned q, unsigned gain) noexcept
{
    const unsigned e = clampIndex(frequency, 16, 65);
    unsigned x = u16(w.readRomWord(frequencyTable + 2 * e) + w.readRomWord(qTable + 2 * std::min(q, 7u)));
    if (e >= 43)
        x = u16(x + w.readRomWord(highFrequencyCorrection + 2 * e));
    const unsigned g = std::min(gain, 240u);
    if (g < 120)
        x = u16(x + (120 - g));
    return w.readRomWord(levelTable + 2 * std::min(x, 1090u));
}

// For a changed frequency: the gain comes from RAM at p. The level is negated in 16 bits and its
// top 12 bits are written, so 0x1230 becomes 0xEDD.
void writeShelvingCoefficient(RoutineContext& c, unsigned a, std::uint16_t s, std::uint16_t p, unsigned frequency,
                              FilterOutputs& outputs) noexcept
{
    const std::uint16_t v = u16((0u - shelvingLevel(c.workspace, a, frequency, c.workspace.ram8(p))) & 0xFFFF) >> 4;
    outputs.out0 = v;
    write(c, s & 0xFF, v);
}

// For a changed gain: the frequency comes from RAM at p. An equal gain returns before touching
// outputs, so earlier values in them survive.
void writeShelvingPair(RoutineContext& c, unsigned a, std::uint16_t s, std::uint16_t p, unsigned gain, unsigned oldGain,
                       FilterOutputs& outputs) noexcept
{
    if (gain == oldGain)
        return;
    const std::uint16_t v = u16((0u - shelvingLevel(c.workspace, a, c.workspace.ram8(p), gain)) & 0xFFFF) >> 4;
    outputs.out0 = v;
    write(c, s & 0xFF, v);
    const unsigned h = r16(c, gainTable + 2 * std::min(gain, 240u));
    // The second coefficient depends on the shelf kind: h = 0x1000 gives 0x1C00 when a is 3 or
    // more, and 0x400 otherwise.
    const std::uint16_t v2 = a >= 3 ? u16(((0u - 2 * h) & 0xFFFF) >> 3) : u16(h >> 2);
    outputs.out1 = v2;
    write(c, s >> 8, v2);
}

// The high byte is always a frequency; the low byte is a gain for tags 2 and 5 and a second
// frequency for 0 and 3. On success p has moved on by 10 bytes; on failure it is unchanged and
// nothing is written.
bool applyFilterWord(RoutineContext& c, std::uint32_t& p, FilterOutputs& outputs) noexcept
{
    const std::uint16_t t = r16(c, p);
    const unsigned tb = t & 0xFF;
    if ((t & 0xFF00) == 0 || (tb != 0 && tb != 2 && tb != 3 && tb != 5))
        return false;
    const unsigned nh = highByte(c.newWord), nl = lowByte(c.newWord), ol = lowByte(c.oldWord);
    p += 2;
    const std::uint16_t s1 = r16(c, p), p1 = r16(c, p + 2);
    p += 4;
    writeShelvingCoefficient(c, tb, s1, p1, nh, outputs);
    // Stores the new high byte with the old low byte, so a second half whose RAM address points at
    // this frequency already reads the new one.
    store(c, (nh << 8) | ol);
    const std::uint16_t s2 = r16(c, p), p2 = r16(c, p + 2);
    p += 4;
    if (tb == 2 || tb == 5)
        writeShelvingPair(c, tb, s2, p2, nl, ol, outputs);
    else
        writeShelvingCoefficient(c, tb, s2, p2, nl, outputs);
    store(c, c.newWord);
    return true;
}

// High byte frequency, low byte gain. The frequency part runs even if its byte is unchanged, and
// its gain is read from RAM before either store.
bool writePeakFilter(RoutineContext& c) noexcept
{
    if (r16(c, c.argument) != peakFilterTag)
        return false;
    CompileWorkspace& w = c.workspace;
    const unsigned nh = highByte(c.newWord), nl = lowByte(c.newWord), ol = lowByte(c.oldWord);
    const std::uint16_t s1 = r16(c, c.argument + 2), a = r16(c, c.argument + 4), b = r16(c, c.argument + 6);
    write(c, s1 & 0xFF, peakingLevel(w, nh, w.ram8(b), w.ram8(a)) >> 4);
    write(c, s1 >> 8, r16(c, peakSecondCoefficients + 4 * clampIndex(nh, 16, 65)) >> 4);
    store(c, (nh << 8) | ol);
    const std::uint16_t s2 = r16(c, c.argument + 8), cc = r16(c, c.argument + 10), d = r16(c, c.argument + 12);
    if (nl != ol)
    {
        write(c, s2 & 0xFF, peakingLevel(w, w.ram8(cc), w.ram8(d), nl) >> 4);
        const unsigned h = r16(c, gainTable + 2 * std::min(nl, 240u));
        write(c, s2 >> 8, ((0u - 2 * h) & 0xFFFF) >> 3);
    }
    store(c, c.newWord);
    return true;
}

// Routines that return nothing cannot fail, so they report true. The two delay kinds share one
// routine and differ only in where slot, high part and base lie in the arguments.
bool runFirmwareRoutine(RoutineKind kind, RoutineContext& c) noexcept
{
    const std::uint32_t a = c.argument;
    switch (kind)
    {
        case RoutineKind::WriteLevel:
            return writeLevel(c);
        case RoutineKind::WriteDelay:
            setDelayAddress(c, r8(c, a + 6), r8(c, a + 3), r16(c, a + 4));
            return true;
        case RoutineKind::WriteDecay:
            writeDecay(c);
            return true;
        case RoutineKind::WriteCrossfade:
            return writeCrossfade(c);
        case RoutineKind::WriteDimension:
            return writeDimension(c);
        case RoutineKind::WriteDelayCompact:
            setDelayAddress(c, r8(c, a + 5), r8(c, a + 1), r16(c, a + 2));
            return true;
        case RoutineKind::StoreWord:
        case RoutineKind::StoreWordAlt:
            store(c, c.newWord);
            return true;
        case RoutineKind::WriteDamping:
            writeDamping(c);
            return true;
        case RoutineKind::WriteFilterWithCopies:
            return writeFilterWithCopies(c);
        case RoutineKind::WritePeakFilter:
            return writePeakFilter(c);
        case RoutineKind::WritePeakQ:
            return writePeakQ(c);
        case RoutineKind::WriteFilterWord:
        {
            FilterOutputs unused;
            std::uint32_t p = a;
            return applyFilterWord(c, p, unused);
        }
        case RoutineKind::WriteFilterPair:
            return writeFilterPair(c);
    }
    return false;
}
} // namespace q5
