#pragma once

#include "Ring.h"

namespace romgen
{
// The numbers of the three ring reverbs of this ROM.
RingDesign hallDesign();
RingDesign roomDesign(); // Hall's image, every tank length and spread 0.4 x Hall's
RingDesign plateDesign();

// A size column that no line uses: it holds the distance of Plate's third output tap, so that the
// tap moves in proportion to the size.
inline constexpr int tapColumn = 40;
inline constexpr double tapColumnLength = 2815.0;
// The last size column serves Hall's right output diffuser's long stage, the same distance as the
// column the left one uses (Room's last allpass), so that both sides diffuse alike at every size.
inline constexpr int diffuserColumn = 41;

// Measured factors of the short decay rows (rows 3 ..), from q5_romgen --calibrate.
inline constexpr int calibratedRows = 40;
extern const double hallShortTimeScale[calibratedRows];
extern const double plateShortTimeScale[calibratedRows];
} // namespace romgen
