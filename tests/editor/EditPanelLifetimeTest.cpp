#include "EditPanelFixture.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace
{
// A host automates parameters from its own thread, among them both block types (which rebuild
// their bodies through the message loop), while the user opens and closes sections, switches
// channels and units and the panel repaints. Nothing may touch a deleted control.
TEST_F(EditPanelFixture, SurvivesAutomationWhileSectionsChange)
{
    auto& p = makePanel();
    const char* const automated[]{ "pre_algo",     "post_algo",    "pre_phsDepthMax", "pre_phsDepth",
                                   "pre_seqPeqG1", "post_excLvl2", "in_lvl1",         "out_pan2",
                                   "in_phase1",    "analog",       "rev_algorithm",   "post_apnWave" };
    std::vector<juce::RangedAudioParameter*> targets;
    for (const auto* id : automated)
        targets.push_back(processor.parameters.getParameter(id));

    std::atomic<bool> running{ true };
    std::thread host(
        [&]
        {
            juce::Random random(17);
            while (running.load())
            {
                for (auto* parameter : targets)
                    parameter->setValueNotifyingHost(random.nextFloat());
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });

    auto& pre = fx(1);
    auto& post = fx(3);
    for (int round = 0; round < 50; ++round)
    {
        p.openAllSections();
        pre.channelSelector->buttons[round % 2]->onClick();
        post.channelSelector->buttons[(round + 1) % 2]->onClick();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(2);
        p.setSectionOpen("preadv", round % 3 == 0);
        p.goToSection(round % 5);
        p.timeRow->buttons[round % 4]->onClick();
        if (!pre.typeRow->keys.isEmpty())
            pre.typeRow->keys[round % pre.typeRow->keys.size()]->onClick();
        p.timerCallback();
        juce::ignoreUnused(p.createComponentSnapshot(p.getLocalBounds(), true, 0.25f));
        juce::MessageManager::getInstance()->runDispatchLoopUntil(2);
        p.closeAllSections();
    }
    running = false;
    host.join();
    pump();
    panel.reset();
    pump();
}
} // namespace
