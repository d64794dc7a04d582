/*
 * Helpers that let tests find out which parameter a control drives and build mouse events.
 * boundParameterId records the values, moves the control, asks changedParameterId what differs and
 * then moves the control back.
 */
#include "EditPanelFixture.h"

#include "editor/editpanel/LabeledPhase.h"
#include "editor/kit/Knob.h"

#include <vector>

namespace
{
// Runs the handler directly, with no message loop; calling an empty std::function would throw.
void click(juce::Button& button)
{
    if (button.onClick)
        button.onClick();
}
} // namespace

juce::String boundParameterId(QUORINZQVQ5Plugin& processor, juce::Component& control)
{
    const auto before = allParameterValues(processor);
    if (auto* knob = dynamic_cast<q5ui::Knob*>(&control))
    {
        auto& slider = knob->slider;
        const double old = slider.getValue();
        // Jumping to the opposite end guarantees a real change even when the slider already stands
        // at its maximum. The synchronous notification lets listeners run before the values are
        // compared.
        slider.setValue(old == slider.getMaximum() ? slider.getMinimum() : slider.getMaximum(),
                        juce::sendNotificationSync);
        // Must be read before the slider goes back, since afterwards nothing would differ.
        const auto id = changedParameterId(processor, before);
        slider.setValue(old, juce::sendNotificationSync);
        return id;
    }
    if (auto* phase = dynamic_cast<LabeledPhase*>(&control))
    {
        auto& sw = phase->phaseSwitch;
        // Kept from before the click, because the click may change selected and the restoring
        // click needs the old state.
        const bool on = sw.onButton.selected;
        click(on ? sw.offButton : sw.onButton);
        const auto id = changedParameterId(processor, before);
        click(on ? sw.onButton : sw.offButton);
        return id;
    }
    return {};
}

juce::MouseEvent mouseRelease(juce::Component& component, juce::Point<float> position, bool dragged)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position, juce::ModifierKeys(), 0.0f,
                            0.0f, 0.0f, 0.0f, 0.0f, &component, &component, now, position, now, 1, dragged);
}

std::vector<float> allParameterValues(QUORINZQVQ5Plugin& processor)
{
    std::vector<float> values;
    for (auto* p : processor.getParameters())
        values.push_back(p->getValue());
    return values;
}

juce::String changedParameterId(QUORINZQVQ5Plugin& processor, const std::vector<float>& before)
{
    const auto& list = processor.getParameters();
    // The list must come from the same processor, as entries are matched by index without a length
    // check.
    for (int i = 0; i < list.size(); ++i)
        if (list[i]->getValue() != before[static_cast<std::size_t>(i)])
            if (auto* p = dynamic_cast<juce::AudioProcessorParameterWithID*>(list[i]))
                return p->paramID;
    return {};
}
