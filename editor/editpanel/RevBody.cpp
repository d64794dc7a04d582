#include "editor/editpanel/RevBody.h"

#include "editor/frontpanel/LcdText.h"
#include "editor/kit/UnitModes.h"
#include "ChoiceLists.h"
#include "PluginProcessor.h"
#include "ValueText.h"

namespace
{
const char* const summaryNames[] { "Off", "Hall", "Room", "Plate", "Early reflections", "Gate reverb", "Mono-ST" };

juce::String listEntry(const juce::StringArray& list, int index)
{
    return juce::isPositiveAndBelow(index, list.size()) ? list[index] : juce::String();
}
} // namespace

RevBody::RevBody(EditPanel& panelIn) : Body(panelIn) {}

int RevBody::currentAlgorithm()
{
    return parameterIndex(parameters, "rev_algorithm");
}

juce::String RevBody::getShortCode()
{
    return reverbAlgorithmCodes[static_cast<std::size_t>(juce::jlimit(0, 6, currentAlgorithm()))];
}

juce::String RevBody::compileStatusText()
{
    const int c = panel.processor.compileResult.load(std::memory_order_relaxed);
    if (c < 3000 || c > 3999)
        return {};
    if (c == 3000)
        return "REVERB: no factory cells for this algorithm, signal passes through";
    return "REVERB: factory cells P" + juce::String(c - 3000).paddedLeft('0', 3) + ", edits not applied";
}

juce::String RevBody::getStatusText()
{
    if (auto status = compileStatusText(); status.isNotEmpty())
        return status;
    switch (currentAlgorithm())
    {
        case 0: return "Block off: the signal passes through";
        case 1: return "Hall reverberation, stereo in / stereo out";
        case 2: return "Room reverberation, stereo in / stereo out";
        case 3: return "Plate reverberation, stereo in / stereo out";
        case 4: return "Early reflections, stereo in / stereo out";
        case 5: return "Gate reverberation, stereo in / stereo out";
        default: return "Mono in, two blocks in parallel (REV1 + REV2)";
    }
}

juce::String RevBody::getSummaryText()
{
    if (auto status = compileStatusText(); status.isNotEmpty())
        return status;

    const int a = currentAlgorithm();
    const auto s = summarySeparator();
    auto whole = [this](const char* id) { return parameterIndex(parameters, id); };
    juce::String text = summaryNames[juce::jlimit(0, 6, a)];

    if (a >= 1 && a <= 3)
    {
        const int k = reverbTimeClass(a);
        const double divisor = k == 1 ? 10.0 : 20.0;
        text << s << formatReverbTime(whole("rev_rtIdx"), k) << s << "size " << juce::String(whole("rev_sizeB") / divisor, 2) << s
             << "predelay 1 " << formatDelayWords(whole("rev_pd1Time"), q5ui::timeUnitMode) << s << "spread "
             << juce::String(whole("rev_spreadB") / divisor, 2);
    }
    else if (a == 5)
    {
        text << s << formatDelayWords(whole("gate_time"), q5ui::timeUnitMode) << s << listEntry(gateFormChoices(), whole("gate_form")) << s
             << listEntry(gateDirectionChoices(), whole("gate_direction"));
    }
    else if (a == 6)
    {
        text << s << "REV1 " << listEntry(monoReverbChoices(), whole("mono_rev1")) << s << "REV2 "
             << listEntry(monoReverbChoices(), whole("mono_rev2"));
    }
    return text;
}
