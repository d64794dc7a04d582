/*
 * Runs the 109-step program once per sample as a chain of calls: each control word selects a
 * specialised handler, which ends by calling the next step's handler. tick starts the chain with
 * the stored registers and the extra last entry stores them back, so accumulator, product and
 * latch carry over into the next sample. process surrounds tick with the fades and a level guard.
 * submitProgram decides whether a program goes in place or waits in pending until the output has
 * faded out.
 */
#include "ReverbEngine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace q5
{
namespace
{
constexpr std::uint32_t memoryMask = ReverbEngine::memorySize - 1;
constexpr double blowUpLevel = 10000.0;

// Control word bits.
constexpr unsigned operandBits = 0x7;
constexpr unsigned scaleBit = 0x10;
constexpr unsigned addRegisterBit = 0x20;
constexpr unsigned accumulateBit = 0x40;
constexpr unsigned outputWriteBit = 0x80;
constexpr unsigned rightOutputBit = 0x100;
constexpr unsigned latchLoadBit = 0x200;
constexpr unsigned memoryReadBit = 0x400;

// A step's operation packs what its control word asks for into 9 bits:
//   bits 0..2 operand select, as in the control word
//   bits 3..4 new accumulator: 0 product, 1 product + acc, 2 product + latch, 3 product + outL
//   bit 5     latch load
//   bits 6..8 memory and output access, one of the seven below
enum Access : unsigned
{
    ReadOnly = 0,
    ReadToOutL,
    ReadToOutR,
    WriteAcc,
    WriteAccToOutL,
    WriteAccToOutR,
    WriteOutR, // a write with neither output bit stores outR
    accessCount
};

constexpr unsigned operationCount = accessCount * 64;

// The scale bit is left out because decodeSteps folds it into the coefficient. Control word 0x461
// reads memory, takes operand 1 and sets both accumulator bits, so it becomes 1 | 3 << 3 = 25.
constexpr unsigned operationOf(unsigned control) noexcept
{
    const bool output = control & outputWriteBit;
    const bool right = control & rightOutputBit;
    unsigned access;
    if (control & memoryReadBit)
        access = !output ? ReadOnly : (right ? ReadToOutR : ReadToOutL);
    else if (!output && !right)
        access = WriteOutR;
    else
        access = !output ? WriteAcc : (right ? WriteAccToOutR : WriteAccToOutL);
    const unsigned accumulator =
        (control & addRegisterBit) ? ((control & accumulateBit) ? 3u : 2u) : ((control & accumulateBit) ? 1u : 0u);
    const unsigned latch = (control & latchLoadBit) ? 1u : 0u;
    return (control & operandBits) | accumulator << 3 | latch << 5 | access << 6;
}

// One step of one operation; whatever the operation does not ask for compiles away.
template <unsigned Op>
void runStep(const ReverbStep* step, double* memory, std::uint32_t ring, ReverbRegisters* out, double acc,
             double product, double memRead, double latch, double outL, double outR, double inLeft, double inRight)
{
    constexpr unsigned operand = Op & 7;
    constexpr unsigned accumulator = (Op >> 3) & 3;
    constexpr bool loadsLatch = (Op >> 5) & 1;
    constexpr unsigned access = Op >> 6;

    // Because ring grows by one per sample, a stored word moves down one address each sample: what
    // is written at address 500 is read 100 samples later at address 400. The mask wraps the sum
    // within the memory.
    double& cell = memory[(step->address + ring) & memoryMask];
    double newMemRead = memRead;
    if constexpr (access <= ReadToOutR)
        newMemRead = cell;
    else if constexpr (access == WriteOutR)
        cell = outR;
    else
        cell = acc;
    double newOutL = outL;
    double newOutR = outR;
    if constexpr (access == ReadToOutL || access == WriteAccToOutL)
        newOutL = acc;
    if constexpr (access == ReadToOutR || access == WriteAccToOutR)
        newOutR = acc;

    // product was formed by the previous step, so a step's own multiplication reaches the
    // accumulator one step later. outL is the value before this step's write.
    double next = product;
    if constexpr (accumulator == 1)
        next += acc;
    else if constexpr (accumulator == 2)
        next += latch;
    else if constexpr (accumulator == 3)
        next += outL;

    // Operands 3 to 6 see this step's results, while 1 and 7 see acc and latch as they were on
    // entry.
    double x;
    if constexpr (operand == 0)
        x = inRight;
    else if constexpr (operand == 1)
        x = acc;
    else if constexpr (operand == 2)
        x = inLeft;
    else if constexpr (operand == 3)
        x = newMemRead;
    else if constexpr (operand == 4)
        x = newOutR;
    else if constexpr (operand == 5)
        x = next;
    else if constexpr (operand == 6)
        x = newOutL;
    else
        x = latch;

    const double newLatch = loadsLatch ? newMemRead : latch;
    return step[1].handler(step + 1, memory, ring, out, next, x * step->coefficient, newMemRead, newLatch, newOutL,
                           newOutR, inLeft, inRight);
}

void endOfProgram(const ReverbStep*, double*, std::uint32_t, ReverbRegisters* out, double acc, double product,
                  double memRead, double latch, double outL, double outR, double, double)
{
    *out = { acc, product, memRead, latch, outL, outR };
}

template <std::size_t... Op>
constexpr std::array<ReverbStepHandler, sizeof...(Op)> makeHandlers(std::index_sequence<Op...>) noexcept
{
    return { &runStep<Op>... };
}

constexpr std::array<ReverbStepHandler, operationCount> stepHandlers =
    makeHandlers(std::make_index_sequence<operationCount>());
} // namespace

ReverbEngine::ReverbEngine() : delayMemory(memorySize, 0.0)
{
    decodeProgram(current);
    // decodeProgram fills only the first 109 entries, so this terminator stays in place for every
    // later program.
    steps[stepCount].handler = &endOfProgram;
}

// Reads the scale bit from the step, not from program, so the step's control words must already
// match. A coefficient of 512 becomes 0.25, or 0.5 with the scale bit set.
void ReverbEngine::decodeSteps(const CompiledProgram& program) noexcept
{
    for (int i = 0; i < stepCount; ++i)
    {
        ReverbStep& step = steps[static_cast<std::size_t>(i)];
        step.address = program.address[i] & memoryMask;
        step.coefficient = program.coefficient[i] / ((step.control & scaleBit) ? 1024.0 : 2048.0);
    }
}

void ReverbEngine::decodeProgram(const CompiledProgram& program) noexcept
{
    for (int i = 0; i < stepCount; ++i)
    {
        ReverbStep& step = steps[static_cast<std::size_t>(i)];
        step.control = program.control[i];
        step.handler = stepHandlers[operationOf(step.control)];
    }
    decodeSteps(program);
    current = program;
}

void ReverbEngine::loadProgram(const CompiledProgram& program) noexcept
{
    decodeProgram(program);
    std::fill(delayMemory.begin(), delayMemory.end(), 0.0);
    ringIndex = 0;
    registers = {};
}

void ReverbEngine::tick(double inLeft, double inRight, double& outLeft, double& outRight) noexcept
{
    const ReverbRegisters& r = registers;
    steps[0].handler(steps.data(), delayMemory.data(), ringIndex, &registers, r.acc, r.product, r.memRead, r.latch,
                     r.outL, r.outR, inLeft, inRight);
    outLeft = registers.outL;
    outRight = registers.outR;
    // Overflow does no harm: 2^32 is a multiple of the memory size, so the masked addresses
    // continue without a jump.
    ++ringIndex;
}

// During a fade-out even a program with unchanged control words must replace pending; put in
// place, it would be overwritten when the older pending program is decoded. Changed control words
// during a fade-in turn the fade around at its current fadeCount, so the level does not jump.
void ReverbEngine::submitProgram(const CompiledProgram& program) noexcept
{
    if (fadeState != State::FadingOut && program.control == current.control)
    {
        decodeSteps(program);
        current = program;
        return;
    }
    pending = program;
    fadeState = State::FadingOut;
}

void ReverbEngine::installPendingProgram() noexcept
{
    loadProgram(fadeState == State::FadingOut ? pending : current);
    fadeState = State::Running;
    fadeCount = fadeLength;
}

void ReverbEngine::handOver(const CompiledProgram& program, HandOverMode mode) noexcept
{
    switch (mode)
    {
        // If the blank program's control words differ from the current ones, it starts a fade-out,
        // and the second call then only replaces pending, even when program could have gone in
        // place.
        case HandOverMode::ForceFade:
            submitProgram(CompiledProgram{});
            submitProgram(program);
            break;
        case HandOverMode::Immediate:
            submitProgram(program);
            installPendingProgram();
            break;
        case HandOverMode::Update:
        default:
            submitProgram(program);
            break;
    }
}

void ReverbEngine::process(float* left, float* right, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        const double inLeft = left[i];
        const double inRight = right != nullptr ? right[i] : inLeft;
        // Reached on the sample after level 0 was output, so the swap itself is silent. Delay
        // memory is kept, and the new program starts at level 1/200.
        if (fadeState == State::FadingOut && fadeCount == 0)
        {
            decodeProgram(pending);
            fadeState = State::FadingIn;
        }

        double outLeft, outRight;
        tick(inLeft, inRight, outLeft, outRight);

        if (fadeState != State::Running)
        {
            if (fadeState == State::FadingOut)
                --fadeCount;
            else if (++fadeCount == fadeLength)
                fadeState = State::Running;
            const double level = fadeCount / static_cast<double>(fadeLength);
            outLeft *= level;
            outRight *= level;
        }

        // The negated test also catches NaN, which fails every comparison. The restart clears
        // memory and registers, where a NaN could otherwise keep circulating.
        if (!(std::abs(outLeft) < blowUpLevel && std::abs(outRight) < blowUpLevel))
        {
            installPendingProgram();
            ++restarts;
            outLeft = 0.0;
            outRight = 0.0;
        }

        left[i] = static_cast<float>(outLeft);
        if (right != nullptr)
            right[i] = static_cast<float>(outRight);
    }
}
} // namespace q5
