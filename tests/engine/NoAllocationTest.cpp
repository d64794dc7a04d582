/*
 * Runs parsing, compiling, handing over and processing inside an allocation counter and expects a
 * count of zero. Setup that may allocate comes before the counted part, and the check comes after
 * it. Several programs are each handed over in three modes, and each hand-over is followed by a
 * stereo and a mono block.
 */
#include "HardwareProgram.h"
#include "ProgramCompiler.h"
#include "ReverbEngine.h"

#include "../support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace
{
TEST(NoAllocation, CompilingAndRunningTheReverbAllocateNothing)
{
    // The engine and the buffers are made before counting starts, since vectors take their storage
    // from the heap.
    q5::ReverbEngine engine;
    std::vector<float> left(512, 0.25f), right(512, -0.25f);
    const char* gateText = q5::defaultProgramText(0, 4);

    const int allocations = allocationCounter::during(
        [&]
        {
            q5::HardwareProgram hall36;
            hall36.choice = 1;
            hall36.count = 36;
            // A Hall program of 37 words that differ from the ROM defaults: every routine of the type runs.
            q5::HardwareProgram hall = hall36;
            hall.count = 37;
            // Words 0 to 35 get the values 100 to 135, and word 36 gets 0x1414.
            for (int i = 0; i < 37; ++i)
                hall.words[i] = static_cast<std::int16_t>(i == 36 ? 0x1414 : 100 + i);
            // Built inside the counted part, so parsing is measured too. The last text has three
            // words, while the default texts for block 10 and choice 9 would have 12 + 16 + 8 =
            // 36.
            const q5::HardwareProgram programs[] = { q5::HardwareProgram{}, hall36, hall,
                                                     q5::parseProgramText(gateText),
                                                     q5::parseProgramText("0a 09 1 2 3") };
            for (const q5::HardwareProgram& program : programs)
            {
                q5::CompiledProgram compiled;
                q5::ProgramCompiler::compileWithFallback(program, 11, compiled);
                for (const q5::HandOverMode mode :
                     { q5::HandOverMode::Immediate, q5::HandOverMode::ForceFade, q5::HandOverMode::Update })
                {
                    engine.handOver(compiled, mode);
                    engine.process(left.data(), right.data(), 512);
                    // A null right channel takes the engine through its mono case.
                    engine.process(left.data(), nullptr, 512);
                }
            }
            left[0] = std::numeric_limits<float>::quiet_NaN(); // the guard's restart
            engine.process(left.data(), right.data(), 512);
        });
    // Kept outside the counted part, because reporting a failed check builds strings and would be
    // counted itself.
    EXPECT_EQ(allocations, 0);
}
} // namespace
