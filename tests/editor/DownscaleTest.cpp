/*
 * Checks downscaleImage against averages worked out by hand. A list of values becomes an image
 * through line, is shrunk along one axis, is read back by bytesOf and is compared with the
 * expected list, which same spreads over four bytes per pixel. The second test covers an invalid
 * image and one without alpha.
 */
#include "editor/skin/Downscale.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A one-line image (horizontal) or one-column image whose pixels carry the value in all four
// stored bytes, so alpha is averaged like the colours.
juce::Image line(const std::vector<int>& values, bool horizontal)
{
    // The image is two pixels thick across the tested axis, and bytesOf reads the second line, so
    // a result with just its first line filled would fail.
    const int n = (int)values.size();
    juce::Image image(juce::Image::ARGB, horizontal ? n : 2, horizontal ? 2 : n, true);
    juce::Image::BitmapData data(image, juce::Image::BitmapData::writeOnly);
    for (int i = 0; i < n; ++i)
        for (int across = 0; across < 2; ++across)
        {
            auto* p = horizontal ? data.getPixelPointer(i, across) : data.getPixelPointer(across, i);
            for (int c = 0; c < 4; ++c)
                p[c] = (juce::uint8)values[(size_t)i];
        }
    return image;
}

std::vector<std::vector<int>> bytesOf(const juce::Image& image, bool horizontal)
{
    std::vector<std::vector<int>> result;
    const juce::Image::BitmapData data(image, juce::Image::BitmapData::readOnly);
    const int n = horizontal ? image.getWidth() : image.getHeight();
    for (int i = 0; i < n; ++i)
    {
        const auto* p = horizontal ? data.getPixelPointer(i, 1) : data.getPixelPointer(1, i);
        result.push_back({ p[0], p[1], p[2], p[3] });
    }
    return result;
}

std::vector<std::vector<int>> same(const std::vector<int>& values)
{
    std::vector<std::vector<int>> result;
    for (int v : values)
        result.push_back({ v, v, v, v });
    return result;
}
}

TEST(DownscaleImage, AveragesAreasAlongOneAxis)
{
    struct Case
    {
        std::vector<int> source;
        int newLength;
        std::vector<int> expected;
    };
    // For length 1 the sum 555 over four pixels is 138.75, which rounds to 139. For length 3 the
    // last pixel is (200/3 + 255) / (4/3) = 241.25, which gives 241.
    const Case cases[] = {
        { { 0, 100, 200, 255 }, 2, { 50, 228 } },      // 227.5 rounds to even
        { { 0, 100, 200, 255 }, 3, { 25, 150, 241 } }, // spans of 4/3: weights 1 + 1/3, 2/3 + 2/3, 1/3 + 1
        { { 0, 100, 200, 255 }, 4, { 0, 100, 200, 255 } },
        { { 0, 100, 200, 255 }, 1, { 139 } },
        { { 0, 100, 200, 255 }, 0, { 139 } },               // at least one pixel
        { { 0, 100, 200, 255 }, 10, { 0, 100, 200, 255 } }, // never enlarged
        { { 1, 2 }, 1, { 2 } },                             // 1.5 rounds to even
        { { 3, 4 }, 1, { 4 } },                             // 3.5 rounds to even
    };
    // The same cases run along both axes, so the horizontal and the vertical pass must agree to
    // the byte.
    for (bool horizontal : { true, false })
        for (const auto& c : cases)
        {
            const auto result = q5ui::downscaleImage(line(c.source, horizontal), c.newLength, horizontal);
            EXPECT_EQ(result.getFormat(), juce::Image::ARGB);
            // The axis that is not scaled must keep its size.
            EXPECT_EQ(horizontal ? result.getHeight() : result.getWidth(), 2);
            EXPECT_EQ(bytesOf(result, horizontal), same(c.expected))
                << "to " << c.newLength << (horizontal ? " across" : " down");
        }
}

TEST(DownscaleImage, TakesAnyImage)
{
    // An invalid image must come back invalid rather than as an empty picture of the requested
    // size.
    EXPECT_FALSE(q5ui::downscaleImage({}, 3, true).isValid());

    // A flat colour must survive averaging unchanged, and the missing alpha must come out as 0xff.
    // The pixel read is the last of the 2 x 3 result, so the far corner has to be filled too.
    juce::Image rgb(juce::Image::RGB, 4, 3, false);
    rgb.clear(rgb.getBounds(), juce::Colour(0xff336699));
    const auto result = q5ui::downscaleImage(rgb, 2, true);
    EXPECT_EQ(result.getFormat(), juce::Image::ARGB);
    EXPECT_EQ(result.getBounds(), juce::Rectangle<int>(0, 0, 2, 3));
    EXPECT_EQ(result.getPixelAt(1, 2).getARGB(), 0xff336699u);
}
