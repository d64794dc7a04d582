/*
 * Edits the reverb block, whose controls depend on the chosen algorithm. The constructor makes the
 * lasting parts and links the stereo and mono keys to the algorithm parameter, then
 * rebuildControls fills the knob lists and tap rows for the current algorithm and channel. Changes
 * that call for other controls go through triggerAsyncUpdate, because the component reporting the
 * change may be one that the rebuild deletes. The status and summary texts give way to a message
 * when the processor's compile result lies in the range 3000 to 3999.
 */
#include "editor/editpanel/RevBody.h"

#include "editor/editpanel/TempoSyncControls.h"
#include "editor/editpanel/UiState.h"
#include "editor/frontpanel/LcdText.h"
#include "editor/kit/UnitModes.h"
#include "editor/kit/ValueTexts.h"
#include "ChoiceLists.h"
#include "PluginProcessor.h"
#include "ReverbParameters.h"
#include "ValueText.h"

namespace
{
// Indexed by the value of "rev_algorithm", where 4 is early reflections and 5 the gate. The key
// row shows these two in the opposite order, so position in the row is not the value.
const char* const summaryNames[]{ "Off", "Hall", "Room", "Plate", "Early reflections", "Gate reverb", "Mono-ST" };

// Gate before Early Ref, as on the unit; Mono-ST is the MONO-ST key's.
std::vector<q5ui::ChoiceEntry> algorithmEntries()
{
    return { { 0, "OFF", "bypass" }, { 1, "HLR", "hall" }, { 2, "RMR", "room" },
             { 3, "PLR", "plate" },  { 5, "GTR", "gate" }, { 4, "ERF", "early ref." } };
}

// The values 4 and 5 are the delays; rebuildControls tests for them to add the time groups.
std::vector<q5ui::ChoiceEntry> monoEntries()
{
    return { { 0, "OFF", "off" },        { 1, "PLT", "plate" },   { 2, "GTE", "gate" },
             { 3, "ERF", "early ref." }, { 4, "DL1", "delay 1" }, { 5, "DL2", "delay 2" } };
}

constexpr int monoAlgorithm = 6;

// An index outside the list gives an empty text.
juce::String listEntry(const juce::StringArray& list, int index)
{
    return juce::isPositiveAndBelow(index, list.size()) ? list[index] : juce::String();
}
} // namespace

RevBody::RevBody(EditPanel& panelIn) : Body(panelIn)
{
    // The row reports every change of the algorithm, also its own clicks: the rebuild waits for a
    // later turn of the message loop.
    algorithmRow = std::make_unique<q5ui::ChoiceRow>(parameters, "rev_algorithm", algorithmEntries(), 104,
                                                     [this](int)
                                                     {
                                                         // Reports during construction are ignored, as the
                                                         // constructor ends with its own rebuild.
                                                         if (constructed)
                                                             triggerAsyncUpdate();
                                                     });
    addAndMakeVisible(*algorithmRow);

    stereoKey.ledState = 0;
    monoKey.ledState = 0;
    // If the parameter does not exist, the attachment stays null and both keys do nothing.
    if (auto* parameter = parameters.getParameter("rev_algorithm"))
        algorithmAttachment =
            std::make_unique<juce::ParameterAttachment>(*parameter,
                                                        [this](float value)
                                                        {
                                                            // Runs for every change of the parameter, whether
                                                            // from a key, the row or the host, so the two lamps
                                                            // follow the value and not the click.
                                                            const bool mono = juce::roundToInt(value) == monoAlgorithm;
                                                            monoKey.ledState = mono ? 1 : 0;
                                                            stereoKey.ledState = mono ? 0 : 1;
                                                            stereoKey.repaint();
                                                            monoKey.repaint();
                                                        });
    stereoKey.onClick = [this]
    {
        // Acts only when leaving Mono-ST, and then picks 1, Hall. Without the test, a click while
        // Plate is active would replace it with Hall.
        if (algorithmAttachment != nullptr && currentAlgorithm() == monoAlgorithm)
            algorithmAttachment->setValueAsCompleteGesture(1.0f);
    };
    monoKey.onClick = [this]
    {
        if (algorithmAttachment != nullptr)
            algorithmAttachment->setValueAsCompleteGesture(static_cast<float>(monoAlgorithm));
    };
    // The attachment reports only later changes; this call sets the lamps for the value already
    // there.
    if (algorithmAttachment != nullptr)
        algorithmAttachment->sendInitialUpdate();
    addAndMakeVisible(stereoKey);
    addAndMakeVisible(monoKey);

    addChannelSelector();

    tapPlot = std::make_unique<TapPlot>(parameters, 0);
    decayPlot = std::make_unique<DecayPlot>(parameters);
    addAndMakeVisible(*tapPlot);
    addAndMakeVisible(*decayPlot);

    advancedHeader = std::make_unique<AdvHeader>(panel, "revadv", juce::String());
    // Added hidden; rebuildControls decides whether it shows.
    addChildComponent(*advancedHeader);

    rebuildControls();
    constructed = true;
}

RevBody::~RevBody() = default;

int RevBody::currentAlgorithm() { return parameterIndex(parameters, "rev_algorithm"); }

void RevBody::addTapRow(std::vector<ParamRow>& list, const q5::TapDescriptor& tap)
{
    const int c = channel + 1;
    ParamRow row;
    row.label = tap.label;
    row.timeField = std::make_unique<q5ui::LcdField>(parameters, tapTimeId(tap, c), q5ui::delayText);
    row.levelField = std::make_unique<q5ui::LcdField>(parameters, tapLevelId(tap, c), q5ui::levelText);
    row.phaseSwitch = makePhaseSwitch(parameters, tapPhaseId(tap, c));
    addAndMakeVisible(*row.timeField);
    addAndMakeVisible(*row.levelField);
    addAndMakeVisible(*row.phaseSwitch);
    // Moving the row moves only its pointers, so the components added above stay where they are in
    // memory.
    list.push_back(std::move(row));
}

void RevBody::rebuildControls()
{
    controls.clear();
    advancedControls.clear();
    predelayRows.clear();
    reflectionRows.clear();
    mixRows.clear();
    // Deletes the two mono rows, one of which may have asked for this rebuild. That is why their
    // callback must not rebuild directly.
    monoRows.clear();

    const int a = currentAlgorithm();
    const juce::String n(channel + 1);
    // The texts of this editor follow the algorithm the controls are built for.
    panel.displayClass = reverbTimeClass(a);

    auto reverbTime = [&p = panel](double v) { return p.reverbTimeText(v); };
    auto size = [&p = panel](double v) { return p.sizeText(v); };

    if (isStereoReverb(a))
    {
        const auto& pd1 = q5::tapDescriptors[0];
        addKnob(controls, "rev_rtIdx", "reverb time", reverbTime, 22);
        addKnob(controls, "rev_sizeB", "size", size, 22);
        addKnob(controls, "rev_rotHigh", "rotate high", q5ui::fractionText, 22);
        addKnob(controls, tapTimeId(pd1, channel + 1), "predelay 1", q5ui::delayText, 22, "time CH" + n);
        addKnob(controls, "rev_spreadB", "spread", size, 22);
        addKnob(controls, "rev_presCtl", "presence", q5ui::fractionText, 22, "control");
        // Plate has no tail bass knobs, and its subtitle below leaves them out too.
        if (a != 3)
        {
            addKnob(advancedControls, "rev_rbFreqB", "freq", q5ui::frequencyText, 18);
            addKnob(advancedControls, "rev_bassGain", "level", q5ui::gainText, 18);
        }

        for (const auto& tap : q5::tapDescriptors)
        {
            // Taps marked plateOnly get a row under Plate alone.
            if (tap.plateOnly != 0 && a != 3)
                continue;
            const juce::String id(tap.id);
            // The start of the id sorts the taps: "pd" and "cpd" go to the predelays, the rest to
            // the reflections. A new tap must follow this naming to land in the right column.
            addTapRow(id.startsWith("pd") || id.startsWith("cpd") ? predelayRows : reflectionRows, tap);
        }
        // These rows have a level and a phase but no time field, so timeField stays null. For
        // channel 2 the first level id is "revc_revLvl2".
        for (const auto& [label, id] : { std::pair{ "reverb", "revc_rev" }, std::pair{ "direct", "revc_dir" } })
        {
            ParamRow row;
            row.label = label;
            row.levelField =
                std::make_unique<q5ui::LcdField>(parameters, id + juce::String("Lvl") + n, q5ui::levelText);
            row.phaseSwitch = makePhaseSwitch(parameters, id + juce::String("Ph") + n);
            addAndMakeVisible(*row.levelField);
            addAndMakeVisible(*row.phaseSwitch);
            mixRows.push_back(std::move(row));
        }
    }
    else if (a == 5)
    {
        addKnob(controls, "gate_time", "gate time", q5ui::delayText, 22);
        addKnob(controls, "gate_form", "envelope form",
                choiceListText({ "linear1", "linear2", "exponential1", "exponential2" }), 22);
        addKnob(controls, "gate_direction", "direction", choiceListText({ "normal", "reverse" }), 22);
        addKnob(controls, "gate_release", "release form", q5ui::integerText, 22);
    }
    else if (a == monoAlgorithm)
    {
        int types[2]{};
        for (int i = 0; i < 2; ++i)
        {
            const juce::String id = "mono_rev" + juce::String(i + 1);
            const int v = parameterIndex(parameters, id);
            types[i] = v;
            // The row's first report is the value it was built with: only another value rebuilds.
            auto* row = monoRows.add(new q5ui::ChoiceRow(parameters, id, monoEntries(), 96,
                                                         [this, v](int value)
                                                         {
                                                             // Without this test the first report would start a
                                                             // rebuild, whose new row would report again, and so
                                                             // on without end.
                                                             if (value != v)
                                                                 triggerAsyncUpdate();
                                                         }));
            addAndMakeVisible(*row);
        }

        const int style = static_cast<int>(readViewKey(panel.processor, "uiSyncStyle", 0));
        for (int i = 0; i < 2; ++i)
        {
            // Only blocks set to a delay get a time group: with types 1 and 5, just the second one
            // does.
            if (types[i] != 4 && types[i] != 5)
                continue;
            auto* group =
                new SyncTimeGroup(parameters, i, types[i] == 4, style, [this](bool) { triggerAsyncUpdate(); });
            controls.add(group);
            addAndMakeVisible(*group);
        }
        // The plain time knob of delay 1 stands in when neither block is set to it. The feedback
        // knob is there in any case.
        if (types[0] != 4 && types[1] != 4)
            addKnob(controls, "d1_time", "time", q5ui::delayText, 22, "delay 1");
        addKnob(controls, "d1_fb", "feedback", q5ui::percentText, 22, "delay 1");
        addKnob(advancedControls, "d2_predelay", "predelay", q5ui::delayText, 18);
    }

    const bool stereo = isStereoReverb(a);
    if (a == 1 || a == 2)
        advancedHeader->subtitle = "tail bass, predelays, early reflections, REVC block mix (CH" + n + ")";
    else if (a == 3)
        advancedHeader->subtitle = "predelays, early reflections, REVC block mix (CH" + n + ")";
    else
        advancedHeader->subtitle = "delay 2: predelay";

    tapPlot->channel = channel;
    tapPlot->setVisible(stereo);
    decayPlot->setVisible(stereo);
    channelSelector->setVisible(stereo);
    advancedHeader->setVisible(stereo || !advancedControls.isEmpty());

    const bool open = panel.isSectionOpen("revadv");
    for (auto* c : advancedControls)
        c->setVisible(open);
    // The rows are new and need the section's state as well. The null check is for the mix rows,
    // which have no time field.
    for (auto* rows : { &predelayRows, &reflectionRows, &mixRows })
        for (auto& row : *rows)
            for (auto* c : row.components())
                if (c != nullptr)
                    c->setVisible(open);

    // The row has no entry for Mono-ST, which is chosen with its own key.
    algorithmRow->setVisible(a != monoAlgorithm);
    resized();
}

int RevBody::advancedHeight()
{
    if (!isStereoReverb(currentAlgorithm()))
        return 108;
    const auto rows = static_cast<int>(juce::jmax(predelayRows.size(), reflectionRows.size()));
    // The two columns stand side by side, so the longer one counts. Up to four rows fit in the
    // minimum of 190; five need 220.
    return juce::jmax(190, 70 + 30 * rows);
}

int RevBody::getPreferredHeight()
{
    const int a = currentAlgorithm();
    // The two mono rows push the controls down from 78 to 182.
    const int t = monoRows.isEmpty() ? 78 : 182;
    const int r = controls.isEmpty() ? 30 : juce::jmax(123, isStereoReverb(a) ? 152 : 0);
    const int b = t + r;
    if (!advancedHeader->isVisible())
        return b + 18;
    // For a stereo reverb b is 78 + 152 = 230. Closed gives 306; open with the least advanced
    // height of 190 gives 230 + 58 + 190 + 28 = 506.
    return panel.isSectionOpen("revadv") ? b + 58 + advancedHeight() + 28 : b + 76;
}

juce::String RevBody::getShortCode()
{
    return reverbAlgorithmCodes[static_cast<std::size_t>(juce::jlimit(0, 6, currentAlgorithm()))];
}

juce::String RevBody::compileStatusText()
{
    // Relaxed order is enough, as this number is used by itself.
    const int c = panel.processor.compileResult.load(std::memory_order_relaxed);
    // Codes outside the range give an empty text, which tells the callers to show their normal
    // one.
    if (c < 3000 || c > 3999)
        return {};
    if (c == 3000)
        return "REVERB: no factory cells for this algorithm, signal passes through";
    // The part above 3000 is the cell number, padded to three digits: 3007 becomes P007.
    return "REVERB: factory cells P" + juce::String(c - 3000).paddedLeft('0', 3) + ", edits not applied";
}

juce::String RevBody::getStatusText()
{
    if (auto status = compileStatusText(); status.isNotEmpty())
        return status;
    switch (currentAlgorithm())
    {
        case 0:
            return "Block off: the signal passes through";
        case 1:
            return "Hall reverberation, stereo in / stereo out";
        case 2:
            return "Room reverberation, stereo in / stereo out";
        case 3:
            return "Plate reverberation, stereo in / stereo out";
        case 4:
            return "Early reflections, stereo in / stereo out";
        case 5:
            return "Gate reverberation, stereo in / stereo out";
        default:
            return "Mono in, two blocks in parallel (REV1 + REV2)";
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

    if (isStereoReverb(a))
    {
        const ReverbTimeClass k = reverbTimeClass(a);
        // Room counts the size and spread in tenths, the others in twentieths: a value of 37 reads
        // 3.70 for Room and 1.85 otherwise.
        const double divisor = k == ReverbTimeClass::Room ? 10.0 : 20.0;
        text << s << formatReverbTime(whole("rev_rtIdx"), k) << s << "size "
             << juce::String(whole("rev_sizeB") / divisor, 2) << s << "predelay 1 "
             << formatDelayWords(whole("rev_pd1Time"), q5ui::timeUnitMode) << s << "spread "
             << juce::String(whole("rev_spreadB") / divisor, 2);
    }
    else if (a == 5)
    {
        text << s << formatDelayWords(whole("gate_time"), q5ui::timeUnitMode) << s
             << listEntry(gateFormChoices(), whole("gate_form")) << s
             << listEntry(gateDirectionChoices(), whole("gate_direction"));
    }
    else if (a == monoAlgorithm)
    {
        text << s << "REV1 " << listEntry(monoReverbChoices(), whole("mono_rev1")) << s << "REV2 "
             << listEntry(monoReverbChoices(), whole("mono_rev2"));
    }
    return text;
}
