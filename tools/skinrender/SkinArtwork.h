#pragma once

#include <juce_graphics/juce_graphics.h>

// The embedded skin images, drawn by the painted fallbacks at twice their design size, so the
// skinned and the painted looks agree: the front panel's face, meter glass and display frame
// for slots 0-2, the painted key and knob for the others.
juce::Image renderSkinSlot(int slot);

// The full logo bitmap (1000 x 365), drawn from the embedded SVG logo.
juce::Image renderFullLogo();
