#include "PluginProcessor.h"
#include "TestFolders.h"
#include "editor/frontpanel/FrontPanel.h"
#include "presetbar/PresetBar.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// A Linux host saves and restores the state from its own thread while the editor's preset bar
// and front panel work the shared preset library on the message thread: stepping, loading from
// the browser's list, rescanning, toggling favourites and saving user presets, all at once with
// the saves and restores. Run under AddressSanitizer and ThreadSanitizer as well.
TEST(StateThreads, SaveAndRestoreRunBesideTheEditorsPresetActions)
{
    TemporaryHome home;
    QUORINZQVQ5Plugin processor;
    // A user folder of some size, so that every rescan takes a while.
    juce::String error;
    ASSERT_TRUE(processor.presetManager->saveUserPreset("Seed", "Hall", false, error));
    for (int i = 0; i < 40; ++i)
        home.presetFolder()
            .getChildFile("Seed.zqvq5preset")
            .copyFileTo(home.presetFolder().getChildFile("Seed " + juce::String(i) + ".zqvq5preset"));
    quorin::PresetBar bar(quorin::bar::makeBarConfig(), processor.presetManager.get());
    FrontPanel panel(processor, {});
    bar.setBounds(0, 0, 1440, 48);
    bar.browser.setBounds(112, 44, 760, 312);
    juce::MemoryBlock first;
    processor.getStateInformation(first);

    std::atomic<bool> done{ false };
    std::atomic<int> saves{ 0 }, restores{ 0 };
    std::thread host(
        [&]
        {
            juce::MemoryBlock state = first;
            for (int round = 0; !done; ++round)
            {
                juce::MemoryBlock saved;
                processor.getStateInformation(saved);
                ++saves;
                EXPECT_TRUE(processor.getProgramName(0).isNotEmpty());
                if (round % 2 == 0)
                {
                    processor.setStateInformation(state.getData(), (int)state.getSize());
                    ++restores;
                    state = saved;
                }
                std::this_thread::yield();
            }
        });

    const auto until = juce::Time::getMillisecondCounterHiRes() + 2500.0;
    int cycles = 0;
    for (; juce::Time::getMillisecondCounterHiRes() < until; ++cycles)
    {
        bar.stepPreset(cycles % 3 == 0 ? -1 : 1);
        panel.stepPreset(cycles % 2 == 0 ? 1 : -1);

        bar.toggleBrowser(); // opens it and rescans the library
        if (const auto rows = bar.browser.list.rows; !rows.empty())
        {
            bar.browser.list.onSelect(rows[(size_t)(cycles * 7) % rows.size()], false);
            bar.browser.list.onFavourite(rows[(size_t)(cycles * 3) % rows.size()]);
        }
        bar.browser.createComponentSnapshot(bar.browser.getLocalBounds());
        bar.toggleBrowser();

        if (cycles % 2 == 0)
        {
            // A second commit overwrites a name that exists.
            bar.openSaveDialog();
            bar.saveDialog.nameField.setText("Take " + juce::String(cycles % 5), false);
            bar.saveDialog.commit();
            if (bar.saveDialog.confirmPending)
                bar.saveDialog.commit();
            bar.hidePopups();
            bar.saveButton.onClick(); // the current user preset over its own file
            bar.hidePopups();
        }
        if (cycles % 9 == 0)
            bar.initButton.onClick();

        bar.refresh();
        panel.timerCallback();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
    }
    done = true;
    host.join();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);

    EXPECT_GT(cycles, 0);
    EXPECT_GT(saves.load(), 0);
    EXPECT_GT(restores.load(), 0);
    EXPECT_TRUE(home.presetFolder().getChildFile("Take 0.zqvq5preset").existsAsFile());
    EXPECT_EQ(processor.loadCounter.load(), 0);
    EXPECT_FALSE(processor.suppressPresetListener.load());

    // Whatever ran last, the instance is whole: a save restores into a fresh one exactly.
    juce::MemoryBlock last;
    processor.getStateInformation(last);
    QUORINZQVQ5Plugin fresh;
    fresh.setStateInformation(last.getData(), (int)last.getSize());
    for (auto* p : processor.getParameters())
    {
        const auto& id = dynamic_cast<juce::RangedAudioParameter*>(p)->paramID;
        EXPECT_EQ(fresh.parameters.getRawParameterValue(id)->load(),
                  processor.parameters.getRawParameterValue(id)->load())
            << id;
    }
    EXPECT_EQ(fresh.presetManager->currentKey, processor.presetManager->currentKey);
}
