/*
 * Builds the reverb section of the plug-in's parameter layout and lists the same ids for code that
 * must address them. The small add helpers fix range, default and display text for each kind of
 * parameter, and addReverbParameters calls them in a set order. Ids that depend on a channel or
 * tap come from the id functions, so layout and lookups agree. reverbParameterIds is a second,
 * hand-kept list: a parameter added or removed in one place must be changed in the other too.
 */
#include "ReverbParameters.h"

#include "ChoiceLists.h"
#include "SwitchParameter.h"
#include "ValueText.h"

namespace
{
// The second field is JUCE's parameter version hint; every id made here shares the value 1.
juce::ParameterID pid(const juce::String& id) { return { id, 1 }; }

// Base ids: the channel number is appended for both channels, so row 0 gives "revc_revLvl1" and
// "revc_revLvl2". Rows must stay aligned with revcNames and revcDefaults, which are read with the
// same row index.
const char* const revcTexts[4][2] = {
    { "revc_revLvl", "revc_revPh" },
    { "revc_dirLvl", "revc_dirPh" },
    { "revc_sendLvl", "revc_sendPh" },
    { "revc_r1oLvl", "revc_r1oPh" },
};
const char* const revcNames[4][2] = {
    { "REVC reverb level", "REVC reverb phase" },
    { "REVC direct level", "REVC direct phase" },
    { "REVC send level", "REVC send phase" },
    { "REVC REV1 output level", "REVC REV1 output phase" },
};
// Level defaults in percent, by row and the same for both channels: reverb and REV1 output start
// full, direct and send start silent.
constexpr float revcDefaults[4] = { 100.0f, 0.0f, 0.0f, 100.0f };

// Appends whatever channel it is given, without a check. Tap ids differ: there channel 1 has no
// digit.
juce::String channelId(const char* text, int channel) { return juce::String(text) + juce::String(channel); }

void addLevel(ParameterLayout& layout, const juce::String& id, const juce::String& name, float defaultValue)
{
    layout.add(std::make_unique<juce::AudioParameterFloat>(pid(id), name, levelRange(100.0f), defaultValue,
                                                           levelAttributes()));
}

// Starts at false, which phaseText shows as "normal". SwitchParameter makes the host read back
// exactly 0 or 1.
void addPhase(ParameterLayout& layout, const juce::String& id, const juce::String& name)
{
    layout.add(std::make_unique<SwitchParameter>(pid(id), name, false, phaseAttributes()));
}

using IntText = std::function<juce::String(int, int)>;

// The text function also receives JUCE's maximum length as its second argument. An empty function
// is allowed: JUCE then shows the plain number.
void addInt(ParameterLayout& layout, const char* id, const char* name, int lo, int hi, int def, IntText text,
            const char* label = "")
{
    layout.add(std::make_unique<juce::AudioParameterInt>(
        pid(id), name, lo, hi, def,
        juce::AudioParameterIntAttributes().withLabel(label).withStringFromValueFunction(std::move(text))));
}

void addChoice(ParameterLayout& layout, const char* id, const char* name, const juce::StringArray& choices, int def)
{
    layout.add(std::make_unique<juce::AudioParameterChoice>(pid(id), name, choices, def));
}

void addFloat(ParameterLayout& layout, const char* id, const char* name, float lo, float hi, float step, float def,
              const char* label)
{
    layout.add(std::make_unique<juce::AudioParameterFloat>(pid(id), name, juce::NormalisableRange<float>(lo, hi, step),
                                                           def,
                                                           juce::AudioParameterFloatAttributes().withLabel(label)));
}
} // namespace

juce::String tapTimeId(const q5::TapDescriptor& tap, int channel) { return channel == 2 ? tap.time2Id : tap.timeId; }
juce::String tapLevelId(const q5::TapDescriptor& tap, int channel) { return channel == 2 ? tap.level2Id : tap.levelId; }
juce::String tapPhaseId(const q5::TapDescriptor& tap, int channel) { return channel == 2 ? tap.phase2Id : tap.phaseId; }

// These literals repeat the base ids in revcTexts; renaming one there without the other would make
// lookups miss the parameter.
juce::String revcDirLvlId(int channel) { return channelId("revc_dirLvl", channel); }
juce::String revcDirPhId(int channel) { return channelId("revc_dirPh", channel); }
juce::String revcSendLvlId(int channel) { return channelId("revc_sendLvl", channel); }
juce::String revcSendPhId(int channel) { return channelId("revc_sendPh", channel); }
juce::String revcR1oLvlId(int channel) { return channelId("revc_r1oLvl", channel); }
juce::String revcR1oPhId(int channel) { return channelId("revc_r1oPh", channel); }

juce::NormalisableRange<float> levelRange(float end) { return { 0.0f, end, levelStep }; }

// percentText already ends in "%", so no label is set; a host that appends the label would
// otherwise show the sign twice.
juce::AudioParameterFloatAttributes levelAttributes()
{
    return juce::AudioParameterFloatAttributes().withStringFromValueFunction(percentText);
}

juce::AudioParameterBoolAttributes phaseAttributes()
{
    return juce::AudioParameterBoolAttributes().withStringFromValueFunction(phaseText);
}

// Sets no text function, so the text is a bare number and the unit comes from the label.
void addDelayWordsParameter(ParameterLayout& layout, const juce::String& id, const juce::String& name, int defaultValue)
{
    layout.add(std::make_unique<juce::AudioParameterInt>(pid(id), name, 0, 32767, defaultValue,
                                                         juce::AudioParameterIntAttributes().withLabel("wd")));
}

// The order of the adds becomes the order of the host's parameter list, so moving or inserting one
// shifts the index of those after it.
void addReverbParameters(ParameterLayout& layout, const std::atomic<int>& algorithm)
{
    addChoice(layout, "rev_algorithm", "Reverb Algo", reverbAlgorithmChoices(), 1);

    // All eight parameters of channel 1 come before those of channel 2.
    for (int channel = 1; channel <= 2; ++channel)
        for (int row = 0; row < 4; ++row)
        {
            const juce::String suffix = " ch" + juce::String(channel);
            addLevel(layout, channelId(revcTexts[row][0], channel), revcNames[row][0] + suffix, revcDefaults[row]);
            addPhase(layout, channelId(revcTexts[row][1], channel), revcNames[row][1] + suffix);
        }

    // The text lambdas keep this pointer and load the index on each call, so a text follows a
    // change of algorithm without a new layout. The atomic must therefore outlive the parameters.
    const auto* algo = &algorithm;
    addInt(layout, "rev_rtIdx", "reverb time", 3, 189, 20,
           [algo](int v, int) { return reverbTimeValueText(v, algo->load()); });
    // Spread and size store whole steps, and only the text is scaled. The default 20 reads "2.00"
    // for algorithm 2 and "1.00" for the others.
    addInt(layout, "rev_spreadB", "spread", 5, 25, 20,
           [algo](int v, int) { return algorithmScaledText(v, algo->load()); });
    addInt(layout, "rev_sizeB", "size", 5, 25, 20, [algo](int v, int) { return algorithmScaledText(v, algo->load()); });
    // The value counts 256ths: 256 reads "1.000" and the 160 of the next parameter reads "0.625".
    addInt(layout, "rev_presCtl", "presence control", 1, 256, 256, fraction256Text);
    addInt(layout, "rev_rotHigh", "rotate high", 1, 256, 160, fraction256Text);
    // An index into sixth-octave steps: 8 is 25.0 Hz, the default 36 is 630 Hz and 56 is 6.30 kHz.
    addInt(layout, "rev_rbFreqB", "rotate bass freq", 8, 56, 36, frequencyIndexText);
    layout.add(std::make_unique<juce::AudioParameterFloat>(
        pid("rev_bassGain"), "rotate bass level", juce::NormalisableRange<float>(-12.0f, 6.0f, 0.1f), 0.0f,
        juce::AudioParameterFloatAttributes().withStringFromValueFunction(gainDbText)));

    // Taps marked plateOnly get parameters too, whatever the algorithm, because the layout is
    // built once. Both channels start from the same default time and level.
    for (const auto& tap : q5::tapDescriptors)
        for (int channel = 1; channel <= 2; ++channel)
        {
            const juce::String suffix = " ch" + juce::String(channel);
            layout.add(std::make_unique<juce::AudioParameterInt>(
                pid(tapTimeId(tap, channel)), juce::String(tap.label) + " time" + suffix, 1, 32767, tap.defaultTime,
                juce::AudioParameterIntAttributes().withStringFromValueFunction(wordsText)));
            addLevel(layout, tapLevelId(tap, channel), juce::String(tap.label) + " level" + suffix, tap.defaultLevel);
            addPhase(layout, tapPhaseId(tap, channel), juce::String(tap.label) + " phase" + suffix);
        }

    // The default of 12000 words is 0.3 s at the unit's 40000 words per second.
    layout.add(std::make_unique<juce::AudioParameterInt>(pid("gate_time"), "Gate Time", 0, 32767, 12000,
                                                         juce::AudioParameterIntAttributes().withLabel("wd")));
    addChoice(layout, "gate_form", "Gate Form", gateFormChoices(), 2);
    addChoice(layout, "gate_direction", "Gate Dir", gateDirectionChoices(), 0);
    // No text function here: the value shows as a plain integer.
    addInt(layout, "gate_release", "Gate Release", 5, 100, 50, nullptr);
    addChoice(layout, "mono_rev1", "Mono REV1", monoReverbChoices(), 0);
    addChoice(layout, "mono_rev2", "Mono REV2", monoReverbChoices(), 0);
    addFloat(layout, "er_crossFeed", "ER Cross-Feed", 0.0f, 100.0f, 0.1f, 30.0f, "%");
    // Added directly because its range goes beyond the 32767 limit of addDelayWordsParameter.
    layout.add(std::make_unique<juce::AudioParameterInt>(pid("d1_time"), "Dly1 Time", 0, 65516, 8000,
                                                         juce::AudioParameterIntAttributes().withLabel("wd")));
    addLevel(layout, "d1_fb", "Dly1 Feedbk", 45.0f);
    addPhase(layout, "d1_fbPh", "Dly1 Feedbk phase");
    addFloat(layout, "d1_rotate", "Dly1 Rotate", 0.0f, 0.95f, 0.001f, 0.3f, "");
    addDelayWordsParameter(layout, "d2_predelay", "Dly2 PreDly", 2000);
    addDelayWordsParameter(layout, "d2_t1", "Dly2 Tap1", 3001);
    addDelayWordsParameter(layout, "d2_t2", "Dly2 Tap2", 5003);
    addDelayWordsParameter(layout, "d2_t3", "Dly2 Tap3", 7001);
    addFloat(layout, "d2_fb", "Dly2 Feedbk", 0.0f, 99.0f, 0.1f, 40.0f, "%");
}

// The order differs from the layout's (size comes before spread here, for one), so match entries
// by id and not by position.
juce::StringArray reverbParameterIds()
{
    juce::StringArray ids{ "rev_algorithm", "rev_rtIdx",   "rev_sizeB",   "rev_spreadB",
                           "rev_presCtl",   "rev_rotHigh", "rev_rbFreqB", "rev_bassGain" };
    // Walks the same tables as the layout code, so a new row or tap appears here by itself; the
    // literal ids before and after these loops need editing by hand.
    for (int channel = 1; channel <= 2; ++channel)
        for (const auto& row : revcTexts)
        {
            ids.add(channelId(row[0], channel));
            ids.add(channelId(row[1], channel));
        }
    for (const auto& tap : q5::tapDescriptors)
        for (int channel = 1; channel <= 2; ++channel)
            ids.addArray({ tapTimeId(tap, channel), tapLevelId(tap, channel), tapPhaseId(tap, channel) });
    ids.addArray({ "gate_time", "gate_form", "gate_direction", "gate_release", "mono_rev1", "mono_rev2", "er_crossFeed",
                   "d1_time", "d1_fb", "d1_fbPh", "d1_rotate", "d2_predelay", "d2_t1", "d2_t2", "d2_t3", "d2_fb" });
    return ids;
}
