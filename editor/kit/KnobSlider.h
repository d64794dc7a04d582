#pragma once

#include "editor/kit/KnobStyle.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace q5ui
{
// A rotary slider drawn as a knob by the look-and-feel; snap, when set, limits the values a
// drag can reach.
class KnobSlider : public juce::Slider
{
public:
    KnobStyle style;
    std::function<double(double)> snap;

    double snapValue(double attemptedValue, DragMode) override { return snap ? snap(attemptedValue) : attemptedValue; }
};
}
