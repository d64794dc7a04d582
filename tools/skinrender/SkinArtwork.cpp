#include "SkinArtwork.h"

#include "editor/frontpanel/FrontPanel.h"
#include "editor/look/Drawing.h"
#include "editor/look/Painted.h"
#include "editor/skin/SkinRegistry.h"

namespace
{
constexpr float imageScale = 2.0f;

q5ui::KnobStyle frontPanelKnob(bool input)
{
    q5ui::KnobStyle style;
    style.radius = 27.0f; // the front panel's knobs: a 78-unit slider square
    style.useSkin = true;
    style.inputKnob = input;
    return style;
}
}

juce::Image renderSkinSlot(int slot)
{
    const auto& s = q5ui::skinSlots[(size_t)slot];
    juce::Image image(juce::Image::ARGB, juce::roundToInt((float)s.w * imageScale),
                      juce::roundToInt((float)s.h * imageScale), true);
    juce::Graphics g(image);
    // Design units of the component that draws the slot, with the slot's rectangle at the origin.
    g.addTransform(juce::AffineTransform::translation((float)-s.x, (float)-s.y).scaled(imageScale));
    const juce::Rectangle<float> area{ (float)s.x, (float)s.y, (float)s.w, (float)s.h };
    switch (slot)
    {
        case 0:
            FrontPanel::paintPanelFace(g, s.w, s.h);
            break;
        case 1:
            FrontPanel::paintMeterGlass(g);
            break;
        case 2:
            // The frame and the screen: with this image loaded the display draws only its dots.
            FrontPanel::paintLcdFrame(g);
            q5ui::drawLcdBox(g, FrontPanel::lcdBounds.toFloat(), 1.0f, false);
            break;
        case 3:
            q5ui::paintKey(g, area, false, false);
            break;
        case 4:
            q5ui::paintKey(g, area, false, true);
            break;
        case 5:
            q5ui::paintKey(g, area, true, false);
            break;
        case 6:
        case 7:
            q5ui::paintKnob(g, { 39.0f, 39.0f }, 0.5f, frontPanelKnob(slot == 7), false, true);
            break;
        default:
            break;
    }
    return image;
}

juce::Image renderFullLogo()
{
    juce::Image image(juce::Image::ARGB, 1000, 365, true);
    juce::Graphics g(image);
    q5ui::drawLogo(g, { 10.0f, 10.0f, 980.0f, 345.0f }, juce::Colour(0xffece6d8));
    return image;
}
