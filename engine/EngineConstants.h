#pragma once

namespace q5
{
// The emulated unit runs at one fixed rate; every delay word is a sample at this rate.
inline constexpr double unitSampleRate = 40000.0;
} // namespace q5
