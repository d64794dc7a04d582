#pragma once

#include <vector>

namespace q5
{
// A plain delay of a fixed number of samples per channel: a bypassed block leaves delayed by the
// latency the processed path reports, so toggling bypass shifts nothing in time.
class LatencyDelay
{
public:
    void prepare(int numChannels, int delaySamples);
    void reset() noexcept;

    // Stores the block; with `replace` the block is also replaced by its delayed samples.
    void process(float* const* channels, int numChannels, int numSamples, bool replace) noexcept;

    int delay() const noexcept { return length; }

private:
    int channels = 0;
    int length = 0;
    int writeIndex = 0;
    std::vector<float> ring;
};
} // namespace q5
