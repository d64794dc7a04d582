/*
 * Paints the shared pieces of the interface: plain text, LCD screens, the logo and LEDs. An LCD
 * takes two calls in a fixed order, drawLcdBox and then drawLcdText, because the screen's fill
 * would cover text drawn before it. The dot tile and the logo outline are built at first use and
 * kept in function-local statics, so later paints reuse them.
 */
#include "editor/look/Drawing.h"

#include "editor/look/SkinFonts.h"

#include "BinaryData.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <cmath>

namespace q5ui
{
void drawUiText(juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, float pointHeight,
                juce::Colour colour, juce::Justification justification, bool bold, float tracking, bool upperCase)
{
    g.setColour(colour);
    g.setFont(uiFont(pointHeight, bold, tracking));
    g.drawText(upperCase ? text.toUpperCase() : text, area, justification, false);
}

const juce::Image& lcdDotTile()
{
    static const juce::Image tile = []
    {
        // Cleared to transparent, so the gradient shows through between the dots.
        juce::Image image(juce::Image::ARGB, 3, 3, true);
        juce::Graphics g(image);
        g.setColour(juce::Colour(0x1a142800));
        g.fillEllipse(0.6f, 0.6f, 1.8f, 1.8f);
        return image;
    }();
    return tile;
}

namespace
{
// Depth grows with the height up to a cap: 20 gives 7, and from about 52 upwards it stays 18.
float lcdShadowDepth(float height) { return std::min(height * 0.35f, 18.0f); }
}

// Height 30 has a depth of 10.5 and gets 11 outlines, l = 0 to 10. A height of zero or less gets
// none, which also keeps drawLcdBox from dividing by a zero depth.
int lcdShadowOutlines(float height)
{
    // One outline for each whole l below n.
    return (int)std::ceil(std::max(lcdShadowDepth(height), 0.0f));
}

void drawLcdBox(juce::Graphics& g, juce::Rectangle<float> area, float cornerSize, bool bezel)
{
    if (bezel)
    {
        g.setColour(juce::Colour(colours::lcdBezel));
        // The bezel reaches 2 units beyond area on each side, so callers need to leave that
        // margin.
        g.fillRoundedRectangle(area.getX() - 2.0f, area.getY() - 2.0f, std::max(area.getWidth() + 4.0f, 0.0f),
                               std::max(area.getHeight() + 4.0f, 0.0f), cornerSize + 1.0f);
    }
    g.setGradientFill(juce::ColourGradient(juce::Colour(colours::lcdTop), area.getX(), area.getY(),
                                           juce::Colour(colours::lcdBottom), area.getX(), area.getBottom(), false));
    g.fillRoundedRectangle(area, cornerSize);

    // The clip set next must end with this function, and it must follow the bezel, which lies
    // outside it.
    juce::Graphics::ScopedSaveState state(g);
    g.reduceClipRegion(juce::Rectangle<int>(juce::roundToInt(area.getX()), juce::roundToInt(area.getY()),
                                            juce::roundToInt(area.getWidth()), juce::roundToInt(area.getHeight())));
    // Anchoring the tiles at the box's corner makes the dot pattern move with the box.
    g.setTiledImageFill(lcdDotTile(), (int)area.getX(), (int)area.getY(), 1.0f);
    g.fillRect(area);

    const float n = lcdShadowDepth(area.getHeight());
    for (int l = 0; l < lcdShadowOutlines(area.getHeight()); ++l)
    {
        // Fades inwards from 3%: at height 20 the first outline has alpha 0.03 and the seventh
        // about 0.004.
        const float alpha = (1.0f - (float)l / n) * 0.03f;
        g.setColour(juce::Colour(0x00284600).withAlpha(alpha));
        // A stroke of width 1 straddles its path, so the extra 0.5 keeps the outermost one inside
        // area.
        g.drawRoundedRectangle(area.reduced((float)l + 0.5f), cornerSize, 1.0f);
    }
}

float lcdTextPointHeight(const juce::String& text, float width)
{
    float h = 14.0f;
    // Measures 14 down to 9.5 points; 9 is returned unmeasured, so a very long text may still be
    // too wide and gets cut off.
    while (h > 9.0f)
    {
        juce::GlyphArrangement glyphs;
        // Uses the same lcdFont as drawLcdText, as the measured width must match the drawn one.
        glyphs.addLineOfText(lcdFont(h), text, 0.0f, 0.0f);
        if (glyphs.getBoundingBox(0, -1, true).getWidth() <= width)
            break;
        h -= 0.5f;
    }
    return h;
}

void drawLcdText(juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area)
{
    g.setColour(juce::Colour(colours::lcdInk));
    g.setFont(lcdFont(lcdTextPointHeight(text, area.getWidth())));
    g.drawText(text, area, juce::Justification::centred, false);
}

const juce::Path& logoPath()
{
    static const juce::Path path = []
    {
        const auto svg =
            juce::String::fromUTF8(BinaryData::logoquorinchiavetta_svg, BinaryData::logoquorinchiavetta_svgSize);
        // Text that is not XML, or XML that is not an SVG, falls through to the empty path, for
        // which drawLogo draws nothing.
        if (const auto xml = juce::XmlDocument::parse(svg))
            if (const auto drawable = juce::Drawable::createFromSVG(*xml))
                return drawable->getOutlineAsPath();
        return juce::Path();
    }();
    return path;
}

void drawLogo(juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour)
{
    const auto& path = logoPath();
    if (path.isEmpty())
        return;
    g.setColour(colour);
    g.fillPath(path, path.getTransformToScaleToFit(area, true));
}

void drawLed(juce::Graphics& g, juce::Point<float> centre, float radius, bool on, juce::Colour colour)
{
    if (on)
    {
        // The glow goes down first so that the dot covers its centre; radius 5 gives a glow of
        // radius 11.
        const float glow = 2.2f * radius;
        g.setColour(colour.withAlpha(0.35f));
        g.fillEllipse(centre.x - glow, centre.y - glow, 2.0f * glow, 2.0f * glow);
    }
    g.setColour(on ? colour : juce::Colour(colours::ledOff));
    g.fillEllipse(centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius);
}

juce::Point<float> pointOnCircle(juce::Point<float> centre, float angleDegrees, float radius)
{
    // Cosine and sine start at the right, hence the 90 degrees; with y pointing down, growing
    // angles turn clockwise. Angle 0 gives (x, y - radius) and 90 gives (x + radius, y).
    const float a = juce::degreesToRadians(angleDegrees - 90.0f);
    return { centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius };
}
}
