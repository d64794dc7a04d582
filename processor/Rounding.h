#pragma once

#include <cmath>

// Nearest integer, halves away from zero; a value that is not finite reads as 0, so it never
// reaches an integer conversion.
inline int roundHalfAway(float value)
{
    return std::isfinite(value) ? (int) std::lround((double) value) : 0;
}
