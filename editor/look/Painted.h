#pragma once

#include "editor/kit/KnobStyle.h"

#include <juce_graphics/juce_graphics.h>

namespace q5ui
{
// The key face drawn when no skin image is there: a dark gradient, a black outline and, when
// not pressed, a faint light line along the top.
void paintKey(juce::Graphics& g, juce::Rectangle<float> area, bool down, bool highlighted);

// The knob drawn when no skin image is there; position is the slider position 0..1.
void paintKnob(juce::Graphics& g, juce::Point<float> centre, float position, const KnobStyle& style, bool drawScale,
               bool drawBody);
}
