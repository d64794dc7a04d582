#pragma once

#include <vector>

// Power spectra of Hann-windowed frames of `size` samples (a power of two), one frame every `hop`
// samples from `first` for as long as a frame ends by `end`. Bin k, 0..size / 2, stands for
// k x rate / size Hz; the bins of a frame add up to the frame's mean square, so a sum over a band
// is that band's share of it.
std::vector<std::vector<double>> shortTimeSpectra(const float* samples, int first, int end, int size, int hop);

// The smallest power of two of at least `frames` (at most 2^20).
int frameSizeFor(double frames);
