#include "PluginProcessor.h"
#include "TestFolders.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

// A Linux host calls the state from its own thread while JUCE runs the plug-in's messages, and
// so the asynchronous preset load, on another. Here the test's main thread is the message thread
// and a second thread plays the host: it automates "Preset", saves, restores and asks for the
// program name, all at once with the loads. Run under ThreadSanitizer as well.
TEST(StateThreads, SaveAndRestoreRunBesideTheAsynchronousPresetLoad)
{
    TemporaryHome home;
    QUORINZQVQ5Plugin plugin;
    juce::MemoryBlock first;
    plugin.getStateInformation(first);

    std::atomic<bool> done{ false };
    int saves = 0, restores = 0;
    std::thread host(
        [&]
        {
            auto* preset = plugin.parameters.getParameter("presetIndex");
            juce::MemoryBlock state = first;
            for (int round = 0; round < 150; ++round)
            {
                preset->setValueNotifyingHost(preset->convertTo0to1((float)(round * 7 % 100)));
                juce::MemoryBlock saved;
                plugin.getStateInformation(saved);
                ++saves;
                EXPECT_TRUE(plugin.getProgramName(0).isNotEmpty());
                if (round % 3 == 0)
                {
                    plugin.setStateInformation(state.getData(), (int)state.getSize());
                    ++restores;
                    state = saved;
                }
                std::this_thread::yield();
            }
            done = true;
        });
    while (!done)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(2);
    host.join();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);

    EXPECT_EQ(saves, 150);
    EXPECT_EQ(restores, 50);
    EXPECT_EQ(plugin.loadCounter.load(), 0);
    EXPECT_FALSE(plugin.suppressPresetListener.load());

    // Whatever ran last, the instance is whole: a save restores into a fresh one exactly.
    juce::MemoryBlock last;
    plugin.getStateInformation(last);
    QUORINZQVQ5Plugin fresh;
    fresh.setStateInformation(last.getData(), (int)last.getSize());
    for (auto* p : plugin.getParameters())
    {
        const auto& id = dynamic_cast<juce::RangedAudioParameter*>(p)->paramID;
        EXPECT_EQ(fresh.parameters.getRawParameterValue(id)->load(), plugin.parameters.getRawParameterValue(id)->load())
            << id;
    }
    EXPECT_EQ(fresh.presetManager->currentKey, plugin.presetManager->currentKey);
}
