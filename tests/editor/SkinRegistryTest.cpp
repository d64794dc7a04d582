/*
 * Tests how the editor's skin images are loaded, checked, cached and drawn. The folder tests write
 * files into a temporary home, call loadSkinAssets() and then look at what skinImage() returns or
 * what a component draws. The load has to follow the change of files, because the registry shows
 * what it last read. The header tests pass bytes straight to declaredImageSize() and need no
 * folder.
 */
#include "Snapshot.h"
#include "TestFolders.h"
#include "editor/skin/EmbeddedResources.h"
#include "editor/skin/SkinFile.h"
#include "editor/skin/SkinRegistry.h"

#include <gtest/gtest.h>

#include <future>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
juce::MemoryBlock encoded(juce::ImageFileFormat& format, const juce::Image& image)
{
    juce::MemoryOutputStream out;
    format.writeImageToStream(image, out);
    return out.getMemoryBlock();
}

juce::Image solid(int w, int h, juce::uint32 colour)
{
    // The image is created without clearing, so its pixels are undefined until clear() fills them.
    juce::Image image(juce::Image::ARGB, w, h, false);
    image.clear(image.getBounds(), juce::Colour(colour));
    return image;
}

// A PNG whose header claims a picture far too large; decoding it would allocate gigabytes.
juce::MemoryBlock claimingPng(juce::uint32 width, juce::uint32 height)
{
    auto bytes = encoded(*std::make_unique<juce::PNGImageFormat>(), solid(4, 4, 0xff00ff00));
    auto* p = static_cast<unsigned char*>(bytes.getData());
    // PNG stores the width at byte 16 and the height at byte 20, most significant byte first:
    // 60000 is 0x0000ea60 and becomes 00 00 ea 60. The other bytes, the header's checksum among
    // them, stay those of the 4 by 4 picture.
    for (int i = 0; i < 4; ++i)
    {
        p[16 + i] = (unsigned char)(width >> (24 - 8 * i));
        p[20 + i] = (unsigned char)(height >> (24 - 8 * i));
    }
    return bytes;
}

// A GIF with a small logical screen but a huge first image.
juce::MemoryBlock claimingGif()
{
    // GIF stores sizes with the low byte first, so 0x60, 0xea reads as 0xea60, which is 60000, for
    // both sides of the image.
    const unsigned char bytes[] = { 'G', 'I', 'F', '8',  '9',  'a',  10,   0, 10, 0, 0,    0,    0, ',', 0,
                                    0,   0,   0,   0x60, 0xea, 0x60, 0xea, 0, 2,  2, 0x4c, 0x01, 0, ';' };
    return { bytes, sizeof(bytes) };
}

// HOME is a fresh folder for the test, with the skin folder made; afterwards the registry is
// read again from the test process's own home, which has no skin.
struct SkinFolderTest : ::testing::Test
{
    std::optional<TemporaryHome> home{ std::in_place };
    // This must be declared after home, since members are initialised in that order and the path
    // is built from it.
    juce::File folder = home->home.folder.getChildFile(".config/QUORIN/ZQV-Q5/skin");

    SkinFolderTest() { folder.createDirectory(); }
    ~SkinFolderTest() override
    {
        // The temporary home has to go before the reload, or the load would read its skin folder
        // again and leave this test's images to later tests.
        home.reset();
        q5ui::loadSkinAssets();
    }

    void place(const char* name, const juce::MemoryBlock& bytes) const
    {
        folder.getChildFile(name).replaceWithData(bytes.getData(), bytes.getSize());
    }

    static bool isEmbedded(int slot)
    {
        // Only the size and the centre pixel are compared, not the whole picture. getPixelAt()
        // returns a colour, so the two images may differ in pixel format.
        const auto& image = q5ui::skinImage(slot);
        const auto& s = q5ui::skinSlots[(size_t)slot];
        const auto embedded = q5ui::findEmbeddedAsset(s.fileName);
        return image.isValid() && image.getBounds() == embedded.getBounds()
               && image.getPixelAt(image.getWidth() / 2, image.getHeight() / 2)
                      == embedded.getPixelAt(embedded.getWidth() / 2, embedded.getHeight() / 2);
    }
};
}

TEST_F(SkinFolderTest, TheFolderLiesInTheUsersApplicationData) { EXPECT_EQ(q5ui::skinFolder(), folder); }

TEST_F(SkinFolderTest, AnEmptyFolderShowsEveryEmbeddedImageAsArgb)
{
    q5ui::loadSkinAssets();
    for (int slot = 0; slot < q5ui::skinSlotCount; ++slot)
    {
        EXPECT_TRUE(isEmbedded(slot)) << slot;
        EXPECT_EQ(q5ui::skinImage(slot).getFormat(), juce::Image::ARGB) << slot;
    }
    // Valid slots run from 0 to 7; a number just outside gives an invalid image.
    EXPECT_FALSE(q5ui::skinImage(-1).isValid());
    EXPECT_FALSE(q5ui::skinImage(8).isValid());
}

TEST_F(SkinFolderTest, AFileReplacesItsSlotOnly)
{
    juce::PNGImageFormat png;
    place("meter.png", encoded(png, solid(10, 10, 0xffff00ff)));
    juce::JPEGImageFormat jpeg;
    place("tasto.png", encoded(jpeg, solid(12, 8, 0xff808080))); // recognised by content, not by name
    folder.getChildFile("lcd.png").createDirectory();            // a folder is no file
    q5ui::loadSkinAssets();

    const auto& meter = q5ui::skinImage(1);
    EXPECT_EQ(meter.getBounds(), juce::Rectangle<int>(0, 0, 10, 10));
    EXPECT_TRUE(colourNear(meter.getPixelAt(5, 5), 0xffff00ff, 0));
    EXPECT_EQ(q5ui::skinImage(3).getBounds(), juce::Rectangle<int>(0, 0, 12, 8));
    EXPECT_EQ(q5ui::skinImage(3).getFormat(), juce::Image::ARGB);
    for (int slot : { 0, 2, 4, 5, 6, 7 })
        EXPECT_TRUE(isEmbedded(slot)) << slot;

    // Removed again, the next editor shows the embedded images.
    folder.getChildFile("meter.png").deleteFile();
    folder.getChildFile("tasto.png").deleteFile();
    q5ui::loadSkinAssets();
    EXPECT_TRUE(isEmbedded(1));
    EXPECT_TRUE(isEmbedded(3));
}

TEST_F(SkinFolderTest, UnusableFilesFallBackToTheEmbeddedImage)
{
    const char garbage[] = "not an image at all";
    place("manopola.png", { garbage, sizeof(garbage) });
    place("manopola_input.png", {});
    place("frontale.png", claimingPng(60000, 60000));
    // One long side but only 32772 pixels in all, so a limit on the pixel count alone would not
    // catch it.
    place("tasto_sopra.png", claimingPng(8193, 4));
    place("tasto_premuto.png", claimingGif());
    // Too large a file, whatever its header says (sparse, so it costs no disk).
    place("lcd.png", encoded(*std::make_unique<juce::PNGImageFormat>(), solid(4, 4, 0xffff0000)));
    // The grown file, one byte over the limit, still starts with a complete small PNG, so its size
    // has to be what rules it out.
    ASSERT_EQ(
        ::truncate(folder.getChildFile("lcd.png").getFullPathName().toRawUTF8(), (off_t)q5ui::maxSkinFileBytes + 1), 0);

    q5ui::loadSkinAssets();
    for (int slot = 0; slot < q5ui::skinSlotCount; ++slot)
        EXPECT_TRUE(isEmbedded(slot)) << slot;
}

TEST_F(SkinFolderTest, AFifoDoesNotBlockTheEditor)
{
    const auto fifo = folder.getChildFile("frontale.png").getFullPathName();
    ASSERT_EQ(::mkfifo(fifo.toRawUTF8(), 0600), 0);
    // Opening a FIFO for reading normally waits for a writer, so the load runs on its own thread
    // and the test stops waiting after five seconds.
    auto loading = std::async(std::launch::async, [] { q5ui::loadSkinAssets(); });
    const bool finished = loading.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!finished) // let a blocked open go, so the test can end
        ::close(::open(fifo.toRawUTF8(), O_WRONLY | O_NONBLOCK));
    // This has to come after the release above: a failed assertion leaves the test, and the
    // destructor of a future from std::async waits for its thread, so a load still blocked would
    // hang the test there.
    ASSERT_TRUE(finished);
    EXPECT_TRUE(isEmbedded(0));
}

TEST(SkinFile, DeclaredSizesOfTheThreeFormats)
{
    juce::PNGImageFormat png;
    juce::JPEGImageFormat jpeg;
    juce::GIFImageFormat gif;
    const auto size = [](const juce::MemoryBlock& bytes)
    { return q5ui::declaredImageSize(bytes.getData(), bytes.getSize()); };
    EXPECT_EQ(size(encoded(png, solid(17, 9, 0xff000000))), juce::Point<int>(17, 9));
    EXPECT_EQ(size(encoded(jpeg, solid(33, 21, 0xff000000))), juce::Point<int>(33, 21));
    EXPECT_EQ(size(claimingPng(60000, 60000)), juce::Point<int>(60000, 60000));
    // 0x80000000 does not fit in an int; the result is held at the largest int instead of turning
    // negative.
    EXPECT_EQ(size(claimingPng(0x80000000u, 1)).x, 0x7fffffff);
    EXPECT_EQ(size(claimingGif()), juce::Point<int>(60000, 60000));
    // An unknown signature gives a size of 0 by 0, as do empty and cut-off data. The length is
    // passed because the text contains zero bytes.
    EXPECT_EQ(size(juce::MemoryBlock("BM\0\0\0\0", 6)), juce::Point<int>());
    EXPECT_EQ(size(juce::MemoryBlock()), juce::Point<int>());
    EXPECT_EQ(size(juce::MemoryBlock("\xff\xd8\xff", 3)), juce::Point<int>()); // cut off
}

namespace
{
// Draws skin slot 0 over the whole front panel, as the panel does.
struct PanelFace : juce::Component
{
    PanelFace() { setSize(1440, 128); }
    void paint(juce::Graphics& g) override { q5ui::drawSkinImage(g, 0, getLocalBounds().toFloat()); }
};

std::vector<std::pair<int, int>> cachedSizes(int slot)
{
    std::vector<std::pair<int, int>> sizes;
    for (const auto& entry : q5ui::skinRegistry().scaledCache[(size_t)slot])
        sizes.push_back(entry.first);
    return sizes;
}
}

TEST_F(SkinFolderTest, DownscaledCopiesPerDevicePixelSize)
{
    using Sizes = std::vector<std::pair<int, int>>;
    q5ui::loadSkinAssets();
    PanelFace face;
    snapshot(face, 0.75f, "skin_cache_0_75");
    EXPECT_EQ(cachedSizes(0), (Sizes{ { 1080, 96 } }));
    snapshot(face, 0.75f, "skin_cache_0_75");
    EXPECT_EQ(cachedSizes(0), (Sizes{ { 1080, 96 } })); // the same size reuses its copy
    snapshot(face, 1.0f, "skin_cache_1_00");
    EXPECT_EQ(cachedSizes(0), (Sizes{ { 1080, 96 }, { 1440, 128 } }));
    snapshot(face, 2.0f, "skin_cache_2_00"); // a display of scale 2 draws the loaded image itself
    EXPECT_EQ(cachedSizes(0), (Sizes{ { 1080, 96 }, { 1440, 128 } }));

    // A reload also drops the scaled copies, which were made from the images it replaces.
    q5ui::loadSkinAssets();
    EXPECT_TRUE(cachedSizes(0).empty());
}

TEST_F(SkinFolderTest, DraggingTheWindowCornerKeepsFewCopies)
{
    q5ui::loadSkinAssets();
    PanelFace face;
    // The scales run from 0.5 to 0.941, so the width grows from 720 to about 1355 by roughly 13
    // pixels a step, and each step asks for a new size.
    for (int i = 0; i < 50; ++i)
        face.createComponentSnapshot(face.getLocalBounds(), true, 0.5f + (float)i * 0.009f);
    EXPECT_LE(cachedSizes(0).size(), q5ui::SkinRegistry::maxCachedSizes);

    // The least recently drawn size goes first.
    q5ui::loadSkinAssets();
    // The first four scales fill the cache. Drawing 0.5 again makes it recent, so 0.9 pushes out
    // 0.6 instead: 720 by 64 stays, and 864 by 77 (128 * 0.6 = 76.8, rounded) is gone.
    for (float s : { 0.5f, 0.6f, 0.7f, 0.8f, 0.5f, 0.9f })
        face.createComponentSnapshot(face.getLocalBounds(), true, s);
    const auto sizes = cachedSizes(0);
    EXPECT_EQ(sizes.size(), 4u);
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), std::make_pair(720, 64)), sizes.end());
    EXPECT_EQ(std::find(sizes.begin(), sizes.end(), std::make_pair(864, 77)), sizes.end());
}

TEST_F(SkinFolderTest, TheImageCoversItsDesignRectangle)
{
    // The left half is red and the right half blue. Stretched from 100 by 20 over the panel's 1440
    // by 128, without keeping its proportions, the image has its colour edge at x = 720.
    auto split = solid(100, 20, 0xffff0000);
    split.clear({ 50, 0, 50, 20 }, juce::Colour(0xff0000ff));
    juce::PNGImageFormat png;
    place("frontale.png", encoded(png, split));
    q5ui::loadSkinAssets();
    PanelFace face;
    const auto shot = snapshot(face, 0.75f, "skin_split_0_75");
    EXPECT_EQ(shot.image.getBounds(), juce::Rectangle<int>(0, 0, 1080, 96));
    EXPECT_TRUE(colourNear(shot.at(10, 64), 0xffff0000));
    // The points are in panel units, not in pixels of the 1080 wide snapshot; 700 and 740 lie 20
    // units either side of the edge, clear of any blending there.
    EXPECT_TRUE(colourNear(shot.at(700, 64), 0xffff0000));
    EXPECT_TRUE(colourNear(shot.at(740, 64), 0xff0000ff));
    EXPECT_TRUE(colourNear(shot.at(1430, 120), 0xff0000ff));
}
