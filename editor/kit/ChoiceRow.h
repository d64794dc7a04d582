#pragma once

#include "editor/kit/KeyButton.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>
#include <vector>

namespace q5ui
{
// One key of a ChoiceRow: the parameter value it stands for, its main text and its caption.
struct ChoiceEntry
{
    int value = 0;
    juce::String code;
    juce::String description;
};

// A row of keys with LEDs that selects one value of a choice parameter; the lit key follows the
// parameter, and onChoice hears of every change (also the first, during construction). An id
// that names no parameter leaves the row unbound: unlit, silent, onChoice never called.
class ChoiceRow : public juce::Component
{
public:
    ChoiceRow(juce::AudioProcessorValueTreeState& tree, const juce::String& parameterId,
              std::vector<ChoiceEntry> choiceEntries, int widthOfKey, std::function<void(int)> choiceCallback);

    void resized() override;

    std::vector<ChoiceEntry> entries;
    int keyWidth;
    std::function<void(int)> onChoice;
    juce::OwnedArray<KeyButton> keys;
    std::unique_ptr<juce::ParameterAttachment> attachment;

private:
    void update(float plainValue);
};
}
