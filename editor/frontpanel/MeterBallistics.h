#pragma once

// The input meter's level in dB: -100 for silence, and never above +120 (the chain's own 1e6 bound),
// so a non-finite or huge peak reads as an over and falls back instead of holding the meter lit.
constexpr float meterFloorDb = -100.0f;
constexpr float meterCeilingDb = 120.0f;
constexpr float meterFallPerTickDb = 1.5f;

float meterPeakDb(float peak);

// The shown level after one tick: an instant rise, a fall of at most 1.5 dB.
float meterBallistics(float shownDb, float peakDb);
