/*
 * Gives a slider its double-click target from a parameter, read once at the call.
 */
#include "editor/kit/ParameterDefault.h"

#include "processor/ParameterDefault.h"

namespace q5ui
{
void returnToDefaultOnDoubleClick(juce::Slider& slider, const juce::RangedAudioParameter& parameter)
{
    slider.setDoubleClickReturnValue(true, defaultPlainValue(parameter), juce::ModifierKeys::altModifier);
}
}
