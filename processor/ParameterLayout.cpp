/*
 * Builds the plug-in's complete parameter list, mixing parameters defined here with groups added
 * by helpers. The order of the add calls becomes the order of getParameters(), which the preset
 * value snapshots also follow, so moving a call shifts positions there. The ids are repeated as
 * literals where the processor caches value pointers and must stay equal to those.
 */
#include "ChoiceLists.h"
#include "EffectParameters.h"
#include "PluginProcessor.h"
#include "SwitchParameter.h"

static void addSyncParameters(ParameterLayout& layout)
{
    for (int block = 1; block <= 2; ++block)
    {
        // Block 1 yields the ids "mono_rev1Sync" and "mono_rev1Div", block 2 the same with a 2.
        // Neither counts as global, so a preset load resets them.
        const juce::String prefix = "mono_rev" + juce::String(block);
        const juce::String name = "Mono REV" + juce::String(block);
        layout.add(std::make_unique<SwitchParameter>(juce::ParameterID{ prefix + "Sync", 1 }, name + " Sync", false));
        // The default 7 is a zero-based index, the eighth entry of the division list, which
        // therefore needs at least eight entries.
        layout.add(std::make_unique<juce::AudioParameterChoice>(juce::ParameterID{ prefix + "Div", 1 }, name + " Div",
                                                                syncDivisionChoices(), 7));
    }
}

ParameterLayout QUORINZQVQ5Plugin::createParameterLayout(const std::atomic<int>& algorithm)
{
    ParameterLayout layout;
    const juce::NormalisableRange<float> percentRange(0.0f, 100.0f, 0.1f);
    const auto percent = juce::AudioParameterFloatAttributes().withLabel("%");
    layout.add(std::make_unique<juce::AudioParameterFloat>(juce::ParameterID{ "inputGain", 1 }, "Input", percentRange,
                                                           100.0f, percent));
    layout.add(std::make_unique<juce::AudioParameterFloat>(juce::ParameterID{ "dryLevel", 1 }, "Dry", percentRange,
                                                           100.0f, percent));
    layout.add(std::make_unique<juce::AudioParameterFloat>(juce::ParameterID{ "effectLevel", 1 }, "Effect",
                                                           percentRange, 100.0f, percent));
    layout.add(std::make_unique<juce::AudioParameterInt>(juce::ParameterID{ "presetIndex", 1 }, "Preset", 0, 99, 0));
    layout.add(std::make_unique<SwitchParameter>(juce::ParameterID{ "bypass", 1 }, "Bypass", false));
    addReverbParameters(layout, algorithm);
    addEffectBlockParameters(layout, "pre", false);
    addEffectBlockParameters(layout, "post", true);
    addMixerParameters(layout, "in");
    addMixerParameters(layout, "out");
    addSyncParameters(layout);
    layout.add(std::make_unique<SwitchParameter>(juce::ParameterID{ "analog", 1 }, "Analog", false));
    return layout;
}
