/*
 * Paints the strip behind its child components, layer by layer: face, glass, input meter, display
 * frame. Each layer except the meter comes from a skin image when that is valid and from a static
 * paint function otherwise, so both variants have to agree in position. The meter is drawn live
 * from meterDb, which the panel's timer updates. Coordinates are the 1440 x 128 design units, and
 * several literals here depend on geometry defined elsewhere.
 */
#include "editor/frontpanel/FrontPanel.h"

#include "editor/look/Drawing.h"
#include "editor/look/Painted.h"
#include "editor/look/SkinFonts.h"
#include "editor/skin/SkinRegistry.h"

namespace
{
const juce::Colour cream{ 0xffeceae4 };

// The LED meter's thresholds, top row first, and its geometry in front-panel units.
constexpr float meterThresholds[8]{ -0.1f, -6.0f, -9.0f, -12.0f, -15.0f, -18.0f, -22.0f, -32.0f };
const juce::Rectangle<float> meterRectangle{ 478.0f, 12.0f, 157.0f, 104.0f };

// A plain char pointer passed to juce::String is expected to be ASCII, so text with other
// characters goes through here. In the scale below, the minus sign and its digit are separate
// literals because a hex escape would otherwise swallow the digit.
juce::String utf8(const char* text) { return juce::String(juce::CharPointer_UTF8(text)); }

juce::Path textOutline(const juce::Font& font, const juce::String& text)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText(font, text, 0.0f, 0.0f);
    juce::Path path;
    glyphs.createPath(path);
    return path;
}

// Moves the outline so that its top sits at y and its middle on x.
void placeOutline(juce::Path& path, float centreX, float top)
{
    // Uses the bounds of the drawn shape, not the font's line height, so the gaps given by callers
    // are the visible ones.
    const auto bounds = path.getBounds();
    path.applyTransform(juce::AffineTransform::translation(centreX - bounds.getCentreX(), top - bounds.getY()));
}
} // namespace

void FrontPanel::paint(juce::Graphics& g)
{
    if (q5ui::skinImage(0).isValid())
        q5ui::drawSkinImage(g, 0, { 0.0f, 0.0f, 1440.0f, 128.0f });
    else
        paintPanelFace(g, getWidth(), getHeight());

    if (q5ui::skinImage(1).isValid())
        q5ui::drawSkinImage(g, 1, { 474.0f, 8.0f, 747.0f, 112.0f });
    else
        paintMeterGlass(g);

    // Must follow the glass, which is opaque there and would cover the LEDs.
    paintMeter(g);

    if (q5ui::skinImage(2).isValid())
        q5ui::drawSkinImage(g, 2, { 633.0f, 28.0f, 576.0f, 73.0f });
    else
        paintLcdFrame(g);
}

void FrontPanel::paintMeter(juce::Graphics& g) const
{
    const auto& m = meterRectangle;
    const float top = m.getY() + 18.0f;
    // Eight LEDs and their gaps share the height: (104 - 11 - 12 - 21) / 8 = 7.5. With a gap of 2
    // the rows start 9.5 apart, from y 30 to the last LED's lower edge at 104.
    const float d = (juce::jmax(0.0f, m.getHeight() - 11.0f - 12.0f) - 21.0f) / 8.0f;
    // The second column is placed by its right edge, 46 units from the first column's left edge:
    // the LEDs span 488 to 495.5 and 526.5 to 534.
    const float columns[2]{ m.getX() + 10.0f, m.getX() + 10.0f + 46.0f - d };
    for (int r = 0; r < 8; ++r)
    {
        const float y = top + (d + 2.0f) * (float)r;
        for (int c = 0; c < 2; ++c)
        {
            const float x = columns[c];
            // Each row is tested alone, so a level lights its own row and all below it: -13 dB
            // lights rows 4 to 7, and the initial -100 lights none.
            const bool lit = meterDb[c] >= meterThresholds[r];
            if (lit)
            {
                // The translucent halo reaches 1.5 units past the LED and is drawn first, so the
                // LED covers its middle.
                g.setColour(juce::Colour(r == 0 ? 0xffe2483a : 0xffc8e650).withAlpha((juce::uint8)0x73));
                g.fillRoundedRectangle(x - 1.5f, y - 1.5f, d + 3.0f, d + 3.0f, 1.5f);
            }
            g.setColour(juce::Colour(lit ? (r == 0 ? 0xffe2483a : 0xffc6e24a) : (r == 0 ? 0xff8a3a33 : 0xff8f8a86)));
            g.fillRoundedRectangle(x, y, d, d, 1.0f);
        }
    }
}

void FrontPanel::paintPanelFace(juce::Graphics& g, int width, int height)
{
    const float w = (float)width, h = (float)height;
    juce::ColourGradient face(juce::Colour(0xff1f1f1f), 0.0f, 0.0f, juce::Colour(0xff111111), 0.0f, h, false);
    face.addColour(0.45, juce::Colour(0xff141414));
    g.setGradientFill(face);
    g.fillRect(0.0f, 0.0f, w, h);

    g.setColour(juce::Colours::white.withAlpha((juce::uint8)6));
    for (int y = 0; y < height; y += 3)
        g.fillRect(0.0f, (float)y, w, 1.0f);
    g.setColour(juce::Colour(0xff2b2b2b));
    g.fillRect(0.0f, 0.0f, w, 1.0f);
    g.setColour(juce::Colour(0xff050505));
    g.fillRect(0.0f, h - 1.0f, w, 1.0f);

    // Rack ears with their mounting slots.
    for (const float ear : { 0.0f, w - 34.0f })
    {
        g.setColour(juce::Colour(0xff0a0a0a));
        g.fillRect(ear == 0.0f ? 33.0f : w - 34.0f, 0.0f, 1.0f, h);
        // Both slots lie 26 units from their edge: at height 128 the lower one starts at 87 and
        // ends at 102.
        for (const float y : { 26.0f, h - 41.0f })
        {
            g.setColour(juce::Colour(0xff050505));
            g.fillRoundedRectangle(ear + 6.0f, y, 22.0f, 15.0f, 7.5f);
            g.setColour(juce::Colours::white.withAlpha((juce::uint8)15));
            g.drawHorizontalLine((int)(y + 15.0f), ear + 10.0f, ear + 24.0f);
        }
    }

    q5ui::drawLogo(g, { 56.0f, 10.0f, 102.0f, 108.0f }, cream);

    const char* labels[]{ "INPUT", "DRY", "EFFECT" };
    for (int i = 0; i < 3; ++i)
    {
        // These literals repeat the knob column constants of FrontPanel.cpp. The label's middle,
        // 167 + 44 = 211 for the first column, is also the knob's centre.
        const float x = (float)(167 + 107 * i);
        q5ui::drawUiText(g, labels[i], { x, 10.0f, 88.0f, 16.0f }, 14.0f, cream, juce::Justification::centred, true,
                         0.06f, true);
        if (i == 0)
            q5ui::drawUiText(g, utf8("CH1 \xe2\x97\x8e CH2"), { x, 25.0f, 88.0f, 11.0f }, 8.0f,
                             juce::Colour(0xffd9d6ce), juce::Justification::centred, false, 0.04f, false);
        q5ui::drawUiText(g, "0", { x + 12.0f, 106.0f, 20.0f, 12.0f }, 9.0f, cream, juce::Justification::centredLeft,
                         false, 0.06f, false);
        q5ui::drawUiText(g, "10", { x + 56.0f, 106.0f, 20.0f, 12.0f }, 9.0f, cream, juce::Justification::centredRight,
                         false, 0.06f, false);
    }

    // Keys 0 and 3 are opposite corners of the grid, so their union covers all four.
    const auto keys = keyBounds(0).getUnion(keyBounds(3)).toFloat();
    // The bed reaches 5 units above the keys, here to y 12, and its height is measured to 116.
    // That matches the glass, which also spans 12 to 116.
    const float bedTop = juce::jmin(116.0f, keys.getY() - 5.0f);
    g.setColour(juce::Colour(0xff0a0a0a));
    g.fillRoundedRectangle(keys.getX() - 5.0f, bedTop, juce::jmax(0.0f, keys.getWidth() + 10.0f),
                           juce::jmax(0.0f, 116.0f - (keys.getY() - 5.0f)), 3.0f);

    for (int i = 0; i < 3; ++i)
        q5ui::paintKnob(g, knobBounds(i).toFloat().getCentre(), 0.0f, knobStyle(i), true, false);
}

void FrontPanel::paintMeterGlass(juce::Graphics& g)
{
    // The skin image for this layer is drawn 4 units larger on each side, at 474, 8 with size 747
    // x 112. A change of this rectangle needs the same change in paint.
    const juce::Rectangle<float> r{ 478.0f, 12.0f, 739.0f, 104.0f };
    g.setColour(juce::Colour(0xff0a0a0a));
    g.fillRoundedRectangle(r.expanded(2.0f), 4.0f);
    juce::ColourGradient glass(juce::Colour(0xff98a7a2), 0.0f, r.getY(), juce::Colour(0xff82918b), 0.0f, r.getBottom(),
                               false);
    glass.addColour(0.4, juce::Colour(0xff8a9994));
    g.setGradientFill(glass);
    g.fillRoundedRectangle(r, 3.0f);
    g.setColour(juce::Colours::white.withAlpha((juce::uint8)89));
    g.drawHorizontalLine((int)r.getY() + 1, r.getX() + 2.0f, r.getRight() - 2.0f);
    g.setColour(juce::Colours::black.withAlpha((juce::uint8)64));
    g.drawRoundedRectangle(r.getX() + 0.5f, r.getY() + 0.5f, r.getWidth() - 1.0f, r.getHeight() - 1.0f, 3.0f, 1.0f);

    // One rectangle serves all three words through their justification. Its middle, x 511, is also
    // the middle between the two LED columns.
    const juce::Rectangle<float> channels{ 483.0f, 18.0f, 56.0f, 9.0f };
    q5ui::drawUiText(g, "CH1", channels, 6.5f, cream, juce::Justification::centredLeft, false, 0.03f, false);
    q5ui::drawUiText(g, "INPUT", channels, 6.5f, cream, juce::Justification::centred, false, 0.03f, false);
    q5ui::drawUiText(g, "CH2", channels, 6.5f, cream, juce::Justification::centredRight, false, 0.03f, false);

    // Row r carries label r: "0" marks the -12 dB row, "OVER" the -0.1 dB row.
    const juce::String scale[]{ "OVER",
                                "+6",
                                "+3",
                                "0",
                                utf8("\xe2\x88\x92"
                                     "3"),
                                utf8("\xe2\x88\x92"
                                     "6"),
                                utf8("\xe2\x88\x92"
                                     "10"),
                                utf8("\xe2\x88\x92"
                                     "20") };
    // The step of 9.5 is the LED row pitch of paintMeter, and the start at 29 puts label and LED
    // centres on the same height, 33.75 for row 0. Changing the meter's geometry means changing
    // these numbers.
    for (int row = 0; row < 8; ++row)
        q5ui::drawUiText(g, scale[row], { 495.5f, 29.0f + 9.5f * (float)row, 24.5f, 9.5f }, 6.5f, cream,
                         juce::Justification::centredRight, false, 0.0f, false);
    q5ui::drawUiText(g, "dB", { 495.5f, 104.0f, 24.5f, 7.0f }, 6.0f, cream, juce::Justification::centredRight, false,
                     0.0f, false);

    // The lettering, centred between the channel 2 LEDs (534) and the display frame (635), as one
    // block centred on the meter's middle (y 64).
    constexpr float centreX = 584.5f;
    auto sound = textOutline(q5ui::uiFont(8.0f, true, 0.04f), "SOUND");
    auto processorText = textOutline(q5ui::uiFont(8.0f, true, 0.04f), "PROCESSOR");
    auto model = textOutline(q5ui::uiFont(40.0f, false, -0.01f), "Q5");
    // The words are stacked from y 0 first, each placed by the bottom of the one before, because
    // the block's height is known only after the last one.
    placeOutline(sound, centreX, 0.0f);
    placeOutline(processorText, centreX, sound.getBounds().getBottom() + 3.0f);
    placeOutline(model, centreX, processorText.getBounds().getBottom() + 8.0f);
    const float bottom = model.getBounds().getBottom() + 10.0f;
    // The block runs from 0 to bottom + 6, the 6 being the MIDI row. If bottom were 60, its middle
    // would be 33 and the shift 31.
    const float shift = 64.0f - (bottom + 6.0f) / 2.0f;
    for (auto* outline : { &sound, &processorText, &model })
    {
        outline->applyTransform(juce::AffineTransform::translation(0.0f, shift));
        // A translucent copy one unit lower goes first, so the bright lettering lies on top of its
        // own shadow.
        g.setColour(juce::Colour(0x735a4614));
        g.fillPath(*outline, juce::AffineTransform::translation(0.0f, 1.0f));
        g.setColour(juce::Colour(0xfff4d58e));
        g.fillPath(*outline);
    }

    const auto midiFont = q5ui::uiFont(7.0f, false, 0.03f);
    // Measured with the same size and spacing as the drawing call below, or the row would not be
    // centred. The 8 is the dot of 5 plus a gap of 3.
    const float midiWidth = midiFont.getStringWidthFloat("MIDI");
    const float x = centreX - (midiWidth + 8.0f) / 2.0f;
    const float y = shift + bottom;
    g.setColour(juce::Colour(0xff3b2a26));
    g.fillEllipse(x, y + 0.5f, 5.0f, 5.0f);
    q5ui::drawUiText(g, "MIDI", { x + 8.0f, y - 2.0f, midiWidth, 10.0f }, 7.0f, cream, juce::Justification::centredLeft,
                     false, 0.03f, false);
}

void FrontPanel::paintLcdFrame(juce::Graphics& g)
{
    // The border of 7 units gives 635, 30 with size 572 x 69. The skin image in paint adds another
    // 2 units on each side, so moving lcdBounds means moving that rectangle as well.
    const auto frame = lcdBounds.toFloat().expanded(7.0f);
    g.setColour(juce::Colour(0xff29302d));
    g.fillRoundedRectangle(frame, 2.0f);
    g.setColour(juce::Colours::white.withAlpha((juce::uint8)76));
    g.drawHorizontalLine((int)frame.getBottom(), frame.getX() + 2.0f, frame.getRight() - 2.0f);
}
