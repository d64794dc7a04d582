#pragma once

#include "HardwareProgram.h"
#include "ParameterTable.h"

namespace q5
{
// Builds the hardware program the unit would hold for the current parameter values. Words the
// parameters do not reach come from the base program when it has the same type, else from the
// type's default text. rev1Sync and rev2Sync are the tempo-sync words of the REV1 and REV2 blocks (-1: off).
// Allocates nothing.
struct ProgramEncoder
{
    static HardwareProgram encode(const ParameterTable& table, const HardwareProgram& base, int rev1Sync,
                                  int rev2Sync) noexcept;
};
} // namespace q5
