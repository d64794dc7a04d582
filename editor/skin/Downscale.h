#pragma once

#include <juce_graphics/juce_graphics.h>

namespace q5ui
{
// An area-averaged copy of source, newLength pixels along one axis (horizontal: the width)
// and the source's size across it. The four stored (premultiplied ARGB) bytes of a pixel are
// averaged alike. newLength is limited to 1..the source's length; a null source gives a null
// image; other pixel formats are converted to ARGB first.
juce::Image downscaleImage(const juce::Image& source, int newLength, bool horizontal);
}
