#include "Snapshot.h"
#include "editor/skin/EmbeddedResources.h"
#include "editor/skin/SkinRegistry.h"
#include "tools/skinrender/SkinArtwork.h"

namespace
{
// The largest difference of any stored byte between two images of one size.
int largestDifference(const juce::Image& a, const juce::Image& b)
{
    const juce::Image::BitmapData da(a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData db(b, juce::Image::BitmapData::readOnly);
    int largest = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            for (int c = 0; c < 4; ++c)
                largest = std::max(largest, std::abs(da.getPixelPointer(x, y)[c] - db.getPixelPointer(x, y)[c]));
    return largest;
}
}

// The committed images are what the painters draw now: run skinrender resources after changing
// a painter.
TEST(SkinArtwork, TheEmbeddedImagesAreCurrent)
{
    for (int slot = 0; slot < q5ui::skinSlotCount; ++slot)
    {
        const char* name = q5ui::skinSlots[(size_t)slot].fileName;
        const auto drawn = renderSkinSlot(slot);
        const auto embedded = q5ui::findEmbeddedAsset(name).convertedToFormat(juce::Image::ARGB);
        ASSERT_EQ(drawn.getBounds(), embedded.getBounds()) << name;
        EXPECT_LE(largestDifference(drawn, embedded), 2) << name;
    }
    const auto logo = q5ui::findEmbeddedAsset("logo-quorin-full-1000.png").convertedToFormat(juce::Image::ARGB);
    ASSERT_EQ(logo.getBounds(), juce::Rectangle<int>(0, 0, 1000, 365));
    EXPECT_LE(largestDifference(renderFullLogo(), logo), 2);
}
