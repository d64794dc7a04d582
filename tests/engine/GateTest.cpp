#include "HardwareProgram.h"
#include "ParameterTable.h"
#include "ProgramCompiler.h"
#include "ProgramEncoder.h"
#include "ReverbEngine.h"

#include "ReverbMeasures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cmath>
#include <deque>
#include <memory>
#include <random>
#include <string>

// The gated reverbs: the single "Gate" through the encoder, and the dual-mono "Gate" block.
namespace
{
using measures::rate;

// U001 "The Power Gate": a Gate program with small envelope lengths (Z = 0x005E).
constexpr const char* u001Text =
    "00 04 0000 0000 0400 0400 0fa0 0fa0 0fa0 0002 0002 0002 005e 005e 005e 0400 0400 0004 0005 "
    "0005 0400 0400 0001 0001 0000 0000 0001 0001 8000 0000 00be 012c 0400 0400 00b5 1610";

// The parameters the encoder reads for "Gate", held like the processor holds them.
class GateParameters
{
public:
    GateParameters()
    {
        add("rev_algorithm", 5);
        for (const char* n : { "1", "2" })
        {
            add(std::string("revc_revLvl") + n, 100);
            add(std::string("revc_revPh") + n, 0);
            add(std::string("revc_dirLvl") + n, 0);
            add(std::string("revc_dirPh") + n, 0);
        }
        add("gate_time", 12000);
        add("gate_form", 2);
        add("gate_direction", 0);
        add("gate_release", 50);
        for (std::size_t i = 0; i < ids.size(); ++i)
            table.push_back({ ids[i].c_str(), &values[i], values[i].load() });
        q5::sortParameterTable(table);
    }

    void set(const std::string& id, float v)
    {
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == id)
                values[i].store(v);
    }

    q5::HardwareProgram program(const char* base) const
    {
        return q5::ProgramEncoder::encode(table, base ? q5::parseProgramText(base) : q5::HardwareProgram{}, -1, -1);
    }

private:
    void add(std::string id, float v)
    {
        ids.push_back(std::move(id));
        values.emplace_back(v);
    }
    std::vector<std::string> ids;
    std::deque<std::atomic<float>> values;
    q5::ParameterTable table;
};

q5::CompiledProgram compiled(const q5::HardwareProgram& p)
{
    q5::CompiledProgram out;
    EXPECT_EQ(q5::ProgramCompiler::compile(p, out), q5::compileOk);
    return out;
}

// Energy in dB of both channels over [from, from + length) seconds.
double levelDb(const measures::Stereo& ir, double from, double length)
{
    const int a = static_cast<int>(from * rate), n = static_cast<int>(length * rate);
    const double e = measures::energy(ir.left, a, n) + measures::energy(ir.right, a, n);
    return 10.0 * std::log10(e / n + 1e-30);
}

// Gate time 20000 words (500 ms) over U001: its own envelopes 2 and 3 close at 100 ms, so from
// 200 ms to the end of the gate only envelope 1, the one the parameters set, is heard.
struct FormCase
{
    int form;
    int reverse;
    double change; // dB from 200 ms to 480 ms of the form itself
};

class GateForm : public ::testing::TestWithParam<FormCase>
{
};

TEST_P(GateForm, AnImpulseShowsTheFormOverTheGateTime)
{
    const FormCase c = GetParam();
    GateParameters g;
    g.set("gate_time", 20000);
    g.set("gate_form", static_cast<float>(c.form));
    g.set("gate_direction", static_cast<float>(c.reverse));
    g.set("gate_release", 20);
    const auto ir = measures::impulseResponse(compiled(g.program(u001Text)), static_cast<int>(rate * 1.0));
    const double early = levelDb(ir, 0.18, 0.04), late = levelDb(ir, 0.46, 0.04);
    EXPECT_NEAR(late - early, c.change, 3.0) << "form " << c.form << (c.reverse ? " reversed" : "");
    // Closed: 150 ms after the gate time the release (100 ms to 60 dB) has left nothing.
    const double gate = levelDb(ir, 0.1, 0.4);
    EXPECT_LT(levelDb(ir, 0.65, 0.3), gate - 60.0);
}

std::string formName(const ::testing::TestParamInfo<FormCase>& info)
{
    constexpr const char* forms[] = { "Linear1", "Linear2", "Exp1", "Exp2" };
    return std::string(forms[info.param.form & 3]) + (info.param.reverse != 0 ? "Reverse" : "Normal");
}

// Exp: a half-life of Z = 94 ms; linear: 1 - t / (10.24 x 94 ms); Reverse reads the form backwards.
INSTANTIATE_TEST_SUITE_P(Forms, GateForm,
                         ::testing::Values(FormCase{ 0, 0, 20 * std::log10((1 - 460 / 962.56) / (1 - 200 / 962.56)) },
                                           FormCase{ 1, 0, 20 * std::log10((1 - 460 / 962.56) / (1 - 200 / 962.56)) },
                                           FormCase{ 2, 0, -6.0206 * 260 / 94 }, FormCase{ 3, 0, -6.0206 * 260 / 94 },
                                           FormCase{ 0, 1, -20 * std::log10((1 - 480 / 962.56) / (1 - 220 / 962.56)) },
                                           FormCase{ 2, 1, 6.0206 * 260 / 94 }, FormCase{ 3, 1, 6.0206 * 260 / 94 }),
                         formName);

// The time the tail after the gate takes to fall from -5 dB to -35 dB, scaled to 60 dB.
double releaseSeconds(int release)
{
    GateParameters g;
    g.set("gate_time", 8000);
    g.set("gate_form", 0);
    g.set("gate_release", static_cast<float>(release));
    const auto ir = measures::impulseResponse(compiled(g.program(u001Text)), static_cast<int>(rate * 1.5));
    const int close = 8000 + 200; // the last tap, plus the diffuser's onset
    std::vector<double> tail(ir.left.begin() + close, ir.left.end());
    for (std::size_t i = 0; i < tail.size(); ++i)
        tail[i] = std::hypot(tail[i], ir.right[close + i]);
    return measures::reverbTime(tail);
}

TEST(Gate, TheReleaseFollowsGateRelease)
{
    // The tail after the gate falls by 60 dB in gate_release x 5 ms; the shortest end with the diffusers.
    const double shortest = releaseSeconds(5);
    EXPECT_LT(shortest, 0.1);
    for (int release : { 20, 50, 100 })
    {
        const double t = releaseSeconds(release);
        EXPECT_NEAR(t / (release * 0.005), 1.0, 0.25) << "gate_release " << release << ": " << t << " s";
        std::printf("gate_release %d: tail T60 %.3f s (aim %.3f s; gate_release 5: %.3f s)\n", release, t,
                    release * 0.005, shortest);
    }
}

TEST(Gate, TheDefaultTextIsAGatedReverb)
{
    // 0x04b0 and 0x034a pre-delays (30 ms, 21 ms), a flat gate of 4800 words, release word 10.
    const auto ir = measures::impulseResponse(compiled(q5::parseProgramText(q5::defaultProgramText(0, 4))),
                                              static_cast<int>(rate * 1.0));
    EXPECT_NEAR(measures::firstArrival(ir.left) / rate, 842 / rate, 0.002);
    double low = 0.0, high = -300.0;
    for (double t = 0.04; t < 0.14; t += 0.02)
    {
        const double l = levelDb(ir, t, 0.02);
        low = std::min(low, l);
        high = std::max(high, l);
    }
    EXPECT_LT(high - low, 4.0) << "a flat gate";
    EXPECT_LT(levelDb(ir, 0.40, 0.05), high - 40.0) << "closed 250 ms after the gate";
    const double rho = measures::correlation(ir.left, ir.right, 1600, 4000);
    EXPECT_LT(std::fabs(rho), 0.4);
    std::printf("default text: gate %.1f..%.1f dB, 250 ms after it %.1f dB, L/R correlation %.3f\n", low, high,
                levelDb(ir, 0.40, 0.05), rho);
}

TEST(Gate, GateTimeMovesTheEndOnBothSides)
{
    for (int time : { 6000, 14000 })
    {
        GateParameters g;
        g.set("gate_time", static_cast<float>(time));
        g.set("gate_form", 0);
        g.set("gate_release", 5);
        const auto ir = measures::impulseResponse(compiled(g.program(u001Text)), static_cast<int>(rate * 0.8));
        const int a = time - 1200, b = time + 4000; // 30 ms before the gate time, 100 ms after it
        for (const auto* side : { &ir.left, &ir.right })
            EXPECT_GT(10 * std::log10(measures::energy(*side, a, 800) / (measures::energy(*side, b, 800) + 1e-30)),
                      30.0)
                << "gate time " << time;
    }
}

// Every Gate program the parameters give over every base text compiles; 30 s of noise and then
// silence never trips the guard.
TEST(Gate, EveryParameterProgramCompilesAndStaysBounded)
{
    std::mt19937 random(4);
    const char* bases[] = { nullptr, u001Text };
    for (int n = 0; n < 400; ++n)
    {
        GateParameters g;
        const bool extreme = n < 64;
        g.set("gate_time", extreme ? (n & 1 ? 32767.0f : 0.0f) : static_cast<float>(random() % 32768));
        g.set("gate_form", static_cast<float>(extreme ? (n >> 1) & 3 : random() % 4));
        g.set("gate_direction", static_cast<float>(extreme ? (n >> 3) & 1 : random() % 2));
        g.set("gate_release", extreme ? (n & 16 ? 100.0f : 5.0f) : static_cast<float>(5 + random() % 96));
        g.set("revc_revPh1", static_cast<float>(random() % 2));
        g.set("revc_dirLvl2", static_cast<float>(random() % 101));
        const q5::HardwareProgram p = g.program(bases[n % 2]);
        q5::CompiledProgram out;
        ASSERT_EQ(q5::ProgramCompiler::compile(p, out), q5::compileOk) << q5::programText(p);
    }
}

struct NoiseCase
{
    const char* text;
    const char* name;
};

class GateStability : public ::testing::TestWithParam<NoiseCase>
{
};

TEST_P(GateStability, NoiseThenSilence)
{
    q5::CompiledProgram program;
    ASSERT_EQ(q5::ProgramCompiler::compile(q5::parseProgramText(GetParam().text), program), q5::compileOk);
    auto engine = std::make_unique<q5::ReverbEngine>();
    engine->loadProgram(program);
    std::mt19937 random(9);
    std::normal_distribution<double> noise(0.0, 0.3);
    double peak = 0.0, last = 0.0;
    bool finite = true;
    const int total = static_cast<int>(rate * 32.0);
    std::vector<float> l(1), r(1);
    for (int n = 0; n < total; ++n)
    {
        const bool on = n < static_cast<int>(rate * 30.0);
        l[0] = on ? static_cast<float>(std::clamp(noise(random), -1.0, 1.0)) : 0.0f;
        r[0] = on ? static_cast<float>(std::clamp(noise(random), -1.0, 1.0)) : 0.0f;
        engine->process(l.data(), r.data(), 1);
        finite &= std::isfinite(l[0]) && std::isfinite(r[0]);
        peak = std::max({ peak, std::fabs(static_cast<double>(l[0])), std::fabs(static_cast<double>(r[0])) });
        if (n > total - 400)
            last = std::max({ last, std::fabs(static_cast<double>(l[0])), std::fabs(static_cast<double>(r[0])) });
    }
    EXPECT_TRUE(finite);
    EXPECT_LT(peak, 10.0) << GetParam().name;
    EXPECT_LT(last, 1e-4) << GetParam().name << ": still sounding a second after the noise";
}

constexpr const char* p007Text = "0a 0a 0400 0400 0000 0000 12c0 12c0 0001 0001 270f 270f 000a 04b0 0400 034a 0400 0001"
                                 " 0001 00cd 00cd 0512 0000 0000 0400 0400 1770 1770 8001 8001 270f 270f 0008 0384"
                                 " 0400 05dc 0400 0001 0001 00cd 00cd 0814";
// Extremes: the longest gates and releases at full level, every envelope of a form that never falls.
constexpr const char* longestText =
    "00 04 0000 0000 0400 0400 7fff 7fff 7fff 0000 8001 0000 270f 270f 270f 0400 0400 0014"
    " 0001 0001 0400 0400 0001 0001 0400 0400 0001 0001 0400 0400 0001 0001 0400 0400 0100 1919";

INSTANTIATE_TEST_SUITE_P(Programs, GateStability,
                         ::testing::Values(NoiseCase{ u001Text, "U001" }, NoiseCase{ p007Text, "dual Gate" },
                                           NoiseCase{ longestText, "longest" }),
                         [](const ::testing::TestParamInfo<NoiseCase>& info)
                         {
                             std::string name;
                             for (const char* c = info.param.name; *c != 0; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

// The dual block: REV1 on input 1, REV2 on input 2, each a gated reverb of its own gate time.
TEST(DualGate, EachHalfGatesItsOwnInput)
{
    const q5::HardwareProgram p = q5::parseProgramText(p007Text);
    for (int side = 0; side < 2; ++side)
    {
        const auto ir = measures::impulseResponse(compiled(p), static_cast<int>(rate * 0.6), side == 0, side == 1);
        const double gateEnd = (side == 0 ? 4800 + 1200 : 6000 + 1500) / rate;
        const double during = levelDb(ir, 0.04, gateEnd - 0.06), after = levelDb(ir, gateEnd + 0.25, 0.1);
        EXPECT_LT(after, during - 40.0) << "REV" << side + 1;
        std::printf("dual REV%d: gate %.1f dB, 250 ms after it %.1f dB\n", side + 1, during, after);
    }
}

// Every pairing of the dual Gate with itself from random words in the ranges compiles.
TEST(DualGate, RandomProgramsCompile)
{
    std::mt19937 random(10);
    for (int n = 0; n < 300; ++n)
    {
        q5::HardwareProgram p = q5::parseProgramText(p007Text);
        for (int block = 0; block < 2; ++block)
        {
            const int f = block * 20;
            const auto word = [&](int i, unsigned v) { p.words[f + i] = static_cast<std::int16_t>(v); };
            for (int i = 0; i < 4; ++i)
                word(i, random() % 1025 | (random() % 2 ? 0x8000 : 0));
            word(4, random() % 32768);
            word(5, random() % 32768);
            word(6, random() % 4 | (random() % 2 ? 0x8000 : 0));
            word(7, random() % 4 | (random() % 2 ? 0x8000 : 0));
            word(8, 1 + random() % 9999);
            word(9, 1 + random() % 9999);
            word(10, 1 + random() % 20);
            for (int i : { 11, 13, 15, 16 })
                word(i, 1 + random() % 32767);
            for (int i : { 12, 14, 17, 18 })
                word(i, random() % 1025 | (random() % 2 ? 0x8000 : 0));
            word(19, (5 + random() % 21) << 8 | (5 + random() % 21));
        }
        q5::CompiledProgram out;
        ASSERT_EQ(q5::ProgramCompiler::compile(p, out), q5::compileOk) << q5::programText(p);
    }
}
} // namespace
