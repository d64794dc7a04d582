#pragma once

#include "UnitRomBuild.h"

#include "HardwareProgram.h"

#include <string>

namespace romgen
{
// A Hall, Room or Plate program with every parameter at its default but the reverb time index.
q5::HardwareProgram parameterDefaults(int type, int rtIndex);

// Measures the short decay rows of Hall and Plate on the ROM built from the current factors and
// returns the factors that make each row's T30 (500 Hz - 1 kHz) match the shown time, as C++.
std::string calibrateShortTimes(const BuiltRom& built, const Algorithms& algorithms);
} // namespace romgen
