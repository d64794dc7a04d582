/*
 * Drives a reverb engine with tiny hand-assembled programs and compares its output, sample by
 * sample, with values worked out by hand. A short list of steps is assembled into a
 * CompiledProgram, handed to the engine in one of several modes, and then run through process() or
 * tick(). The programs rest on a one-step pipeline: a step multiplies its operand by its
 * coefficient, and the product reaches the accumulator only in the next step. Outputs and memory
 * writes take the accumulator as it stood when the step began. Registers, delay memory and fade
 * level live on between samples, so many tests depend on the exact number of samples run since a
 * handover.
 */
#include "ReverbEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace
{
using q5::CompiledProgram;
using q5::HandOverMode;
using q5::ReverbEngine;

// Control word bits and operand selects.
enum : unsigned
{
    // A step without this bit writes to memory instead: the accumulator if Right is set, outR if
    // Right and Output are both clear.
    Read = 0x400,
    LatchLoad = 0x200,
    Right = 0x100,
    Output = 0x80,
    // Adds the old accumulator to the previous step's product; without it the product replaces the
    // accumulator.
    Accumulate = 0x40,
    // Alone, this adds the latch to the previous product; together with Accumulate it adds outL in
    // place of the old accumulator. The probe test below shows both: 800 + 300 = 1100 and 800 +
    // 100 = 900.
    AddRegister = 0x20,
    Scale = 0x10, // coefficient / 1024
    // Changes no arithmetic but does count when control words are compared, so setting it turns an
    // in-place update into a fade.
    DontCare = 0x08,
    // operand selects
    InRight = 0,
    // The accumulator before this step's addition; NewAcc is the one after it.
    Acc = 1,
    InLeft = 2,
    // Holds the last word read. A write step leaves it alone, so a later step can still use it as
    // operand.
    MemRead = 3,
    OutR = 4,
    NewAcc = 5,
    OutL = 6,
    Latch = 7,
};

// Fields are wider than the program's own words so that flag expressions and plain integers can be
// listed without casts; assemble() narrows them.
struct Step
{
    unsigned control;
    std::uint32_t address;
    int coefficient;
};

// Steps after the listed ones are idle: a read of address 0 with coefficient 0.
CompiledProgram assemble(std::initializer_list<Step> steps)
{
    CompiledProgram p;
    // Idle steps must carry Read, because a control word of 0 is a write and would store outR at
    // address 0 in each sample.
    p.control.fill(Read);
    int s = 0;
    for (const Step& step : steps)
    {
        p.control[s] = static_cast<std::uint16_t>(step.control);
        p.address[s] = step.address;
        p.coefficient[s] = static_cast<std::int16_t>(step.coefficient);
        ++s;
    }
    return p;
}

// outL = left * kl / 1024, outR = right * kr / 1024, in the same sample; marker sets a bit that takes
// no part in the arithmetic, so that programs of equal sound can differ in their control words.
CompiledProgram stereoGain(int kl, int kr, unsigned marker = 0)
{
    // With kl = 512, kr = 256 and both inputs at 1.0: step 0 makes the product 0.5, step 1 moves
    // it to acc and makes 0.25, step 2 sends 0.5 to outL while acc becomes 0.25, and step 3 sends
    // that to outR.
    return assemble({
        { Read | Scale | InLeft | marker, 0, kl }, // product = left * kl
        { Read | Scale | InRight, 0, kr },         // acc = left * kl; product = right * kr
        { Read | Output, 0, 0 },                   // outL = acc; acc = right * kr
        { Read | Output | Right, 0, 0 },           // outR = acc
    });
}

// Both channels get the same factor, so 1024 is unity and 2047 just under 2.
CompiledProgram gain(int k, unsigned marker = 0) { return stereoGain(k, k, marker); }

// outL = the left input of `delay` samples ago, times k / 1024, through the delay memory.
CompiledProgram delayLine(std::uint32_t delay, int k, unsigned marker = 0)
{
    // Addresses are relative to the current sample: what is written at 5000 now is found at 4999
    // one sample later. Delays above 5000 wrap through the 17-bit mask; a delay of 5001 gives
    // address 131071.
    constexpr std::uint32_t line = 5000;
    return assemble({
        { Read | Scale | InLeft | marker, 0, 1024 },             // product = left
        { Read, 0, 0 },                                          // acc = left
        { Right, line, 0 },                                      // memory[line] = acc
        { Read | Scale | MemRead, (line - delay) & 0x1FFFF, k }, // product = k * memory[line - delay]
        { Read, 0, 0 },                                          // acc = product
        { Read | Output, 0, 0 },                                 // outL = acc
    });
}

class Engine : public ::testing::Test
{
protected:
    // One sample through process(); returns the left output.
    float sample(float left, float right = 0.0f)
    {
        // process() works in place, so the arguments are copied and the results picked up from the
        // same variables.
        float l = left, r = right;
        engine->process(&l, &r, 1);
        lastRight = r;
        return l;
    }

    // GoogleTest builds a new fixture for each test, so each starts with an engine that has been
    // given no program.
    std::unique_ptr<ReverbEngine> engine = std::make_unique<ReverbEngine>();
    float lastRight = 0.0f;
};

TEST_F(Engine, AFreshEngineIsSilent)
{
    // The fixed seed makes the noise the same in each run; non-zero input shows that the silence
    // comes from the engine, not from the signal.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    std::vector<float> left(4096), right(4096);
    for (std::size_t i = 0; i < left.size(); ++i)
    {
        left[i] = noise(random);
        right[i] = noise(random);
    }
    engine->process(left.data(), right.data(), static_cast<int>(left.size()));
    for (std::size_t i = 0; i < left.size(); ++i)
        ASSERT_TRUE(left[i] == 0.0f && right[i] == 0.0f) << i;
    EXPECT_EQ(engine->state(), ReverbEngine::State::Running);
    // 200 is the full level of the fade counter: a new engine is silent for want of a program, not
    // because it is faded down.
    EXPECT_EQ(engine->fadeCounter(), 200);
}

TEST_F(Engine, EqualControlWordsUpdateInPlace)
{
    // The impulse goes in at sample 0 and is due at sample 100. The coefficient changes at sample
    // 50, while the impulse is still in memory, so 0.5 at sample 100 needs both the old memory and
    // the new coefficient.
    engine->handOver(delayLine(100, 1024), HandOverMode::Immediate);
    sample(1.0f);
    for (int i = 1; i < 50; ++i)
        sample(0.0f);
    engine->handOver(delayLine(100, 512), HandOverMode::Update);
    EXPECT_EQ(engine->state(), ReverbEngine::State::Running);
    for (int i = 50; i < 100; ++i)
        EXPECT_EQ(sample(0.0f), 0.0f);
    EXPECT_EQ(sample(0.0f), 0.5f) << "new coefficient at once, memory kept";

    engine->handOver(gain(256), HandOverMode::Update); // the read step's control word differs: fade
    EXPECT_EQ(engine->state(), ReverbEngine::State::FadingOut);
}

TEST_F(Engine, ForceFadeRunsBothFadesEvenForAnEqualProgram)
{
    engine->handOver(gain(1024), HandOverMode::Immediate);
    EXPECT_EQ(sample(1.0f), 1.0f);
    engine->handOver(gain(1024), HandOverMode::ForceFade);
    // The first faded sample is already at 199/200 and the last at 0. The state is still FadingOut
    // after that silent sample; the swap comes with the next one, which plays at 1/200.
    for (int k = 199; k >= 0; --k)
    {
        ASSERT_EQ(sample(1.0f), static_cast<float>(k / 200.0)) << "fade-out " << k;
        ASSERT_EQ(engine->state(), ReverbEngine::State::FadingOut);
    }
    for (int k = 1; k <= 200; ++k)
    {
        // The right input is 1 here as well, so that lastRight shows both channels following the
        // same ramp.
        ASSERT_EQ(sample(1.0f, 1.0f), static_cast<float>(k / 200.0)) << "fade-in " << k;
        ASSERT_EQ(lastRight, static_cast<float>(k / 200.0));
    }
    EXPECT_EQ(engine->state(), ReverbEngine::State::Running);
    EXPECT_EQ(sample(1.0f), 1.0f);
}

TEST_F(Engine, ForceFadeOverAllZeroControlWordsIsInPlace)
{
    CompiledProgram zeroControls;
    // The coefficient marks the program, so the comparison below shows that it was really taken
    // over, although ForceFade led to no fade.
    zeroControls.coefficient[0] = 5;
    engine->handOver(zeroControls, HandOverMode::ForceFade);
    EXPECT_EQ(engine->state(), ReverbEngine::State::Running);
    EXPECT_EQ(engine->currentProgram(), zeroControls);
}

TEST_F(Engine, FadesKeepTheDelayMemory)
{
    engine->handOver(delayLine(1000, 1024), HandOverMode::Immediate);
    sample(1.0f);
    // The marker makes the control words differ, so this update fades. Fade-out and fade-in take
    // 400 samples together and are over well before the impulse returns at sample 1000, at full
    // level.
    engine->handOver(delayLine(1000, 1024, DontCare), HandOverMode::Update);
    for (int i = 1; i < 1000; ++i)
        sample(0.0f);
    EXPECT_EQ(engine->state(), ReverbEngine::State::Running);
    EXPECT_EQ(sample(0.0f), 1.0f);
}

TEST_F(Engine, ALaterSubmissionDuringAFadeOutReplacesTheWaitingProgram)
{
    engine->handOver(gain(1024), HandOverMode::Immediate);
    engine->handOver(gain(512, DontCare), HandOverMode::Update);
    // Fifty samples bring the counter from 200 down to 150, so the next one plays at 149/200. The
    // second submission neither restarts nor shortens that ramp.
    for (int i = 0; i < 50; ++i)
        sample(1.0f);
    engine->handOver(gain(256, 0x0800), HandOverMode::Update);
    for (int k = 149; k >= 0; --k)
        ASSERT_EQ(sample(1.0f), static_cast<float>(k / 200.0)) << "the old program fades on";
    // The first fade-in sample already plays the last program submitted: 256 / 1024 = 0.25 at
    // level 1/200. The program with gain 512 is never heard.
    EXPECT_EQ(sample(1.0f), static_cast<float>(0.25 / 200.0));
    EXPECT_EQ(engine->currentProgram(), gain(256, 0x0800));
}

TEST_F(Engine, ASubmissionDuringAFadeInFadesOutFromItsLevel)
{
    engine->handOver(gain(1024), HandOverMode::Immediate);
    engine->handOver(gain(1024), HandOverMode::ForceFade);
    // 200 samples of fade-out, then 37 of fade-in.
    for (int i = 0; i < 200 + 37; ++i)
        sample(1.0f);
    ASSERT_EQ(engine->state(), ReverbEngine::State::FadingIn);
    ASSERT_EQ(engine->fadeCounter(), 37);
    engine->handOver(gain(512, DontCare), HandOverMode::Update);
    // The old program turns round at its present level, 37 to 36, rather than jumping to full
    // level first; its gain is still 1.
    EXPECT_EQ(sample(1.0f), static_cast<float>(36 / 200.0));
    EXPECT_EQ(engine->state(), ReverbEngine::State::FadingOut);
}

TEST_F(Engine, ImmediateStartsFromAClearedMemoryAndClearedRegisters)
{
    // outL = the accumulator left by the previous sample: the left input one sample late.
    CompiledProgram late;
    late.control.fill(Read);
    late.control[0] = Read | Output;
    // The input is taken in so late a step that it can reach outL only in the next sample, which
    // makes the registers carried between samples audible.
    late.control[107] = Read | Scale | InLeft;
    late.coefficient[107] = 1024;
    engine->handOver(late, HandOverMode::Immediate);
    sample(1.0f);
    EXPECT_EQ(sample(1.0f), 1.0f);
    engine->handOver(late, HandOverMode::Immediate);
    // Without clearing, the 1.0 taken in by the sample before the handover would come out here.
    EXPECT_EQ(sample(1.0f), 0.0f) << "registers cleared";
    EXPECT_EQ(sample(1.0f), 1.0f) << "at full level, no fade";

    engine->handOver(delayLine(10, 1024), HandOverMode::Immediate);
    sample(1.0f);
    engine->handOver(delayLine(10, 1024, DontCare), HandOverMode::Immediate);
    // The impulse would have returned in the tenth of these samples; twenty leave a margin for one
    // that came back late.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(sample(0.0f), 0.0f) << "memory cleared";
}

TEST_F(Engine, InstallPendingProgramRestartsTheCurrentOneOutsideAFade)
{
    engine->handOver(delayLine(10, 1024), HandOverMode::Immediate);
    sample(1.0f);
    // With no program waiting, the current one starts again on cleared memory, so the impulse due
    // ten samples after its input does not appear.
    engine->installPendingProgram();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(sample(0.0f), 0.0f);
}

TEST_F(Engine, TheGuardRestartsOnABlowUpOfEitherOutput)
{
    // Each case exceeds the limit in its own way. 6000 * 2047 / 1024 is about 11994, over 10000,
    // while the other channel stays at 6000. With a null right channel the right output cannot be
    // seen by the caller but still trips the guard. The last case shows that 10000 itself counts
    // as a blow-up.
    const struct
    {
        const char* name;
        CompiledProgram program;
        float input;
        bool nullRight;
    } cases[] = {
        { "left", stereoGain(2047, 1024), 6000.0f, false },
        { "right", stereoGain(1024, 2047), 6000.0f, false },
        { "right with a null right channel", stereoGain(1024, 2047), 6000.0f, true },
        { "not a number", gain(1024), std::numeric_limits<float>::quiet_NaN(), false },
        { "exactly 10000", gain(1024), 10000.0f, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new engine for each case starts the restart count at 0, so the check for 1 below
        // concerns this case alone.
        engine = std::make_unique<ReverbEngine>();
        engine->handOver(c.program, HandOverMode::Immediate);
        float l = 1.0f, r = 1.0f;
        engine->process(&l, c.nullRight ? nullptr : &r, 1);
        // A harmless sample gives the reference for the last check, and being non-zero it rules
        // out a program that is silent anyway.
        const float before = l;
        EXPECT_NE(before, 0.0f);
        l = r = c.input;
        engine->process(&l, c.nullRight ? nullptr : &r, 1);
        EXPECT_EQ(l, 0.0f);
        if (!c.nullRight)
            EXPECT_EQ(r, 0.0f);
        EXPECT_EQ(engine->guardRestarts(), 1);
        EXPECT_EQ(engine->state(), ReverbEngine::State::Running);
        l = r = 1.0f;
        engine->process(&l, c.nullRight ? nullptr : &r, 1);
        EXPECT_EQ(l, before) << "the program runs on after the restart";
    }
    engine->handOver(gain(1024), HandOverMode::Immediate);
    EXPECT_EQ(sample(9999.0f, 9999.0f), 9999.0f) << "just below the limit";
    // Still 1 from the last case of the loop: an immediate handover does not reset the count.
    EXPECT_EQ(engine->guardRestarts(), 1) << "no restart just below the limit";
}

TEST_F(Engine, TheGuardClearsTheMemory)
{
    // The two outputs are independent: the right one trips the guard on demand, while the left one
    // plays the impulse back 100 samples later if it is still in memory.
    engine->handOver(assemble({
                         { Read | Scale | InLeft, 0, 1024 },
                         { Read, 0, 0 },
                         { Right, 5000, 0 },                     // memory[5000] = left
                         { Read | Scale | MemRead, 4900, 1024 }, // 100 samples later
                         { Read | Scale | InRight, 0, 2047 },    // acc = the delayed left; product = 2 right
                         { Read | Output, 0, 0 },                // outL = the delayed left
                         { Read | Output | Right, 0, 0 },        // outR = 2 right
                     }),
                     HandOverMode::Immediate);
    sample(1.0f);
    for (int i = 1; i < 50; ++i)
        sample(0.0f);
    // Sample 50: the right output would be about 11994, and the guard silences both channels in
    // this same sample.
    EXPECT_EQ(sample(0.0f, 6000.0f), 0.0f);
    EXPECT_EQ(lastRight, 0.0f);
    // The range runs past sample 100, where the impulse would have come out of uncleared memory.
    for (int i = 51; i <= 120; ++i)
        ASSERT_EQ(sample(0.0f), 0.0f) << "the impulse was erased; sample " << i;
}

TEST_F(Engine, TheGuardInstallsAWaitingProgram)
{
    engine->handOver(gain(2047), HandOverMode::Immediate);
    engine->handOver(delayLine(100, 1024), HandOverMode::Update);
    ASSERT_EQ(engine->state(), ReverbEngine::State::FadingOut);
    // The first fade-out sample has level 199/200, and 11994 at that level is still over 10000.
    // The guard ends the fade at once: the waiting program is installed at full level, with no
    // fade-in.
    EXPECT_EQ(sample(6000.0f), 0.0f);
    EXPECT_EQ(engine->state(), ReverbEngine::State::Running);
    EXPECT_EQ(engine->fadeCounter(), 200);
    EXPECT_EQ(engine->currentProgram(), delayLine(100, 1024));
}

TEST_F(Engine, ANullRightChannelFeedsTheLeftInputToBoth)
{
    engine->handOver(stereoGain(0, 1024), HandOverMode::Immediate);
    const auto swapped = assemble({
        { Read | Scale | InRight, 0, 1024 }, { Read, 0, 0 }, { Read | Output, 0, 0 }, // outL = the right input
    });
    engine->handOver(swapped, HandOverMode::Immediate);
    // The program routes only the right input to outL, so 0.75 can appear here only if the left
    // input also stands in for the missing right one.
    float l = 0.75f;
    engine->process(&l, nullptr, 1);
    EXPECT_EQ(l, 0.75f);
}

TEST_F(Engine, AWriteWithNeitherOutputBitStoresOutR)
{
    for (const bool toOutR : { true, false })
    {
        engine = std::make_unique<ReverbEngine>();
        // outR and the accumulator are made to differ, 1.0 and 0.25 for an input of 1.0, so that
        // the word read back one sample later tells which of them was stored.
        engine->handOver(assemble({
                             { Read | Scale | InLeft, 0, 1024 },     // product = left
                             { Read | Scale | InLeft, 0, 256 },      // acc = left; product = left / 4
                             { Read | Output | Right, 0, 0 },        // outR = left; acc = left / 4
                             { toOutR ? 0u : Right, 7000, 0 },       // memory[7000] = outR, or acc
                             { Read | Scale | MemRead, 6999, 1024 }, // one sample later
                             { Read, 0, 0 },
                             { Read | Output, 0, 0 },
                         }),
                         HandOverMode::Immediate);
        sample(1.0f);
        EXPECT_EQ(sample(0.0f), toOutR ? 1.0f : 0.25f);
    }
}

TEST_F(Engine, AReadReturnsWhatWasWrittenAnyDelayBefore)
{
    constexpr std::uint32_t line = 5000;
    const auto program = [](std::uint32_t delay)
    {
        return assemble({
            { Read | Scale | InLeft, 0, 1024 },
            { Read, 0, 0 },
            { Right, line, 0 },
            { Read | Scale | MemRead, (line - delay) & 0x1FFFF, 1024 },
            { Read, 0, 0 },
            { Read | Output, 0, 0 },
        });
    };
    engine->handOver(program(1), HandOverMode::Immediate);
    double n = 0.0, outL = 0.0, outR = 0.0;
    // Fills the memory with distinct whole numbers, n + 1 at sample n, so that a read from a wrong
    // address gives a wrong value. They are exact in floating point, which allows the exact
    // comparison below.
    for (; n < 131071.0; n += 1.0)
        engine->tick(n + 1.0, 0.0, outL, outR);
    // k and n advance together, so each pass looks for the same word, 131071, written at n =
    // 131070, at an ever greater age. It survives up to the largest delay, 131071, because its
    // place is overwritten only after 131072 samples.
    for (std::uint32_t k = 1; k < 131072; ++k, n += 1.0)
    {
        // The new read address counts from the very next tick, with no fade and with the memory
        // kept.
        engine->submitProgram(program(k));
        engine->tick(n + 1.0, 0.0, outL, outR);
        ASSERT_EQ(outL, n + 1.0 - k) << "delay " << k;
    }
}

// An allpass and a damped feedback comb in series, hand-assembled, against their difference equations.
TEST_F(Engine, AnAllpassAndADampedCombFollowTheirDifferenceEquations)
{
    constexpr std::uint32_t D = 37, M = 113;
    // The three lines lie far enough apart that the longest reach back, 113 words, does not run
    // into a neighbour.
    constexpr std::uint32_t allpassLine = 1000, combLine = 5000, dampingState = 9000;
    constexpr double g = 512 / 1024.0, fa = 512 / 1024.0, fd = 128 / 1024.0, a = 768 / 1024.0, d = 256 / 1024.0;
    // Two points hold the order together. The write of v leaves memRead untouched, so v[n-D] is
    // still there as operand. And s[n-1] must go into the latch, because the next step's read
    // replaces memRead with z before the product with d is formed.
    engine->handOver(
        assemble({
            { Read | Scale | InLeft, 0, 1024 },                             // product = x
            { Read | Scale | MemRead, allpassLine - D, 512 },               // acc = x; product = g v[n-D]
            { Read | Accumulate | Scale | NewAcc, allpassLine - D, -512 },  // acc = v; product = -g v
            { Right | Scale | MemRead, allpassLine, 1024 },                 // v[n] stored; product = v[n-D]
            { Read | Accumulate | Scale | NewAcc, allpassLine - D, 1024 },  // acc = y; product = y
            { Read | Output | Right | Scale | MemRead, combLine - M, 512 }, // outR = y; acc = y; product = fa z
            { Read | LatchLoad | Accumulate | Scale | MemRead, dampingState - 1,
              128 },                                                        // latch = s[n-1]; product = fd s[n-1]
            { Read | Accumulate | Scale | MemRead, combLine - M, 768 },     // acc = w; product = a z
            { Right | Scale | Latch, combLine, 256 },                       // w stored; acc = a z; product = d s[n-1]
            { Read | Accumulate | Scale | NewAcc, dampingState - 1, 1024 }, // acc = s; product = s
            { Right | Scale | NewAcc, dampingState, 1024 },                 // s stored
            { Read | Output, 0, 0 },                                        // outL = s
        }),
        HandOverMode::Immediate);

    std::vector<double> v(4000), w(4000), s(4000);
    std::mt19937 random(11);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    for (std::size_t n = 0; n < v.size(); ++n)
    {
        // The impulse comes first, then noise, so the recursions are run both from rest and with
        // full delay lines.
        const double x = n == 0 ? 1.0 : noise(random);
        // Zero before the first sample matches the cleared memory that an immediate handover
        // starts from.
        const auto past = [n](const std::vector<double>& line, std::size_t k) { return n >= k ? line[n - k] : 0.0; };
        v[n] = x + g * past(v, D);
        const double y = past(v, D) - g * v[n];
        const double z = past(w, M);
        w[n] = y + fa * z + fd * past(s, 1);
        s[n] = a * z + d * past(s, 1);

        double outL = 0.0, outR = 0.0;
        engine->tick(x, 0.0, outL, outR);
        ASSERT_NEAR(outR, y, 1e-12) << n;
        ASSERT_NEAR(outL, s[n], 1e-12) << n;
    }
}

// Which value of each register a step sees: one probe step after registers are set to distinct
// values (in 1/1024: acc 700, product 800, outL 100, outR 200, latch 300, memRead 500, inputs 1024 and
// 512); the outputs then show the probe's new accumulator (left) and its operand (right).
TEST_F(Engine, AStepSeesEachRegisterAtItsOwnMoment)
{
    // The probe forms a product from its operand with coefficient 1024, that is unchanged. The
    // next step puts the probe's new accumulator on outL and moves the product into acc, and the
    // last step puts that on outR. The address is 200, where 500 is stored, except in the memRead
    // case, which reads the 300 at address 100 to show that the new word is seen.
    const struct
    {
        const char* name;
        unsigned probe;
        std::uint32_t address;
        int newAcc, operand;
    } cases[] = {
        { "right input", Read | InRight, 200, 800, 512 },
        { "acc at the start", Read | Acc, 200, 800, 700 },
        { "left input", Read | InLeft, 200, 800, 1024 },
        { "memRead after this step's read", Read | MemRead, 100, 800, 300 },
        { "outR after this step's write", Read | Output | Right | OutR, 200, 800, 700 },
        { "the new accumulator", Read | Accumulate | NewAcc, 200, 1500, 1500 },
        { "outL after this step's write", Read | Output | OutL, 200, 800, 700 },
        { "latch at the start", Read | LatchLoad | Latch, 200, 800, 300 },
        { "adds outL as it was at the start", Read | Output | AddRegister | Accumulate | Acc, 200, 900, 700 },
        { "adds latch as it was at the start", Read | LatchLoad | AddRegister | Acc, 200, 1100, 700 },
    };
    for (const auto& c : cases)
    {
        // The coefficients climb by 100 so that each register ends up with its own value. Because
        // of the one-step delay, a register loaded in a step gets the product made two steps
        // earlier: outL takes 100 in the step that makes 300.
        engine->handOver(assemble({
                             { Read | Scale | InLeft, 0, 100 },
                             { Read | Scale | InLeft, 0, 200 },
                             { Read | Output | Scale | InLeft, 0, 300 },         // outL = 100
                             { Read | Output | Right | Scale | InLeft, 0, 400 }, // outR = 200
                             { Right | Scale | InLeft, 100, 500 },               // memory[100] = 300
                             { Read | LatchLoad | Scale | InLeft, 100, 600 },    // latch = 300
                             { Right | Scale | InLeft, 200, 700 },               // memory[200] = 500
                             { Read | Scale | InLeft, 200, 800 },                // memRead = 500; acc 700, product 800
                             { c.probe | Scale, c.address, 1024 },
                             { Read | Output, 0, 0 },
                             { Read | Output | Right, 0, 0 },
                         }),
                         HandOverMode::Immediate);
        double outL = 0.0, outR = 0.0;
        // Inputs of 1.0 and 0.5 are 1024 and 512 in units of 1/1024, different from the register
        // values.
        engine->tick(1.0, 0.5, outL, outR);
        EXPECT_EQ(outL * 1024, c.newAcc) << c.name;
        EXPECT_EQ(outR * 1024, c.operand) << c.name;
    }
}

TEST_F(Engine, CoefficientsScaleBy1024Or2048)
{
    engine->handOver(stereoGain(-2048, 1024), HandOverMode::Immediate);
    // 0.5 * -2048 / 1024 = -1: the most negative coefficient doubles and inverts.
    EXPECT_EQ(sample(0.5f, 0.5f), -1.0f);
    CompiledProgram unscaled = gain(1024);
    // Clears Scale in the left multiply only, so 1024 now counts as 1024 / 2048 = 0.5.
    unscaled.control[0] &= ~Scale;
    engine->handOver(unscaled, HandOverMode::Immediate);
    EXPECT_EQ(sample(1.0f), 0.5f);
}
} // namespace
