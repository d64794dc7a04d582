/*
 * Shows a parameter as two buttons and writes 0 or 1 to it on a click. The click handlers leave
 * the selection alone: the attachment reports the new value to update, which sets both flags, so
 * host changes and clicks end the same way.
 */
#include "editor/kit/PhaseSwitch.h"

namespace q5ui
{
PhaseSwitch::PhaseSwitch(juce::AudioProcessorValueTreeState& tree, const juce::String& parameterId,
                         const juce::String& offText, const juce::String& onText)
    : offButton(offText), onButton(onText)
{
    if (auto* parameter = tree.getParameter(parameterId))
    {
        attachment = std::make_unique<juce::ParameterAttachment>(*parameter, [this](float value) { update(value); });
        const auto name = parameter->getName(64);
        offButton.setTitle(name + " " + offText);
        onButton.setTitle(name + " " + onText);
    }
    offButton.onClick = [this]
    {
        if (attachment != nullptr)
            attachment->setValueAsCompleteGesture(0.0f);
    };
    onButton.onClick = [this]
    {
        if (attachment != nullptr)
            attachment->setValueAsCompleteGesture(1.0f);
    };
    addAndMakeVisible(offButton);
    addAndMakeVisible(onButton);
    // Neither button is selected until update has run once, so the current value is fetched here.
    if (attachment != nullptr)
        attachment->sendInitialUpdate();
}

void PhaseSwitch::update(float plainValue)
{
    // 0.5 itself counts as on; deriving the other flag from this one keeps exactly one button
    // selected.
    onButton.selected = plainValue >= 0.5f;
    offButton.selected = !onButton.selected;
    offButton.repaint();
    onButton.repaint();
}

void PhaseSwitch::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    // The right button takes the spare pixel: width 101 gives 49, a gap of 2, and 50.
    const int c = (w - 2) / 2;
    const int gap = std::min(w - c, 2);
    offButton.setBounds(0, 0, c, h);
    onButton.setBounds(c + gap, 0, w - c - gap, h);
}
}
