/*
 * Paints key faces and knobs from gradients, ellipses and strokes, with no images. Each function
 * works in layers from back to front, and later layers cover parts of earlier ones, so the order
 * of the steps shapes the result. Key edges follow the area passed in, and most knob parts are
 * fractions of the radius, while line widths and dot sizes are fixed. Neither function restores
 * the colour or fill of the graphics context, so a caller must set its own before drawing more.
 */
#include "editor/look/Painted.h"

#include "editor/look/Drawing.h"

namespace q5ui
{
void paintKey(juce::Graphics& g, juce::Rectangle<float> area, bool down, bool highlighted)
{
    // The pressed gradient gets lighter downwards, the reverse of the raised one, which makes the
    // key look sunk. Hovering makes no difference while pressed.
    if (down)
    {
        g.setGradientFill(juce::ColourGradient(juce::Colour(0xff121212), area.getX(), area.getY(),
                                               juce::Colour(0xff1c1c1c), area.getX(), area.getBottom(), false));
    }
    else
    {
        juce::ColourGradient gradient(juce::Colour(highlighted ? 0xff2e2e2e : 0xff262626), area.getX(), area.getY(),
                                      juce::Colour(highlighted ? 0xff131313 : 0xff101010), area.getX(),
                                      area.getBottom(), false);
        gradient.addColour(0.55, juce::Colour(highlighted ? 0xff1b1b1b : 0xff161616));
        g.setGradientFill(gradient);
    }
    g.fillRoundedRectangle(area, 2.0f);

    g.setColour(juce::Colour(0xff000000));
    g.drawRoundedRectangle(area.getX() + 0.5f, area.getY() + 0.5f, std::max(area.getWidth() - 1.0f, 0.0f),
                           std::max(area.getHeight() - 1.0f, 0.0f), 2.0f, 1.0f);

    // The line stops two units short of both sides, so a key four units wide or less gets none.
    const float lineLength = area.getWidth() - 4.0f;
    if (!down && lineLength > 0.0f)
    {
        g.setColour(juce::Colour(0x17ffffff));
        // Dropping the fraction of the top edge puts the line on a whole coordinate, so at scale 1
        // it does not blur over two rows: a top of 10.6 gives 11.
        g.fillRect(area.getX() + 2.0f, (float)(int)area.getY() + 1.0f, lineLength, 1.0f);
    }
}

namespace
{
void fillCircle(juce::Graphics& g, juce::Point<float> centre, float radius)
{
    g.fillEllipse(centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius);
}

void strokeCircle(juce::Graphics& g, juce::Point<float> centre, float radius, float thickness)
{
    g.drawEllipse(centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius, thickness);
}
}

void paintKnob(juce::Graphics& g, juce::Point<float> centre, float position, const KnobStyle& style, bool drawScale,
               bool drawBody)
{
    const float r = style.radius;
    const bool hardware = style.useSkin;

    if (drawScale)
    {
        g.setColour(style.tickColour);
        for (int i = 0; i <= 10; ++i)
        {
            // Eleven dots stand 27 degrees apart, from -135 for i = 0 through 0 for i = 5 to 135
            // for i = 10, the same sweep the pointer makes below. The middle dot is large only
            // when useSkin is off.
            const bool major = i == 0 || i == 10 || (i == 5 && !hardware);
            const float dot = hardware ? (major ? 1.9f : 1.3f) : (major ? 1.5f : 1.0f);
            fillCircle(g, pointOnCircle(centre, (float)(i * 27 - 135), r + (hardware ? 7.0f : 6.0f)), dot);
        }
    }
    if (!drawBody)
        return;

    g.setColour(juce::Colour(0xff0b0b0b));
    fillCircle(g, centre, r);
    g.setColour(juce::Colour(0xff303030));
    strokeCircle(g, centre, r, 1.0f);

    const int notches = hardware ? 30 : 24;
    juce::Path grip;
    for (int j = 0; j < notches; ++j)
    {
        // Dividing as float keeps the spacing exact for other notch counts too; 24 notches stand
        // 15 degrees apart and 30 stand 12 apart.
        const float angle = (float)j * 360.0f / (float)notches;
        grip.startNewSubPath(pointOnCircle(centre, angle, 0.74f * r));
        grip.lineTo(pointOnCircle(centre, angle, r - 0.8f));
    }
    g.setColour(juce::Colour(0xff383838));
    g.strokePath(
        grip, juce::PathStrokeType(hardware ? 1.5f : 1.3f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    if (style.inputKnob)
    {
        g.setColour(juce::Colour(0xff5a5a5a));
        strokeCircle(g, centre, 0.86f * r, 1.0f);
    }

    // The cap reaches 0.7 of the radius and the grip lines start at 0.74, so a narrow dark ring
    // stays visible between them.
    g.setColour(juce::Colour(0xffede2c0));
    fillCircle(g, centre, 0.7f * r);
    g.setColour(juce::Colour(0xffbfb393));
    strokeCircle(g, centre, 0.7f * r, 1.0f);
    if (hardware)
    {
        g.setColour(juce::Colour(0xfff5edd5));
        fillCircle(g, centre, 0.52f * r);
    }

    // The clamp keeps the pointer on the scale for positions outside 0 to 1. A position of 0.75
    // gives 67.5 degrees, the angle by which drawRotarySlider turns a skinned knob.
    const float p = juce::jlimit(0.0f, 1.0f, position);
    g.setColour(juce::Colour(0xff141414));
    fillCircle(g, pointOnCircle(centre, p * 270.0f - 135.0f, 0.47f * r), hardware ? 2.6f : 2.2f);
}
}
