/*
 * Builds one key per entry and keeps the LEDs in step with a parameter. A click only writes the
 * parameter; the lit key changes when the attachment calls update, so changes from elsewhere take
 * the same path. update then passes the rounded value on to onChoice.
 */
#include "editor/kit/ChoiceRow.h"

namespace q5ui
{
ChoiceRow::ChoiceRow(juce::AudioProcessorValueTreeState& tree, const juce::String& parameterId,
                     std::vector<ChoiceEntry> choiceEntries, int widthOfKey, std::function<void(int)> choiceCallback)
    : entries(std::move(choiceEntries)), keyWidth(widthOfKey), onChoice(std::move(choiceCallback))
{
    if (auto* parameter = tree.getParameter(parameterId))
        attachment = std::make_unique<juce::ParameterAttachment>(*parameter, [this](float value) { update(value); });

    for (const auto& entry : entries)
    {
        auto* key = keys.add(new KeyButton(entry.code, entry.description));
        // 0 means an unlit LED, where the default of -1 would show none.
        key->ledState = 0;
        key->setTitle(entry.code + " " + entry.description);
        key->onClick = [this, value = entry.value]
        {
            if (attachment != nullptr)
                attachment->setValueAsCompleteGesture((float)value);
        };
        addAndMakeVisible(key);
    }

    // Has to follow the loop, since update expects a key for each entry.
    if (attachment != nullptr)
        attachment->sendInitialUpdate();
}

void ChoiceRow::update(float plainValue)
{
    const int v = juce::roundToInt(plainValue);
    for (size_t i = 0; i < entries.size(); ++i)
    {
        auto* key = keys[(int)i];
        // A value that matches no entry leaves the row dark, yet onChoice still receives it.
        const bool on = v == entries[i].value;
        key->ledState = on ? 1 : 0;
        key->setToggleState(on, juce::dontSendNotification);
        key->repaint();
    }
    if (onChoice)
        onChoice(v);
}

void ChoiceRow::resized()
{
    for (int i = 0; i < keys.size(); ++i)
        keys[i]->setBounds(i * (keyWidth + 4), 0, std::max(keyWidth, 0), std::max(getHeight(), 0));
}
}
