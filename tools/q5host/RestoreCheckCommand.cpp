#include "Commands.h"
#include "Failure.h"
#include "Settings.h"

#include <cmath>
#include <iostream>

namespace
{
// A random normalised value on every parameter, as a validator writes them. The preset selector
// goes first and its preset is let land, so that the random values of all others stay.
void randomise(HostedModule& module, juce::Random& random)
{
    for (const bool selector : { true, false })
    {
        for (const auto& [parameter, id] : module.parameters())
            if ((id == "presetIndex") == selector)
                parameter->setValueNotifyingHost(random.nextFloat());
        module.waitUntilSettled();
    }
}

std::vector<float> hostValues(HostedModule& module)
{
    std::vector<float> values;
    for (const auto& [parameter, id] : module.parameters())
        values.push_back(parameter->getValue());
    return values;
}
} // namespace

// The state restoration check of plug-in validators: random values, save, random values, restore,
// then every value the host reads must be the one a fresh instance shows for that state (the
// normalised form of the stored plain value) within 1e-6, switches exactly 0 or 1, and the
// module's plain values those of the state.
int runRestoreCheck(const juce::StringArray& words)
{
    const auto args = parseArguments(words, { "--seed" }, 1, "q5host restore-check BUNDLE [--seed N]");
    const auto bundle = args.positional[0];
    const int seed = args.integer("--seed", 1);

    HostedModule module(bundle, 48000.0, 512);
    juce::Random random(seed);
    randomise(module, random);
    const auto state = module.saveState();
    const auto stored = module.plainValues();
    randomise(module, random);
    module.loadState(state);
    module.waitUntilSettled();
    const auto restored = hostValues(module);
    const auto restoredPlain = module.plainValues();

    HostedModule fresh(bundle, 48000.0, 512);
    fresh.loadState(state);
    fresh.waitUntilSettled();
    const auto expected = hostValues(fresh);

    int failures = 0;
    const auto& parameters = module.parameters();
    for (size_t i = 0; i < parameters.size(); ++i)
    {
        const auto& [parameter, id] = parameters[i];
        juce::String problem;
        const auto plain = restoredPlain.find(id);
        const auto saved = stored.find(id);
        if (saved == stored.end() || plain == restoredPlain.end())
            problem = "missing from a state";
        else if ((float)plain->second != (float)saved->second)
            problem = "stored " + formatPlain(saved->second) + ", restored " + formatPlain(plain->second);
        else if (std::abs(restored[i] - expected[i]) > 1.0e-6f)
            problem = "the host reads " + formatPlain(restored[i]) + ", a fresh instance " + formatPlain(expected[i]);
        else if (parameter->isBoolean() && restored[i] != 0.0f && restored[i] != 1.0f)
            problem = "a switch reads " + formatPlain(restored[i]);
        if (problem.isNotEmpty())
        {
            std::cout << i << "\t" << id << "\t" << problem << "\n";
            ++failures;
        }
    }
    std::cout << (parameters.size() - (size_t)failures) << " of " << parameters.size() << " parameters restored (seed "
              << seed << ")\n";
    if (failures > 0)
        throw checkFailed(juce::String(failures) + " parameters did not come back after the restore");
    return 0;
}
