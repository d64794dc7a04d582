/*
 * Checks the files compiled into the program: that each is found under its name with the size it
 * has on disk, that skin images have the right dimensions, that fonts hold the characters drawn
 * with them, and that the logos fill their view boxes. The resources table is the common
 * reference; the font checks look file names up in it and hand the embedded bytes to FreeType.
 * Helpers return the missing characters as text, so that a failing comparison names them.
 */
#include "Snapshot.h"
#include "editor/editpanel/BodyFunctions.h"
#include "editor/skin/EmbeddedResources.h"
#include "editor/skin/SkinRegistry.h"

#include "BinaryData.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
// A file name with the identifier it gets in the binary data: hyphens are dropped and the dot
// becomes an underscore, as in "Doto-Black.ttf" and DotoBlack_ttf.
struct Resource
{
    const char* fileName;
    const char* resourceName;
};

// The program's twenty embedded files, in the order of the binary data.
const Resource resources[] = {
    { "logo-quorin-full-1000.png", "logoquorinfull1000_png" },
    { "Vurezizu-Regular.otf", "VurezizuRegular_otf" },
    { "Vurezizu-Bold.otf", "VurezizuBold_otf" },
    { "logo-quorin-chiavetta.svg", "logoquorinchiavetta_svg" },
    { "Doto-Black.ttf", "DotoBlack_ttf" },
    { "frontale.png", "frontale_png" },
    { "meter.png", "meter_png" },
    { "lcd.png", "lcd_png" },
    { "tasto.png", "tasto_png" },
    { "tasto_sopra.png", "tasto_sopra_png" },
    { "tasto_premuto.png", "tasto_premuto_png" },
    { "manopola.png", "manopola_png" },
    { "manopola_input.png", "manopola_input_png" },
    { "Archivo_Medium.ttf", "Archivo_Medium_ttf" },
    { "Archivo_SemiBold112.ttf", "Archivo_SemiBold112_ttf" },
    { "Archivo_ExtraBold125.ttf", "Archivo_ExtraBold125_ttf" },
    { "IBMPlexMono_Regular.ttf", "IBMPlexMono_Regular_ttf" },
    { "IBMPlexMono_SemiBold.ttf", "IBMPlexMono_SemiBold_ttf" },
    { "IBMPlexMono_Bold.ttf", "IBMPlexMono_Bold_ttf" },
    { "QUORIN_glifo.svg", "QUORIN_glifo_svg" },
};

// The path is fixed when the tests are compiled, so the source tree must still be there when they
// run.
juce::File resourceFolder() { return juce::File(Q5_SOURCE_DIR).getChildFile("resources"); }
}

TEST(EmbeddedResources, EveryFileIsThereUnderItsNameInOrder)
{
    // This has to stop the test on a mismatch, because the loop uses the same index for the binary
    // data's own arrays and could run past their end.
    ASSERT_EQ(BinaryData::namedResourceListSize, (int)std::size(resources));
    for (int i = 0; i < (int)std::size(resources); ++i)
    {
        const auto& r = resources[i];
        SCOPED_TRACE(r.fileName);
        EXPECT_STREQ(BinaryData::namedResourceList[i], r.resourceName);
        EXPECT_STREQ(BinaryData::originalFilenames[i], r.fileName);
        // Starts at a value no file can have, so a lookup that leaves it untouched fails the
        // comparison below.
        int size = -1;
        const char* data = q5ui::getEmbeddedResource(r.resourceName, size);
        ASSERT_NE(data, nullptr);
        // A copy embedded from an earlier state of the file shows up here when its length differs.
        EXPECT_EQ((juce::int64)size, resourceFolder().getChildFile(r.fileName).getSize());
    }
}

TEST(EmbeddedResources, UnknownNamesFindNothing)
{
    // Starting from -1 proves that a failed lookup sets the size to 0 itself.
    int size = -1;
    EXPECT_EQ(q5ui::getEmbeddedResource("nope", size), nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_FALSE(q5ui::findEmbeddedAsset("nope.png").isValid());
    EXPECT_FALSE(q5ui::findEmbeddedAsset("Frontale.png").isValid());   // names match exactly
    EXPECT_FALSE(q5ui::findEmbeddedAsset("frontale_png").isValid());   // a resource name is no file name
    EXPECT_FALSE(q5ui::findEmbeddedAsset("Doto-Black.ttf").isValid()); // not an image
}

TEST(EmbeddedResources, SkinImagesAreRgbaAtTwiceTheirDesignSize)
{
    for (const auto& slot : q5ui::skinSlots)
    {
        SCOPED_TRACE(slot.fileName);
        const auto image = q5ui::findEmbeddedAsset(slot.fileName);
        ASSERT_TRUE(image.isValid());
        // Slots are measured in design units, and the images hold two pixels for each unit in both
        // directions.
        EXPECT_EQ(image.getWidth(), 2 * slot.w);
        EXPECT_EQ(image.getHeight(), 2 * slot.h);
        EXPECT_TRUE(image.hasAlphaChannel());
    }
    EXPECT_EQ(q5ui::findEmbeddedAsset("logo-quorin-full-1000.png").getBounds(), juce::Rectangle<int>(0, 0, 1000, 365));
}

namespace
{
// The bytes must be named as UTF-8 here, because a juce::String made from a plain char pointer
// expects ASCII. Writing them as escapes also keeps them independent of the source file's
// encoding.
juce::String utf8(const char* text) { return juce::String(juce::CharPointer_UTF8(text)); }

// Everything the kit and the preset bar draw: printable ASCII, the separators, the meter's minus
// signs, the EQ's plus-minus, ellipsis and, for the bar's faces, the sort arrows and the Latin
// letters of user preset names.
juce::String commonCharacters()
{
    juce::String text;
    // Runs from the space up to 0x7e and leaves out the control character 0x7f.
    for (juce::juce_wchar c = 0x20; c < 0x7f; ++c)
        text += juce::String::charToString(c);
    return text + utf8("\xc2\xa0\xc2\xb7\xe2\x80\xa6\xe2\x80\x93\xe2\x88\x92");
}

// A font and what it must hold on top of the common characters.
struct FaceCase
{
    const char* fileName;
    juce::String extra;
};

// Returns the characters without a glyph, in text order and repeated if the text repeats them. A
// single 0 means that the font could not be checked at all, so an unknown file name or a broken
// font is not mistaken for full coverage.
std::vector<juce::juce_wchar> missingCharacters(const char* fileName, const juce::String& text)
{
    int size = 0;
    const char* data = nullptr;
    for (const auto& r : resources)
        if (juce::String(r.fileName) == fileName)
            data = q5ui::getEmbeddedResource(r.resourceName, size);
    std::vector<juce::juce_wchar> missing;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The missing data is tested first, so this early return never leaves an open FreeType library
    // behind.
    if (data == nullptr || FT_Init_FreeType(&library) != 0)
        return { 0 };
    // FreeType reads from this memory for as long as the face is open and makes no copy; the
    // embedded data lasts as long as the program.
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data), size, 0, &face) == 0)
    {
        for (auto t = text.getCharPointer(); !t.isEmpty();)
        {
            // Steps by whole characters and not by bytes, so a character of several UTF-8 bytes is
            // looked up once.
            const auto c = t.getAndAdvance();
            // Index 0 is FreeType's answer for a character the font does not map.
            if (FT_Get_Char_Index(face, (FT_ULong)c) == 0)
                missing.push_back(c);
        }
        // The face is closed before the library it belongs to.
        FT_Done_Face(face);
    }
    else
    {
        missing.push_back(0);
    }
    FT_Done_FreeType(library);
    return missing;
}

// The characters of text the face lacks, as "U+xxxx " each; "" when it has them all.
juce::String missingText(const char* fileName, const juce::String& text)
{
    juce::String missing;
    // Padded to at least four digits: 0xb1 becomes "U+00b1", and the 0 for an unreadable font
    // becomes "U+0000".
    for (auto c : missingCharacters(fileName, text))
        missing << "U+" << juce::String::toHexString((int)c).paddedLeft('0', 4) << " ";
    return missing;
}
}

TEST(EmbeddedResources, EveryFaceHoldsTheCharactersDrawnWithIt)
{
    const auto plusMinus = utf8("\xc2\xb1");
    const auto bar = utf8("\xe2\x86\x91\xe2\x86\x93\xc3\xa9\xc5\xa0\xc5\xa1\xc3\xa0\xc3\xbc");
    // Doto-Black needs only the common set, the other fonts one extra group each.
    const FaceCase faces[] = {
        { "Vurezizu-Regular.otf", plusMinus }, { "Vurezizu-Bold.otf", plusMinus },  { "Doto-Black.ttf", {} },
        { "Archivo_Medium.ttf", bar },         { "Archivo_SemiBold112.ttf", bar },  { "Archivo_ExtraBold125.ttf", bar },
        { "IBMPlexMono_Regular.ttf", bar },    { "IBMPlexMono_SemiBold.ttf", bar }, { "IBMPlexMono_Bold.ttf", bar },
    };
    for (const auto& face : faces)
    {
        SCOPED_TRACE(face.fileName);
        EXPECT_EQ(missingText(face.fileName, commonCharacters() + face.extra), juce::String());
    }
}

// Each fixed text with a character beyond ASCII, in the face it is drawn in: with no font fallback
// for an embedded face, a character the face lacks shows as a gap or a box.
TEST(EmbeddedResources, EveryFixedTextBeyondAsciiHasItsGlyphs)
{
    // Some texts are split after an escape because a hex escape swallows every hex digit that
    // follows: "20" or "12d" joined to it would be read as part of the number.
    const struct
    {
        const char* fileName;
        const char* where;
        juce::String text;
    } texts[] = {
        { "Vurezizu-Regular.otf", "front panel, input caption", utf8("CH1 \xe2\x97\x8e CH2") },
        { "Vurezizu-Regular.otf", "front panel, meter scale",
          utf8("\xe2\x88\x92"
               "20") },
        { "Vurezizu-Regular.otf", "section summaries, knob captions", summarySeparator() + rangeDash() },
        { "Vurezizu-Regular.otf", "edit panel heading", utf8("P1 \xc2\xb7 parameters") },
        { "Doto-Black.ttf", "EQ plot, range",
          utf8("\xc2\xb1"
               "12dB") },
        { "Archivo_SemiBold112.ttf", "browser, save key", utf8("Save as\xe2\x80\xa6") },
        { "IBMPlexMono_Regular.ttf", "browser footer",
          utf8("\xe2\x86\x91 \xe2\x86\x93 to audition \xc2\xb7 Enter to load") },
        { "IBMPlexMono_Regular.ttf", "bar LCD, bank label", utf8("FACTORY \xc2\xb7 A1") },
    };
    for (const auto& t : texts)
        EXPECT_EQ(missingText(t.fileName, t.text), juce::String()) << t.fileName << ", " << t.where;
}

TEST(EmbeddedResources, BothLogosAreOutlinesFillingTheirViewBoxes)
{
    const std::pair<const char*, juce::Rectangle<float>> logos[] = {
        { "logoquorinchiavetta_svg", { 0.0f, 0.0f, 136.582f, 49.169f } },
        { "QUORIN_glifo_svg", { 0.0f, 0.0f, 28.503f, 48.755f } },
    };
    for (const auto& [name, viewBox] : logos)
    {
        SCOPED_TRACE(name);
        int size = 0;
        const char* data = q5ui::getEmbeddedResource(name, size);
        // The length is passed along, so the embedded data needs no terminating zero.
        const auto xml = juce::XmlDocument::parse(juce::String::fromUTF8(data, size));
        ASSERT_NE(xml, nullptr);
        const auto drawable = juce::Drawable::createFromSVG(*xml);
        ASSERT_NE(drawable, nullptr);
        // The outline must reach all four edges of the view box within 0.01. A margin inside the
        // file would make the logo smaller and shift it wherever it is fitted into a rectangle.
        const auto bounds = drawable->getOutlineAsPath().getBounds();
        EXPECT_NEAR(bounds.getX(), viewBox.getX(), 0.01f);
        EXPECT_NEAR(bounds.getY(), viewBox.getY(), 0.01f);
        EXPECT_NEAR(bounds.getRight(), viewBox.getRight(), 0.01f);
        EXPECT_NEAR(bounds.getBottom(), viewBox.getBottom(), 0.01f);

        // The view is twice the view box, rounded: 136.582 by 49.169 becomes 273 by 98. The lambda
        // names view inside its own initialiser, which works because it is called only once the
        // object is complete.
        Painter view(juce::roundToInt(viewBox.getWidth() * 2), juce::roundToInt(viewBox.getHeight() * 2),
                     [&](juce::Graphics& g)
                     {
                         g.fillAll(juce::Colour(0xff202020));
                         drawable->drawWithin(g, view.getLocalBounds().toFloat(), juce::RectanglePlacement::centred,
                                              1.0f);
                     });
        // The picture is only produced here; its pixels are not compared.
        snapshot(view, 2.0f, juce::String("logo_") + name);
    }
}
