#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstddef>

namespace q5ui
{
// A skin file comes from the user's folder, so it is read only when it is a regular file of
// modest size whose header declares a modest picture: a FIFO would block the editor, and a
// small file claiming 60000 x 60000 pixels would make the decoder allocate gigabytes.
constexpr std::size_t maxSkinFileBytes = 32u * 1024u * 1024u;
constexpr int maxSkinImageSide = 8192;

// The picture size a PNG, GIF or JPEG header declares, or {0, 0} for anything else.
juce::Point<int> declaredImageSize(const void* data, std::size_t size);

// The decoded image of a skin file, or a null image when the file is missing, not a regular
// file, empty, larger than maxSkinFileBytes, declares a side above maxSkinImageSide or does not
// decode. Never blocks on special files.
juce::Image loadSkinFile(const juce::File& file);
}
