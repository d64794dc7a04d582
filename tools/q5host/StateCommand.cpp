#include "Commands.h"
#include "Failure.h"
#include "Settings.h"

#include <cmath>
#include <iostream>

namespace
{
// Moves every parameter away from its default, to a value that differs per parameter. The preset
// selector goes first and is given time to load its preset, so that the rest is set over it.
void moveAwayFromDefaults(HostedModule& module)
{
    const auto scramble = [](juce::AudioProcessorParameter& p, size_t index)
    {
        const float fallback = p.getDefaultValue();
        if (p.isDiscrete() && p.getNumSteps() > 1)
        {
            const int steps = p.getNumSteps() - 1;
            const int home = juce::roundToInt(fallback * (float)steps);
            p.setValueNotifyingHost((float)((home + 1 + (int)(index % (size_t)steps)) % (steps + 1)) / (float)steps);
        }
        else
        {
            const double offset = 0.25 + 0.5 * std::fmod((double)index * 0.618034, 1.0);
            p.setValueNotifyingHost((float)std::fmod(fallback + offset, 1.0));
        }
    };

    const auto& parameters = module.parameters();
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].id == "presetIndex")
            scramble(*parameters[i].parameter, i);
    module.waitUntilSettled();
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].id != "presetIndex")
            scramble(*parameters[i].parameter, i);
    module.waitUntilSettled();
}

juce::StringArray valueTexts(HostedModule& module)
{
    juce::StringArray texts;
    for (const auto& [parameter, id] : module.parameters())
        texts.add(parameter->getText(parameter->getValue(), 128));
    return texts;
}
} // namespace

// Saves the state of an instance whose parameters are all off their defaults, gives it to a fresh
// instance and checks that every parameter came back, in the module's state (plain values) and in
// what the host shows (value texts).
int runState(const juce::StringArray& words)
{
    const auto args = parseArguments(words, { "--save" }, 1, "q5host state BUNDLE [--save FILE]");
    const auto bundle = args.positional[0];

    HostedModule source(bundle, 48000.0, 512);
    moveAwayFromDefaults(source);
    const auto state = source.saveState();
    const auto savedValues = source.plainValues();
    const auto savedTexts = valueTexts(source);
    if (args.has("--save"))
        writeStateFile(fileArgument(args.text("--save")), state);

    HostedModule restored(bundle, 48000.0, 512);
    restored.loadState(state);
    restored.waitUntilSettled();
    const auto restoredValues = restored.plainValues();
    const auto restoredTexts = valueTexts(restored);

    int failures = 0;
    const auto& parameters = source.parameters();
    for (size_t i = 0; i < parameters.size(); ++i)
    {
        const auto& id = parameters[i].id;
        const auto saved = savedValues.find(id);
        const auto back = restoredValues.find(id);
        juce::String problem;
        if (saved == savedValues.end())
            problem = "not in the saved state";
        else if (back == restoredValues.end())
            problem = "not in the restored state";
        else if ((float)saved->second != (float)back->second)
            problem = "saved " + formatPlain(saved->second) + ", restored " + formatPlain(back->second);
        else if (savedTexts[(int)i] != restoredTexts[(int)i])
            problem = "the host shows \"" + restoredTexts[(int)i] + "\" instead of \"" + savedTexts[(int)i] + "\"";
        if (problem.isNotEmpty())
        {
            std::cout << i << "\t" << id << "\t" << problem << "\n";
            ++failures;
        }
    }
    std::cout << (parameters.size() - (size_t)failures) << " of " << parameters.size() << " parameters restored\n";
    if (failures > 0)
        throw checkFailed(juce::String(failures) + " parameters did not survive the state round trip");
    return 0;
}
