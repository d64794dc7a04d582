/*
 * Applies and collects presets by writing parameters through their normalised form and handing the
 * program text to the next rebuild. Factory records, user XML and the reset share one pattern:
 * open a load scope, give each affected parameter a stored or default value, then replace
 * "romTail". The scope stays open until the text is in place, so the engine reset is requested
 * last. Writes that include "presetIndex" are muted, or they would queue a second load.
 */
#include "PluginProcessor.h"
#include "ParameterDefault.h"
#include "ProgramTextBound.h"

#include <charconv>
#include <cmath>
#include <map>

namespace
{
// Plain value of a parameter: normalised, clamped to 0..1, converted and snapped. A value that
// is not finite reads as the parameter's default.
float plainValueOf(const juce::RangedAudioParameter& p)
{
    const float normalised = p.getValue();
    const float safe = std::isfinite(normalised) ? juce::jlimit(0.0f, 1.0f, normalised) : p.getDefaultValue();
    return p.getNormalisableRange().snapToLegalValue(p.convertFrom0to1(safe));
}

void setNormalisedFromPlain(juce::RangedAudioParameter& p, float plain)
{
    const auto& range = p.getNormalisableRange();
    p.setValueNotifyingHost(range.convertTo0to1(range.snapToLegalValue(plain)));
}

// "%.9g" with a decimal point in every process locale (a host may have set one with a comma).
juce::String formatPlainValue(float value)
{
    // Nine significant digits bring a float back unchanged. The longest result fits well within 32
    // characters, and to_chars writes no terminator, hence the explicit length.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, (double)value, std::chars_format::general, 9).ptr;
    return juce::String(text, (size_t)(end - text));
}

// A stored "value": text that is no number, "nan" included, reads as 0; the range then clamps it.
float clampedStoredValue(double stored, const juce::NormalisableRange<float>& range)
{
    const double v = std::isnan(stored) ? 0.0 : stored;
    // Clamped as a double before the cast, so a huge number never has to fit a float. On a range
    // of 0 to 100, -5 gives 0 and 1e300 or infinity gives 100.
    return v < (double)range.start ? range.start : (float)std::min(v, (double)range.end);
}
} // namespace

bool QUORINZQVQ5Plugin::isGlobalParameter(const juce::String& id)
{
    return id == "inputGain" || id == "dryLevel" || id == "effectLevel" || id == "presetIndex" || id == "bypass"
           || id == "analog";
}

// "presetIndex" is both global and part of a preset: factory loads skip it in their reset, while
// user presets and the reset to init write it. A true result also guarantees a ranged parameter,
// which the static casts below rely on.
bool QUORINZQVQ5Plugin::isPresetParameter(const juce::AudioProcessorParameter& parameter)
{
    const auto* ranged = dynamic_cast<const juce::RangedAudioParameter*>(&parameter);
    return ranged != nullptr && (ranged->paramID == "presetIndex" || !isGlobalParameter(ranged->paramID));
}

// An unknown id is ignored, and a value that is not finite becomes the parameter's default.
void QUORINZQVQ5Plugin::setParameterPlain(const juce::String& id, float plainValue)
{
    if (auto* p = parameters.getParameter(id))
        setNormalisedFromPlain(*p, std::isfinite(plainValue) ? plainValue : defaultPlainValue(*p));
}

void QUORINZQVQ5Plugin::setRomTail(const juce::String& text)
{
    // The bounded text goes to both the state tree and the parser, so what is saved matches what
    // is rebuilt.
    const auto stored = boundedProgramText(text);
    parameters.state.setProperty("romTail", stored, nullptr);
    setPendingProgram(stored);
}

void QUORINZQVQ5Plugin::setPendingProgram(const juce::String& text)
{
    // Parsed before the lock is taken, so the lock is held just for the copy; the audio thread
    // tries it once and does not wait. The flags are raised after the copy, so whoever sees them
    // finds the new program.
    const auto program = q5::parseProgramText(text.toRawUTF8());
    takeProgramLock();
    pendingProgram = program;
    releaseProgramLock();
    pendingProgramWaiting.exchange(true);
    programDirty.exchange(true);
}

void QUORINZQVQ5Plugin::loadFactoryPreset(const PresetRecord& record)
{
    const PresetLoadScope load(*this);
    // Defaults come first so that nothing from the previous preset survives in a parameter the
    // record does not mention.
    for (auto* p : getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*>(p);
            ranged != nullptr && !isGlobalParameter(ranged->paramID))
            ranged->setValueNotifyingHost(ranged->getDefaultValue());

    setParameterPlain("rev_algorithm", (float)(record.type >= 0 && record.type <= 6 ? record.type : 1));
    setParameterPlain("mono_rev1", (float)record.rev1);
    setParameterPlain("mono_rev2", (float)record.rev2);
    setParameterPlain("pre_algo", (float)record.pre);
    setParameterPlain("post_algo", (float)record.post);
    // Applied after the fields above, so an entry for the same parameter wins.
    for (const auto& value : record.values)
        setParameterPlain(value.parameterId, value.plainValue);

    setRomTail(record.programText != nullptr ? juce::String(record.programText) : juce::String());
}

void QUORINZQVQ5Plugin::loadFactoryPresetAt(int index)
{
    // Clamps at both ends and needs a table with at least one record.
    const int last = (int)presetTables.factory.size() - 1;
    loadFactoryPreset(presetTables.factory[(size_t)juce::jlimit(0, last, index)]);
}

// One numbering spans both banks, factory records first: with 100 of them, 103 is userBank[3]. A
// number outside both banks returns false and changes nothing.
bool QUORINZQVQ5Plugin::applyBuiltInPreset(int n)
{
    const int factoryCount = (int)presetTables.factory.size();
    const int userCount = (int)presetTables.userBank.size();
    if (n >= 0 && n < factoryCount)
    {
        if (auto* p = parameters.getParameter("presetIndex"))
        {
            const PresetListenerMute mute(*this);
            setNormalisedFromPlain(*p, (float)n);
        }
        // Drops a preset choice still waiting for the asynchronous update, which would otherwise
        // load over this one.
        pendingPresetIndex.exchange(-1);
        loadFactoryPresetAt(n);
        return true;
    }
    if (n >= factoryCount && n < factoryCount + userCount)
    {
        pendingPresetIndex.exchange(-1);
        loadFactoryPreset(presetTables.userBank[(size_t)(n - factoryCount)]);
        return true;
    }
    return false;
}

// Normalised values in parameter order, so two snapshots can be compared position by position. The
// program text is not included.
std::vector<float> QUORINZQVQ5Plugin::collectPresetValues() const
{
    std::vector<float> values;
    for (auto* p : getParameters())
        if (isPresetParameter(*p))
            values.push_back(p->getValue());
    return values;
}

void QUORINZQVQ5Plugin::resetToInit()
{
    const PresetLoadScope load(*this);
    {
        const PresetListenerMute mute(*this);
        for (auto* p : getParameters())
            if (isPresetParameter(*p))
                p->setValueNotifyingHost(p->getDefaultValue());
    }
    pendingPresetIndex.exchange(-1);
    setRomTail({});
}

void QUORINZQVQ5Plugin::saveUserPresetXml(juce::XmlElement& element)
{
    element.setAttribute("romTail", parameters.state.getProperty("romTail").toString());
    // Plain values are stored, so each number reads in the parameter's own units.
    for (auto* p : getParameters())
        if (isPresetParameter(*p))
        {
            const auto& ranged = static_cast<const juce::RangedAudioParameter&>(*p);
            auto* child = element.createNewChildElement("PARAM");
            child->setAttribute("id", ranged.paramID);
            child->setAttribute("value", formatPlainValue(plainValueOf(ranged)));
        }
}

bool QUORINZQVQ5Plugin::loadUserPresetXml(const juce::XmlElement& element)
{
    // Read in full before any parameter changes. For a repeated id the last entry wins; an entry
    // lacking its id or value is skipped, and its parameter then falls back to the default below.
    std::map<juce::String, double> stored;
    for (auto* child : element.getChildIterator())
        if (child->getTagName().equalsIgnoreCase("PARAM") && child->hasAttribute("id") && child->hasAttribute("value"))
            stored[child->getStringAttribute("id")] = child->getStringAttribute("value").getDoubleValue();

    const PresetLoadScope load(*this);
    {
        const PresetListenerMute mute(*this);
        for (auto* p : getParameters())
            if (isPresetParameter(*p))
            {
                auto& ranged = static_cast<juce::RangedAudioParameter&>(*p);
                const auto it = stored.find(ranged.paramID);
                if (it == stored.end())
                    ranged.setValueNotifyingHost(ranged.getDefaultValue());
                else
                    setNormalisedFromPlain(ranged, clampedStoredValue(it->second, ranged.getNormalisableRange()));
            }
    }
    pendingPresetIndex.exchange(-1);
    setRomTail(element.getStringAttribute("romTail"));
    return true;
}
