/*
 * Loads the embedded typefaces and logo into one shared set, and holds the font and icon helpers
 * the bar's components draw with. A caller keeps the pointer from sharedBarFonts for as long as it
 * uses the set.
 */
#include "presetbar/BarFonts.h"

#include "BinaryData.h"

namespace quorin::bar
{
namespace
{
juce::Typeface::Ptr embeddedTypeface(const char* data, int size)
{
    return juce::Typeface::createSystemTypefaceFor(data, (size_t)size);
}

// Data that does not parse gives an empty path rather than an error.
juce::Path logoOutline()
{
    const auto document = juce::XmlDocument::parse(
        juce::String::fromUTF8(BinaryData::QUORIN_glifo_svg, BinaryData::QUORIN_glifo_svgSize));
    if (document == nullptr)
        return {};
    const auto drawable = juce::Drawable::createFromSVG(*document);
    if (drawable == nullptr)
        return {};
    auto outline = drawable->getOutlineAsPath();
    // With non-zero winding, overlapping contours that run the same way stay filled instead of
    // cutting holes.
    outline.setUsingNonZeroWinding(true);
    return outline;
}
} // namespace

Fonts::Fonts()
    : archivoMedium(embeddedTypeface(BinaryData::Archivo_Medium_ttf, BinaryData::Archivo_Medium_ttfSize)),
      archivoSemiBold(embeddedTypeface(BinaryData::Archivo_SemiBold112_ttf, BinaryData::Archivo_SemiBold112_ttfSize)),
      archivoExtraBold(
          embeddedTypeface(BinaryData::Archivo_ExtraBold125_ttf, BinaryData::Archivo_ExtraBold125_ttfSize)),
      plexMonoRegular(embeddedTypeface(BinaryData::IBMPlexMono_Regular_ttf, BinaryData::IBMPlexMono_Regular_ttfSize)),
      plexMonoSemiBold(
          embeddedTypeface(BinaryData::IBMPlexMono_SemiBold_ttf, BinaryData::IBMPlexMono_SemiBold_ttfSize)),
      plexMonoBold(embeddedTypeface(BinaryData::IBMPlexMono_Bold_ttf, BinaryData::IBMPlexMono_Bold_ttfSize)),
      logo(logoOutline())
{
}

std::shared_ptr<Fonts> sharedBarFonts()
{
    static juce::SpinLock lock;
    // A weak pointer does not keep the set alive, so it is freed with its last owner and the next
    // call finds nothing to lock.
    static std::weak_ptr<Fonts> live;
    // Held while a set is built, so that two bars opening at once never build two.
    const juce::SpinLock::ScopedLockType held(lock);
    if (auto fonts = live.lock())
        return fonts;
    auto fonts = std::make_shared<Fonts>();
    live = fonts;
    return fonts;
}

juce::Font barFont(juce::Typeface::Ptr typeface, float size, float tracking)
{
    // The tracking is divided by 1.2 before it becomes the kerning factor: 0.06 gives 0.05.
    return juce::Font(typeface).withPointHeight(size).withExtraKerningFactor(tracking / 1.2f);
}

juce::Path iconFromSvgPath(const juce::String& data) { return juce::Drawable::parseSVGPath(data); }

void drawIconPath(juce::Graphics& g, const juce::Path& path, juce::Rectangle<float> area, juce::Colour colour,
                  float viewBox)
{
    // The colour is set before the early return, so the context's colour changes even when nothing
    // is drawn.
    g.setColour(colour);
    if (g.isClipEmpty() || path.isEmpty())
        return;
    // Only the width sets the scale, so the area should be square. The transform moves the path's
    // points and not the stroke, which stays 1.6 wide at every scale.
    const auto scale = area.getWidth() / viewBox;
    g.strokePath(path, juce::PathStrokeType(1.6f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt),
                 juce::AffineTransform::scale(scale).translated(area.getX(), area.getY()));
}
} // namespace quorin::bar
