#pragma once

#include "CompiledProgram.h"
#include "EngineConstants.h"

#include <vector>

// Room-acoustics measures of impulse responses, for the sound tests of the ROM. They take the unit's
// rate unless told another (a response recorded at the host's rate, through the processor).
namespace measures
{
inline constexpr double rate = q5::unitSampleRate;

struct Stereo
{
    std::vector<double> left, right;
};

// The engine's response to a unit impulse at sample 0 on the chosen inputs.
Stereo impulseResponse(const q5::CompiledProgram& program, int samples, bool leftIn = true, bool rightIn = true);

// One octave band around centre (Hz): two cascaded second-order band-passes.
std::vector<double> octaveBand(const std::vector<double>& x, double centre, double sampleRate = rate);

// Schroeder's backward integral of x^2 in dB re its start; the energy beyond the end is estimated
// from the decay rate of the last part, so that a response cut before it fades out still gives
// its true curve.
std::vector<double> schroederCurve(const std::vector<double>& x);

// Reverb time from the Schroeder curve's slope between -5 dB and -5 - range dB (least squares), in
// seconds; range 30 gives T30. Negative when the curve never falls that far.
double reverbTime(const std::vector<double>& x, double range = 30.0, double sampleRate = rate);

// Early decay time: the Schroeder curve's slope from 0 dB to -10 dB, extrapolated to 60 dB, in seconds.
double earlyDecayTime(const std::vector<double>& x, double sampleRate = rate);

// How smoothly a response decays: 10 ms frame levels of left + right energy from start on, down to
// 45 dB below the peak frame, against a straight line fitted in dB.
struct Envelope
{
    double rmsDeviation = 0.0;    // dB
    double worstDip = 0.0;        // dB below the line of the lowest frame, positive
    double autocorrelation = 0.0; // largest normalised autocorrelation of the residual at lags 50..400 ms
    double lag = 0.0;             // seconds, where it lies
};

Envelope envelope(const Stereo& x, int start, double sampleRate = rate);

// The mid octave of both channels from the first arrival on, as one signal whose square is the
// energy of the two.
std::vector<double> midOctaveOfBoth(const Stereo& x, double sampleRate = rate);

// How a tail decays: its envelope from 30 ms after the first arrival on, and the early decay time
// and T30 of the mid octave of both channels.
struct DecayShape
{
    Envelope envelope;
    double edt = 0.0, t30 = 0.0; // seconds
};

DecayShape decayShape(const Stereo& x, double sampleRate = rate);

// First sample whose magnitude exceeds threshold times the response's peak.
int firstArrival(const std::vector<double>& x, double threshold = 1e-6);

// Normalised echo density (Abel and Huang, 2006): in a Hann window of 20 ms centred at sample
// centre, the weighted share of samples beyond one standard deviation over erfc(1 / sqrt 2).
double echoDensity(const std::vector<double>& x, int centre, double windowSeconds = 0.02);

// Standard deviation in dB of the magnitude spectrum of x[start, start + length) (Hann window)
// about its trend (a line fitted over each bin's third of an octave), over 100 Hz .. 10 kHz.
double spectralDeviation(const std::vector<double>& x, int start, int length, double low = 100.0,
                         double high = 10000.0);

// Normalised cross-correlation at lag 0 of two signals over [start, start + length).
double correlation(const std::vector<double>& a, const std::vector<double>& b, int start, int length);

// Energy of x[start, start + length).
double energy(const std::vector<double>& x, int start, int length);
} // namespace measures
