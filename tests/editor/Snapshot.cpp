/*
 * Renders a component off screen, writes the picture as a PNG and keeps the same pixels in memory
 * for tests to probe. The stored scale ties the two coordinate systems together: snapshot() paints
 * with it, and at() and maxBrightness() multiply design units by it to reach pixels. The colours
 * they read are then judged by colourNear() or brightness().
 */
#include "Snapshot.h"

#include <cstdlib>

juce::File snapshotFolder()
{
    const char* folder = std::getenv("Q5_SNAPSHOT_DIR");
    return folder != nullptr ? juce::File(juce::String(juce::CharPointer_UTF8(folder)))
                             : juce::File::getCurrentWorkingDirectory().getChildFile("snapshots");
}

Snapshot snapshot(juce::Component& component, float scale, const juce::String& name)
{
    Snapshot shot{ component.createComponentSnapshot(component.getLocalBounds(), true, scale), scale };
    const auto file = snapshotFolder().getChildFile(name + ".png");
    file.getParentDirectory().createDirectory();
    // FileOutputStream opens an existing file at its end, so without the delete a second run would
    // append its PNG behind the old one.
    file.deleteFile();
    if (juce::FileOutputStream out(file); out.openedOk())
        juce::PNGImageFormat().writeImageToStream(shot.image, out);
    return shot;
}

juce::Colour Snapshot::at(float x, float y) const
{
    // At scale 1.5, x = 10.5 gives 15.75 and so column 15. A point on the right or bottom edge
    // would fall one past the last pixel; the clamp brings it back.
    return image.getPixelAt(juce::jlimit(0, image.getWidth() - 1, (int)std::floor(x * scale)),
                            juce::jlimit(0, image.getHeight() - 1, (int)std::floor(y * scale)));
}

::testing::AssertionResult colourNear(juce::Colour actual, juce::uint32 expected, int tolerance)
{
    const juce::Colour want(expected);
    const int channels[][2] = { { actual.getAlpha(), want.getAlpha() },
                                { actual.getRed(), want.getRed() },
                                { actual.getGreen(), want.getGreen() },
                                { actual.getBlue(), want.getBlue() } };
    for (const auto& c : channels)
        if (std::abs(c[0] - c[1]) > tolerance)
            return ::testing::AssertionFailure() << "colour " << actual.toDisplayString(true) << ", expected "
                                                 << want.toDisplayString(true) << " within " << tolerance;
    return ::testing::AssertionSuccess();
}

float brightness(juce::Colour colour)
{
    return 0.299f * colour.getRed() + 0.587f * colour.getGreen() + 0.114f * colour.getBlue();
}

float maxBrightness(const Snapshot& shot, juce::Rectangle<float> area)
{
    // Rounds outwards, so partly covered edge pixels count too; an area wholly outside the image
    // yields 0.
    const auto pixels = (area * shot.scale).getSmallestIntegerContainer().getIntersection(shot.image.getBounds());
    float most = 0.0f;
    for (int y = pixels.getY(); y < pixels.getBottom(); ++y)
        for (int x = pixels.getX(); x < pixels.getRight(); ++x)
            most = std::max(most, brightness(shot.image.getPixelAt(x, y)));
    return most;
}
