#pragma once

#include <juce_graphics/juce_graphics.h>

namespace q5ui
{
// How a knob slider looks; read by the look-and-feel at every paint.
struct KnobStyle
{
    float radius = 22.0f;
    // Drawn from the skin knob image (slot 6, or 7 for the Input knob); without the image, the
    // painted hardware knob without scale.
    bool useSkin = false;
    bool inputKnob = false;
    juce::Colour tickColour{ 0xffe9e6df };
};
}
