/*
 * Finds the parameter behind a control by working the control and seeing which value changes, then
 * putting it back. Controls of other kinds go to boundParameterId.
 */
#include "RevBodyFixture.h"

#include "editor/editpanel/TempoSyncControls.h"

namespace
{
juce::String sliderId(QUORINZQVQ5Plugin& processor, juce::Slider& slider)
{
    const auto before = allParameterValues(processor);
    const double old = slider.getValue();
    // Moves to the far end, or to the minimum when already at the maximum, so that the value has
    // to change. The synchronous notification delivers the change before the values are compared.
    slider.setValue(old == slider.getMaximum() ? slider.getMinimum() : slider.getMaximum(), juce::sendNotificationSync);
    const auto id = changedParameterId(processor, before);
    slider.setValue(old, juce::sendNotificationSync);
    return id;
}

juce::String switchId(QUORINZQVQ5Plugin& processor, q5ui::PhaseSwitch& sw)
{
    const auto before = allParameterValues(processor);
    const bool on = sw.onButton.selected;
    (on ? sw.offButton : sw.onButton).onClick();
    // The id is read before the second click, which would undo the difference.
    const auto id = changedParameterId(processor, before);
    (on ? sw.onButton : sw.offButton).onClick();
    return id;
}
} // namespace

juce::String RevBodyFixture::drivenId(juce::Component& control)
{
    if (auto* group = dynamic_cast<SyncTimeGroup*>(&control))
        return group->timeKnob != nullptr ? drivenId(*group->timeKnob) : juce::String();
    if (auto* field = dynamic_cast<q5ui::LcdField*>(&control))
        return sliderId(processor, field->slider);
    if (auto* sw = dynamic_cast<q5ui::PhaseSwitch*>(&control))
        return switchId(processor, *sw);
    return boundParameterId(processor, control);
}

juce::StringArray RevBodyFixture::drivenIds(juce::OwnedArray<juce::Component>& list)
{
    juce::StringArray ids;
    for (auto* c : list)
        ids.add(drivenId(*c));
    return ids;
}

juce::StringArray RevBodyFixture::rowIds(std::vector<RevBody::ParamRow>& rows, int field)
{
    juce::StringArray ids;
    for (auto& row : rows)
    {
        // A row may lack a field, as the mix rows lack a time; the empty string keeps ids and rows
        // at the same index.
        auto* c = row.components()[static_cast<size_t>(field)];
        ids.add(c != nullptr ? drivenId(*c) : juce::String());
    }
    return ids;
}
