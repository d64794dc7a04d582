/*
 * Builds three typefaces from font data compiled into the program, once at first use, and makes
 * each requested font from that shared set.
 */
#include "editor/look/SkinFonts.h"

#include "BinaryData.h"

namespace q5ui
{
namespace
{
juce::Typeface::Ptr embeddedTypeface(const char* data, int size)
{
    return juce::Typeface::createSystemTypefaceFor(data, (size_t)size);
}
}

const SkinFonts& skinFonts()
{
    // The values fill SkinFonts in declaration order, so this list must stay regular, bold, lcd;
    // swapping two entries would still compile.
    static const SkinFonts fonts{
        embeddedTypeface(BinaryData::VurezizuRegular_otf, BinaryData::VurezizuRegular_otfSize),
        embeddedTypeface(BinaryData::VurezizuBold_otf, BinaryData::VurezizuBold_otfSize),
        embeddedTypeface(BinaryData::DotoBlack_ttf, BinaryData::DotoBlack_ttfSize),
    };
    return fonts;
}

juce::Font uiFont(float pointHeight, bool bold, float tracking)
{
    const auto& fonts = skinFonts();
    return juce::Font(bold ? fonts.bold : fonts.regular).withPointHeight(pointHeight).withExtraKerningFactor(tracking);
}

juce::Font lcdFont(float pointHeight) { return juce::Font(skinFonts().lcd).withPointHeight(pointHeight); }
}
