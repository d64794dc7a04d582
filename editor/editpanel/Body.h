#pragma once

#include "editor/editpanel/BodyFunctions.h"
#include "editor/editpanel/EditPanel.h"
#include "editor/kit/Knob.h"

class LabeledPhase;

// The controls of one section. Rebuilds started by a control the rebuild deletes (a type row, the
// channel selector) go through triggerAsyncUpdate, so no control is deleted inside its own callback.
class EditPanel::Body : public juce::Component, public juce::AsyncUpdater
{
public:
    explicit Body(EditPanel& panel);
    ~Body() override;

    virtual int getPreferredHeight() = 0;
    virtual juce::String getSummaryText() = 0;
    virtual juce::String getStatusText() { return getSummaryText(); }
    virtual juce::String getShortCode() = 0;
    virtual void rebuildControls() {}

    void handleAsyncUpdate() override;

    std::unique_ptr<q5ui::Knob> makeKnob(const juce::String& id, const juce::String& label, TextFunction text,
                                         float radius, const juce::String& caption);
    q5ui::Knob& addKnob(juce::OwnedArray<juce::Component>& list, const juce::String& id, const juce::String& label,
                        TextFunction text, float radius, const juce::String& caption = {});
    LabeledPhase& addLabeledPhase(juce::OwnedArray<juce::Component>& list, const juce::String& id,
                                  const juce::String& label);
    void addChannelSelector();
    // Left to right from x 146; returns the x after the last component.
    int layoutRow(juce::OwnedArray<juce::Component>& list, int y, int width, int gap, int height);

    EditPanel& panel;
    juce::AudioProcessorValueTreeState& parameters;
    int channel = 0;
    std::unique_ptr<q5ui::OptionRow> channelSelector;
};
