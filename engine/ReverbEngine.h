#pragma once

#include "CompiledProgram.h"

#include <array>
#include <cstdint>
#include <vector>

namespace q5
{
// How a newly built program reaches the running engine.
enum class HandOverMode
{
    Update = 0,    // in place when the control words are unchanged, else through the fades
    ForceFade = 1, // always through the 200 + 200 sample fades
    Immediate = 2, // at once, delay memory cleared
};

// The signal processor's registers; product is the pipelined multiply, accumulated by the next step.
struct ReverbRegisters
{
    double acc = 0.0;
    double product = 0.0;
    double memRead = 0.0;
    double latch = 0.0;
    double outL = 0.0;
    double outR = 0.0;
};

struct ReverbStep;

// Runs one step and jumps on to the next step's handler; the registers travel as arguments so that
// they stay in machine registers through the whole program.
using ReverbStepHandler = void (*)(const ReverbStep* step, double* memory, std::uint32_t ring, ReverbRegisters* out,
                                   double acc, double product, double memRead, double latch, double outL, double outR,
                                   double inLeft, double inRight);

// One step as the inner loop runs it, decoded once when the program is loaded.
struct ReverbStep
{
    ReverbStepHandler handler = nullptr; // specialised for what the control word asks
    double coefficient = 0.0;
    std::uint32_t address = 0; // 17 bits
    std::uint16_t control = 0;
};

// The emulated unit's signal processor: 109 steps per sample at 40000 Hz over a delay memory of
// 131072 samples, in double precision. Allocates only in its constructor.
class ReverbEngine
{
public:
    enum class State
    {
        Running = 0,
        FadingOut = 1, // a pending program waits for the fade-out to end
        FadingIn = 2,
    };

    static constexpr int stepCount = compiledStepCount;
    static constexpr std::uint32_t memorySize = 131072;
    static constexpr int fadeLength = 200;

    ReverbEngine();
    ReverbEngine(const ReverbEngine&) = delete;
    ReverbEngine& operator=(const ReverbEngine&) = delete;

    // Makes program the current one, clears the delay memory, the ring index and the registers.
    void loadProgram(const CompiledProgram& program) noexcept;
    // Makes program the current one and leaves memory, registers and ring index as they are.
    void decodeProgram(const CompiledProgram& program) noexcept;

    // One sample through the 109 steps.
    void tick(double inLeft, double inRight, double& outLeft, double& outRight) noexcept;

    // In place when nothing is pending and the control words are unchanged; else becomes the pending program.
    void submitProgram(const CompiledProgram& program) noexcept;
    // Installs the pending program, or restarts the current one, with a cleared memory and no fade.
    void installPendingProgram() noexcept;
    void handOver(const CompiledProgram& program, HandOverMode mode) noexcept;

    // In place over one block; right may be null (the left input then feeds both inputs).
    void process(float* left, float* right, int numSamples) noexcept;

    State state() const noexcept { return fadeState; }
    int fadeCounter() const noexcept { return fadeCount; }
    const CompiledProgram& currentProgram() const noexcept { return current; }
    // How often the blow-up guard has restarted the program since construction.
    int guardRestarts() const noexcept { return restarts; }

private:
    void decodeSteps(const CompiledProgram& program) noexcept;

    std::array<ReverbStep, stepCount + 1> steps{}; // the last one hands the registers back
    std::vector<double> delayMemory;
    std::uint32_t ringIndex = 0;
    ReverbRegisters registers;
    CompiledProgram current;
    CompiledProgram pending;
    State fadeState = State::Running;
    int fadeCount = fadeLength;
    int restarts = 0;
};
} // namespace q5
