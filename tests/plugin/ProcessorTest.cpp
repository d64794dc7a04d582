/*
 * Tests the plug-in object without a host: its identity and bus layouts, the flags raised by
 * parameter changes, the lock around the program, and saved state. A parameter change reaches the
 * listener within setParameterPlain, which may set programDirty or store pendingPresetIndex; the
 * preset load itself waits for the message loop. Saved state travels in a MemoryBlock, and a
 * restore must not start a preset load, since that would overwrite the restored values. Each test
 * gets a new plugin, already holding the first factory preset and with programDirty set.
 */
#include "PluginProcessor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

namespace
{
class ProcessorTest : public ::testing::Test
{
protected:
    QUORINZQVQ5Plugin plugin;

    // Reads the value in the parameter's own units, not the host's 0 to 1 range. The id must
    // exist, as getRawParameterValue returns null for an unknown one.
    float plain(const char* id) { return plugin.parameters.getRawParameterValue(id)->load(); }

    juce::AudioBuffer<float> sine(int channels, int samples, float amplitude)
    {
        juce::AudioBuffer<float> buffer(channels, samples);
        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < samples; ++i)
                buffer.setSample(c, i, amplitude * std::sin(0.05f * (float)(i + 7 * c)));
        return buffer;
    }
};
} // namespace

TEST_F(ProcessorTest, ReportsItsIdentity)
{
    EXPECT_EQ(plugin.getName(), "QUORIN ZQV-Q5");
    EXPECT_GT(plugin.getTailLengthSeconds(), 1.0); // the first preset's hall, before any prepareToPlay
    EXPECT_FALSE(plugin.acceptsMidi());
    EXPECT_FALSE(plugin.producesMidi());
    EXPECT_TRUE(plugin.hasEditor());
    EXPECT_EQ(plugin.getNumPrograms(), 1);
    EXPECT_EQ(plugin.getCurrentProgram(), 0);
    // The one program a host lists is named after the current preset.
    EXPECT_EQ(plugin.getProgramName(0), plugin.presetManager->currentName);
    EXPECT_TRUE(plugin.getProgramName(0).isNotEmpty());
    plugin.presetManager->resetToInit();
    EXPECT_EQ(plugin.getProgramName(0), "Init");
    EXPECT_EQ(plugin.getBypassParameter(), plugin.parameters.getParameter("bypass"));
    EXPECT_EQ(plugin.getTotalNumInputChannels(), 2);
    EXPECT_EQ(plugin.getTotalNumOutputChannels(), 2);
}

TEST_F(ProcessorTest, StartsWithTheFirstFactoryPresetSelected)
{
    // The constructor selects the preset without counting a load or leaving one pending.
    EXPECT_EQ(plugin.loadCounter.load(), 0);
    EXPECT_EQ(plugin.pendingPresetIndex.load(), -1);
    EXPECT_TRUE(plugin.programDirty.load());
    EXPECT_TRUE(plugin.resetRequest.load());
    EXPECT_EQ(plugin.syncWords[0], -1);
    EXPECT_EQ(plugin.compileResult.load(), 0);
    // The type is checked first because the cast below would also turn the text "1" into 1.
    EXPECT_TRUE(plugin.parameters.state.getProperty("hwVersion").isInt());
    EXPECT_EQ((int)plugin.parameters.state.getProperty("hwVersion"), 1);
    EXPECT_TRUE(plugin.parameters.state.hasProperty("romTail"));
    ASSERT_NE(plugin.presetManager, nullptr);
    ASSERT_GE(plugin.presetManager->currentIndex, 0);
    EXPECT_EQ(plugin.presetManager->entries[(size_t)plugin.presetManager->currentIndex].builtInIndex, 0);
}

TEST_F(ProcessorTest, OnlyProgramParametersMarkTheProgramDirty)
{
    for (const char* id : { "inputGain", "dryLevel", "effectLevel", "bypass", "analog", "mono_rev1Sync", "mono_rev1Div",
                            "mono_rev2Sync", "mono_rev2Div" })
    {
        // The flag stays set once raised, so it is cleared for each id; otherwise one parameter
        // could mask the next.
        plugin.programDirty = false;
        plugin.setParameterPlain(id, 1.0f);
        EXPECT_FALSE(plugin.programDirty.load()) << id;
    }
    for (const char* id :
         { "rev_rtIdx", "d2_fb", "pre_phsRate", "post_apnStart", "in_lvl1", "out_phase2", "gate_form" })
    {
        plugin.programDirty = false;
        plugin.setParameterPlain(id, 1.0f);
        EXPECT_TRUE(plugin.programDirty.load()) << id;
    }
}

TEST_F(ProcessorTest, AlgorithmChangesReachTheValueTexts)
{
    plugin.setParameterPlain("rev_algorithm", 2.0f);
    EXPECT_EQ(plugin.currentReverbAlgorithm.load(), 2);
    plugin.setParameterPlain("rev_algorithm", 6.0f);
    EXPECT_EQ(plugin.currentReverbAlgorithm.load(), 6);
}

TEST_F(ProcessorTest, HostPresetChangesLoadOnceOnTheMessageThread)
{
    plugin.programDirty = false;
    for (float v : { 5.0f, 7.0f, 9.0f })
        plugin.setParameterPlain("presetIndex", v);
    // One slot holds the request, so 9 replaces 5 and 7 before anything is loaded.
    EXPECT_EQ(plugin.pendingPresetIndex.load(), 9);
    EXPECT_FALSE(plugin.programDirty.load()); // the load, not the change, dirties the program
    // Changed after the request, so reading 20 below shows that the load ran later, in the
    // dispatch loop. It also raises programDirty, hence the check before it.
    plugin.setParameterPlain("rev_rtIdx", 90.0f);

    // Posted work runs only while messages are dispatched; JUCE offers this call only in builds
    // with JUCE_MODAL_LOOPS_PERMITTED.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(50);
    EXPECT_EQ(plugin.pendingPresetIndex.load(), -1);
    EXPECT_FLOAT_EQ(plain("rev_rtIdx"), 20.0f); // the load put every preset parameter back
    EXPECT_FLOAT_EQ(plain("presetIndex"), 9.0f);
    EXPECT_EQ(plugin.presetManager->entries[(size_t)plugin.presetManager->currentIndex].builtInIndex, 9);
}

TEST_F(ProcessorTest, SuppressedPresetChangesPostNothing)
{
    plugin.suppressPresetListener = true;
    plugin.setParameterPlain("presetIndex", 4.0f);
    plugin.suppressPresetListener = false;
    EXPECT_EQ(plugin.pendingPresetIndex.load(), -1);
}

TEST_F(ProcessorTest, ProgramLockMakesTheAudioThreadSkipAndTheMessageThreadWait)
{
    ASSERT_TRUE(plugin.tryTakeProgramLock());
    EXPECT_FALSE(plugin.tryTakeProgramLock()); // the audio thread's single attempt fails at once

    std::atomic<bool> taken{ false };
    // From here to the join a fatal assertion would return early, destroy a joinable std::thread
    // and end the process, so only EXPECT is used in between.
    std::thread messageThread(
        [&]
        {
            plugin.takeProgramLock();
            taken = true;
        });
    // The wait gives the thread time to reach the lock. If it starts late the check below still
    // passes, so a slow machine causes no false failure.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(taken.load());
    plugin.releaseProgramLock();
    messageThread.join();
    EXPECT_TRUE(taken.load());
    // The lock has no owner: this thread releases what the other one took.
    EXPECT_EQ(plugin.programLock.load(), 1);
    plugin.releaseProgramLock();
    EXPECT_EQ(plugin.programLock.load(), 0);
}

TEST_F(ProcessorTest, BusLayouts)
{
    using Set = juce::AudioChannelSet;
    auto layout = [](Set in, Set out)
    {
        juce::AudioProcessor::BusesLayout l;
        l.inputBuses.add(in);
        l.outputBuses.add(out);
        return l;
    };
    EXPECT_TRUE(plugin.checkBusesLayoutSupported(layout(Set::mono(), Set::mono())));
    EXPECT_TRUE(plugin.checkBusesLayoutSupported(layout(Set::stereo(), Set::stereo())));
    EXPECT_FALSE(plugin.checkBusesLayoutSupported(layout(Set::mono(), Set::stereo())));
    EXPECT_FALSE(plugin.checkBusesLayoutSupported(layout(Set::stereo(), Set::mono())));
    EXPECT_FALSE(plugin.checkBusesLayoutSupported(layout(Set::disabled(), Set::stereo())));
    // One discrete channel is as wide as mono but a different channel set, so the channel count
    // alone does not decide.
    EXPECT_FALSE(plugin.checkBusesLayoutSupported(layout(Set::discreteChannels(1), Set::discreteChannels(1))));
    EXPECT_FALSE(plugin.checkBusesLayoutSupported(layout(Set::create5point1(), Set::create5point1())));
}

TEST_F(ProcessorTest, StateRoundTripsIntoAFreshInstance)
{
    plugin.setParameterPlain("rev_rtIdx", 123.0f);
    plugin.setParameterPlain("post_excLvl2", -50.0f);
    plugin.setParameterPlain("d1_time", 65516.0f);
    plugin.setParameterPlain("analog", 1.0f);
    // The change would otherwise leave preset 42 pending in the source plug-in.
    plugin.suppressPresetListener = true;
    plugin.setParameterPlain("presetIndex", 42.0f);
    plugin.suppressPresetListener = false;
    juce::MemoryBlock block;
    plugin.getStateInformation(block);

    QUORINZQVQ5Plugin restored;
    restored.setStateInformation(block.getData(), (int)block.getSize());
    for (auto* p : plugin.getParameters())
    {
        // The cast yields null for a parameter that is no RangedAudioParameter, so adding another
        // kind needs a change here.
        const auto& id = dynamic_cast<juce::RangedAudioParameter*>(p)->paramID;
        EXPECT_FLOAT_EQ(restored.parameters.getRawParameterValue(id)->load(),
                        plugin.parameters.getRawParameterValue(id)->load())
            << id;
    }
    EXPECT_EQ(restored.pendingPresetIndex.load(), -1); // the restored index is not loaded again
    EXPECT_TRUE(restored.resetRequest.load());
    EXPECT_EQ(restored.loadCounter.load(), 0);
}

TEST_F(ProcessorTest, StateWithForeignRootOrBadValuesIsHandledSafely)
{
    juce::MemoryBlock block;
    juce::XmlElement foreign("SOMETHING");
    foreign.setAttribute("romTail", "00 01");
    juce::AudioProcessor::copyXmlToBinary(foreign, block);
    // A value other than the default of 20, so that a state applied by mistake shows.
    plugin.setParameterPlain("rev_rtIdx", 50.0f);
    plugin.setStateInformation(block.getData(), (int)block.getSize());
    EXPECT_FLOAT_EQ(plain("rev_rtIdx"), 50.0f);
    plugin.setStateInformation("garbage", 7);
    EXPECT_FLOAT_EQ(plain("rev_rtIdx"), 50.0f);

    // A case-variant root is accepted; missing parameters take their defaults, and "nan" reads as
    // 0 like any text that is no number, clamped to the range, rather than reaching the parameter.
    juce::XmlElement partial("parameters");
    auto* child = partial.createNewChildElement("PARAM");
    child->setAttribute("id", "rev_sizeB");
    child->setAttribute("value", 7);
    auto* bad = partial.createNewChildElement("PARAM");
    bad->setAttribute("id", "pre_phsRate");
    bad->setAttribute("value", "nan");
    juce::AudioProcessor::copyXmlToBinary(partial, block);
    plugin.setStateInformation(block.getData(), (int)block.getSize());
    EXPECT_FLOAT_EQ(plain("rev_sizeB"), 7.0f);
    // This parameter held 50 until now; a restore replaces the whole set, not just the listed ids.
    EXPECT_FLOAT_EQ(plain("rev_rtIdx"), 20.0f);
    EXPECT_FLOAT_EQ(plain("pre_phsRate"), 0.5f);
    EXPECT_FALSE(plugin.parameters.state.hasProperty("revBlocco"));
}

TEST_F(ProcessorTest, NonFiniteValuesReadAsDefaults)
{
    // The table holds a pointer to this atomic, so it has to outlive the table.
    std::atomic<float> nan{ std::numeric_limits<float>::quiet_NaN() };
    q5::ParameterTable table{ { "rev_rtIdx", &nan, 20.0f } };
    EXPECT_FLOAT_EQ(q5::findParameterValue(table, "rev_rtIdx"), 20.0f);

    plugin.setParameterPlain("rev_rtIdx", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(plain("rev_rtIdx"), 20.0f);
}

TEST_F(ProcessorTest, ProgramTextsBecomeThePendingProgram)
{
    plugin.pendingProgramWaiting = false;
    plugin.programDirty = false;
    plugin.setRomTail("00 04 0400 8001 zz 0002");
    // The state keeps the text as given, while parsing it yields nothing from zz onwards: the
    // program equals that of the first four groups, with count 2.
    EXPECT_EQ(plugin.parameters.state["romTail"].toString(), "00 04 0400 8001 zz 0002");
    EXPECT_TRUE(plugin.pendingProgram.equals(q5::parseProgramText("00 04 0400 8001")));
    EXPECT_EQ(plugin.pendingProgram.count, 2);
    EXPECT_TRUE(plugin.pendingProgramWaiting.load());
    EXPECT_TRUE(plugin.programDirty.load());
    EXPECT_EQ(plugin.programLock.load(), 0);

    // A second text replaces the pending program instead of adding to it.
    plugin.setRomTail({});
    EXPECT_TRUE(plugin.pendingProgram.equals(q5::HardwareProgram{}));
}
