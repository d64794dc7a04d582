/*
 * Draws a flat button whose icon and label are centred as one group, and reports the width that
 * group needs. idealWidth and paintButton use the same font and the same icon and gap sizes, so a
 * change to one belongs in the other too.
 */
#include "presetbar/BarButton.h"

namespace quorin::bar
{
namespace
{
const juce::Colour fill{ 0xff1d1d20 };
const juce::Colour outline{ 0xff2c2c31 };
const juce::Colour content{ 0xffdedbd4 };

// Lightens towards white, keeping this share of each channel's distance to it (truncated).
juce::Colour lightened(juce::Colour c, float share)
{
    // A share of 0.8 turns 29 into 255 - 226 * 0.8 = 74.2, stored as 74.
    const auto channel = [share](juce::uint8 v) { return (juce::uint8)(255.0f - (float)(255 - v) * share); };
    return juce::Colour(channel(c.getRed()), channel(c.getGreen()), channel(c.getBlue()), c.getAlpha());
}
} // namespace

BarButton::BarButton(Fonts& f, const juce::String& t, juce::Path i)
    : juce::Button(t), fonts(f), text(t.toUpperCase()), icon(std::move(i))
{
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
    setWantsKeyboardFocus(false);
}

BarButton::~BarButton() = default;

// Changes the drawn label only: the juce::Button name stays as constructed, and the width is not
// adjusted here.
void BarButton::setText(const juce::String& newText)
{
    text = newText.toUpperCase();
    repaint();
}

int BarButton::idealWidth() const
{
    if (text.isEmpty())
        return 30;
    const auto t = barFont(fonts.archivoSemiBold, 11.0f, 0.06f).getStringWidthFloat(text);
    // The 21 is the 14-pixel icon plus its gap of 7, and 24 is the padding of both sides. With an
    // icon, a label 50 wide gives 21 + 24 + 50 + 2 = 97.
    return juce::roundToInt((icon.isEmpty() ? 0.0f : 21.0f) + 24.0f + t + 2.0f);
}

void BarButton::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    const auto w = (float)getWidth();
    const auto h = (float)getHeight();
    const juce::Rectangle<float> r(0.5f, 0.5f, juce::jmax(w - 1.0f, 0.0f), juce::jmax(h - 1.0f, 0.0f));

    g.setColour(down ? lightened(fill, 0.8f) : highlighted ? lightened(fill, 0.89285713f) : fill);
    g.fillRoundedRectangle(r, 5.0f);
    g.setColour(active ? accent : outline);
    g.drawRoundedRectangle(r, 5.0f, 1.0f);

    const auto colour = active ? accent : content;
    const auto font = barFont(fonts.archivoSemiBold, 11.0f, 0.06f);
    const auto t = text.isEmpty() ? 0.0f : font.getStringWidthFloat(text);
    const auto iconW = icon.isEmpty() ? 0.0f : 14.0f;
    const auto gap = !icon.isEmpty() && t > 0.0f ? 7.0f : 0.0f;
    // For that 97-pixel button the group is 71 wide and starts at x 13.
    auto x = (w - (iconW + gap + t)) * 0.5f;
    if (!icon.isEmpty())
    {
        drawIconPath(g, icon, { x, (h - 14.0f) * 0.5f, 14.0f, 14.0f }, colour, 16.0f);
        x += iconW + gap;
    }
    if (t > 0.0f)
    {
        g.setColour(colour);
        g.setFont(font);
        g.drawText(text, juce::Rectangle<float>(x, 0.0f, t + 2.0f, h), juce::Justification::centredLeft, false);
    }
}
} // namespace quorin::bar
