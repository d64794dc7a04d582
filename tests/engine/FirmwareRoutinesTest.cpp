/*
 * Runs single firmware routines on a small workspace and checks the registers and RAM words they
 * leave behind. A test writes table rows and an argument list into the fixture ROM, calls run()
 * with a new and an old program word, then reads back step coefficients, step addresses and the
 * stored word. Argument lists name registers by slot bytes, where a slot is twice the step number,
 * and list counts are stored less one. Registers and RAM persist between runs of one test, so
 * tests mark or reset what a later check must find untouched.
 */
#include "FirmwareRoutines.h"

#include "FixtureRom.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using q5::RoutineKind;

// Table rows as the routines index them.
constexpr std::uint32_t decayRow(unsigned r) { return 0x1CD04 + 8 * r; }
// Damping row 20 is at 0x1CD09 and decay row 1 at 0x1CD0C, so a fourth byte written to that
// damping row would change the decay row's first byte.
constexpr std::uint32_t dampingRow(unsigned r) { return 0x1CCB9 + 4 * r; }
constexpr std::uint32_t spreadRow(unsigned r) { return 0x1D910 + 40 * r; }
constexpr std::uint32_t sizeRow(unsigned r) { return 0x1D150 + 84 * r; }
// The size, spread and gate tables lie end to end from row 5 on: size row 25 ends at 0x1D9D8,
// where spread row 5 starts, and spread row 25 ends at 0x1DD20, where gate row 5 starts. A fixture
// row outside 5..25 can therefore land in a neighbouring table.
constexpr std::uint32_t gateRow(unsigned r) { return 0x1DB04 + 108 * r; }
constexpr std::uint32_t mantissas = 0x17FB4;

// Every routine's arguments start here in these fixtures (free argument space of the ROM).
constexpr std::uint32_t args = 0x192CC;

class FirmwareRoutine : public ::testing::Test
{
protected:
    // Each run gets a new context but the same workspace. With the default old word 0, a new byte
    // of 0 counts as unchanged in the kinds that compare the two words.
    bool run(RoutineKind kind, std::uint16_t newWord, std::uint16_t oldWord = 0, unsigned type = 1, unsigned word = 5)
    {
        q5::RoutineContext context{ w };
        context.unitType = type;
        context.wordIndex = word;
        context.programWordIndex = word;
        context.newWord = newWord;
        context.oldWord = oldWord;
        context.argument = args;
        return q5::runFirmwareRoutine(kind, context);
    }

    int coefficient(int step) const
    {
        // Coefficients are 12-bit two's complement: 0xC00 is 3072 and reads as 3072 - 4096 =
        // -1024.
        const int c = w.coefficient[static_cast<std::size_t>(step)] & 0xFFF;
        return c >= 0x800 ? c - 0x1000 : c;
    }

    std::uint32_t address(int step) const
    {
        const auto s = static_cast<std::size_t>(step);
        // The high register's two low bits become address bits 15 and 16, so 0x17FFF is high 2
        // with low 0x7FFF.
        return static_cast<std::uint32_t>((w.addressHigh[s] & 3) << 15 | w.addressLow[s]);
    }

    std::vector<int> coefficients(int first, int last) const
    {
        std::vector<int> v;
        for (int s = first; s <= last; ++s)
            v.push_back(coefficient(s));
        return v;
    }

    std::uint16_t ramWord(unsigned offset) const { return w.ram16(offset); }
    // Word 5, the default of run(), lies at 0x6A and word 7 at 0x6E; fixtures that place other
    // inputs in RAM have to keep clear of the word under test.
    static constexpr unsigned wordOffset(unsigned word) { return 0x60 + 2 * word; }

    void setRamWord(unsigned offset, std::uint16_t value) { w.storeRam16(offset, value); }

    // Marks a step's coefficient so a test can see that nothing wrote it.
    void mark(int step) { w.coefficient[static_cast<std::size_t>(step)] = 0x777; }
    // Below 0x800, so coefficient() returns it without a sign change.
    static constexpr int marked = 0x777;

    // Must stay declared before w, because members are initialised in that order and w is built
    // from rom.view(). Tests write to the ROM after that, and w has to see those writes.
    FixtureRom rom;
    q5::CompileWorkspace w{ rom.view() };
};

// The level word is sign and magnitude: bit 15 negates the rest, so 0x8400 is -1024, 0x8001 is -1
// and 0x8000 is a plain 0.
TEST_F(FirmwareRoutine, WriteLevelTurnsTheLevelWordIntoACoefficient)
{
    rom.byte(args, 0x20); // step 16, coefficient slot
    const struct
    {
        std::uint16_t word;
        int coefficient;
    } cases[] = { { 0x0400, 1024 }, { 0x8400, -1024 }, { 0x8000, 0 }, { 0x0123, 0x123 }, { 0x8001, -1 } };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(run(RoutineKind::WriteLevel, c.word));
        EXPECT_EQ(coefficient(16), c.coefficient) << std::hex << c.word;
        EXPECT_EQ(ramWord(wordOffset(5)), c.word);
    }
}

TEST_F(FirmwareRoutine, WriteDelayAndWriteDelayCompactSetAddressesBelowTheirBase)
{
    rom.bytesAt(args, { 0xEE, 0xEE, 0xEE, 0x01, 0x10, 0x00, 0x30 }); // kind 1: high 1, base 0x1000, step 24
    const struct
    {
        std::uint16_t word;
        std::uint32_t address;
    } delays[] = { { 0x1000, 0x08000 }, { 0x0800, 0x08800 }, { 0x0000, 0x09000 }, { 0x1001, 0x17FFF } };
    // The address is high x 0x8000 plus base - word taken modulo 65536. For 0x1001 the difference
    // wraps to 0xFFFF, and 0x8000 + 0xFFFF = 0x17FFF, so the carry turns high 1 into high 2.
    for (const auto& c : delays)
    {
        ASSERT_TRUE(run(RoutineKind::WriteDelay, c.word));
        EXPECT_EQ(address(24), c.address) << std::hex << c.word;
        EXPECT_EQ(w.control[24], 0) << "only address registers are written";
        EXPECT_EQ(ramWord(wordOffset(5)), c.word);
    }

    rom.bytesAt(args, { 0xEE, 0x02, 0x01, 0x00, 0xEE, 0x32 }); // kind 5: high 2, base 0x0100, step 25
    ASSERT_TRUE(run(RoutineKind::WriteDelayCompact, 0x0040));
    EXPECT_EQ(address(25), 0x100C0u);
    ASSERT_TRUE(run(RoutineKind::WriteDelayCompact, 0x0101));
    EXPECT_EQ(address(25), 0x1FFFFu) << "one past the base wraps below it, then the high part is added";
}

// The word's low byte selects the decay row, and the row's last byte m selects the damping row.
// List 1 sends row bytes 0 to 5 to the six slots of each entry, list 2 sends byte 6, and list 3
// writes damping values as pairs of opposite sign.
TEST_F(FirmwareRoutine, WriteDecayWritesItsThreeLists)
{
    // Halving drops the lowest bit: 0x7F becomes 0x3F, then 0x3F0 = 1008.
    rom.bytesAt(decayRow(7), { 0x40, 0x80, 0xFF, 0x02, 0x00, 0x7F, 0x12, 0x03 });
    rom.bytesAt(dampingRow(4), { 0x11, 0x22, 0x33 }); // damping row m + 1 for m = 3
    rom.wordsAt(args, { 0x0001 });                    // list 1: two entries of six slot bytes
    rom.bytesAt(args + 2, { 0x10, 0x12, 0x14, 0x16, 0x18, 0x1A });
    rom.bytesAt(args + 8, { 0x1C, 0x00, 0x00, 0x00, 0x00, 0x1E }); // slot 0 is skipped
    rom.wordsAt(args + 14, { 0x0000 });                            // list 2: one slot
    rom.bytesAt(args + 16, { 0x20 });
    // In a slot word the low byte takes the positive value: 0x2422 puts 0x110 in step 17 and
    // -0x110 in step 18. The fourth word repeats the second damping value, and the last word, 0,
    // is skipped.
    rom.wordsAt(args + 18, { 0x0000, 0x2422, 0x2826, 0x2C2A, 0x302E, 0x0000 }); // list 3: one entry of five slot words

    ASSERT_TRUE(run(RoutineKind::WriteDecay, 0x0307));
    // Row bytes halved with the sign kept, in 1/2048 steps: 0x40 -> 0x200, 0x80 -> 0xC00, 0xFF -> 0xFF0 ...
    EXPECT_EQ(coefficients(8, 13), (std::vector<int>{ 512, -1024, -16, 16, 0, 1008 }));
    EXPECT_EQ(coefficient(14), 512);
    EXPECT_EQ(coefficient(15), 1008);
    EXPECT_EQ(coefficient(16), 0x120) << "list 2 takes row byte 6 << 4";
    EXPECT_EQ(coefficients(17, 24), (std::vector<int>{ 0x110, -0x110, 0x220, -0x220, 0x330, -0x330, 0x220, -0x220 }));
    EXPECT_EQ(ramWord(wordOffset(5)), 0x0307);
}

TEST_F(FirmwareRoutine, WriteDecayClampsItsRowTo1Through189)
{
    // The limit on m shows that it comes from the row and not from the word: 0x0300 has high byte
    // 3, which would select damping row 4, but the expected 0x10 is the 0x01 of row 20 shifted
    // left by four.
    rom.bytesAt(decayRow(1), { 0x10, 0, 0, 0, 0, 0, 0, 0x30 }); // m = 48 acts as 19: damping row 20
    rom.bytesAt(decayRow(189), { 0x20 });
    rom.bytesAt(dampingRow(20), { 0x01 });
    rom.wordsAt(args, { 0x0000 });
    rom.bytesAt(args + 2, { 0x10, 0, 0, 0, 0, 0 });
    rom.wordsAt(args + 8, { 0x0000 });
    rom.bytesAt(args + 10, { 0xFF });
    rom.wordsAt(args + 12, { 0x0000, 0x2422, 0xFFFF, 0xFFFF, 0, 0 });

    ASSERT_TRUE(run(RoutineKind::WriteDecay, 0x0300)); // low byte 0: row 1
    EXPECT_EQ(coefficient(8), 0x80);
    EXPECT_EQ(coefficient(17), 0x10);
    ASSERT_TRUE(run(RoutineKind::WriteDecay, 0x00C8)); // 200: row 189
    EXPECT_EQ(coefficient(8), 0x100);
}

// The first slot of each pair gets 4 x word and the second 1024 less that, so the two add up to
// 1024: 64 gives 256 and 768.
TEST_F(FirmwareRoutine, WriteCrossfadeSplitsTheWordBetweenItsPairs)
{
    rom.wordsAt(args, { 0x0001 });
    rom.bytesAt(args + 2, { 0x40, 0x42, 0x44, 0x46 });
    const struct
    {
        std::uint16_t word;
        int a, b;
    } cases[] = { { 0, 0, 1024 }, { 256, 1024, 0 }, { 64, 256, 768 } };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(run(RoutineKind::WriteCrossfade, c.word));
        EXPECT_EQ(coefficients(32, 35), (std::vector<int>{ c.a, c.b, c.a, c.b })) << c.word;
    }
}

// Each list entry is three words: slot, high part and base. An entry's position in its list
// selects the word of the table row that is subtracted from its base.
class WriteDimension : public FirmwareRoutine
{
protected:
    void SetUp() override
    {
        rom.wordsAt(args, { 0x0050, 0x0001, 0x2000, 0x0056, 0x0000, 0x0000 }); // spread list: steps 40 and 43
        // A spread row has 20 words, so 20 entries of 6 bytes put the size list at offset 120.
        rom.wordsAt(args + 120, { 0x0052, 0x0000, 0x1000 });                   // size list: steps 41 and 42
        // Entry 41 is the last, matching the row word at byte 82, so both ends of the size list
        // are covered.
        rom.wordsAt(args + 120 + 6 * 41, { 0x0054, 0x0000, 0x1100 });
        rom.wordsAt(spreadRow(5), { 0x0100 });
        rom.wordsAt(spreadRow(10), { 0x0300, 0x0001 });
        rom.wordsAt(spreadRow(25), { 0x0200 });
        rom.word(sizeRow(5), 0x0010);
        rom.word(sizeRow(5) + 82, 0x0020);
        rom.word(sizeRow(12), 0x0040);
        rom.word(sizeRow(12) + 82, 0x0041);
        rom.word(sizeRow(25), 0x0030);
    }
};

// The high byte selects the spread row and the low byte the size row, each limited to 5..25. Here
// the high part counts in units of 65536, not 0x8000 as in the delay kinds: 0x10000 + 0x2000 -
// 0x0300 = 0x11D00.
TEST_F(WriteDimension, RecomputesSpreadAndSizeAddresses)
{
    ASSERT_TRUE(run(RoutineKind::WriteDimension, 0x0A0C));
    EXPECT_EQ(address(40), 0x11D00u) << "H * 65536 + base - row word";
    EXPECT_EQ(address(43), 0x0FFFFu) << "base below the row word wraps modulo 65536";
    EXPECT_EQ(address(41), 0x0FC0u);
    EXPECT_EQ(address(42), 0x10BFu);
    EXPECT_EQ(ramWord(wordOffset(5)), 0x0A0C);

    ASSERT_TRUE(run(RoutineKind::WriteDimension, 0x0102)); // both bytes below 5: row 5
    EXPECT_EQ(address(40), 0x11F00u);
    EXPECT_EQ(address(41), 0x0FF0u);
    EXPECT_EQ(address(42), 0x10E0u);

    ASSERT_TRUE(run(RoutineKind::WriteDimension, 0x1A1A)); // above 25: row 25
    EXPECT_EQ(address(40), 0x11E00u);
    EXPECT_EQ(address(41), 0x0FD0u);
}

TEST_F(WriteDimension, AnUnchangedHalfIsNotRecomputed)
{
    // Register 0x52 is twice step 41. The planted address survives because the low byte is 0x0C in
    // both words, so the size list is left alone.
    w.writeRegister(0x52, 0x8000 | 0x1234); // step 41 low address
    ASSERT_TRUE(run(RoutineKind::WriteDimension, 0x0A0C, 0x050C));
    EXPECT_EQ(address(40), 0x11D00u);
    EXPECT_EQ(address(41), 0x1234u);

    // This replaces the low part alone. The high part still holds 2 from the run before, which is
    // why the address reads 0x10555.
    w.writeRegister(0x50, 0x8000 | 0x0555); // step 40 low address
    ASSERT_TRUE(run(RoutineKind::WriteDimension, 0x0A0C, 0x0A05));
    EXPECT_EQ(address(40), 0x10555u);
    EXPECT_EQ(address(41), 0x0FC0u);
}

// A "Gate" dimension word: the high byte moves the spread addresses, the low byte the gate groups
// and, through the envelopes, the gate's shape.
class WriteGateShape : public FirmwareRoutine
{
protected:
    // Word 33 is stored at 0xA2, clear of the envelope inputs at 0x68..0x6F. The default word 5
    // would be stored at 0x6A, on top of Y.
    static constexpr unsigned gateWord = 33;
    static constexpr std::uint32_t envelope = args + 136;

    void SetUp() override
    {
        rom.wordsAt(args, { 0x0060, 0x0000, 0x0500 }); // spread: step 48
        rom.wordsAt(spreadRow(10), { 0x0300 });
        rom.wordsAt(args + 120, { 0x0000, 0x0001, 0x0000, 0x0400 }); // one group of two steps, base 0x400
        rom.bytesAt(args + 128, { 0x62, 0x64 });                     // steps 49, 50
        rom.wordsAt(gateRow(6), { 0x0010, 0x0020 });
        // Envelope: RAM offsets of X, Y, Z and the size byte, row offset 0, four ramp steps.
        rom.wordsAt(envelope, { 0x0068, 0x006A, 0x006C, 0x006F, 0x0000, 0x0000, 0x0000, 0x0003 });
        rom.bytesAt(envelope + 16, { 0x70, 0x72, 0x74, 0x76, 0x78, 0x7A }); // steps 56..61
        // The envelope takes its times from the row of the size byte in RAM, here 5, while the
        // groups use row 6 from the word's low byte.
        rom.wordsAt(gateRow(5), { 100, 150, 250, 400 });
        for (unsigned k = 0; k < 16; ++k)
            rom.word(mantissas + 2 * k, static_cast<std::uint16_t>(1000 - 10 * k));
        // The envelope names offset 0x6F, the low byte of this big-endian word.
        setRamWord(0x6E, 0x0005); // size byte 5
    }

    std::vector<int> shape(std::uint16_t x, std::uint16_t y, std::uint16_t z)
    {
        setRamWord(0x68, x);
        setRamWord(0x6A, y);
        setRamWord(0x6C, z);
        // Marking all six slots first separates a slot that was written as 0 from one that was
        // never written.
        for (int s = 56; s <= 61; ++s)
            mark(s);
        EXPECT_TRUE(run(RoutineKind::WriteDimension, 0x0A06, 0x0000, 4 /* Gate */, gateWord));
        return coefficients(56, 61);
    }
};

TEST_F(WriteGateShape, WritesSpreadGroupsAndEnvelope)
{
    EXPECT_EQ(shape(400, 0x0000, 0), (std::vector<int>{ 1024, 774, 649, 0, 0, 24 }));
    EXPECT_EQ(address(48), 0x0200u);
    EXPECT_EQ(address(49), 0x03F0u);
    EXPECT_EQ(address(50), 0x03E0u);
    EXPECT_EQ(ramWord(wordOffset(gateWord)), 0x0A06);
}

// A linear slot at time v is 1024 - 5v / 2: 100 gives 774 and 150 gives 649. Ramp slots past the
// cutoff set by X get 0, and the last slot takes the value at v = X, so 400 gives 24. For X =
// 13200, 5v is 66000, whose low 16 bits are 464, hence 792.
TEST_F(WriteGateShape, EnvelopeForms)
{
    const struct
    {
        const char* name;
        std::uint16_t x, y, z;
        // In the alternate case the slot of 774 sits at odd address envelope + 17; the last slot's
        // address is odd too, but it is no ramp slot and keeps its sign. In the exponential case
        // 960 and 940 are mantissa entries 4 and 6, and 500 is half of entry 0.
        std::vector<int> expected;
    } cases[] = {
        { "linear", 400, 0x0000, 0, { 1024, 774, 649, 0, 0, 24 } },
        { "alternate negates ramp slots at odd addresses", 400, 0x0001, 0, { 1024, -774, 649, 0, 0, 24 } },
        { "reverse", 400, 0x8000, 0, { 24, 649, 774, 0, 0, 1024 } },
        { "exponential", 400, 0x0002, 10, { 1024, 960, 940, 0, 0, 500 } },
        { "short time: no ramp", 150, 0x0000, 0, { 1024, 0, 0, 0, 0, 649 } },
        { "Z = 0 keeps only the low 16 bits of 5v", 13200, 0x0000, 0, { 1024, 774, 649, 399, 24, 792 } },
        { "Z = 1 overflows to 0", 13200, 0x0000, 1, { 1024, 774, 649, 399, 24, 0 } },
        { "form 4 and above writes nothing", 400, 0x0004, 0, { marked, marked, marked, marked, marked, marked } },
        { "form 255 writes nothing", 400, 0x00FF, 0, { marked, marked, marked, marked, marked, marked } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(shape(c.x, c.y, c.z), c.expected) << c.name;
}

TEST_F(WriteGateShape, AnUnchangedLowByteLeavesGroupsAndEnvelopes)
{
    // Changing 0x0506 to 0x0A06 alters the high byte alone: the spread address moves, but the
    // group address stays at its initial 0 and the marked coefficient survives.
    setRamWord(0x68, 400);
    mark(56);
    ASSERT_TRUE(run(RoutineKind::WriteDimension, 0x0A06, 0x0506, 10 /* dual-mono Gate */, gateWord));
    EXPECT_EQ(address(48), 0x0200u);
    EXPECT_EQ(address(49), 0u);
    EXPECT_EQ(coefficient(56), marked);
}

TEST_F(FirmwareRoutine, StoreWordsOnlyStore)
{
    for (const RoutineKind kind : { RoutineKind::StoreWord, RoutineKind::StoreWordAlt })
    {
        ASSERT_TRUE(run(kind, 0xBEEF, 0, 1, 7));
        EXPECT_EQ(ramWord(wordOffset(7)), 0xBEEF);
    }
    // A fresh workspace on the same ROM serves as the reference for registers that were never
    // written.
    q5::CompileWorkspace untouched{ rom.view() };
    EXPECT_EQ(w.control, untouched.control);
    EXPECT_EQ(w.coefficient, untouched.coefficient);
    EXPECT_EQ(w.addressLow, untouched.addressLow);
}

// The row is the word itself limited to 1..20, without the + 1 that WriteDecay applies to m. The
// whole word is limited, not its low byte: 0x0100 selects row 20, while its low byte 0 would
// select row 1.
TEST_F(FirmwareRoutine, WriteDampingWritesCoefficientPairs)
{
    rom.bytesAt(dampingRow(1), { 0x01, 0x02, 0x03 });
    rom.bytesAt(dampingRow(3), { 0x11, 0x22, 0x33 });
    rom.bytesAt(dampingRow(20), { 0x0A, 0x0B, 0x0C });
    rom.word(args, 0x00FF);                                             // acts as 7: eight entries
    rom.wordsAt(args + 2, { 0x2422, 0x2826, 0x2C2A, 0x0000, 0x0000 });  // steps 17..22
    rom.wordsAt(args + 12, { 0x0000, 0xFFFF, 0xFFFF, 0x0000, 0x0000 }); // w0 = 0 is still written (step 0)
    rom.wordsAt(args + 22, { 0xFFFF, 0xFFFF, 0xFFFF, 0x3230, 0x3634 }); // w3, w4: steps 24..27
    // Unused entries need 0xFFFF in their first three words, as 0 there still names step 0; in the
    // last two words 0 means no slot.
    for (unsigned e = 3; e < 8; ++e)
        rom.wordsAt(args + 2 + 10 * e, { 0xFFFF, 0xFFFF, 0xFFFF, 0x0000, 0x0000 });
    rom.wordsAt(args + 2 + 10 * 8, { 0x3A38, 0xFFFF, 0xFFFF, 0, 0 }); // a ninth entry: beyond the limit

    const struct
    {
        std::uint16_t word;
        int d0, d1, d2;
    } cases[] = {
        { 0, 0x10, 0x20, 0x30 }, { 3, 0x110, 0x220, 0x330 }, { 20, 0xA0, 0xB0, 0xC0 }, { 0x0100, 0xA0, 0xB0, 0xC0 }
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(run(RoutineKind::WriteDamping, c.word));
        EXPECT_EQ(coefficients(17, 22), (std::vector<int>{ c.d0, -c.d0, c.d1, -c.d1, c.d2, -c.d2 })) << c.word;
        // Both bytes of that word name step 0, so the negative value, written second, is the one
        // that stays.
        EXPECT_EQ(coefficient(0), -c.d0);
        EXPECT_EQ(coefficients(24, 27), (std::vector<int>{ c.d1, -c.d1, c.d2, -c.d2 }));
        EXPECT_EQ(coefficient(28), 0) << "only eight entries";
        EXPECT_EQ(ramWord(wordOffset(5)), c.word);
    }
}

// The filter kinds read shelving and peaking tables; these make each table entry easy to follow:
// frequency f -> 100 + f, level x -> 16x (so a written shelving coefficient is -x), gain g -> 8g,
// Q q -> 2q, high-frequency correction 1000, second peak coefficient 16 (f + 200).
class FilterRoutine : public FirmwareRoutine
{
protected:
    // The tables lie end to end, so the loop bounds matter. Frequency entry 4 at 0x1E7DE follows
    // gain 240, and the Q entries start right after frequency 65.
    void SetUp() override
    {
        for (unsigned f = 4; f <= 65; ++f)
            rom.word(0x1E7D6 + 2 * f, static_cast<std::uint16_t>(100 + f));
        for (unsigned x = 0; x <= 1090; ++x)
            rom.word(0x1E898 + 2 * x, static_cast<std::uint16_t>(16 * x));
        for (unsigned g = 0; g <= 240; ++g)
            rom.word(0x1E5FC + 2 * g, static_cast<std::uint16_t>(8 * g));
        for (unsigned q = 0; q <= 7; ++q)
            rom.word(0x1E85A + 2 * q, static_cast<std::uint16_t>(2 * q));
        // Correction 43 is at 0x1E86A, right behind Q entry 7; a lower start would overwrite the Q
        // offsets.
        for (unsigned f = 43; f <= 65; ++f)
            rom.word(0x1E814 + 2 * f, 1000);
        // Entry 16 is at 0x1F11E, right behind level 1090, and entries are four bytes apart.
        for (unsigned f = 16; f <= 65; ++f)
            rom.word(0x1F0DE + 4 * f, static_cast<std::uint16_t>(16 * (f + 200)));
        // P1 at 0x70 reads 130 and P2 at 0x71 reads 100. A byte used as a gain is flat at 120;
        // used as a frequency, both exceed 65 and act as 65.
        setRamWord(0x70, 130 << 8 | 100); // gain bytes read through P1 and P2
    }

    void filterArguments(std::uint16_t type)
    {
        rom.wordsAt(args, { type, 0x0080, 0x0070, 0x8482, 0x0071 }); // S1: step 64; S2: steps 65 and 66
    }
};

// For 0x0100 with 0x1020, frequency 16 gives level 116, and gain 130 is 10 above 120, so the level
// drops to 106 and the coefficient is -106. The low byte 32 gives 132 with no shift, as a gain of
// 100 is below 120. In a pair, frequency 65 gives 165, and gain 32 gives 8 x 32 >> 2 = 64.
TEST_F(FilterRoutine, WriteFilterWordBySectionType)
{
    const struct
    {
        std::uint16_t type;
        std::uint16_t word;
        int first, second, third;
    } cases[] = {
        { 0x0100, 0x1020, -106, -132, 0 },  // two coefficients; gain 130 lowers the level for types below 3
        { 0x0200, 0x1020, -106, -132, 0 },  // any non-zero high byte
        { 0x0103, 0x1020, -126, -132, 0 },  // type 3 raises it
        { 0x0102, 0x1020, -106, -165, 64 }, // pair: frequency from RAM, gain 32 from the word, h >> 2
        { 0x0102, 0x1082, -106, -155, 260 }, { 0x0105, 0x1020, -126, -165, -64 }, // type 5: (-2h) >> 3
        { 0x0100, 0x0220, -94, -132, 0 },                                         // frequency index below 4 acts as 4
        { 0x0100, 0xC820, -155, -132, 0 },                                        // above 65 acts as 65
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.type << " " << c.word);
        // A new workspace clears step 66, which a pair type writes and the others must leave at 0.
        // It also drops the RAM contents, so the gain bytes are set again.
        w = q5::CompileWorkspace{ rom.view() };
        setRamWord(0x70, 130 << 8 | 100);
        filterArguments(c.type);
        ASSERT_TRUE(run(RoutineKind::WriteFilterWord, c.word));
        EXPECT_EQ(coefficients(64, 66), (std::vector<int>{ c.first, c.second, c.third }));
        EXPECT_EQ(ramWord(wordOffset(5)), c.word);
    }
}

TEST_F(FilterRoutine, ShelvingGainAbove240ActsAs240)
{
    filterArguments(0x0100);
    setRamWord(0x70, 240 << 8 | 100);
    ASSERT_TRUE(run(RoutineKind::WriteFilterWord, 0x1020));
    const int at240 = coefficient(64);
    setRamWord(0x70, 250 << 8 | 100);
    ASSERT_TRUE(run(RoutineKind::WriteFilterWord, 0x1020));
    EXPECT_EQ(coefficient(64), at240);
    EXPECT_EQ(at240, -1090) << "116 - 120 wraps in 16 bits and clamps to the last level";
}

// A type word needs a non-zero high byte and a low byte that belongs to the routine: 0x0101 and
// 0x0104 are refused here but accepted by WriteFilterPair. The mark shows that a refused call
// wrote no coefficient to step 64.
TEST_F(FilterRoutine, FilterKindsRejectForeignTypeWords)
{
    for (const std::uint16_t type : { 0x0000, 0x0001, 0x0002, 0x0101, 0x0104, 0x0106, 0x01FF })
    {
        filterArguments(type);
        mark(64);
        EXPECT_FALSE(run(RoutineKind::WriteFilterWord, 0x1020)) << std::hex << type;
        EXPECT_FALSE(run(RoutineKind::WriteFilterWithCopies, 0x1020)) << std::hex << type;
        EXPECT_EQ(coefficient(64), marked);
    }
    for (const std::uint16_t type : { 0x0100, 0x0001, 0x0004, 0x0102, 0x0105 })
    {
        rom.word(args, type);
        EXPECT_FALSE(run(RoutineKind::WriteFilterPair, 0x2040)) << std::hex << type;
    }
}

// Each copied pair gets the level written last and the second coefficient, if there was one. In
// the third case the low byte is 0 in both words, so the last level is the -106 of the first
// section.
TEST_F(FilterRoutine, WriteFilterWithCopiesRepeatsTheLastValues)
{
    rom.wordsAt(args + 10, { 0x0001 });
    rom.bytesAt(args + 12, { 0x90, 0x92, 0x94, 0x96 }); // steps 72..75
    const struct
    {
        std::uint16_t type, word, old;
        int first, second;
    } cases[] = {
        { 0x0100, 0x1020, 0x0000, -132, marked }, // out1 stays 0xFFFF: second slots untouched
        { 0x0102, 0x1020, 0x0000, -165, 64 },
        { 0x0102, 0x1000, 0x0000, -106, marked }, // unchanged gain: the pair is skipped
    };
    for (const auto& c : cases)
    {
        filterArguments(c.type);
        for (int s = 72; s <= 75; ++s)
            mark(s);
        ASSERT_TRUE(run(RoutineKind::WriteFilterWithCopies, c.word, c.old));
        EXPECT_EQ(coefficients(72, 75), (std::vector<int>{ c.first, c.second, c.first, c.second }))
            << std::hex << c.type;
    }
}

// Each byte of the word is the gain of one pair. From 0x2000 to 0x2040 the low byte alone changes,
// so steps 70 and 71 get -165 and 8 x 64 >> 2 = 128.
TEST_F(FilterRoutine, WriteFilterPairWritesOnlyChangedGains)
{
    rom.wordsAt(args, { 0x0101, 0x8A88, 0x0071, 0x8E8C, 0x0070 }); // steps 68, 69 and 70, 71
    for (int s = 68; s <= 71; ++s)
        mark(s);
    ASSERT_TRUE(run(RoutineKind::WriteFilterPair, 0x2040, 0x2000));
    EXPECT_EQ(coefficients(68, 71), (std::vector<int>{ marked, marked, -165, 128 }));
    EXPECT_EQ(ramWord(wordOffset(5)), 0x2040);

    rom.word(args, 0x0104);
    // Now both bytes differ from the old word, and this type uses (-2h) >> 3: gain 32 gives -64
    // and gain 64 gives -128.
    ASSERT_TRUE(run(RoutineKind::WriteFilterPair, 0x2040, 0x1F00));
    EXPECT_EQ(coefficients(68, 71), (std::vector<int>{ -165, -64, -165, -128 }));
}

// The word holds frequency 20 and gain 120. The new frequency is combined with gain and Q from
// 0x72, and the new gain with frequency and Q from 0x74. For the latter the level is 150 + 6 +
// 1000 = 1156, limited to 1090.
TEST_F(FilterRoutine, WritePeakFilter)
{
    rom.wordsAt(args, { 0x0109, 0x9492, 0x0072, 0x0073, 0x9896, 0x0074, 0x0075 }); // steps 73, 74 and 75, 76
    setRamWord(0x72, 100 << 8 | 9);                                                // gain 100, Q 9 (acts as 7)
    setRamWord(0x74, 50 << 8 | 3);                                                 // frequency 50, Q 3

    ASSERT_TRUE(run(RoutineKind::WritePeakFilter, 0x1478));
    EXPECT_EQ(coefficient(73), 154) << "120 + 14 + (120 - 100)";
    EXPECT_EQ(coefficient(74), 220);
    EXPECT_EQ(coefficient(75), 1090) << "the high-frequency correction runs past the level table's end";
    EXPECT_EQ(coefficient(76), -240) << "(-2 * 960) >> 3";
    EXPECT_EQ(ramWord(wordOffset(5)), 0x1478);

    mark(75);
    // Frequency 16 gives 116 + 14 + 20 = 150 for step 73 and 16 + 200 = 216 for step 74.
    ASSERT_TRUE(run(RoutineKind::WritePeakFilter, 0x0300, 0x0000)); // frequency 3 acts as 16; gain unchanged
    EXPECT_EQ(coefficient(73), 150);
    EXPECT_EQ(coefficient(74), 216);
    EXPECT_EQ(coefficient(75), marked);

    rom.word(args, 0x0108);
    EXPECT_FALSE(run(RoutineKind::WritePeakFilter, 0x1478));
}

// Q comes in the high byte: frequency 30 gives 130, Q 3 adds 6 and gain 100 adds 20, making 156.
// The limit of 7 applies to the table lookup alone, since the stored word still shows 9.
TEST_F(FilterRoutine, WritePeakQ)
{
    rom.wordsAt(args, { 0x010A, 0x0098, 0x0072, 0x0074 }); // step 76; gain at 0x72, frequency at 0x74
    setRamWord(0x72, 100 << 8);
    setRamWord(0x74, 30 << 8);
    ASSERT_TRUE(run(RoutineKind::WritePeakQ, 0x0300));
    EXPECT_EQ(coefficient(76), 156);
    ASSERT_TRUE(run(RoutineKind::WritePeakQ, 0x0955)); // Q 9 acts as 7
    EXPECT_EQ(coefficient(76), 164);
    EXPECT_EQ(ramWord(wordOffset(5)), 0x0900) << "the stored low byte is 0";

    rom.word(args, 0x0109);
    EXPECT_FALSE(run(RoutineKind::WritePeakQ, 0x0300));
}

TEST_F(FirmwareRoutine, UnknownKindsFail)
{
    EXPECT_FALSE(run(static_cast<RoutineKind>(14), 1));
    EXPECT_FALSE(run(static_cast<RoutineKind>(255), 1));
}

TEST(FirmwareRoutineTable, HasTheTwentyFourEntryPoints)
{
    ASSERT_EQ(q5::firmwareRoutineTable.size(), 24u);
    EXPECT_EQ(q5::firmwareRoutineTable[0].routineAddress, 0x6E74);
    EXPECT_EQ(q5::firmwareRoutineTable[23].routineAddress, 0x7922);
    EXPECT_EQ(q5::firmwareRoutineTable[23].kind, RoutineKind::WriteFilterPair);
    // Kinds below 10 compare the entry with itself, so the loop holds only kinds from 10 up to
    // entry 1.
    for (const auto& r : q5::firmwareRoutineTable)
        EXPECT_EQ(r.entry, static_cast<int>(r.kind) >= 10 ? 1 : r.entry);
}
} // namespace
