#pragma once

#include "Ring.h"

namespace romgen
{
// The numbers of the three ring reverbs of this ROM.
RingDesign hallDesign();
RingDesign roomDesign(); // Hall's image, every tank length and spread 0.4 x Hall's
RingDesign plateDesign();

// Measured factors of the short decay rows (rows 3 ..), from q5_romgen --calibrate.
inline constexpr int calibratedRows = 40;
extern const double hallShortTimeScale[calibratedRows];
extern const double plateShortTimeScale[calibratedRows];
} // namespace romgen
