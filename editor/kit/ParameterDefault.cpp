#include "editor/kit/ParameterDefault.h"

namespace q5ui
{
double defaultPlainValue(const juce::RangedAudioParameter& parameter)
{
    const auto& range = parameter.getNormalisableRange();
    return range.snapToLegalValue(range.convertFrom0to1(juce::jlimit(0.0f, 1.0f, parameter.getDefaultValue())));
}

void returnToDefaultOnDoubleClick(juce::Slider& slider, const juce::RangedAudioParameter& parameter)
{
    slider.setDoubleClickReturnValue(true, defaultPlainValue(parameter), juce::ModifierKeys::altModifier);
}
}
