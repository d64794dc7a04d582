#pragma once

#include "editor/kit/KnobSlider.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>

namespace q5ui
{
// A rotary knob with its label above, an LCD value box below and a small caption under that,
// bound to one parameter. An id that names no parameter leaves the knob unbound: it still draws
// and moves, but changes nothing.
class Knob : public juce::Component
{
public:
    Knob(juce::AudioProcessorValueTreeState& tree, const juce::String& parameterId, juce::String labelText,
         std::function<juce::String(double)> valueText, const KnobStyle& style, juce::Colour textColour,
         juce::String captionText);

    void paint(juce::Graphics&) override;
    void resized() override;

    // Members in this order, so the attachment goes before the slider it drives.
    std::function<void()> onChange;
    std::function<juce::String()> captionFunction;
    juce::String label;
    juce::String caption;
    std::function<juce::String(double)> textFunction;
    juce::Colour colour;
    KnobSlider slider;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;

private:
    float knobPadding() const;
};
}
