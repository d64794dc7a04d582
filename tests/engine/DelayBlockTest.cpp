/*
 * Builds programs for the two delay blocks, compiles them and compares the engine's output with
 * formulas for echo times, levels and filter curves. MonoSt turns parameters into program words.
 * Its encode() can also run over a base program, where it keeps words set by hand and rewrites
 * those that parameters and sync govern. The measuring tests go through isolate(), base(),
 * setWord(), encode() and response(), so that one block is heard alone. Level words hold 1.0 as
 * 0x0400, with the top bit as polarity. The later tests cover type pairs, factory presets and long
 * noise runs.
 */
#include "FactoryCells.h"
#include "ParameterTable.h"
#include "ProgramCompiler.h"
#include "ProgramEncoder.h"
#include "ReverbEngine.h"
#include "StereoEq.h"

#include "ReverbMeasures.h"
#include "SanitizedBuild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <deque>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

// The dual-mono "Delay 1" and "Delay 2" blocks, in either half, on the real compiler and engine at
// 40000 Hz, with their programs built by the encoder.
namespace
{
using measures::rate;

// Type numbers as a program carries them. The mono_rev parameters are lower by 8, so 12 is set as
// 4 and 13 as 5.
constexpr int delay1 = 12, delay2 = 13;

// The Mono-ST parameters the encoder reads, held in atomics as the processor holds them.
class MonoSt
{
public:
    // Every add() has to come before the table is built: the table keeps pointers to the ids'
    // characters, and a growing vector may move its strings and leave those pointers dangling.
    MonoSt()
    {
        add("rev_algorithm", 6);
        add("mono_rev1", 0);
        add("mono_rev2", 0);
        for (const char* n : { "1", "2" })
            for (const char* l : { "revc_revLvl", "revc_revPh", "revc_dirLvl", "revc_dirPh", "revc_sendLvl",
                                   "revc_sendPh", "revc_r1oLvl", "revc_r1oPh" })
                add(std::string(l) + n, 0);
        add("d1_time", 8000);
        add("d1_fb", 45);
        add("d1_fbPh", 0);
        add("d2_predelay", 2000);
        for (std::size_t i = 0; i < ids.size(); ++i)
            table.push_back({ ids[i].c_str(), &values[i], 0.0f });
        q5::sortParameterTable(table);
    }

    // The table points at these same atomics, so a new value reaches the next encode() with no
    // rebuild. An unknown id throws, so a misspelt name cannot leave a test running on defaults.
    void set(const std::string& id, float v)
    {
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == id)
            {
                values[i].store(v);
                return;
            }
        throw std::runtime_error("no parameter " + id);
    }

    // One delay block of `type` in the half `block` (0 REV1, 1 REV2), the other half Off, so that
    // the output is that block alone: REV1 takes in 1, REV2 in 2, both at full level.
    void isolate(int type, int block)
    {
        set("mono_rev1", block == 0 ? static_cast<float>(type - 8) : 0.0f);
        set("mono_rev2", block == 1 ? static_cast<float>(type - 8) : 0.0f);
        set("revc_revLvl1", 100);
        set("revc_revLvl2", 100);
        set("revc_r1oLvl1", 100);
        set("revc_r1oLvl2", 100);
    }

    // s1 and s2 are the sync times in words for REV1 and REV2, with -1 for off. `base` supplies
    // the words that no parameter governs.
    q5::HardwareProgram encode(const q5::HardwareProgram& base = {}, int s1 = -1, int s2 = -1) const
    {
        return q5::ProgramEncoder::encode(table, base, s1, s2);
    }

private:
    void add(const std::string& id, float v)
    {
        ids.push_back(id);
        values.emplace_back(v);
    }
    std::vector<std::string> ids;
    // Atomics can be neither copied nor moved. A deque grows at the end without relocating its
    // elements, so the addresses in the table stay valid.
    std::deque<std::atomic<float>> values;
    q5::ParameterTable table;
};

// Program word index of word i of the delay block in half `block` of a program.
int wordOf(const q5::HardwareProgram& p, int block, int i)
{
    // REV1's type is in `choice` and its words come first, 4 more than blockWordCount() reports.
    // For a count of 18, word 0 of REV2 is program word 22.
    return block == 0 ? i : q5::blockWordCount(p.choice) + 4 + i;
}

void setWord(q5::HardwareProgram& p, int block, int i, unsigned v)
{
    // Patterns above 0x7FFF turn negative here; word() undoes this, so a time such as 60000 reads
    // back whole.
    p.words[static_cast<std::size_t>(wordOf(p, block, i))] = static_cast<std::int16_t>(v);
}

unsigned word(const q5::HardwareProgram& p, int block, int i)
{
    return static_cast<std::uint16_t>(p.words[static_cast<std::size_t>(wordOf(p, block, i))]);
}

q5::CompiledProgram compiled(const q5::HardwareProgram& p)
{
    q5::CompiledProgram out;
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. After a
    // failure the caller still receives `out`.
    EXPECT_EQ(q5::ProgramCompiler::compile(p, out), q5::compileOk) << q5::programText(p);
    return out;
}

// The response of the isolated block to an impulse on its own input.
std::vector<double> response(const q5::HardwareProgram& p, int block, int samples, bool right = false)
{
    const measures::Stereo r = measures::impulseResponse(compiled(p), samples, block == 0, block == 1);
    return right ? r.right : r.left;
}

// Filter words that leave the signal untouched: flat peak (Q 2), flat shelves.
void flatFilters(q5::HardwareProgram& p, int type, int block)
{
    if (type == delay1)
    {
        // The high byte is a frequency index and the low byte a gain index, where 0x78 is flat.
        // The peak's second word has Q in its high byte. The last four words each serve two
        // shelves: both frequencies in one word, both gains in the next.
        const unsigned w[] = { 0x2878, 0x0200, 0x2878, 0x2878, 0x2828, 0x7878, 0x2828, 0x7878 };
        for (int i = 0; i < 8; ++i)
            setWord(p, block, 14 + i, w[i]);
    }
    else
    {
        // Delay 2 has its single shelves at words 7 and 8, apart from the paired ones.
        setWord(p, block, 7, 0x2878);
        setWord(p, block, 8, 0x2878);
        const unsigned w[] = { 0x2878, 0x7878, 0x2828, 0x7878 };
        for (int i = 0; i < 4; ++i)
            setWord(p, block, 17 + i, w[i]);
    }
}

// A base program for the isolated block: its default text, flat filters, and Delay 1 with one tap
// per side (tap 4 left, tap 5 right, taps 8 and 9 silent).
q5::HardwareProgram base(const MonoSt& m, int type, int block)
{
    // The encoded words come first because the flat filters and taps replace some of them. Callers
    // add their own words and encode the result once more.
    q5::HardwareProgram p = m.encode();
    flatFilters(p, type, block);
    if (type == delay1)
    {
        // With unequal taps, a swap of left and right shows in the response.
        setWord(p, block, 4, 3000);
        setWord(p, block, 5, 5001);
        setWord(p, block, 6, 0x0400);
        setWord(p, block, 7, 0x0400);
        setWord(p, block, 10, 0);
        setWord(p, block, 11, 0);
    }
    return p;
}

double magnitudeAt(const std::vector<double>& x, int start, int length, double hz)
{
    // One Fourier term, at a frequency that need not fall on a bin. Counting time from `start`
    // changes only the phase, so an echo at 3000 compares directly with a reference that starts at
    // 0.
    std::complex<double> sum = 0.0;
    const double w = 2.0 * std::numbers::pi * hz / rate;
    for (int n = 0; n < length; ++n)
        sum += x[static_cast<std::size_t>(start + n)] * std::polar(1.0, -w * n);
    return std::abs(sum);
}

double db(double x) { return 20.0 * std::log10(x); }

// ---------------------------------------------------------------------------------------------
// Delay 1: echo period and feedback ratio.

struct EchoCase
{
    int block;
    int time;
    double feedback; // percent
    bool inverted;
    int sync; // -1 off
};

class Delay1Echoes : public ::testing::TestWithParam<EchoCase>
{
};

TEST_P(Delay1Echoes, RepeatAtTheLoopTimeScaledByTheFeedback)
{
    const EchoCase c = GetParam();
    MonoSt m;
    m.isolate(delay1, c.block);
    m.set("d1_time", static_cast<float>(c.time));
    m.set("d1_fb", static_cast<float>(c.feedback));
    m.set("d1_fbPh", c.inverted ? 1.0f : 0.0f);
    // Only the half under test gets the sync time; the other half stays at -1.
    const q5::HardwareProgram p =
        m.encode(base(m, delay1, c.block), c.block == 0 ? c.sync : -1, c.block == 1 ? c.sync : -1);
    const int period = c.sync > 0 ? c.sync : c.time;
    ASSERT_EQ(static_cast<int>(word(p, c.block, 12)), period);
    // Feedback is stored in steps of 1/1024: 35 % becomes round(358.4) / 1024 = 0.3496, so the
    // echoes follow the rounded ratio.
    const double fb = (c.inverted ? -1.0 : 1.0) * std::round(c.feedback * 10.24) / 1024.0;
    const int echoes = 4;
    const int taps[2] = { static_cast<int>(word(p, c.block, 4)), static_cast<int>(word(p, c.block, 5)) };
    // Adding half the divisor rounds to nearest: time 8000 with sync 6000 moves the tap from 3000
    // to (8000 + 36000000) / 16000 = 2250.
    if (c.sync > 0) // the taps keep their proportion to the loop
        EXPECT_EQ(taps[0], (c.time + 2LL * c.sync * 3000) / (2LL * c.time));
    for (int side = 0; side < 2; ++side)
    {
        // Reaches 100 samples past the fourth echo, which sits three periods after the tap.
        const std::vector<double> y = response(p, c.block, taps[side] + (echoes - 1) * period + 100, side == 1);
        std::vector<double> expected(y.size(), 0.0);
        // The first echo has full level, since fb to the power 0 is 1. All samples in between are
        // expected to be 0, so stray echoes fail too.
        for (int k = 0; k < echoes; ++k)
            expected[static_cast<std::size_t>(taps[side] + k * period)] = std::pow(fb, k);
        for (std::size_t n = 0; n < y.size(); ++n)
            ASSERT_NEAR(y[n], expected[n], 1e-9) << "side " << side << " sample " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(BothHalves, Delay1Echoes,
                         ::testing::Values(EchoCase{ 0, 8000, 50.0, false, -1 }, EchoCase{ 1, 8000, 50.0, false, -1 },
                                           EchoCase{ 0, 12345, 89.0625, true, -1 }, EchoCase{ 1, 6001, 25.0, true, -1 },
                                           EchoCase{ 0, 65516, 75.0, false, -1 }, EchoCase{ 1, 60000, 35.0, false, -1 },
                                           EchoCase{ 0, 8000, 50.0, false, 6000 },
                                           EchoCase{ 1, 8000, 62.5, true, 19200 },
                                           EchoCase{ 0, 20000, 50.0, false, 32767 }),
                         [](const ::testing::TestParamInfo<EchoCase>& info)
                         {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique. Feedback is not in the name, so two cases that differ in
                             // it alone would clash.
                             const EchoCase& c = info.param;
                             return "Rev" + std::to_string(c.block + 1) + "Words" + std::to_string(c.time)
                                    + (c.inverted ? "Inverted" : "")
                                    + (c.sync >= 0 ? "Sync" + std::to_string(c.sync) : "");
                         });

TEST(Delay1Echoes, AtFullFeedbackTheRepeatsStayBounded)
{
    for (int block = 0; block < 2; ++block)
        for (bool inverted : { false, true })
        {
            MonoSt m;
            m.isolate(delay1, block);
            m.set("d1_time", 1000);
            // 100 % is 1024 / 1024, a loop gain of exactly 1, the largest at which repeats do not
            // grow.
            m.set("d1_fb", 100);
            m.set("d1_fbPh", inverted ? 1.0f : 0.0f);
            const std::vector<double> y = response(m.encode(base(m, delay1, block)), block, 200000);
            double peak = 0.0;
            for (double v : y)
                peak = std::max(peak, std::abs(v));
            EXPECT_LE(peak, 1.0 + 1e-9);
            // Repeat 196 sits at 199000, the last one inside the 200000 samples.
            EXPECT_NEAR(std::abs(y[3000 + 196 * 1000]), 1.0, 1e-9) << "the echoes do not fade either";
        }
}

// ---------------------------------------------------------------------------------------------
// Delay 2: pre-delay and the two delays.

struct Delay2Case
{
    int block;
    int predelay, a, b;
    int sync;
};

class Delay2Taps : public ::testing::TestWithParam<Delay2Case>
{
};

TEST_P(Delay2Taps, PreDelayAndDelaysSitAtTheirWords)
{
    const Delay2Case c = GetParam();
    MonoSt m;
    m.isolate(delay2, c.block);
    m.set("d2_predelay", static_cast<float>(c.predelay));
    q5::HardwareProgram b = base(m, delay2, c.block);
    setWord(b, c.block, 5, 0x0200); // pre-delay tap: left 0.5,
    // The sign is a separate top bit, not two's complement: 0x8100 is minus 0x100 / 0x400, or
    // -0.25.
    setWord(b, c.block, 6, 0x8100); // right -0.25
    setWord(b, c.block, 9, 0x0200); // feedback of A 0.5
    setWord(b, c.block, 10, 0);     // no cross levels
    setWord(b, c.block, 11, 0);
    setWord(b, c.block, 12, 0x8100); // feedback of B -0.25
    setWord(b, c.block, 13, static_cast<unsigned>(c.a));
    setWord(b, c.block, 14, static_cast<unsigned>(c.b));
    setWord(b, c.block, 15, 0x0400); // A left
    setWord(b, c.block, 16, 0x0300); // B right 0.75
    // This pass writes the pre-delay into word 4 and, with sync on, rescales words 13 and 14.
    const q5::HardwareProgram p = m.encode(b, c.block == 0 ? c.sync : -1, c.block == 1 ? c.sync : -1);
    int a = c.a, d = c.b;
    if (c.sync > 0)
    {
        // Sync sets the longer delay and the other follows in proportion, rounded: 12000 and 6000
        // under sync 30000 become 30000 and 15000.
        const long long longer = std::max(c.a, c.b);
        a = static_cast<int>((longer + 2LL * c.sync * c.a) / (2 * longer));
        d = static_cast<int>((longer + 2LL * c.sync * c.b) / (2 * longer));
    }
    ASSERT_EQ(static_cast<int>(word(p, c.block, 4)), c.predelay);
    ASSERT_EQ(static_cast<int>(word(p, c.block, 13)), a);
    ASSERT_EQ(static_cast<int>(word(p, c.block, 14)), d);
    if (c.sync > 0)
        EXPECT_EQ(std::max(a, d), c.sync);

    // The line holds s = x + 0.5 A - 0.25 B; the outputs read it at the three words.
    const int n = c.predelay + 3 * std::max(a, d) + 10;
    std::vector<double> s(static_cast<std::size_t>(n), 0.0);
    // Runs in time order because each value needs earlier ones. Both delays must be at least 1; at
    // 0 the sum would read its own entry before it is written.
    for (int i = 0; i < n; ++i)
        s[static_cast<std::size_t>(i)] = (i == 0 ? 1.0 : 0.0)
                                         + (i >= a ? 0.5 * s[static_cast<std::size_t>(i - a)] : 0.0)
                                         - (i >= d ? 0.25 * s[static_cast<std::size_t>(i - d)] : 0.0);
    const auto at = [&](int i, int delay) { return i >= delay ? s[static_cast<std::size_t>(i - delay)] : 0.0; };
    const std::vector<double> left = response(p, c.block, n), right = response(p, c.block, n, true);
    for (int i = 0; i < n; ++i)
    {
        ASSERT_NEAR(left[static_cast<std::size_t>(i)], at(i, a) + 0.5 * at(i, c.predelay), 1e-9) << "left " << i;
        ASSERT_NEAR(right[static_cast<std::size_t>(i)], 0.75 * at(i, d) - 0.25 * at(i, c.predelay), 1e-9)
            << "right " << i;
    }
}

// The cases include a one-sample loop, equal delays, and a pre-delay of 0, where the tap passes
// the input on at once.
INSTANTIATE_TEST_SUITE_P(BothHalves, Delay2Taps,
                         ::testing::Values(Delay2Case{ 0, 2000, 7001, 11003, -1 },
                                           Delay2Case{ 1, 1200, 9001, 13007, -1 }, Delay2Case{ 0, 0, 3000, 1000, -1 },
                                           Delay2Case{ 1, 32767, 1, 32767, -1 },
                                           Delay2Case{ 0, 500, 7001, 11003, 19200 },
                                           Delay2Case{ 1, 2000, 12000, 6000, 30000 },
                                           Delay2Case{ 0, 100, 4000, 4000, 32767 }),
                         [](const ::testing::TestParamInfo<Delay2Case>& info)
                         {
                             const Delay2Case& c = info.param;
                             return "Rev" + std::to_string(c.block + 1) + "Predelay" + std::to_string(c.predelay)
                                    + "Taps" + std::to_string(c.a) + "And" + std::to_string(c.b)
                                    + (c.sync >= 0 ? "Sync" + std::to_string(c.sync) : "");
                         });

// ---------------------------------------------------------------------------------------------
// Filters: a flat word is flat (above: every echo is the bare impulse); a gain word shapes the
// echo as the stereo EQ's section of the same indexes does.

enum class Section
{
    Low,
    High,
    Peak,
};

// `word` is the program word under test and `partner` the other word of a two-word filter. The
// closing indexes are what those words encode: 0x28b4 with 0x0200 is frequency 40, gain 180 and Q
// 2.
struct FilterCase
{
    int type, block;
    int word;
    unsigned value;
    int partner; // -1 none
    unsigned partnerValue;
    Section section;
    int frequency, gain, q;
};

class Filters : public ::testing::TestWithParam<FilterCase>
{
};

TEST_P(Filters, AGainWordShapesTheEchoLikeTheEqSection)
{
    const FilterCase c = GetParam();
    MonoSt m;
    m.isolate(c.type, c.block);
    m.set("d1_time", 20000);
    // With no feedback, the window from 3000 holds a single echo and its filter tail.
    m.set("d1_fb", 0);
    q5::HardwareProgram b = base(m, c.type, c.block);
    if (c.type == delay2)
    {
        // Cuts Delay 2 down to delay A on the left, at 3000 like the left tap of Delay 1, so both
        // types share one measuring window.
        for (int i : { 5, 6, 9, 10, 11, 12, 16 })
            setWord(b, c.block, i, 0);
        setWord(b, c.block, 13, 3000);
        setWord(b, c.block, 15, 0x0400);
    }
    setWord(b, c.block, c.word, c.value);
    if (c.partner >= 0)
        setWord(b, c.block, c.partner, c.partnerValue);
    const q5::HardwareProgram p = m.encode(b);
    const int length = 8192;
    const std::vector<double> y = response(p, c.block, 3000 + length);

    std::vector<double> ref(static_cast<std::size_t>(length), 0.0);
    q5::ShelvingSection shelf;
    q5::PeakingSection peak;
    if (c.section == Section::Peak)
        q5::hardwarePeakingCoefficients(peak, c.frequency, c.gain, c.q);
    else
        q5::hardwareShelvingCoefficients(shelf, c.frequency, c.gain, c.section == Section::High);
    for (int n = 0; n < length; ++n)
    {
        // The reference filters a bare impulse, which is what the echo would be with flat words.
        const float x = n == 0 ? 1.0f : 0.0f;
        ref[static_cast<std::size_t>(n)] = c.section == Section::Peak ? peak.process(x) : shelf.process(x);
    }
    // The 12-bit coefficients move a wide low peak's skirts by a few tenths of a dB.
    double largest = 0.0;
    // Six index steps make an octave and index 40 is 1000 Hz, so 52 gives 4000 Hz and 34 gives 500
    // Hz. Probing the centre catches a narrow peak that the fixed frequencies could miss.
    const double centre = 1000.0 * std::pow(2.0, (c.frequency - 40) / 6.0);
    for (double hz : { 50.0, 200.0, 700.0, 1000.0, 1400.0, 3000.0, 8000.0, 15000.0, centre })
    {
        const double got = db(magnitudeAt(y, 3000, length, hz)), want = db(magnitudeAt(ref, 0, length, hz));
        EXPECT_NEAR(got, want, 0.5) << hz << " Hz";
        largest = std::max(largest, std::abs(want));
    }
    // Otherwise a setting that is flat on both sides would agree without testing anything.
    EXPECT_GT(largest, 2.5) << "the case should change the spectrum";
}

// In a paired shelf the byte of the other section stays flat, so each case moves one section:
// 0x2820 with 0x78d0 changes only the low bytes, to frequency 32 and gain 208.
INSTANTIATE_TEST_SUITE_P(EveryFilterWord, Filters,
                         ::testing::Values(FilterCase{ delay1, 0, 14, 0x28b4, 15, 0x0200, Section::Peak, 40, 180, 2 },
                                           FilterCase{ delay1, 1, 14, 0x3040, 15, 0x0500, Section::Peak, 48, 64, 5 },
                                           FilterCase{ delay1, 0, 15, 0x0000, 14, 0x22c8, Section::Peak, 34, 200, 0 },
                                           FilterCase{ delay1, 0, 16, 0x1cb4, -1, 0, Section::Low, 28, 180, 0 },
                                           FilterCase{ delay1, 1, 17, 0x3850, -1, 0, Section::High, 56, 80, 0 },
                                           FilterCase{ delay1, 0, 18, 0x2028, 19, 0x4078, Section::Low, 32, 64, 0 },
                                           FilterCase{ delay1, 1, 18, 0x2820, 19, 0x78d0, Section::Low, 32, 208, 0 },
                                           FilterCase{ delay1, 0, 20, 0x3428, 21, 0x5078, Section::High, 52, 80, 0 },
                                           FilterCase{ delay1, 1, 20, 0x283c, 21, 0x78b0, Section::High, 60, 176, 0 },
                                           FilterCase{ delay2, 0, 7, 0x2050, -1, 0, Section::Low, 32, 80, 0 },
                                           FilterCase{ delay2, 1, 8, 0x34c0, -1, 0, Section::High, 52, 192, 0 },
                                           FilterCase{ delay2, 0, 17, 0x1828, 18, 0xa078, Section::Low, 24, 160, 0 },
                                           FilterCase{ delay2, 1, 19, 0x2838, 20, 0x7840, Section::High, 56, 64, 0 }),
                         [](const ::testing::TestParamInfo<FilterCase>& info)
                         {
                             // Names have type, half and word but no value, so a second case for
                             // the same three would clash.
                             const FilterCase& c = info.param;
                             return std::string(c.type == delay1 ? "Delay1" : "Delay2") + "Rev"
                                    + std::to_string(c.block + 1) + "Word" + std::to_string(c.word);
                         });

// ---------------------------------------------------------------------------------------------
// Every program the parameters can give compiles, with the control words of its type pair.

std::vector<int> pairedTypes()
{
    // The types the delay blocks meet in a program: themselves, and every other dual type whose
    // own default program compiles.
    std::vector<int> types;
    for (int t = 9; t <= 13; ++t)
    {
        const q5::HardwareProgram p =
            q5::parseProgramText(q5::defaultProgramText(static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(t)));
        q5::CompiledProgram out;
        // The delay types are admitted without a trial. If one of their defaults stopped
        // compiling, leaving it out here would hide the failure.
        if (t >= delay1 || q5::ProgramCompiler::compile(p, out) == q5::compileOk)
            types.push_back(t);
    }
    return types;
}

TEST(DelayPrograms, DefaultTextsExtremesAndRandomSettingsCompile)
{
    std::mt19937 random(12);
    const std::vector<int> types = pairedTypes();
    for (int rev1 : types)
        for (int rev2 : types)
        {
            // Pairs without a delay block are skipped; with all five types present, 25 - 9 = 16
            // pairs remain.
            if (rev1 < delay1 && rev2 < delay1)
                continue;
            // REV2's type goes first, in the order of `block` and then `choice`.
            const q5::HardwareProgram text = q5::parseProgramText(
                q5::defaultProgramText(static_cast<std::uint8_t>(rev2), static_cast<std::uint8_t>(rev1)));
            const q5::CompiledProgram reference = compiled(text);
            MonoSt m;
            m.set("mono_rev1", static_cast<float>(rev1 - 8));
            m.set("mono_rev2", static_cast<float>(rev2 - 8));
            for (int n = 0; n < 60; ++n)
            {
                // Even rounds take only the ends of each range; odd rounds take points between
                // them on a grid of 10000 steps that includes both ends.
                const bool extreme = n % 2 == 0;
                const auto pick = [&](float lo, float hi) {
                    return extreme ? (random() % 2 ? hi : lo)
                                   : lo + (hi - lo) * static_cast<float>(random() % 10001) / 10000.0f;
                };
                for (const char* id : { "revc_revLvl1", "revc_revLvl2", "revc_dirLvl1", "revc_dirLvl2", "revc_sendLvl1",
                                        "revc_sendLvl2", "revc_r1oLvl1", "revc_r1oLvl2", "d1_fb" })
                    m.set(id, pick(0, 100));
                for (const char* id : { "revc_revPh1", "revc_dirPh2", "revc_sendPh1", "revc_r1oPh2", "d1_fbPh" })
                    m.set(id, static_cast<float>(random() % 2));
                m.set("d1_time", std::round(pick(0, 65516)));
                m.set("d2_predelay", std::round(pick(0, 32767)));
                // One draw in three turns sync off with -1; the others start at 1, as 0 is no
                // usable period.
                const int s1 = random() % 3 == 0 ? -1 : static_cast<int>(std::round(pick(1, 32767)));
                const int s2 = random() % 3 == 0 ? -1 : static_cast<int>(std::round(pick(1, 32767)));
                // Rounds 0 to 29 encode over an empty base, the rest over the default text. Either
                // group has 15 extreme and 15 random rounds.
                const q5::HardwareProgram p = m.encode(n < 30 ? q5::HardwareProgram{} : text, s1, s2);
                q5::CompiledProgram out;
                ASSERT_EQ(q5::ProgramCompiler::compile(p, out), q5::compileOk) << q5::programText(p);
                // Settings may change addresses and coefficients, but these control words must
                // follow from the type pair alone, so the default text serves as reference for
                // every round.
                for (int s = 0; s < 109; ++s)
                    ASSERT_EQ(out.control[s], reference.control[s]) << "step " << s << " of " << q5::programText(p);
            }
        }
}

TEST(DelayPrograms, TheFactoryPresetsOfTheDelayTypesCompileAndSound)
{
    const std::vector<int> types = pairedTypes();
    const auto built = [&](int t) { return std::find(types.begin(), types.end(), t) != types.end(); };
    int found = 0;
    for (int i = 0; i < q5::factoryCellCount; ++i)
    {
        const q5::FactoryCell cell = q5::factoryCellAt(i);
        const q5::HardwareProgram& p = cell.program;
        if (p.block != delay1 && p.block != delay2 && p.choice != delay1 && p.choice != delay2)
            continue;
        // Counted before the next check, so the total of 12 does not depend on which partner types
        // compile.
        ++found;
        if (!built(p.block) || !built(p.choice))
            continue;
        q5::CompiledProgram out;
        ASSERT_EQ(q5::ProgramCompiler::compile(p, out), q5::compileOk) << "P0" << i + 1;
        // The energies of both outputs are added, so a preset that sounds on one side only still
        // passes.
        const measures::Stereo r = measures::impulseResponse(out, 100000);
        EXPECT_GT(measures::energy(r.left, 0, 100000) + measures::energy(r.right, 0, 100000), 1e-3) << "P0" << i + 1;
    }
    EXPECT_EQ(found, 12) << "P009, P010, P075..P078, P080, P082..P084, P090, P091";
}

// The unit's own program of REV1 Delay 1 (taps up to 60000, flat filters, a phase-inverted
// level) feeding a REV2 Plate: it compiles, and its echoes come every 60000 words, 89 % apart.
TEST(DelayPrograms, TheDelayAndPlateUserProgramSoundsAsItsWordsSay)
{
    const char* text = "09 0c 0400 0400 0400 0400 7530 7531 0400 8400 ea60 ea60 0400 0400 ea60 0390 2878 0200 2878 "
                       "2878 2828 7878 2828 "
                       "7878 0000 0000 0000 0000 0400 0400 0010 0001 0400 0001 0000 0001 0001 0000 0000 009a 1414 0400";
    // Type bytes 09 and 0c put the Plate in REV2 and Delay 1 in REV1. Delay 1 has words 0 to 21
    // and the Plate the other 18, which makes 40.
    q5::HardwareProgram p = q5::parseProgramText(text);
    ASSERT_EQ(p.count, 40);
    // Compiled before the send words are cleared, because the last check needs the Plate to be
    // fed.
    const q5::CompiledProgram full = compiled(p);
    // Without the Plate's send (REV1 words 1..3) the output is the delay alone.
    for (int w = 1; w <= 3; ++w)
        p.words[static_cast<std::size_t>(w)] = 0;
    const measures::Stereo r = measures::impulseResponse(compiled(p), 200000, true, false);
    // 0x390 is 912, so each pass through the loop keeps 0.890625 of the level.
    const double fb = 0x390 / 1024.0;
    // Left: tap 4 (30000) and tap 8 (60000); right: tap 5 (30001, inverted) and tap 9 (60000).
    EXPECT_NEAR(r.left[30000], 1.0, 1e-9);
    EXPECT_NEAR(r.right[30001], -1.0, 1e-9);
    EXPECT_NEAR(r.left[60000], 1.0, 1e-9);
    EXPECT_NEAR(r.right[60000], 1.0, 1e-9);
    // One loop adds 60000: tap 4 repeats at 90000 and tap 8 at 120000, both at fb. After two
    // loops, tap 4 at 150000 and tap 9 at 180000 stand at fb squared.
    EXPECT_NEAR(r.left[90000], fb, 1e-9);
    EXPECT_NEAR(r.right[90001], -fb, 1e-9);
    EXPECT_NEAR(r.left[120000], fb, 1e-9);
    EXPECT_NEAR(r.left[150000], fb * fb, 1e-9);
    EXPECT_NEAR(r.right[180000], fb * fb, 1e-9);
    // The earliest tap is at 30000, so nothing may come through before it, not even a rounding
    // residue.
    for (int n = 0; n < 30000; ++n)
        ASSERT_EQ(r.left[static_cast<std::size_t>(n)], 0.0);
    // The delay's own echoes start at 30000, so energy ahead of that can come only from the Plate.
    const measures::Stereo withPlate = measures::impulseResponse(full, 40000);
    EXPECT_GT(measures::energy(withPlate.left, 0, 29999), 1e-4) << "the Plate reverberates in 2";
}

// ---------------------------------------------------------------------------------------------
// Stability: noise, then silence.

TEST(DelayPrograms, NoiseThenSilenceStaysBounded)
{
    // These four have to stay first in the list, as the decay check at the end selects them by
    // index.
    std::vector<q5::HardwareProgram> programs;
    for (int rev1 : { delay1, delay2 })
        for (int rev2 : { delay1, delay2 })
            programs.push_back(q5::parseProgramText(
                q5::defaultProgramText(static_cast<std::uint8_t>(rev2), static_cast<std::uint8_t>(rev1))));
    std::mt19937 random(7);
    for (int n = 0; n < 6; ++n)
    {
        // Every level at full scale, feedback at 100 % (inverted or not), in series and in parallel.
        MonoSt m;
        // 4 is Delay 1 and 5 is Delay 2, so the six rounds pair them as 1+1, 2+1, 1+1, 2+2, 1+2
        // and 2+2.
        m.set("mono_rev1", n % 2 == 0 ? 4.0f : 5.0f);
        m.set("mono_rev2", n < 3 ? 4.0f : 5.0f);
        for (const char* id :
             { "revc_revLvl1", "revc_revLvl2", "revc_dirLvl1", "revc_dirLvl2", "revc_r1oLvl1", "revc_r1oLvl2" })
            m.set(id, 100);
        // The sends are up in rounds 0 and 3 only; in the others the two halves run side by side.
        m.set("revc_sendLvl1", n % 3 == 0 ? 100.0f : 0.0f);
        m.set("revc_sendLvl2", n % 3 == 0 ? 100.0f : 0.0f);
        m.set("d1_fb", 100);
        m.set("d1_fbPh", static_cast<float>(n % 2));
        // Rounds 1 and 2 take the shortest times and the others the longest, but in round 4 a sync
        // of 1 replaces REV1's.
        m.set("d1_time", n == 1 ? 1.0f : n == 2 ? 0.0f : 65516.0f);
        m.set("d2_predelay", n % 2 == 0 ? 0.0f : 32767.0f);
        programs.push_back(m.encode({}, n == 4 ? 1 : -1, n == 5 ? 32767 : -1));
    }
    std::normal_distribution<double> noise(0.0, 0.3);
    auto engine = std::make_unique<q5::ReverbEngine>();
    // Sanitizers slow the loop down, so that build gets 2 seconds of noise instead of 30.
    const double noiseSeconds = sanitized ? 2.0 : 30.0;
    for (std::size_t k = 0; k < programs.size(); ++k)
    {
        const q5::HardwareProgram& p = programs[k];
        engine->loadProgram(compiled(p));
        double l = 0, r = 0, before = 0, after = 0;
        const int noiseEnd = static_cast<int>(noiseSeconds * rate), end = noiseEnd + static_cast<int>(10.0 * rate);
        for (int i = 0; i < end; ++i)
        {
            const bool on = i < noiseEnd;
            engine->tick(on ? noise(random) : 0.0, on ? noise(random) : 0.0, l, r);
            // A NaN fails both comparisons, so it is caught along with runaway growth. The bound
            // is far above the input because noise piles up in a loop at full feedback.
            ASSERT_TRUE(std::abs(l) < 10000.0 && std::abs(r) < 10000.0) << q5::programText(p);
            // Takes the energy of the last 2000 noise samples, or 50 ms, to set against the last
            // 50 ms of silence.
            if (i >= noiseEnd - 2000 && i < noiseEnd)
                before += l * l + r * r;
            if (i >= end - 2000)
                after += l * l + r * r;
        }
        // The default texts feed back below 100 %: ten seconds after the noise they have died away.
        if (k < 4)
            EXPECT_LT(after, 1e-6 * before) << q5::programText(p);
    }
}
} // namespace
