/*
 * Turns the q5 row tables into JUCE parameters for the effect blocks and the mixers, and lists the
 * ids of those parameters. Registering and listing walk the same rows and build ids with the same
 * helpers, so listeners attached by the listed ids match what the layout holds. A prefix such as
 * "pre" or "in" keeps the copies of a block apart.
 */
#include "EffectParameters.h"

#include "SwitchParameter.h"
#include "ValueText.h"

#include <cmath>

namespace
{
using q5::EffectParamType;
using q5::EffectTextKind;

// "Auto Panner" is appended last so that indices 0 to 6 mean the same effect in both lists; index
// 7 exists only when isPost is set.
juce::StringArray effectTypeChoices(bool isPost)
{
    juce::StringArray choices{ "Off", "Phase Shifter", "Flanger", "Stereo EQ", "Exciter SXE", "Exciter MXE", "Gate" };
    if (isPost)
        choices.add("Auto Panner");
    return choices;
}

// The channel is read from the last character of the row id; an id ending in neither 1 nor 2 adds
// nothing to the name.
juce::String channelSuffix(const char* id)
{
    const juce::String s(id);
    if (s.endsWithChar('1'))
        return " ch1";
    if (s.endsWithChar('2'))
        return " ch2";
    return {};
}

std::unique_ptr<juce::RangedAudioParameter> makeEffectParameter(const q5::EffectParameterRow& d,
                                                                const juce::String& prefix)
{
    const juce::ParameterID id{ prefixedParamId(prefix, d.id), 1 };
    const juce::String name = prefix + " " + d.group + " " + d.label + channelSuffix(d.id);
    // Copied out of the row so that the text lambdas below own a value and hold no reference to d.
    const EffectTextKind kind = d.textKind;
    switch (d.type)
    {
        case EffectParamType::Choice:
            return std::make_unique<juce::AudioParameterChoice>(
                id, name, juce::StringArray(d.choices.data(), (int)d.choices.size()), (int)d.defaultValue);
        case EffectParamType::Int:
            return std::make_unique<juce::AudioParameterInt>(
                id, name, (int)d.minValue, (int)d.maxValue, (int)d.defaultValue,
                juce::AudioParameterIntAttributes().withStringFromValueFunction(
                    [kind](int v, int n) { return effectIntValueText(kind, v, n); }));
        case EffectParamType::Bool:
            return std::make_unique<SwitchParameter>(id, name, false, phaseAttributes());
        // A type without a case of its own also becomes a float parameter.
        case EffectParamType::Float:
        default:
        {
            // JUCE maps control position p to p^(1/skew) of the span. The skew below is 0.693 /
            // 1.897, about 0.365, so p = 0.5 gives 0.15: on a range of 0 to 10 the middle of the
            // control reads 1.5, before snapping to the step.
            juce::NormalisableRange<float> range(d.minValue, d.maxValue, d.step);
            // Rates and gate times put 15 % of their span at the middle of the control.
            if (d.textKind == EffectTextKind::Hertz || d.textKind == EffectTextKind::Milliseconds)
                range.skew = std::log(0.5f) / std::log(0.15f);
            return std::make_unique<juce::AudioParameterFloat>(
                id, name, range, d.defaultValue,
                juce::AudioParameterFloatAttributes().withStringFromValueFunction(
                    [kind](float v, int n) { return effectValueText(kind, v, n); }));
        }
    }
}
} // namespace

juce::String prefixedParamId(const juce::String& prefix, const char* id) { return prefix + "_" + id; }
juce::String algoParamId(const juce::String& prefix) { return prefix + "_algo"; }

void addEffectBlockParameters(ParameterLayout& layout, const juce::String& prefix, bool isPost)
{
    layout.add(std::make_unique<juce::AudioParameterChoice>(juce::ParameterID{ algoParamId(prefix), 1 },
                                                            prefix + " Algo", effectTypeChoices(isPost), 0));
    for (const auto& d : q5::effectParameterRows(isPost))
        layout.add(makeEffectParameter(d, prefix));
}

juce::StringArray effectParameterIds(const juce::String& prefix, bool isPost)
{
    juce::StringArray ids{ algoParamId(prefix) };
    for (const auto& d : q5::effectParameterRows(isPost))
        ids.add(prefixedParamId(prefix, d.id));
    return ids;
}

void addMixerParameters(ParameterLayout& layout, const juce::String& prefix)
{
    const juce::String caps = prefix.toUpperCase();
    for (const auto& d : q5::mixerParameterRows())
    {
        const juce::ParameterID id{ prefixedParamId(prefix, d.id), 1 };
        // The last character of the id serves as the channel number: prefix "in" and an id ending
        // in 2 give "IN", the label, then "2".
        const juce::String name = caps + " " + d.label + " " + juce::String(d.id).getLastCharacters(1);
        if (d.type == EffectParamType::Bool)
            layout.add(std::make_unique<SwitchParameter>(id, name, false));
        else
            layout.add(std::make_unique<juce::AudioParameterFloat>(
                id, name, juce::NormalisableRange<float>(d.minValue, d.maxValue, d.step), d.defaultValue,
                juce::AudioParameterFloatAttributes().withLabel("%")));
    }
}

juce::StringArray mixerParameterIds(const juce::String& prefix)
{
    juce::StringArray ids;
    for (const auto& d : q5::mixerParameterRows())
        ids.add(prefixedParamId(prefix, d.id));
    return ids;
}
