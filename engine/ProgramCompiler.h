#pragma once

#include "CompileWorkspace.h"
#include "CompiledProgram.h"
#include "FactoryCells.h"
#include "HardwareProgram.h"
#include "RomSegments.h"

#include <cstdint>

namespace q5
{
// Results of ProgramCompiler::compile; every one but compileOk counts as a failure.
enum CompileResult : std::uint8_t
{
    compileOk = 0,
    compileInvalidType = 1,
    compileWrongCount = 2,
    compileRoutineFailed = 3,
    compileRomMiss = 4, // compiled, but ROM reads fell outside the ROM
};

// Compile result codes of compileWithFallback.
inline constexpr int compiledCode = 1000;      // the program's own microprogram
inline constexpr int identicalCellCode = 2000; // + id of a cell with an identical program
inline constexpr int sameTypeCellCode = 3000;  // + id of a cell of the same type; alone: the pass-through cell

// Turns a hardware program into its microprogram the way the unit's setup firmware does, over a
// copy of the unit ROM. Allocates nothing; safe on the audio thread.
class ProgramCompiler
{
public:
    // out is always written; after compileInvalidType or compileWrongCount it is all zero.
    static std::uint8_t compile(const HardwareProgram& program, CompiledProgram& out, RomView rom = unitRom) noexcept;

    // Always yields a complete microprogram: the program's own, else that of a factory cell
    // (identical program, hint first; then same type, hint first; then the pass-through cell).
    static int compileWithFallback(const HardwareProgram& program, int presetHint, CompiledProgram& out,
                                   FactoryCellTable cells = factoryCells, RomView rom = unitRom) noexcept;
};

// The firmware's setup steps, over one workspace.
void resetMicrocode(CompileWorkspace& workspace) noexcept;
void loadMicrocodeImage(CompileWorkspace& workspace, std::uint32_t start, int records, unsigned slot,
                        bool fill) noexcept;
void loadBlockDefaults(CompileWorkspace& workspace, unsigned block, unsigned type, int words) noexcept;
bool runBlockRoutines(CompileWorkspace& workspace, const HardwareProgram& program, unsigned block, unsigned type,
                      bool dual, int firstWord, int words) noexcept;
void packMicroprogram(const CompileWorkspace& workspace, CompiledProgram& out) noexcept;
} // namespace q5
