/*
 * Keeps one image per front-panel slot and draws it over that slot's design rectangle.
 * loadSkinAssets fills the slots, and until it has run skinImage gives only null images.
 * drawSkinImage turns a target rectangle into a transform and hands over to
 * drawSkinImageTransformed, which draws either the full image or a cached smaller copy. Loading
 * and drawing change the same registry without a lock, so they belong on one thread.
 */
#include "editor/skin/SkinRegistry.h"

#include "editor/skin/Downscale.h"
#include "editor/skin/EmbeddedResources.h"
#include "editor/skin/SkinFile.h"

#include <cmath>

namespace q5ui
{
// The position in this list is the slot number used by the drawing code, so moving an entry
// changes which picture a widget gets. The numbers are design units, not pixels: an image of any
// size is stretched to fit.
const std::array<SkinSlot, skinSlotCount> skinSlots{ {
    { "frontale.png", 0, 0, 1440, 128 },
    { "meter.png", 474, 8, 747, 112 },
    { "lcd.png", 633, 28, 576, 73 },
    { "tasto.png", 0, 0, 76, 46 },
    { "tasto_sopra.png", 0, 0, 76, 46 },
    { "tasto_premuto.png", 0, 0, 76, 46 },
    { "manopola.png", 9, 9, 60, 60 },
    { "manopola_input.png", 9, 9, 60, 60 },
} };

SkinRegistry& skinRegistry()
{
    static SkinRegistry registry;
    return registry;
}

juce::File skinFolder()
{
    const auto& registry = skinRegistry();
    if (registry.folderOverride.isNotEmpty())
        return juce::File(registry.folderOverride);
    const auto base = juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory);
    if (!base.isDirectory())
        return {};
    return base.getChildFile("QUORIN").getChildFile("ZQV-Q5").getChildFile("skin");
}

void loadSkinAssets()
{
    auto& registry = skinRegistry();
    const auto folder = skinFolder();
    for (int slot = 0; slot < skinSlotCount; ++slot)
    {
        const char* name = skinSlots[(std::size_t)slot].fileName;
        juce::Image image;
        if (folder != juce::File())
            image = loadSkinFile(folder.getChildFile(name));
        // The fallback works slot by slot, so one missing or refused file does not affect the
        // user's other images.
        if (!image.isValid() && registry.embeddedFallback)
            image = findEmbeddedAsset(name);
        if (image.isValid() && image.getFormat() != juce::Image::ARGB)
            image = image.convertedToFormat(juce::Image::ARGB);
        // A null image is stored too, so a slot whose file has gone does not keep its old picture.
        // Cached copies are keyed by size alone and would go on showing the old image if they were
        // not cleared with it.
        registry.images[(std::size_t)slot] = image;
        registry.scaledCache[(std::size_t)slot].clear();
    }
}

const juce::Image& skinImage(int slot)
{
    // The function returns a reference, so the null case needs an object that outlives the call.
    static const juce::Image empty;
    const auto& registry = skinRegistry();
    if (!registry.enabled || slot < 0 || slot >= skinSlotCount)
        return empty;
    return registry.images[(std::size_t)slot];
}

void drawSkinImage(juce::Graphics& g, int slot, juce::Rectangle<float> target)
{
    if (slot < 0 || slot >= skinSlotCount)
        return;
    const auto& s = skinSlots[(std::size_t)slot];
    // For slot 6, whose rectangle is 60 by 60 at (9, 9), a 120 by 120 target at (20, 30) gives a
    // scale of 2 and an offset of (2, 12). The rectangle's corner then lands at 9 * 2 + 2 = 20 and
    // 9 * 2 + 12 = 30.
    const float sx = target.getWidth() / (float)s.w;
    const float sy = target.getHeight() / (float)s.h;
    drawSkinImageTransformed(g, slot,
                             juce::AffineTransform::scale(sx, sy).translated(target.getX() - (float)s.x * sx,
                                                                             target.getY() - (float)s.y * sy));
}

namespace
{
const juce::Image& downscaledCopy(int slot, const juce::Image& image, int tw, int th)
{
    auto& registry = skinRegistry();
    auto& cache = registry.scaledCache[(std::size_t)slot];
    const auto key = std::make_pair(tw, th);
    auto found = cache.find(key);
    if (found == cache.end() || !found->second.image.isValid())
    {
        // Room is made only for a new size; an invalid copy under an existing key is replaced in
        // place. The entry with the smallest use stamp goes.
        if (found == cache.end() && cache.size() >= SkinRegistry::maxCachedSizes)
        {
            auto oldest = cache.begin();
            for (auto it = cache.begin(); it != cache.end(); ++it)
                if (it->second.lastUse < oldest->second.lastUse)
                    oldest = it;
            cache.erase(oldest);
        }
        found = cache
                    .insert_or_assign(
                        key, SkinRegistry::CachedImage{ downscaleImage(downscaleImage(image, tw, true), th, false), 0 })
                    .first;
    }
    // The counter only rises, so the highest stamp marks the latest use; it also replaces the 0 a
    // new entry starts with. The returned reference holds until this entry is erased, so it should
    // be used before another size is requested.
    found->second.lastUse = ++registry.useCounter;
    return found->second.image;
}
}

void drawSkinImageTransformed(juce::Graphics& g, int slot, const juce::AffineTransform& t)
{
    const auto& image = skinImage(slot);
    if (!image.isValid())
        return;
    const auto& s = skinSlots[(std::size_t)slot];
    const int iw = image.getWidth();
    const int ih = image.getHeight();

    const float p = g.getInternalContext().getPhysicalPixelScaleFactor();
    // The length of the matrix's first column does not change under rotation, so a turning knob
    // keeps using the same cached copy at every angle.
    const float scale = std::sqrt(t.mat00 * t.mat00 + t.mat10 * t.mat10);
    // This is the number of device pixels per image pixel. A 240 pixel wide image on a 60 unit
    // slot, with scale 1 and p = 2, gives 0.5 and so a copy 120 pixels wide.
    const float sx = (float)s.w / (float)iw * scale * p;
    const float sy = (float)s.h / (float)ih * scale * p;

    const juce::Image* drawn = &image;
    if (sx < 0.99f || sy < 0.99f)
    {
        const int tw = juce::jlimit(1, iw, juce::roundToInt(std::min(sx, 1.0f) * (float)iw));
        const int th = juce::jlimit(1, ih, juce::roundToInt(std::min(sy, 1.0f) * (float)ih));
        drawn = &downscaledCopy(slot, image, tw, th);
    }

    // The saved state gives the caller its opacity and resampling quality back. Full opacity is
    // set because a translucent colour used earlier would otherwise fade the image.
    juce::Graphics::ScopedSaveState state(g);
    g.setOpacity(1.0f);
    g.setImageResamplingQuality(juce::Graphics::highResamplingQuality);
    // The scale uses the size of the image actually drawn, so a smaller copy covers the same
    // design rectangle as the original. The move to the slot's corner must come before t, which
    // expects design coordinates.
    g.drawImageTransformed(*drawn, juce::AffineTransform::scale((float)s.w / (float)drawn->getWidth(),
                                                                (float)s.h / (float)drawn->getHeight())
                                       .translated((float)s.x, (float)s.y)
                                       .followedBy(t));
}
}
