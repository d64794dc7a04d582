#pragma once

#include "editor/kit/KeyButton.h"
#include "editor/kit/Knob.h"
#include "editor/kit/TogButton.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>

// The switch between a free delay time and tempo sync of mono block REV1 (block 0) or REV2
// (block 1). Style 0 is one "SYNC" key, any other style the buttons "WORD" and "SYNC". Only a
// change after construction is reported, from a click or from the host alike.
class SyncToggle : public juce::Component
{
public:
    SyncToggle(juce::AudioProcessorValueTreeState& parameters, int block, int style,
               std::function<void(bool)> onChange);

    const int style;
    bool state = false;
    bool constructed = false;
    std::function<void(bool)> onChange;
    q5ui::KeyButton syncKey{ "SYNC", "host tempo" };
    q5ui::TogButton wordButton{ "WORD" };
    q5ui::TogButton syncButton{ "SYNC" };
    // Last member: destroyed first, so no value reaches a destroyed button.
    std::unique_ptr<juce::ParameterAttachment> attachment;

private:
    void update(float plainValue);
};

// The delay-time control of one mono delay block: the note-value knob while synced, the "d1_time"
// knob for an unsynced Delay 1, no knob for an unsynced Delay 2; beside it the block's SyncToggle.
// Which knob it shows is fixed at construction: a sync change makes the owner build a new group.
class SyncTimeGroup : public juce::Component
{
public:
    SyncTimeGroup(juce::AudioProcessorValueTreeState& parameters, int block, bool isDelay1, int style,
                  std::function<void(bool)> onChange);

    void resized() override;
    // The width the reverb body gives the group.
    int preferredWidth() const;

    const int style;
    std::unique_ptr<q5ui::Knob> timeKnob;
    std::unique_ptr<SyncToggle> toggle;
};

// A note value as the tempo makes it sound: "1/2." at 120 bpm reads "1/2.>1/4." because the delay
// had to be halved once to fit the unit's range.
juce::String syncDivisionText(int index);

// The text under the note-value knob: the block name, the separator and the delay in msec.
juce::String syncDelayCaption(const juce::String& blockName, int block, juce::AudioProcessorValueTreeState& parameters);
