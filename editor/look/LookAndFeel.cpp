/*
 * Draws the editor's buttons, rotary controls and pop-up menus by testing each widget's class with
 * dynamic_cast and choosing a painter for it. Skinned keys and knobs come from the skin registry
 * when their slot holds a valid image; otherwise paintKey and paintKnob draw them. A rotary slider
 * of neither kit class goes to LookAndFeel_V4. Constructor and destructor also keep a shared list
 * of living looks, from which the next process-wide default is chosen when the current one dies.
 * That list has no lock, so looks must be created and destroyed on one thread.
 */
#include "editor/look/LookAndFeel.h"

#include "editor/kit/KeyButton.h"
#include "editor/kit/KnobSlider.h"
#include "editor/kit/LcdSlider.h"
#include "editor/kit/TogButton.h"
#include "editor/look/Drawing.h"
#include "editor/look/Painted.h"
#include "editor/look/SkinFonts.h"
#include "editor/skin/SkinRegistry.h"

#include <algorithm>
#include <vector>

namespace q5ui
{
namespace
{
// The product looks alive in the process, oldest first.
std::vector<LookAndFeel*>& liveLooks()
{
    // A function-local static is built at the first call, so the list exists before the first look
    // registers itself, whatever the order of static initialisation.
    static std::vector<LookAndFeel*> looks;
    return looks;
}
} // namespace

LookAndFeel::LookAndFeel()
{
    // Adding at the back keeps creation order, which lets releaseDefaultLookAndFeel take back() as
    // the newest survivor. Registering does not make this look the default.
    liveLooks().push_back(this);
    setColour(juce::PopupMenu::backgroundColourId, juce::Colour(0xff161616));
    setColour(juce::PopupMenu::textColourId, juce::Colour(0xffeceae4));
    setColour(juce::PopupMenu::highlightedBackgroundColourId, juce::Colour(0xff86b518));
    setColour(juce::PopupMenu::highlightedTextColourId, juce::Colour(0xff16240a));
    setColour(juce::PopupMenu::headerTextColourId, juce::Colour(0xffbdbab2));
    setColour(juce::ScrollBar::thumbColourId, juce::Colour(0x5518201d));
    setColour(juce::ScrollBar::trackColourId, juce::Colour(0x00000000));
}

// Never left behind as a dangling default.
LookAndFeel::~LookAndFeel() { releaseDefaultLookAndFeel(*this); }

void LookAndFeel::drawButtonBackground(juce::Graphics& g, juce::Button& button, const juce::Colour&, bool highlighted,
                                       bool down)
{
    const auto bounds = button.getLocalBounds().toFloat();
    // A toggle's face reacts to hovering only. Its selected state shows in the text colour, which
    // drawButtonText chooses.
    if (dynamic_cast<TogButton*>(&button) != nullptr)
    {
        g.setColour(juce::Colour(highlighted ? 0xff1c1c1c : 0xff121212));
        g.fillRoundedRectangle(bounds, 2.0f);
        g.setColour(juce::Colour(0xff000000));
        // The half-pixel inset keeps the one-pixel stroke inside the bounds: on a 40 wide button
        // the path runs from 0.5 to 39.5 and the ink covers 0 to 40. The max calls stop a button
        // under one pixel from giving a negative size.
        g.drawRoundedRectangle(0.5f, 0.5f, std::max(bounds.getWidth() - 1.0f, 0.0f),
                               std::max(bounds.getHeight() - 1.0f, 0.0f), 2.0f, 1.0f);
        return;
    }
    const bool lit = highlighted && button.isEnabled();
    if (auto* key = dynamic_cast<KeyButton*>(&button))
    {
        if (key->transparent)
            return;
        if (key->useSkin)
        {
            // These numbers index skinSlots, so they depend on its order. Pressed wins over
            // hovered: a key that is both uses slot 5. An invalid image, which includes the case
            // of disabled skins, falls through to paintKey.
            const int slot = down ? 5 : (lit ? 4 : 3);
            if (skinImage(slot).isValid())
            {
                drawSkinImage(g, slot, bounds);
                return;
            }
        }
    }
    paintKey(g, bounds, down, lit);
}

void LookAndFeel::drawButtonText(juce::Graphics& g, juce::TextButton& button, bool, bool down)
{
    const float w = (float)button.getWidth();
    const float h = (float)button.getHeight();
    const bool enabled = button.isEnabled();

    if (auto* toggle = dynamic_cast<TogButton*>(&button))
    {
        // Selection outranks the disabled state: only an unselected toggle is dimmed, so a
        // selected one stays full lime even when disabled.
        auto colour = toggle->selected ? juce::Colour(colours::lime) : juce::Colour(colours::cream);
        if (!toggle->selected && !enabled)
            colour = colour.withAlpha(0.4f);
        g.setColour(colour);
        g.setFont(uiFont(11.0f, true, 0.06f));
        g.drawText(button.getButtonText(), juce::Rectangle<float>(0.0f, 0.0f, w, h), juce::Justification::centred,
                   false);
        return;
    }

    auto* key = dynamic_cast<KeyButton*>(&button);
    auto colour = juce::Colour(colours::cream);
    float pointHeight = 12.0f;
    if (key != nullptr)
    {
        // A transparent key has no face that could light up, so its text turns cream under the
        // mouse instead.
        colour =
            key->transparent && (button.isOver() || button.isDown()) ? juce::Colour(colours::cream) : key->textColour;
        pointHeight = key->fontHeight;
    }
    const float f = enabled ? 1.0f : 0.45f;

    // An icon replaces everything else on the key: the return below skips the LED, the text and
    // the caption.
    if (key != nullptr && !key->icon.isEmpty())
    {
        const float alpha = !enabled ? 0.45f : (down ? 0.82f : 1.0f);
        // Point (12, 12) of the icon path lands on the button's centre. On a 76 by 46 key the
        // path's origin goes to (26, 11), or (26, 12) while pressed.
        const auto place =
            juce::AffineTransform::translation(w / 2.0f - 12.0f, h / 2.0f - 12.0f + (down ? 1.0f : 0.0f));
        g.setColour(juce::Colours::black.withAlpha(0.55f * alpha));
        g.fillPath(key->icon, place.translated(0.0f, 1.0f));
        g.setColour(juce::Colour(colours::cream).withAlpha(alpha));
        g.fillPath(key->icon, place);
        return;
    }

    // A negative ledState means the key has no LED, zero an unlit one and a positive value a lit
    // one.
    if (key != nullptr && key->ledState >= 0)
        drawLed(g, { w - 9.0f, 8.0f }, 3.0f, key->ledState > 0, key->ledColour);

    // Multiplying keeps any transparency the key's own text colour already has, where withAlpha
    // would overwrite it.
    const auto textColour = colour.withMultipliedAlpha(f);
    if (key != nullptr && key->caption.isNotEmpty())
    {
        // Label and caption share the height without overlapping. At h = 46 the label box runs
        // from 4 to 25.3 with its text at the bottom, and the caption box from 25.76 to 43 with
        // its text at the top.
        drawUiText(g, button.getButtonText(), { 0.0f, 4.0f, w, std::max(std::max(h - 0.45f * h, 0.0f) - 4.0f, 0.0f) },
                   pointHeight, textColour, juce::Justification::centredBottom, true, 0.06f, true);
        g.setColour(juce::Colour(colours::keyCaption).withAlpha(f));
        g.setFont(uiFont(9.0f, false, 0.02f));
        g.drawText(key->caption,
                   juce::Rectangle<float>(0.0f, 0.56f * h, w, std::max(std::max(h - 0.56f * h, 0.0f) - 3.0f, 0.0f)),
                   juce::Justification::centredTop, false);
        return;
    }
    drawUiText(g, button.getButtonText(), { 0.0f, 0.0f, w, h }, pointHeight, textColour, juce::Justification::centred,
               true, 0.06f, true);
}

void LookAndFeel::drawPopupMenuBackground(juce::Graphics& g, int width, int height)
{
    g.fillAll(juce::Colour(0xff161616));
    g.setColour(juce::Colour(0xff303030));
    g.drawRect(0, 0, width, height, 1);
}

juce::Font LookAndFeel::getPopupMenuFont() { return uiFont(14.0f, false, 0.02f); }

void LookAndFeel::drawLinearSlider(juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                   float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                                   juce::Slider& slider)
{
    juce::LookAndFeel_V4::drawLinearSlider(g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style,
                                           slider);
}

void LookAndFeel::drawRotarySlider(juce::Graphics& g, int x, int y, int width, int height, float position,
                                   float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider)
{
    if (auto* knob = dynamic_cast<KnobSlider*>(&slider))
    {
        const juce::Point<float> centre{ (float)x + (float)width / 2.0f, (float)y + (float)height / 2.0f };
        const auto& style = knob->style;
        // A knob without useSkin gets its scale dots and body painted here. A skinned knob whose
        // image is missing gets the body only.
        if (!style.useSkin)
        {
            paintKnob(g, centre, position, style, true, true);
            return;
        }
        const int slot = style.inputKnob ? 7 : 6;
        if (!skinImage(slot).isValid())
        {
            paintKnob(g, centre, position, style, false, true);
            return;
        }
        // Position 0 to 1 becomes -135 to 135 degrees: 0.5 leaves the image upright and 0.75 turns
        // it by 67.5. The slider's own start and end angles are not used, so changing them does
        // not alter a skinned knob.
        const float angle = juce::degreesToRadians((juce::jlimit(0.0f, 1.0f, position) - 0.5f) * 270.0f);
        const float cx = (float)slider.getWidth() / 2.0f;
        const float cy = (float)slider.getHeight() / 2.0f;
        // The image is turned about the slider's own middle and then shifted to the middle of the
        // drawing area. The shift is zero when that area fills the slider.
        drawSkinImageTransformed(
            g, slot, juce::AffineTransform::rotation(angle, cx, cy).translated(centre.x - cx, centre.y - cy));
        return;
    }
    if (auto* lcd = dynamic_cast<LcdSlider*>(&slider))
    {
        const juce::Rectangle<float> box{ (float)x + 2.0f, (float)y + 2.0f, std::max((float)width - 4.0f, 0.0f),
                                          std::max((float)height - 4.0f, 0.0f) };
        drawLcdBox(g, box, 2.0f, true);
        const double value = slider.getValue();
        // textFunction is optional; when it is empty the slider's own number formatting is used.
        drawLcdText(g, lcd->textFunction ? lcd->textFunction(value) : slider.getTextFromValue(value),
                    { box.getX() + 3.0f, box.getY(), std::max(box.getWidth() - 6.0f, 0.0f), box.getHeight() });
        if (slider.isMouseOverOrDragging())
        {
            g.setColour(juce::Colour(colours::lcdInk).withAlpha(0.35f));
            g.drawRoundedRectangle(box, 2.0f, 1.0f);
        }
        return;
    }
    juce::LookAndFeel_V4::drawRotarySlider(g, x, y, width, height, position, rotaryStartAngle, rotaryEndAngle, slider);
}

void releaseDefaultLookAndFeel(LookAndFeel& lookAndFeel)
{
    // The look leaves the list before a successor is chosen, so back() cannot return the one being
    // released. With A, B and C alive and C the default, releasing C makes B the default, while
    // releasing A only shortens the list. A second call for the same look finds nothing to erase.
    auto& looks = liveLooks();
    looks.erase(std::remove(looks.begin(), looks.end(), &lookAndFeel), looks.end());
    if (&juce::LookAndFeel::getDefaultLookAndFeel() == &lookAndFeel)
        juce::LookAndFeel::setDefaultLookAndFeel(looks.empty() ? nullptr : looks.back());
}
}
