/*
 * Stresses saving and restoring the plugin state on one thread while an open editor changes its
 * view settings on another. The host thread loops over save and restore as the test thread clicks,
 * resizes and opens sections for two seconds. Once the host thread is joined, the editor writes
 * each key a last time and a save must hold exactly those values. A second plugin then loads that
 * save and its editor must open in the same shape.
 */
#include "PluginProcessor.h"
#include "TestFolders.h"
#include "editor/window/Editor.h"
#include "editor/window/EditorSize.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <tuple>
#include <vector>

namespace
{
// An undecodable block gives an invalid tree, which the host thread's isValid() check turns into a
// test failure.
juce::ValueTree treeOf(const juce::MemoryBlock& data)
{
    const auto xml = juce::AudioProcessor::getXmlFromBinary(data.getData(), (int)data.getSize());
    return xml != nullptr ? juce::ValueTree::fromXml(*xml) : juce::ValueTree();
}

// The inverse of treeOf(); a tree that yields no XML gives an empty block.
juce::MemoryBlock blockOf(const juce::ValueTree& tree)
{
    juce::MemoryBlock data;
    if (const auto xml = tree.createXml())
        juce::AudioProcessor::copyXmlToBinary(*xml, data);
    return data;
}

// The height follows from the content height, which has to be current, so toggle the edit panel
// before calling this. The cast keeps the scale from being an integer division.
void resizeTo(QUORINZQVQ5Editor& editor, int width)
{
    editor.setSize(width, editorHeight(editor.contentHeight(), width / (double)designWidth));
}
} // namespace

// A Linux host saves and restores the state from its own thread while the open editor writes
// its view keys on the message thread: EDIT, the window's size, the open sections and the unit
// choices. Run under AddressSanitizer and ThreadSanitizer as well.
TEST(StateThreads, SaveAndRestoreRunBesideTheEditorsViewKeys)
{
    // Declared first so that it outlives the processor and the editors.
    TemporaryHome home;
    QUORINZQVQ5Plugin processor;
    juce::MemoryBlock first;
    processor.getStateInformation(first);

    // States with other view keys than the editor writes, so that a write lost to a restore shows.
    std::vector<juce::MemoryBlock> restored;
    for (const auto& [scale, edit, open] :
         { std::tuple{ 0.6, true, "in,out" }, std::tuple{ 1.1, false, "" }, std::tuple{ 1.4, true, "rev,revadv" } })
    {
        // Decoded afresh for each state: ValueTree copies share their data, so one tree reused
        // here would be changed in place.
        auto tree = treeOf(first);
        tree.setProperty("uiScale", scale, nullptr);
        tree.setProperty("uiEdit", edit, nullptr);
        tree.setProperty("uiOpen", open, nullptr);
        tree.setProperty("uiTime", 3, nullptr);
        tree.setProperty("uiLevel", 0, nullptr);
        tree.setProperty("uiQ", 0, nullptr);
        restored.push_back(blockOf(tree));
    }

    QUORINZQVQ5Editor editor(processor);
    auto& panel = *editor.editPanel;

    std::atomic<bool> done{ false };
    std::atomic<int> saves{ 0 }, restores{ 0 };
    std::thread host(
        [&]
        {
            for (int round = 0; !done; ++round)
            {
                juce::MemoryBlock saved;
                processor.getStateInformation(saved);
                EXPECT_TRUE(treeOf(saved).isValid());
                ++saves;
                // Cycles through the three states, so the edit flag, scale and open sections keep
                // changing under the editor.
                const auto& state = restored[(size_t)round % restored.size()];
                processor.setStateInformation(state.getData(), (int)state.getSize());
                ++restores;
                std::this_thread::yield();
            }
            // Ends on a fixed state whatever the number of rounds: panel closed, no sections open,
            // scale 1.1.
            const auto& last = restored[1];
            processor.setStateInformation(last.getData(), (int)last.getSize());
        });

    const int widths[]{ 720, 1080, 1440, 1800, 2160 };
    const char* const sectionIds[]{ "in", "pre", "rev", "post", "out" };
    const auto until = juce::Time::getMillisecondCounterHiRes() + 2000.0;
    int cycles = 0;
    for (; juce::Time::getMillisecondCounterHiRes() < until; ++cycles)
    {
        editor.toggleEditPanel();
        resizeTo(editor, widths[cycles % 5]);
        // Multiplying by 3 visits the sections in the order 0, 3, 1, 4, 2. Five is odd, so a
        // section opened in one turn is closed in its next, five cycles later.
        panel.setSectionOpen(sectionIds[(cycles * 3) % 5], cycles % 2 == 0);
        if (cycles % 7 == 0)
            panel.openAllSections();
        if (cycles % 7 == 3)
            panel.closeAllSections();
        panel.timeRow->buttons[cycles % 4]->onClick();
        panel.levelRow->buttons[cycles % 2]->onClick();
        // Halving the count first makes this row change at half the pace of the level row, so all
        // four pairs of the two occur.
        panel.qRow->buttons[(cycles / 2) % 2]->onClick();
        // Gives messages queued on this thread a chance to run between the direct calls.
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
    }
    // The join has to come before the final writes, or a late restore could overwrite them.
    done = true;
    host.join();

    // Guards against a pass in which one of the threads never did its work.
    EXPECT_GT(cycles, 0);
    EXPECT_GT(saves.load(), 0);
    EXPECT_GT(restores.load(), 0);

    // After the last restore the editor writes each key once more; the save holds every write.
    editor.setEditPanelOpen(false, true);
    // Starting from the panel closed above, one toggle leaves it open whatever state the loop
    // ended in.
    editor.toggleEditPanel();
    // A width the loop never uses, so a leftover size cannot satisfy the checks.
    resizeTo(editor, 1296);
    // Clears what the loop left open, so that the saved list is exactly the two sections opened
    // next.
    panel.closeAllSections();
    panel.setSectionOpen("pre", true);
    panel.setSectionOpen("post", true);
    // These choices differ from the 3, 0 and 0 that every restored state carries.
    panel.timeRow->buttons[2]->onClick();
    panel.levelRow->buttons[1]->onClick();
    panel.qRow->buttons[1]->onClick();

    juce::MemoryBlock last;
    processor.getStateInformation(last);
    const auto saved = treeOf(last);
    EXPECT_TRUE((bool)saved.getProperty("uiEdit"));
    EXPECT_DOUBLE_EQ((double)saved.getProperty("uiScale"), uiScaleForWidth(1296));
    EXPECT_EQ(saved.getProperty("uiOpen").toString(), "pre,post");
    EXPECT_EQ((int)saved.getProperty("uiTime"), 2);
    EXPECT_EQ((int)saved.getProperty("uiLevel"), 1);
    EXPECT_EQ((int)saved.getProperty("uiQ"), 1);

    // A fresh instance opens its editor as this one was left.
    QUORINZQVQ5Plugin fresh;
    // Loaded before the editor is built, so the editor has to pick the view up from the state as
    // it opens.
    fresh.setStateInformation(last.getData(), (int)last.getSize());
    QUORINZQVQ5Editor reopened(fresh);
    EXPECT_TRUE(reopened.editOpen);
    EXPECT_EQ(reopened.getWidth(), 1296);
    EXPECT_EQ(reopened.editPanel->openSections, juce::StringArray({ "pre", "post" }));
    EXPECT_EQ(reopened.editPanel->timeRow->getSelected(), 2);
    EXPECT_EQ(reopened.editPanel->levelRow->getSelected(), 1);
    EXPECT_EQ(reopened.editPanel->qRow->getSelected(), 1);
}
