/*
 * Runs processBlock under an allocation counter and expects zero at seven sample rates. For each
 * rate, one plugin goes through first, steady, rebuild, preset, oversized and bypassed blocks, so
 * the state left by one step carries into the next.
 */
#include "PluginProcessor.h"

#include "../support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace
{
int allocationsDuring(QUORINZQVQ5Plugin& plugin, juce::AudioBuffer<float>& buffer)
{
    // Built before counting starts, so only processBlock is measured.
    juce::MidiBuffer midi;
    return allocationCounter::during([&] { plugin.processBlock(buffer, midi); });
}
} // namespace

TEST(NoAllocation, ProcessBlockNeverAllocates)
{
    QUORINZQVQ5Plugin plugin;
    plugin.setParameterPlain("pre_algo", 2.0f);
    plugin.setParameterPlain("post_algo", 3.0f);
    plugin.setParameterPlain("analog", 1.0f);
    plugin.setParameterPlain("mono_rev1Sync", 1.0f);
    juce::AudioBuffer<float> buffer(2, 512);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 512; ++i)
            buffer.setSample(c, i, 0.3f * std::sin(0.01f * (float)i));

    // Below the unit's rate, at it, and every common rate above, where the way in band-limits.
    for (const double rate : { 32000.0, 40000.0, 44100.0, 48000.0, 88200.0, 96000.0, 192000.0 })
    {
        SCOPED_TRACE(rate);
        // The previous rate ended bypassed; without this the first blocks would only test the
        // bypass path.
        plugin.setParameterPlain("bypass", 0.0f);
        plugin.prepareToPlay(rate, 512);
        EXPECT_EQ(allocationsDuring(plugin, buffer), 0) << "first block: immediate install";
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(allocationsDuring(plugin, buffer), 0) << "steady block";

        // Parameter changes and preset loads happen outside the count; the work they cause inside
        // the next block is what must not allocate.
        plugin.setParameterPlain("rev_algorithm", 6.0f); // a rebuild that parses a default text
        plugin.setParameterPlain("mono_rev2", 4.0f);
        EXPECT_EQ(allocationsDuring(plugin, buffer), 0) << "rebuild";
        plugin.loadFactoryPresetAt(42);
        EXPECT_EQ(allocationsDuring(plugin, buffer), 0) << "rebuild after a preset load";

        // 4000 samples against the 512 given to prepareToPlay; the buffer's own allocation is not
        // counted.
        juce::AudioBuffer<float> oversized(2, 4000);
        oversized.clear();
        EXPECT_EQ(allocationsDuring(plugin, oversized), 0) << "a block larger than prepared";

        plugin.setParameterPlain("bypass", 1.0f);
        EXPECT_EQ(allocationsDuring(plugin, buffer), 0) << "bypassed block";
    }
}
