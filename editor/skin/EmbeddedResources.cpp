/*
 * Finds files compiled into the program, either directly by resource name or by original file
 * name, which a linear search over the parallel name lists turns into a resource name before
 * decoding.
 */
#include "editor/skin/EmbeddedResources.h"

#include "BinaryData.h"

#include <cstring>

namespace q5ui
{
const char* getEmbeddedResource(const char* resourceName, int& size)
{
    size = 0;
    return BinaryData::getNamedResource(resourceName, size);
}

juce::Image findEmbeddedAsset(const char* fileName)
{
    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        if (std::strcmp(BinaryData::originalFilenames[i], fileName) != 0)
            continue;
        int size = 0;
        const char* data = BinaryData::getNamedResource(BinaryData::namedResourceList[i], size);
        if (data == nullptr || size < 5)
            return {};
        return juce::ImageFileFormat::loadFrom(data, (size_t)size);
    }
    return {};
}
}
