#pragma once

#include <string>

// How far a built-in preset's tail line may stand out against ideally diffuse tails (TailTones.h).
inline constexpr double toneGoalDb = 4.0;
// An allowance sits this far above the figure it was measured at (rounded up to 0.5 dB): a new or
// grown line fails, while a small move of an existing one with a retuned ROM does not.
inline constexpr double toneAllowanceMarginDb = 1.0;

// The goal, or the preset's own allowance where its line is not removed yet.
double toneLimitDb(const std::string& presetCode);
