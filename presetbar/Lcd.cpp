/*
 * Draws the preset display and reports clicks on it. setContent() stores the values and asks for a
 * repaint; paint() then works inwards from both ends, arrow and label from the right, badge from
 * the left, and gives the name the width that remains.
 */
#include "presetbar/Lcd.h"

namespace quorin::bar
{
namespace
{
const juce::Colour screen{ 0xff0a0b0b };
const juce::Colour dim{ 0xff8e8b86 };
} // namespace

Lcd::Lcd(Fonts& f) : fonts(&f) {}

void Lcd::setContent(const juce::String& newTag, const juce::String& newName, bool newModified,
                     const juce::String& newLabel, juce::Colour newAccent)
{
    // The bar's refresh() calls this on each tick of its 100 ms timer, so without this return the
    // display would repaint about ten times a second.
    if (newTag == tag && newName == name && newModified == modified && newLabel == label && newAccent == accent)
        return;
    tag = newTag;
    name = newName;
    modified = newModified;
    label = newLabel;
    accent = newAccent;
    repaint();
}

void Lcd::mouseUp(const juce::MouseEvent& event)
{
    if (event.mouseWasDraggedSinceMouseDown())
        return;
    if (onClick)
        onClick();
}

void Lcd::paint(juce::Graphics& g)
{
    // Drawn 30 high; the 31st row of the bounds holds the faint edge under the screen.
    const auto w = (float)getWidth();
    g.setColour(juce::Colour(0x12ffffff));
    g.fillRoundedRectangle(0.0f, 1.0f, w, 30.0f, 5.0f);
    g.setColour(screen);
    g.fillRoundedRectangle(0.0f, 0.0f, w, 30.0f, 5.0f);
    g.setColour(juce::Colours::black);
    g.drawRoundedRectangle(0.5f, 0.5f, juce::jmax(w - 1.0f, 0.0f), 29.0f, 5.0f, 1.0f);

    drawIconPath(g, iconFromSvgPath("M2 3.5 5 6.5 8 3.5"), { w - 20.0f, 10.0f, 10.0f, 10.0f }, dim, 10.0f);
    auto right = w - 30.0f;

    if (label.isNotEmpty())
    {
        const auto font = barFont(fonts->plexMonoRegular, 10.0f, 0.1f);
        const auto lw = font.getStringWidthFloat(label);
        g.setColour(dim);
        g.setFont(font);
        g.drawText(label, juce::Rectangle<float>(right - lw - 1.0f, 0.0f, lw + 2.0f, 30.0f),
                   juce::Justification::centredRight, false);
        // From here on, right is the limit for the name.
        right -= lw + 10.0f;
    }

    auto x = 10.0f;
    if (tag.isNotEmpty())
    {
        const auto badge = tag.toUpperCase();
        const auto font = barFont(fonts->plexMonoBold, 10.0f, 0.12f);
        const auto bw = font.getStringWidthFloat(badge) + 10.0f;
        g.setColour(accent);
        g.fillRoundedRectangle(10.0f, 7.5f, bw, 15.0f, 2.0f);
        g.setColour(screen);
        g.setFont(font);
        g.drawText(badge, juce::Rectangle<float>(10.0f, 8.0f, bw, 15.0f), juce::Justification::centred, false);
        // The badge starts at 10, so this leaves a gap of 10 behind it: with bw = 50 it ends at 60
        // and the name starts at 70.
        x = bw + 20.0f;
    }

    g.setColour(accent);
    g.setFont(barFont(fonts->plexMonoRegular, 14.0f, 0.03f));
    // Badge and label can use up the room, so the width is held at 0 or more; a name that does not
    // fit is shortened with an ellipsis.
    g.drawText(modified ? name + "*" : name, juce::Rectangle<float>(x, 0.0f, juce::jmax(right - x, 0.0f), 30.0f),
               juce::Justification::centredLeft, true);
}
} // namespace quorin::bar
