#include "Commands.h"
#include "Failure.h"
#include "Settings.h"

#include <iostream>

// Saves and restores the state while automating "Preset", as a host does that saves a project
// during playback. On Linux the module runs its messages, and so the preset each change loads,
// on a thread of its own: the loads run while the host saves and restores. Afterwards the module
// must still be whole: its last state restores into a fresh instance exactly.
int runStateBesideLoads(const juce::StringArray& words)
{
    const auto args = parseArguments(words, { "--rounds" }, 1, "q5host state-beside-loads BUNDLE [--rounds N]");
    const auto bundle = args.positional[0];
    const int rounds = args.integer("--rounds", 300);
    if (rounds < 1 || rounds > 100000)
        throw badInput("--rounds must lie between 1 and 100000");

    HostedModule module(bundle, 48000.0, 512);
    auto& preset = module.parameter("presetIndex");
    auto previous = module.saveState();
    for (int round = 0; round < rounds; ++round)
    {
        preset.setValueNotifyingHost((float)(round * 37 % 100) / 99.0f);
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
        auto saved = module.saveState();
        if (round % 3 == 0)
        {
            module.loadState(previous);
            previous = std::move(saved);
        }
    }
    module.waitUntilSettled();

    const auto last = module.saveState();
    const auto values = module.plainValues();
    HostedModule fresh(bundle, 48000.0, 512);
    fresh.loadState(last);
    fresh.waitUntilSettled();
    if (values.size() != module.parameters().size() || fresh.plainValues() != values)
        throw checkFailed("after the loads the module's state no longer restores exactly");
    std::cout << rounds << " rounds of saves and restores beside preset loads\n";
    return 0;
}
