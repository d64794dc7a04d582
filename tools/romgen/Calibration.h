#pragma once

#include "UnitRomBuild.h"

#include "HardwareProgram.h"

#include <string>

namespace romgen
{
// A Hall, Room or Plate program with every parameter at its default but the reverb time index.
q5::HardwareProgram parameterDefaults(int type, int rtIndex);

// Measures the short decay rows of Hall (with Room) and Plate on the ROM built from the current
// factors and returns, as C++, the factors that bring each row's T30 (500 Hz - 1 kHz) of the tank
// alone and of the default program closest to the shown time.
std::string calibrateShortTimes(const BuiltRom& built, const Algorithms& algorithms);
} // namespace romgen
