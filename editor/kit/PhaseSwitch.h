#pragma once

#include "editor/kit/TogButton.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace q5ui
{
// Two buttons for a boolean parameter ("NOR" / "INV", "OFF" / "ON"); the selected one follows
// the parameter. An id that names no parameter leaves both unselected and silent.
class PhaseSwitch : public juce::Component
{
public:
    PhaseSwitch(juce::AudioProcessorValueTreeState& tree, const juce::String& parameterId, const juce::String& offText,
                const juce::String& onText);

    void resized() override;

    TogButton offButton;
    TogButton onButton;
    std::unique_ptr<juce::ParameterAttachment> attachment;

private:
    void update(float plainValue);
};
}
