/*
 * Fills a component with one LcdSlider and binds it to a parameter. The text function is handed to
 * the slider, because this class paints nothing itself.
 */
#include "editor/kit/LcdField.h"

#include "editor/kit/ParameterDefault.h"

namespace q5ui
{
LcdField::LcdField(juce::AudioProcessorValueTreeState& tree, const juce::String& parameterId,
                   std::function<juce::String(double)> textFunction)
{
    slider.textFunction = std::move(textFunction);
    slider.setSliderStyle(juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle(juce::Slider::NoTextBox, true, 0, 0);
    // Finer than a knob: a field is small and its values are often long ranges of steps.
    slider.setMouseDragSensitivity(400);
    addAndMakeVisible(slider);
    if (auto* parameter = tree.getParameter(parameterId))
    {
        attachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment>(tree, parameterId, slider);
        // Comes after the attachment, which sets its own double-click value on the slider and
        // would otherwise replace this one.
        returnToDefaultOnDoubleClick(slider, *parameter);
        slider.setTitle(parameter->getName(64));
    }
}

void LcdField::resized() { slider.setBounds(getLocalBounds()); }
}
