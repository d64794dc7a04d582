#pragma once

#include "editor/kit/LcdSlider.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>

namespace q5ui
{
// A draggable LCD value box bound to one parameter (unbound for an id that names none).
class LcdField : public juce::Component
{
public:
    LcdField(juce::AudioProcessorValueTreeState& tree, const juce::String& parameterId,
             std::function<juce::String(double)> textFunction);

    void resized() override;

    LcdSlider slider;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;
};
}
