/*
 * Gives the section bodies shared ways to create controls, place them in a row and rebuild them
 * later. Controls go into lists the caller passes in, which own them, while the base keeps the
 * shown channel and its selector. A channel click stores the index and triggers an async update,
 * which rebuilds the controls and then has the panel lay out its sections.
 */
#include "editor/editpanel/Body.h"

#include "editor/editpanel/LabeledPhase.h"

EditPanel::Body::Body(EditPanel& panelIn) : panel(panelIn), parameters(panelIn.parameters) {}

EditPanel::Body::~Body() = default;

void EditPanel::Body::handleAsyncUpdate()
{
    // Rebuild first: the layout asks the body for its height, which may depend on the new
    // controls.
    rebuildControls();
    panel.layoutSections();
}

std::unique_ptr<q5ui::Knob> EditPanel::Body::makeKnob(const juce::String& id, const juce::String& label,
                                                      TextFunction text, float radius, const juce::String& caption)
{
    return std::make_unique<q5ui::Knob>(parameters, id, label, std::move(text), bodyKnobStyle(radius),
                                        juce::Colour(0xff18201d), caption);
}

q5ui::Knob& EditPanel::Body::addKnob(juce::OwnedArray<juce::Component>& list, const juce::String& id,
                                     const juce::String& label, TextFunction text, float radius,
                                     const juce::String& caption)
{
    // The list takes over the released pointer, so the returned reference is valid only until the
    // list deletes the knob.
    auto* knob = makeKnob(id, label, std::move(text), radius, caption).release();
    list.add(knob);
    addAndMakeVisible(*knob);
    return *knob;
}

LabeledPhase& EditPanel::Body::addLabeledPhase(juce::OwnedArray<juce::Component>& list, const juce::String& id,
                                               const juce::String& label)
{
    auto* phase = new LabeledPhase(parameters, id, label);
    list.add(phase);
    addAndMakeVisible(*phase);
    return *phase;
}

void EditPanel::Body::addChannelSelector()
{
    channelSelector = std::make_unique<q5ui::OptionRow>(juce::StringArray{ "CH1", "CH2" }, channel,
                                                        [this](int index)
                                                        {
                                                            channel = index;
                                                            triggerAsyncUpdate();
                                                        });
    addAndMakeVisible(*channelSelector);
}

int EditPanel::Body::layoutRow(juce::OwnedArray<juce::Component>& list, int y, int width, int gap, int height)
{
    for (int k = 0; k < list.size(); ++k)
        list[k]->setBounds(146 + k * (width + gap), y, juce::jmax(width, 0), juce::jmax(height, 0));
    // Width 80 and gap 10 put three components at 146, 236 and 326 and return 416, so the result
    // includes a gap after the last one.
    return 146 + list.size() * (width + gap);
}
