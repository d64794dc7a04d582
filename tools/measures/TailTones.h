#pragma once

#include <vector>

// How far the strongest spectral line of a decaying tail stands out of its third-octave band,
// against ideally diffuse tails of the same length measured the same way (the highest of eight per
// band): pink noise through an exponentially decaying Gaussian impulse response. Not plain decaying noise: a time-invariant tail
// keeps its fine spectrum in every frame, so Welch's average does not smooth it as it smooths fresh
// noise, and even a perfectly diffuse tail would stand several dB further out of its bands. The tail is
// taken from 100 ms after the input stops until its 10 ms level has fallen 40 dB below where it
// started; its spectrum is Welch's average (Hann frames of 4096 samples, or shorter for a short
// tail, half overlapping), and in each band from 100 Hz to 18 kHz the strongest bin is compared
// with the band's median.
struct TailTone
{
    bool measured = false;  // false when the tail is silent or too short for frames of 256 samples
    double excessDb = 0.0;  // the largest excess of a band's line over the ideal tails', in dB
    double frequency = 0.0; // Hz, where that line lies
    double lineDb = 0.0;    // that band's strongest bin over its median
    int frameSize = 0;
    double seconds = 0.0; // length of the measured tail
};

// left and right hold the output from the moment the input stops; inputLength is how many samples
// of pink noise went in before that.
TailTone measureTailTone(const std::vector<float>& left, const std::vector<float>& right, double rate, int inputLength);

// The ideal tail: inputLength samples of pink Gaussian noise through a Gaussian impulse response
// that falls 40 dB over length samples, taken from start samples after the input stops, for length
// samples. Tails of different seeds are independent.
std::vector<float> idealDiffuseTail(int inputLength, int start, int length, unsigned seed);
