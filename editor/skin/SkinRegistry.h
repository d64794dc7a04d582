#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <cstdint>
#include <map>
#include <utility>

namespace q5ui
{
// One replaceable image of the front panel and the rectangle it covers, in the units of the
// component that draws it.
struct SkinSlot
{
    const char* fileName;
    int x, y, w, h;
};

constexpr int skinSlotCount = 8;
extern const std::array<SkinSlot, skinSlotCount> skinSlots;

struct SkinRegistry
{
    // A downscaled copy and when it was last drawn, so the least recently used one can go.
    struct CachedImage
    {
        juce::Image image;
        std::uint64_t lastUse = 0;
    };
    // A window corner dragged across many sizes must not keep a copy for each of them.
    static constexpr std::size_t maxCachedSizes = 4;

    std::array<juce::Image, skinSlotCount> images;
    std::array<std::map<std::pair<int, int>, CachedImage>, skinSlotCount> scaledCache;
    std::uint64_t useCounter = 0;

    bool enabled = true;
    bool embeddedFallback = true;
    juce::String folderOverride;
};

// The process-wide registry, created on first use.
SkinRegistry& skinRegistry();

// The user's skin folder: the application-data folder, then QUORIN/ZQV-Q5/skin; an empty File
// when the application-data folder does not exist.
juce::File skinFolder();

// Reads every slot again: the skin folder's file when it is acceptable, else the embedded image.
// Empties the downscaled copies. Called whenever an editor is created.
void loadSkinAssets();

// The slot's image (null when the slot is empty, skins are disabled or the slot is not 0..7).
const juce::Image& skinImage(int slot);

// Draws the slot's image so that its design rectangle fills target.
void drawSkinImage(juce::Graphics& g, int slot, juce::Rectangle<float> target);

// Draws the slot's image on its design rectangle through t, from a cached downscaled copy when
// the image has clearly more pixels than the device shows.
void drawSkinImageTransformed(juce::Graphics& g, int slot, const juce::AffineTransform& t);
}
