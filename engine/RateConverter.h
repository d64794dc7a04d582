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
// pushed samples behind a history of the last 200 samples taken from it. Every channel is fed
// the same number of samples, so all channels share one read position and one set of tap
// weights per output sample. Storage is fixed in prepare; nothing grows afterwards.
class Resampler
{
public:
    static constexpr int historySize = 200;

    // Sizes the storage for numChannels channels and capacity unconsumed samples, converting
    // at `ratio` input samples per output sample (not above 0: 1); allocates.
    void prepare(int numChannels, int capacity, double ratio);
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
    int capacity() const noexcept { return frameCapacity - historySize; }

private:
    void compact() noexcept;
    float* pairFrames(int pair) noexcept;
    float* weightRow(int row) noexcept;
    const float* weightsFor(float frac, int lane, std::uint64_t& slotsInUse) noexcept;

    // The weights depend on the interpolation offset alone; at rates in a simple ratio to
    // 40000 Hz a few offsets recur, so recent weight runs are kept, keyed by the offset's bits.
    static constexpr int cacheBits = 6;
    static constexpr int cacheSize = 1 << cacheBits;

    int channels = 0;
    int pairs = 0;
    double stepRatio = 1.0;
    int maxShift = 1;
    int frameCapacity = 0;
    int pairStride = 0;
    // Channel pairs, each as interleaved frames (left, right) after one silent guard frame.
    std::vector<float> frames;
    int readPos = 0; // next frame to take into the history; the history is the 200 frames before it
    int writeEnd = 0;
    double readPhase = 1.0;
    // Runs of 200 tap weights, each padded with zeros on both sides: one row per output of a
    // group for weights computed aside, then the cached rows.
    int weightPad = 0;
    int weightStride = 0;
    std::vector<float> weightStore;
    std::vector<std::uint32_t> cacheKeys;
};

// Carries host blocks to the unit's 40000 Hz and back. The output side starts with 64 silent
// engine samples, so the engine never runs dry on the way back.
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
