/*
 * Ties a mono reverb block's sync switch and time knob to the parameters. A click writes the
 * parameter; the attachment brings the value back to update, which sets state and buttons and
 * calls onChange when the state differs, so clicks and host changes take one path. SyncTimeGroup
 * picks its knob from the sync state once, then builds the toggle and hands it the callback. The
 * note-value texts are worked out from the host tempo when they are asked for.
 */
#include "editor/editpanel/TempoSyncControls.h"

#include "editor/editpanel/BodyFunctions.h"
#include "editor/kit/KnobStyle.h"
#include "editor/kit/ValueTexts.h"
#include "ChoiceLists.h"
#include "PluginProcessor.h"
#include "TempoSync.h"

#include <cmath>

namespace
{
// Block 0 and "Sync" give "mono_rev1Sync".
juce::String blockParameter(int block, const char* name) { return "mono_rev" + juce::String(block + 1) + name; }

double currentTempo() { return static_cast<double>(hostTempoBpm.load(std::memory_order_relaxed)); }
} // namespace

SyncToggle::SyncToggle(juce::AudioProcessorValueTreeState& parameters, int block, int styleIn,
                       std::function<void(bool)> onChangeIn)
    : style(styleIn), onChange(std::move(onChangeIn))
{
    if (auto* parameter = parameters.getParameter(blockParameter(block, "Sync")))
        attachment = std::make_unique<juce::ParameterAttachment>(*parameter, [this](float value) { update(value); });
    syncKey.ledState = 0;

    // Without the parameter there is no attachment and clicks do nothing. state isn't set here but
    // in update, once the value comes back.
    auto set = [this](float value)
    {
        if (attachment != nullptr)
            attachment->setValueAsCompleteGesture(value);
    };
    syncKey.onClick = [this, set] { set(state ? 0.0f : 1.0f); };
    wordButton.onClick = [set] { set(0.0f); };
    syncButton.onClick = [set] { set(1.0f); };

    const juce::String title = "REV" + juce::String(block + 1) + " tempo sync";
    syncKey.setTitle(title);
    wordButton.setTitle(title + " off");
    syncButton.setTitle(title + " on");

    if (style == 0)
        addAndMakeVisible(syncKey);
    else
    {
        addAndMakeVisible(wordButton);
        addAndMakeVisible(syncButton);
    }

    // Runs before constructed is set, so the buttons take the current value without a call to
    // onChange.
    if (attachment != nullptr)
        attachment->sendInitialUpdate();
    constructed = true;
}

void SyncToggle::update(float plainValue)
{
    const bool s = plainValue >= 0.5f;
    // Compared before state is overwritten; a repeat of the same value refreshes the buttons but
    // isn't reported.
    const bool changed = constructed && s != state;
    state = s;
    syncKey.setToggleState(s, juce::dontSendNotification);
    syncKey.ledState = s ? 1 : 0;
    wordButton.selected = !s;
    syncButton.selected = s;
    syncKey.repaint();
    wordButton.repaint();
    syncButton.repaint();
    if (changed && onChange)
        onChange(s);
}

SyncTimeGroup::SyncTimeGroup(juce::AudioProcessorValueTreeState& parameters, int block, bool isDelay1, int styleIn,
                             std::function<void(bool)> onChange)
    : style(styleIn)
{
    const bool synced = parameterIsOn(parameters, blockParameter(block, "Sync"));
    const juce::String name = "REV" + juce::String(block + 1);
    const juce::Colour ink(0xff18201d);

    if (synced)
    {
        timeKnob = std::make_unique<q5ui::Knob>(
            parameters, blockParameter(block, "Div"), "time",
            [](double value) { return syncDivisionText(juce::roundToInt(value)); }, bodyKnobStyle(22.0f), ink,
            juce::String());
        // A function, not a fixed text, because the delay moves with tempo and division. It holds
        // a reference, so parameters must outlive the knob.
        timeKnob->captionFunction = [name, block, &parameters] { return syncDelayCaption(name, block, parameters); };
    }
    else if (isDelay1)
    {
        timeKnob = std::make_unique<q5ui::Knob>(parameters, "d1_time", "time", q5ui::delayText, bodyKnobStyle(22.0f),
                                                ink, name + summarySeparator() + "delay 1");
    }

    if (timeKnob != nullptr)
        addAndMakeVisible(*timeKnob);
    toggle = std::make_unique<SyncToggle>(parameters, block, style, std::move(onChange));
    addAndMakeVisible(*toggle);
}

// A knob takes 96 and a gap of 4, the same 100 that resized uses: with a knob, style 0 needs 166
// and any other style 154.
int SyncTimeGroup::preferredWidth() const { return (style == 0 ? 66 : 54) + (timeKnob != nullptr ? 100 : 0); }

void SyncTimeGroup::resized()
{
    const int h = getHeight();
    if (timeKnob != nullptr)
        timeKnob->setBounds(0, 0, 96, h);
    const int k = timeKnob != nullptr ? 100 : 0;
    toggle->setBounds(k, 0, juce::jmax(getWidth() - k, 0), h);

    // SyncToggle has no layout of its own, so its buttons are placed here, in the toggle's
    // coordinates.
    const int tw = toggle->getWidth();
    if (style == 0)
        toggle->syncKey.setBounds(0, 30, tw, 44);
    else
    {
        toggle->wordButton.setBounds(0, 26, tw, 24);
        toggle->syncButton.setBounds(0, 54, tw, 24);
    }
}

juce::String syncDivisionText(int index)
{
    const auto& choices = syncDivisionChoices();
    // An index outside the list takes its nearest end.
    const int b = index < 0 ? 0 : juce::jmin(index, choices.size() - 1);
    const auto r = syncDivisionToWords(b, currentTempo());
    if (r.halvings == 0)
        return choices[b];
    // A halving moves three entries on in the list, as from "1/2." to "1/4.". Past the end of the
    // list the divisor is shown instead: two halvings read "/4".
    const int sounding = b + 3 * r.halvings;
    return choices[b] + ">" + (sounding < choices.size() ? choices[sounding] : "/" + juce::String(1 << r.halvings));
}

juce::String syncDelayCaption(const juce::String& blockName, int block, juce::AudioProcessorValueTreeState& parameters)
{
    const auto r = syncDivisionToWords(parameterIndex(parameters, blockParameter(block, "Div")), currentTempo());
    return blockName + summarySeparator() + juce::String(juce::roundToInt(r.milliseconds)) + "msec";
}
