#include "HardwareProgram.h"
#include "ProgramCompiler.h"
#include "ReverbEngine.h"

#include "ReverbMeasures.h"
#include "SanitizedBuild.h"
#include "ReverbParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

// Mono-ST: two mono blocks, REV1 in steps 0..50 over the lower half of the delay memory and REV2 in
// steps 51..108 over the upper half, joined by the REVC levels.
namespace
{
using measures::rate;

enum Block
{
    Off = 0,
    Plate = 1,
    Gate = 2,
    EarlyRef = 3,
    Delay1 = 4,
    Delay2 = 5,
};

struct Mono
{
    ReverbParameters p{ 6 };
    Mono(int rev1, int rev2)
    {
        p.set("mono_rev1", static_cast<float>(rev1));
        p.set("mono_rev2", static_cast<float>(rev2));
    }
    q5::CompiledProgram compiled() const
    {
        q5::CompiledProgram out;
        EXPECT_EQ(q5::ProgramCompiler::compile(p.program(), out), q5::compileOk) << q5::programText(p.program());
        return out;
    }
    measures::Stereo response(bool leftIn, bool rightIn, int samples = 40000) const
    {
        return measures::impulseResponse(compiled(), samples, leftIn, rightIn);
    }
};

double total(const measures::Stereo& s)
{
    return measures::energy(s.left, 0, static_cast<int>(s.left.size()))
           + measures::energy(s.right, 0, static_cast<int>(s.right.size()));
}

double maxDifference(const std::vector<double>& a, const std::vector<double>& b, double scaleB = 1.0)
{
    double d = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        d = std::max(d, std::abs(a[i] - scaleB * b[i]));
    return d;
}

TEST(DualMono, BothBlocksOffPassTheDirectSignalOnly)
{
    Mono m(Off, Off);
    m.p.set("revc_dirLvl1", 100);
    m.p.set("revc_dirLvl2", 50);
    m.p.set("revc_dirPh2", 1);
    const auto ir = m.response(true, true, 20000);
    EXPECT_DOUBLE_EQ(ir.left[0], 1.0);
    EXPECT_DOUBLE_EQ(ir.right[0], -0.5);
    for (std::size_t i = 1; i < ir.left.size(); ++i)
        ASSERT_TRUE(ir.left[i] == 0.0 && ir.right[i] == 0.0) << "sample " << i;
}

TEST(DualMono, EachBlockTakesItsOwnInputAndTheLevelsScaleIt)
{
    // REV1 alone hears only input 1, REV2 alone only input 2.
    Mono first(Plate, Off), second(Off, Plate);
    EXPECT_GT(total(first.response(true, false)), 1e-3);
    EXPECT_EQ(total(first.response(false, true)), 0.0);
    EXPECT_EQ(total(second.response(true, false)), 0.0);
    EXPECT_GT(total(second.response(false, true)), 1e-3);

    // "REV1 output" weighs REV1 in the output, "reverb" weighs each block's input.
    const auto full = first.response(true, false);
    first.p.set("revc_r1oLvl1", 50);
    first.p.set("revc_r1oPh2", 1);
    const auto weighed = first.response(true, false);
    EXPECT_LT(maxDifference(weighed.left, full.left, 0.5), 1e-12);
    EXPECT_LT(maxDifference(weighed.right, full.right, -1.0), 1e-12);
    const auto wet = second.response(false, true);
    second.p.set("revc_revLvl2", 25);
    EXPECT_LT(maxDifference(second.response(false, true).left, wet.left, 0.25), 1e-12);
}

TEST(DualMono, SendsZeroRunTheBlocksSideBySideAndSendsFullInSeries)
{
    const auto rev1Alone = Mono(Plate, Off).response(true, false);
    const auto rev2Alone = Mono(Off, Plate).response(false, true);
    Mono both(Plate, Plate);
    const auto parallel = both.response(true, true);
    for (std::size_t i = 0; i < parallel.left.size(); ++i)
        ASSERT_NEAR(parallel.left[i], rev1Alone.left[i] + rev2Alone.left[i], 1e-12) << "sample " << i;

    // In series REV2 hears REV1's output through the sends and nothing of input 2.
    both.p.set("revc_sendLvl1", 100);
    both.p.set("revc_sendLvl2", 100);
    both.p.set("revc_revLvl2", 0);
    both.p.set("revc_r1oLvl1", 0);
    both.p.set("revc_r1oLvl2", 0);
    EXPECT_EQ(total(both.response(false, true)), 0.0);
    const auto series = both.response(true, false, 80000);
    EXPECT_GT(total(series), 1e-4);
    // Two reverbs one after the other build up later than the first alone.
    const auto onset = [](const std::vector<double>& x)
    {
        double e = 0, sum = 0;
        for (double v : x)
            sum += v * v;
        for (std::size_t i = 0; i < x.size(); ++i)
            if ((e += x[i] * x[i]) > 0.1 * sum)
                return static_cast<int>(i);
        return -1;
    };
    EXPECT_GT(onset(series.left), onset(Mono(Plate, Off).response(true, false, 80000).left) + 200);
}

// A dual Plate half with its pre-delay levels (block words 6, 8) and early tap levels (11, 12) at 0
// hears nothing, whatever the other words say: side by side and in series, both halves are silent.
TEST(DualMono, PlateHalvesWithEveryTapLevelAtZeroAreSilent)
{
    std::mt19937 random(19);
    for (const bool series : { false, true })
        for (int n = 0; n < 4; ++n)
        {
            Mono m(Plate, Plate);
            m.p.set("revc_sendLvl1", series ? 100.0f : 0.0f);
            m.p.set("revc_sendLvl2", series ? 100.0f : 0.0f);
            q5::HardwareProgram p = m.p.program();
            for (const int first : { 0, 16 })
            {
                p.words[static_cast<std::size_t>(first + 4)] = static_cast<std::int16_t>(3 + random() % 187);
                for (int w : { 5, 7, 9, 10 })
                    p.words[static_cast<std::size_t>(first + w)] = static_cast<std::int16_t>(1 + random() % 32767);
                p.words[static_cast<std::size_t>(first + 14)] =
                    static_cast<std::int16_t>((5 + random() % 21) | (5 + random() % 21) << 8);
                for (int w : { 6, 8, 11, 12 })
                    p.words[static_cast<std::size_t>(first + w)] = 0;
            }
            q5::CompiledProgram c;
            ASSERT_EQ(q5::ProgramCompiler::compile(p, c), q5::compileOk);
            const auto ir = measures::impulseResponse(c, 40000);
            const std::vector<double> none(ir.left.size(), 0.0);
            EXPECT_LT(std::max(maxDifference(ir.left, none), maxDifference(ir.right, none)), 1e-6)
                << q5::programText(p);
        }
}

// Every write step of a half stays in its half of the delay memory.
void expectHalvesApart(const q5::CompiledProgram& c, const std::string& what)
{
    for (int s = 0; s < q5::compiledStepCount; ++s)
        if ((c.control[s] & 0x400) == 0)
            ASSERT_EQ(c.address[s] >= 0x10000, s >= 51) << what << ": step " << s << " writes " << c.address[s];
}

TEST(DualMono, EveryDefaultTextCompiles)
{
    for (int block = 9; block <= 13; ++block)
        for (int choice = 9; choice <= 13; ++choice)
        {
            const q5::HardwareProgram p = q5::parseProgramText(
                q5::defaultProgramText(static_cast<std::uint8_t>(block), static_cast<std::uint8_t>(choice)));
            q5::CompiledProgram c;
            ASSERT_EQ(q5::ProgramCompiler::compile(p, c), q5::compileOk) << block << ", " << choice;
            expectHalvesApart(c, q5::programText(p));
        }
}
} // namespace

namespace
{
// The dual Plate's decay word is the time the display would show for its row, as for the single types.
struct PlateTime
{
    int rev; // 1 or 2
    int row;
};

class DualPlateTime : public ::testing::TestWithParam<PlateTime>
{
};

TEST_P(DualPlateTime, T30InTheMidOctaveMatchesTheRow)
{
    const auto [rev, row] = GetParam();
    const double t = row <= 100 ? row * 0.1 : 10.0 + (row - 100);
    q5::HardwareProgram p = q5::parseProgramText(q5::defaultProgramText(9, 9));
    // At the default size and "rotate high" (the defaults of the single types).
    const int first = rev == 1 ? 4 : 20;
    p.words[first] = static_cast<std::int16_t>(row);
    p.words[first + 9] = 160;
    p.words[first + 10] = 0x1414;
    q5::CompiledProgram c;
    ASSERT_EQ(q5::ProgramCompiler::compile(p, c), q5::compileOk);
    const auto ir = measures::impulseResponse(c, static_cast<int>(rate * (0.7 * t + 0.5)), rev == 1, rev == 2);
    const double t30 = measures::reverbTime(measures::octaveBand(ir.left, 707.0));
    EXPECT_NEAR(t30 / t, 1.0, t < 0.3 ? 0.2 : 0.1) << "REV" << rev << " row " << row << ": T30 " << t30 << " s";
    // A dense tail (about 0.76 at 100 ms: two tank segments in half a program) that is wide from a mono input.
    const int start = measures::firstArrival(ir.left);
    EXPECT_GT(measures::echoDensity(ir.left, start + 4000), 0.7);
    EXPECT_LT(std::abs(measures::correlation(ir.left, ir.right, start + 4000, 8000)), 0.3);
}

INSTANTIATE_TEST_SUITE_P(Rows, DualPlateTime,
                         ::testing::Values(PlateTime{ 1, 3 }, PlateTime{ 1, 6 }, PlateTime{ 1, 12 }, PlateTime{ 1, 30 },
                                           PlateTime{ 1, 80 }, PlateTime{ 1, 120 }, PlateTime{ 2, 5 },
                                           PlateTime{ 2, 21 }, PlateTime{ 2, 50 }, PlateTime{ 2, 100 }),
                         [](const ::testing::TestParamInfo<PlateTime>& info)
                         { return "Rev" + std::to_string(info.param.rev) + "Row" + std::to_string(info.param.row); });
} // namespace

namespace
{
// 30 s of noise then silence at extreme and random settings of every pair: the guard never trips,
// nothing turns to NaN. One case per REV1 block, so that ctest spreads them.
class EveryPair : public ::testing::TestWithParam<Block>
{
};

TEST_P(EveryPair, StaysBoundedUnderNoise)
{
    const int r1 = GetParam();
    std::mt19937 random(static_cast<unsigned>(10 + r1));
    std::normal_distribution<double> noise(0.0, 0.3);
    auto engine = std::make_unique<q5::ReverbEngine>();
    const double seconds = sanitized ? 2.0 : 30.0;
    for (int r2 = Plate; r2 <= Delay2; ++r2)
        for (int n = 0; n < 2; ++n)
        {
            Mono m(r1, r2);
            m.p.randomise(random, n == 0);
            m.p.set("mono_rev1", static_cast<float>(r1));
            m.p.set("mono_rev2", static_cast<float>(r2));
            const q5::HardwareProgram program = m.p.program(q5::parseProgramText(
                q5::defaultProgramText(static_cast<std::uint8_t>(r2 + 8), static_cast<std::uint8_t>(r1 + 8))));
            q5::CompiledProgram c;
            ASSERT_EQ(q5::ProgramCompiler::compile(program, c), q5::compileOk);
            engine->loadProgram(c);
            double l = 0, r = 0;
            for (int i = 0; i < static_cast<int>(seconds * rate); ++i)
            {
                engine->tick(noise(random), noise(random), l, r);
                ASSERT_TRUE(std::abs(l) < 10000.0 && std::abs(r) < 10000.0) << q5::programText(program);
            }
            for (int i = 0; i < static_cast<int>(rate); ++i)
            {
                engine->tick(0.0, 0.0, l, r);
                ASSERT_TRUE(std::isfinite(l) && std::isfinite(r));
            }
        }
}

std::string blockName(const ::testing::TestParamInfo<Block>& info)
{
    constexpr const char* names[] = { "Off", "Plate", "Gate", "EarlyRef", "Delay1", "Delay2" };
    return std::string("Rev1") + names[info.param];
}

INSTANTIATE_TEST_SUITE_P(DualMono, EveryPair, ::testing::Values(Plate, Gate, EarlyRef, Delay1, Delay2), blockName);
} // namespace
