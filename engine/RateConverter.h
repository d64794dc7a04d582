#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace q5
{
// Windowed-sinc interpolation kernel, 100 entries per unit of distance: zeros at multiples of
// 0.99 under a Hann window that reaches zero at 99 samples.
inline constexpr int resamplerKernelSize = 10002;
const std::array<float, resamplerKernelSize>& resamplerKernel();

// Band-limited interpolator for one direction and all channels of the conversion: a FIFO of
// pushed samples behind a history of the last samples taken from it, one per tap of the kernel.
// Every channel is fed the same number of samples, so all channels share one read position and
// one set of tap weights per output sample. Storage is fixed in prepare; nothing grows afterwards.
class Resampler
{
public:
    // The weights: `interpolating` reads the interpolation kernel above, 200 taps whatever the
    // ratio, so above a ratio of 1 everything beyond the output's band folds back. `bandLimiting`
    // stretches a Kaiser-windowed sinc by a ratio above 1 to the output rate's band: passband to
    // 0.475 and stopband from 0.515 of the output rate (19 and 20.6 kHz at 40000 Hz), with
    // 2 x 58 x ratio taps; at ratios up to 1 it is the interpolating kernel.
    enum class Kernel
    {
        interpolating,
        bandLimiting
    };

    // Sizes the storage for numChannels channels and capacity unconsumed samples, converting
    // at `ratio` input samples per output sample (not above 0: 1); allocates.
    void prepare(int numChannels, int capacity, double ratio, Kernel kernel = Kernel::interpolating);
    // Empties the FIFO, then resets.
    void clear() noexcept;
    // Silent history, phase 1; the FIFO keeps its samples.
    void reset() noexcept;

    // Appends n samples per channel; channels beyond numChannels are fed silence. Samples that
    // do not fit into the prepared capacity are dropped. Returns the samples stored.
    int push(const float* const* channels, int numChannels, int n) noexcept;
    int pushSilence(int n) noexcept;

    // Produces up to count samples per channel, always leaving one available sample for the
    // next call; the rest of each of the numChannels output channels is zero-filled. Returns
    // the samples produced.
    int pull(float* const* out, int numChannels, int count) noexcept;

    int available() const noexcept { return writeEnd - readPos; }
    int capacity() const noexcept { return frameCapacity - tapCount; }
    // Input samples from an input sample to the output sample that stands for it.
    int delay() const noexcept { return tapCount / 2; }
    // Rows of weights kept for recurring interpolation offsets (0: every output computes its own).
    int cachedWeightRows() const noexcept { return cachedRows; }

private:
    void compact() noexcept;
    float* pairFrames(int pair) noexcept;
    float* weightRow(int row) noexcept;
    void computeWeights(float frac, float* weights) const noexcept;
    const float* weightsFor(float frac, int lane, const float* const* groupWeights) noexcept;

    int channels = 0;
    int pairs = 0;
    double stepRatio = 1.0;
    int tapCount = 200;
    int maxShift = 1;
    int frameCapacity = 0;
    int pairStride = 0;
    // Channel pairs, each as interleaved frames (left, right) after one silent guard frame.
    std::vector<float> frames;
    int readPos = 0; // next frame to take into the history; the history is the tapCount frames before it
    int writeEnd = 0;
    double readPhase = 1.0;
    // The band-limiting kernel at phasesPerSample + 1 offsets from 0 to 1, tapCount weights per
    // offset, and the step to the next offset's weights; empty for the interpolating kernel.
    int phasesPerSample = 0;
    std::vector<float> bandValue;
    std::vector<float> bandSlope;
    // Runs of tapCount weights, each padded with zeros on both sides: one row per output of a
    // group for weights computed aside, then the cached rows.
    int weightPad = 0;
    int weightStride = 0;
    std::vector<float> weightStore;
    // The weights depend on the interpolation offset alone. When the offsets recur with a period
    // (5 or 6 at 48000 Hz and its multiples, 400 and 441 at 44100 Hz), the n-th offset of the
    // period lies near n / period. The band-limiting kernel then takes the rows of the offsets
    // n / period, made in prepare. The interpolating kernel keeps the weights of slot n in one of
    // cacheWays rows keyed by the offset's bits, so that every output gets its exact weights:
    // rounding in the phase makes those bits change now and then, and a miss replaces the row
    // used longest ago. The rows lie in the order in which consecutive outputs read them.
    static constexpr int cacheWays = 2;
    int cachePeriod = 0;
    int cachedRows = 0;
    std::vector<int> cacheOrder; // slot n's row among the period's rows
    std::vector<std::uint32_t> cacheKeys;
    std::vector<std::uint64_t> cacheUsed;
    std::uint64_t cacheClock = 0;
};

// Carries host blocks to the unit's 40000 Hz and back. From host rates above 40000 Hz the way in
// is band-limited to the unit's band, so nothing above it folds back into the audio; the way back
// interpolates. The output side starts with 64 silent engine samples, so the engine never runs
// dry on the way back.
class RateConverter
{
public:
    // Engine samples primed on the way back.
    static constexpr int primedEngineSamples = 64;

    RateConverter() = default;

    // Message thread, before processing. Blocks longer than maxHostBlock must be split into
    // pieces of at most that length by the caller.
    void prepare(double hostRate, int maxHostBlock, int numChannels);
    void reset() noexcept;

    // Resamples the host block into the engine buffer; returns the engine sample count.
    // Engine channels without a host channel are silent.
    int toEngine(const float* const* host, int numHostChannels, int numSamples) noexcept;
    // Resamples engineCount engine samples back, refilling numSamples samples of each host
    // channel that the converter holds; what cannot be produced yet is silent.
    void toHost(float* const* host, int numHostChannels, int numSamples, int engineCount) noexcept;

    // numChannels() buffers of engineMaxBlock() samples, in which the engine chain works.
    float* const* engineChannels() noexcept { return enginePointers.data(); }

    double hostRate() const noexcept { return rate; }
    double inputRatio() const noexcept { return inRatio; }
    double outputRatio() const noexcept { return outRatio; }
    int numChannels() const noexcept { return channels; }
    int maxHostBlock() const noexcept { return maxBlock; }
    int engineMaxBlock() const noexcept { return engineBlock; }
    // Host samples from an input sample to its return through both resamplers, rounded.
    int latencySamples() const noexcept { return latency; }

    const Resampler& inputResampler() const noexcept { return input; }
    const Resampler& outputResampler() const noexcept { return output; }

private:
    Resampler input;
    Resampler output;
    std::vector<float> engineData;
    std::vector<float*> enginePointers;
    double rate = 44100.0;
    double inRatio = 1.0;
    double outRatio = 1.0;
    int channels = 0;
    int maxBlock = 0;
    int engineBlock = 0;
    int latency = 0;
};
} // namespace q5
