#pragma once

#include <juce_graphics/juce_graphics.h>

namespace q5ui
{
// The data of an embedded file by its resource name ("frontale_png"), or null and size 0.
const char* getEmbeddedResource(const char* resourceName, int& size);

// The embedded image whose file name is exactly fileName ("frontale.png"), decoded; a null
// image when no file has that name or its data decodes to nothing.
juce::Image findEmbeddedAsset(const char* fileName);
}
