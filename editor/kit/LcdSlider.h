#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace q5ui
{
// A slider drawn as an LCD value box; an empty textFunction shows the slider's own text.
class LcdSlider : public juce::Slider
{
public:
    std::function<juce::String(double)> textFunction;
};
}
