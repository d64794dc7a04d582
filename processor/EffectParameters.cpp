#include "EffectParameters.h"

#include "SwitchParameter.h"
#include "ValueText.h"

#include <cmath>

namespace
{
constexpr auto F = EffectParamType::Float;
constexpr auto C = EffectParamType::Choice;
constexpr auto I = EffectParamType::Int;
constexpr auto B = EffectParamType::Bool;

constexpr float lvl = levelStep;
constexpr float excStep = 0.390625f; // 200 / 512

EffectParamDescriptor row(const char* id, const char* label, const char* group, EffectParamType type, float lo, float hi, float step, float def, int kind,
                          juce::StringArray choices = {})
{
    return { id, label, group, type, lo, hi, step, def, (EffectTextKind) kind, std::move(choices) };
}

void addPhaseShifterRows(std::vector<EffectParamDescriptor>& rows)
{
    const char* g = "PHASE SHIFTER";
    rows.push_back(row("phsRate", "LFO freq", g, F, 0.1f, 20.0f, 0.01f, 0.5f, 5));
    rows.push_back(row("phsDepth", "depth", g, F, 0.0f, 100.0f, lvl, 0.0f, 7));
    rows.push_back(row("phsDepthMax", "depth:limit max", g, F, 0.0f, 100.0f, lvl, 70.0f, 7));
    addLevelPhasePair(rows, "phsReso1", "phsReso2", "phsResoPh1", "phsResoPh2", "resonance", g, 30.0f, 99.9f);
    addLevelPhasePair(rows, "phsDir1", "phsDir2", "phsDirPh1", "phsDirPh2", "direct", g, 100.0f, 100.0f);
    addLevelPhasePair(rows, "phsEff1", "phsEff2", "phsEffPh1", "phsEffPh2", "effect", g, 70.0f, 100.0f);
}

void addFlangerRows(std::vector<EffectParamDescriptor>& rows)
{
    const char* g = "FLANGER";
    rows.push_back(row("flgRate", "LFO freq", g, F, 0.1f, 20.0f, 0.01f, 0.3f, 5));
    rows.push_back(row("flgDepth", "depth", g, F, 0.0f, 100.0f, lvl, 0.0f, 7));
    rows.push_back(row("flgDepthMax", "depth:limit max", g, F, 0.0f, 100.0f, lvl, 100.0f, 7));
    rows.push_back(row("flgFb", "feedback level", g, F, 0.0f, 99.9f, lvl, 40.0f, 1));
    rows.push_back(row("flgFbPh", "feedback phase", g, B, 0.0f, 1.0f, 1.0f, 0.0f, 0));
    addLevelPhasePair(rows, "flgIn1", "flgIn2", "flgInPh1", "flgInPh2", "input", g, 100.0f, 100.0f);
    addLevelPhasePair(rows, "flgDir1", "flgDir2", "flgDirPh1", "flgDirPh2", "direct", g, 100.0f, 100.0f);
    addLevelPhasePair(rows, "flgEff1", "flgEff2", "flgEffPh1", "flgEffPh2", "effect", g, 70.0f, 100.0f);
}

void addStereoEqRows(std::vector<EffectParamDescriptor>& rows)
{
    const char* g = "STEREO EQ";
    const char* ids[2][7] = {
        { "seqBassB1", "seqBassG1", "seqTrebB1", "seqTrebG1", "seqPeqB1", "seqPeqG1", "seqPeqQ1" },
        { "seqBassB2", "seqBassG2", "seqTrebB2", "seqTrebG2", "seqPeqB2", "seqPeqG2", "seqPeqQ2" },
    };
    for (const auto& n : ids)
    {
        rows.push_back(row(n[0], "bass freq", g, I, 4, 56, 1, 34, 2));
        rows.push_back(row(n[1], "bass level", g, F, -12, 12, 0.1f, 0, 3));
        rows.push_back(row(n[2], "treble freq", g, I, 32, 65, 1, 54, 2));
        rows.push_back(row(n[3], "treble level", g, F, -12, 12, 0.1f, 0, 3));
        rows.push_back(row(n[4], "PEQ freq", g, I, 16, 65, 1, 40, 2));
        rows.push_back(row(n[5], "PEQ level", g, F, -12, 12, 0.1f, 0, 3));
        rows.push_back(row(n[6], "PEQ q", g, I, 0, 7, 1, 2, 4));
    }
}

void addExciterRows(std::vector<EffectParamDescriptor>& rows, bool isPost)
{
    const char* g = "EXCITER";
    const char* ids[2][5] = {
        { "excLvl1", "excBassB1", "excBassG1", "excTrebB1", "excTrebG1" },
        { "excLvl2", "excBassB2", "excBassG2", "excTrebB2", "excTrebG2" },
    };
    for (const auto& n : ids)
    {
        rows.push_back(row(n[0], "exciter level", g, F, -100, 100, excStep, 0, 7));
        rows.push_back(row(n[1], "bass freq", g, I, 4, 56, 1, 34, 2));
        rows.push_back(row(n[2], "bass level", g, F, -12, 12, 0.1f, 0, 3));
        rows.push_back(row(n[3], "treble freq", g, I, 32, 65, 1, 54, 2));
        rows.push_back(row(n[4], "treble level", g, F, -12, 12, 0.1f, 0, 3));
    }
    rows.push_back(row("excP1B", "PEQ1 freq", g, I, 16, 65, 1, 40, 2));
    rows.push_back(row("excP1G", "PEQ1 level", g, F, -12, 12, 0.1f, 0, 3));
    rows.push_back(row("excP1Q", "PEQ1 q", g, I, 0, 7, 1, 2, 4));
    rows.push_back(row("excP2B", "PEQ2 freq", g, I, 16, 65, 1, 40, 2));
    rows.push_back(row("excP2G", "PEQ2 level", g, F, -12, 12, 0.1f, 0, 3));
    rows.push_back(row("excP2Q", "PEQ2 q", g, I, 0, 7, 1, 2, 4));
    if (isPost)
        addLevelPhasePair(rows, "excIn1", "excIn2", "excInPh1", "excInPh2", "input (mono)", g, 100.0f, 100.0f);
}

void addGateRows(std::vector<EffectParamDescriptor>& rows, bool isPost)
{
    const char* g = "GATE";
    const juce::StringArray triggers = isPost ? juce::StringArray { "pre ch1", "pre ch2", "pre ch1+ch2", "post ch1", "post ch2", "post ch1+ch2" }
                                              : juce::StringArray { "ch1", "ch2", "ch1+ch2" };
    rows.push_back(row("gteThresh", "threshold", g, F, 0, 100, lvl, 5, 7));
    rows.push_back(row("gteFloor", "floor", g, F, 0, 100, 0.1f, 0, 7));
    rows.push_back(row("gteAttack", "attack", g, F, 0, 500, 0.1f, 1, 6));
    rows.push_back(row("gteRelease", "release", g, F, 0, 5000, 1, 80, 6));
    rows.push_back(row("gteTrig", "trigger select", g, C, 0, 0, 0, 2, 0, triggers));
    rows.push_back(row("gteHyst", "hysterisis level", g, F, 0, 100, lvl, 0, 7));
    rows.push_back(row("gtePd1", "predelay", g, I, 0, 10, 1, 0, 0));
    rows.push_back(row("gtePd2", "predelay", g, I, 0, 10, 1, 0, 0));
}

void addAutoPannerRows(std::vector<EffectParamDescriptor>& rows)
{
    const char* g = "AUTO PANNER";
    rows.push_back(row("apnRate", "LFO freq", g, F, 0.1f, 20.0f, 0.01f, 0.5f, 5));
    rows.push_back(row("apnWave", "wave", g, C, 0, 0, 0, 0, 0, { "Sin", "Triangle", "Special1", "Special2" }));
    rows.push_back(row("apnMin", "autopan limit min", g, F, 0, 100, lvl, 0, 7));
    rows.push_back(row("apnMax", "autopan limit max", g, F, 0, 100, lvl, 100, 7));
    rows.push_back(row("apnPh1", "phase", g, B, 0, 1, 1, 0, 0));
    rows.push_back(row("apnPh2", "phase", g, B, 0, 1, 1, 0, 0));
    rows.push_back(row("apnTrig", "trigger select", g, C, 0, 0, 0, 0, 0, { "off", "pre ch1", "pre ch2", "post ch1", "post ch2", "MIDI note on" }));
    rows.push_back(row("apnTrThr", "trigger threshold", g, F, 0, 100, lvl, 100, 7));
    rows.push_back(row("apnStep", "LFO step", g, I, 1, 360, 1, 360, 0));
    rows.push_back(row("apnStart", "LFO start point", g, I, 0, 359, 1, 0, 0));
}

juce::StringArray effectTypeChoices(bool isPost)
{
    juce::StringArray choices { "Off", "Phase Shifter", "Flanger", "Stereo EQ", "Exciter SXE", "Exciter MXE", "Gate" };
    if (isPost)
        choices.add("Auto Panner");
    return choices;
}

juce::String channelSuffix(const char* id)
{
    const juce::String s(id);
    if (s.endsWithChar('1'))
        return " ch1";
    if (s.endsWithChar('2'))
        return " ch2";
    return {};
}

std::unique_ptr<juce::RangedAudioParameter> makeEffectParameter(const EffectParamDescriptor& d, const juce::String& prefix)
{
    const juce::ParameterID id { prefixedParamId(prefix, d.id), 1 };
    const juce::String name = prefix + " " + d.group + " " + d.label + channelSuffix(d.id);
    const int kind = (int) d.textKind;
    switch (d.type)
    {
        case EffectParamType::Choice:
            return std::make_unique<juce::AudioParameterChoice>(id, name, d.choices, (int) d.defaultValue);
        case EffectParamType::Int:
            return std::make_unique<juce::AudioParameterInt>(
                id, name, (int) d.minValue, (int) d.maxValue, (int) d.defaultValue,
                juce::AudioParameterIntAttributes().withStringFromValueFunction([kind](int v, int n) { return effectIntValueText(kind, v, n); }));
        case EffectParamType::Bool:
            return std::make_unique<SwitchParameter>(id, name, false, phaseAttributes());
        case EffectParamType::Float:
        default:
        {
            juce::NormalisableRange<float> range(d.minValue, d.maxValue, d.step);
            // Rates and gate times put 15 % of their span at the middle of the control.
            if (d.textKind == EffectTextKind::Hertz || d.textKind == EffectTextKind::Milliseconds)
                range.skew = std::log(0.5f) / std::log(0.15f);
            return std::make_unique<juce::AudioParameterFloat>(
                id, name, range, d.defaultValue,
                juce::AudioParameterFloatAttributes().withStringFromValueFunction([kind](float v, int n) { return effectValueText(kind, v, n); }));
        }
    }
}
} // namespace

juce::String prefixedParamId(const juce::String& prefix, const char* id) { return prefix + "_" + id; }
juce::String algoParamId(const juce::String& prefix) { return prefix + "_algo"; }

void addLevelPhasePair(std::vector<EffectParamDescriptor>& rows, const char* level1, const char* level2, const char* phase1, const char* phase2,
                       const char* label, const char* group, float defaultValue, float maximum)
{
    rows.push_back(row(level1, label, group, F, 0.0f, maximum, lvl, defaultValue, 1));
    rows.push_back(row(level2, label, group, F, 0.0f, maximum, lvl, defaultValue, 1));
    rows.push_back(row(phase1, label, group, B, 0.0f, 1.0f, 1.0f, 0.0f, 0));
    rows.push_back(row(phase2, label, group, B, 0.0f, 1.0f, 1.0f, 0.0f, 0));
}

std::vector<EffectParamDescriptor> effectParameterDescriptors(bool isPost)
{
    std::vector<EffectParamDescriptor> rows;
    addPhaseShifterRows(rows);
    addFlangerRows(rows);
    addStereoEqRows(rows);
    addExciterRows(rows, isPost);
    addGateRows(rows, isPost);
    if (isPost)
        addAutoPannerRows(rows);
    return rows;
}

void addEffectBlockParameters(ParameterLayout& layout, const juce::String& prefix, bool isPost)
{
    layout.add(std::make_unique<juce::AudioParameterChoice>(juce::ParameterID { algoParamId(prefix), 1 }, prefix + " Algo", effectTypeChoices(isPost), 0));
    for (const auto& d : effectParameterDescriptors(isPost))
        layout.add(makeEffectParameter(d, prefix));
}

juce::StringArray effectParameterIds(const juce::String& prefix, bool isPost)
{
    juce::StringArray ids { algoParamId(prefix) };
    for (const auto& d : effectParameterDescriptors(isPost))
        ids.add(prefixedParamId(prefix, d.id));
    return ids;
}

void addMixerParameters(ParameterLayout& layout, const juce::String& prefix)
{
    const juce::String caps = prefix.toUpperCase();
    for (int n = 1; n <= 2; ++n)
    {
        const juce::String ch(n);
        const auto percent = juce::AudioParameterFloatAttributes().withLabel("%");
        layout.add(std::make_unique<juce::AudioParameterFloat>(juce::ParameterID { prefix + "_lvl" + ch, 1 }, caps + " Level " + ch,
                                                               juce::NormalisableRange<float>(0.0f, 100.0f, 0.1f), 100.0f, percent));
        layout.add(std::make_unique<juce::AudioParameterFloat>(juce::ParameterID { prefix + "_pan" + ch, 1 }, caps + " Pan " + ch,
                                                               juce::NormalisableRange<float>(0.0f, 100.0f, 0.1f), n == 1 ? 0.0f : 100.0f, percent));
        layout.add(std::make_unique<SwitchParameter>(juce::ParameterID { prefix + "_phase" + ch, 1 }, caps + " Phase " + ch, false));
    }
}

juce::StringArray mixerParameterIds(const juce::String& prefix)
{
    juce::StringArray ids;
    for (const char* n : { "1", "2" })
        ids.addArray({ prefix + "_lvl" + n, prefix + "_pan" + n, prefix + "_phase" + n });
    return ids;
}
