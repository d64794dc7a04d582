#pragma once

#include <juce_graphics/juce_graphics.h>

// The embedded skin images, drawn by the painted fallbacks at twice their design size, so the
// skinned and the painted looks agree. Slots 0-2 (panel face, meter glass, LCD frame) are
// provisional drawings until the front panel's own painters take their place here.
juce::Image renderSkinSlot(int slot);

// The full logo bitmap (1000 x 365), drawn from the embedded SVG logo.
juce::Image renderFullLogo();
