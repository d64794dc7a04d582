#pragma once

#include <cmath>
#include <cstdint>

namespace q5
{
// Nearest integer, halves away from zero, in double precision (a float converts exactly); a value
// that is not finite reads as 0, so it never reaches an integer conversion.
inline std::int64_t roundHalfAway(double value) noexcept { return std::isfinite(value) ? std::llround(value) : 0; }
} // namespace q5
