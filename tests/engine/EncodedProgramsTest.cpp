#include "HardwareProgram.h"
#include "ProgramCompiler.h"

#include "ReverbParameters.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

// Every program the parameters can give for "Early Ref", "Gate" and "Mono-ST" compiles over the
// product ROM, a parameter change never changes a control word (so it never forces a fade), and
// the two halves of a dual-mono program write only their own halves of the delay memory.
namespace
{
struct Case
{
    int algorithm; // "rev_algorithm": 4 "Early Ref", 5 "Gate", 6 "Mono-ST"
    int rev1 = 0, rev2 = 0;
};

std::string describe(const Case& c)
{
    return "algorithm " + std::to_string(c.algorithm) + " REV1 " + std::to_string(c.rev1) + " REV2 "
           + std::to_string(c.rev2);
}

std::vector<Case> cases()
{
    std::vector<Case> list{ { 4 }, { 5 } };
    for (int r1 = 0; r1 <= 5; ++r1)
        for (int r2 = 0; r2 <= 5; ++r2)
            list.push_back({ 6, r1, r2 });
    return list;
}

TEST(EncodedPrograms, CompileWithFixedControlWordsAtEveryExtremeAndRandomSetting)
{
    std::mt19937 random(4);
    for (const Case& c : cases())
    {
        SCOPED_TRACE(describe(c));
        ReverbParameters p(c.algorithm);
        const auto fix = [&]
        {
            p.set("mono_rev1", static_cast<float>(c.rev1));
            p.set("mono_rev2", static_cast<float>(c.rev2));
        };
        fix();
        // Over no base (the default text), then over the last program as base, as the processor does.
        q5::HardwareProgram base;
        q5::CompiledProgram first;
        for (int n = 0; n < 60; ++n)
        {
            if (n > 0)
            {
                p.randomise(random, n % 3 == 1);
                fix();
            }
            const q5::HardwareProgram program =
                p.program(n % 2 == 0 ? q5::HardwareProgram{} : base, n % 4 == 3 ? 9600 : -1, n % 4 == 3 ? 30000 : -1);
            q5::CompiledProgram compiled;
            ASSERT_EQ(q5::ProgramCompiler::compile(program, compiled), q5::compileOk) << q5::programText(program);
            if (n == 0)
                first = compiled;
            for (int s = 0; s < q5::compiledStepCount; ++s)
            {
                ASSERT_EQ(compiled.control[s], first.control[s]) << "step " << s << ": " << q5::programText(program);
                if (c.algorithm == 6 && (compiled.control[s] & 0x400) == 0)
                    ASSERT_EQ(compiled.address[s] >= 0x10000, s >= 51) << "step " << s << " writes the other half";
            }
            base = program;
        }
    }
}
} // namespace
