/*
 * Draws the bar's widgets into pictures and checks their colours and positions pixel by pixel. The
 * fixture puts one widget at a time on a backdrop in the bar's colour and photographs the two
 * together, so rounded corners and translucent edges blend as they do in the bar. A test then
 * probes single points where the colour is flat, and searches an area where text or thin strokes
 * are only partly covered. Expected positions are computed from the same fonts the widgets draw
 * with, so the fonts' measured widths are not written down as numbers.
 */
#include "Snapshot.h"
#include "presetbar/BarButton.h"
#include "presetbar/Field.h"
#include "presetbar/Lcd.h"
#include "presetbar/UpdatePill.h"

#include <gtest/gtest.h>

using namespace quorin::bar;

namespace
{
// Opaque colours, alpha first. The widgets are given this same accent, so a match in it shows that
// their own setting was used and not a default.
constexpr juce::uint32 barBackground = 0xff19191c;
constexpr juce::uint32 accent = 0xffa8bbb4;
constexpr juce::uint32 content = 0xffdedbd4;
constexpr juce::uint32 dim = 0xff8e8b86;

// The smallest box around the pixels of the area that differ from the given colour, in pixels.
juce::Rectangle<int> inkBounds(const Snapshot& s, juce::Rectangle<int> area, juce::uint32 ground, int tolerance = 24)
{
    // The first differing pixel has to start the box: a union with the empty one at (0, 0) would
    // stretch it to the corner. Without a differing pixel the box stays empty.
    juce::Rectangle<int> ink;
    // The area is in pixels of the picture, which equal the widget's own units because
    // shootInPlace draws at scale 1.
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (!colourNear(s.image.getPixelAt(x, y), ground, tolerance))
                ink = ink.isEmpty() ? juce::Rectangle<int>(x, y, 1, 1) : ink.getUnion({ x, y, 1, 1 });
    // The right and bottom edges are exclusive: ink from x = 5 to 9 gives x 5, right 10 and, in
    // whole numbers, centre 7.
    return ink;
}

// Whether some pixel of the area has the colour (text and thin strokes are only partly covered
// at their edges, so a match anywhere is what is asked for).
bool anyPixelNear(const Snapshot& s, juce::Rectangle<int> area, juce::uint32 colour, int tolerance = 12)
{
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (colourNear(s.image.getPixelAt(x, y), colour, tolerance))
                return true;
    return false;
}

// A plain juce::String from a char pointer expects ASCII, so labels with other characters have to
// go through here.
juce::String utf8(const char* text) { return juce::String::fromUTF8(text); }

// What a colour at this alpha gives over an opaque one.
juce::uint32 over(juce::uint32 ground, juce::uint32 colour, float alpha)
{
    // A straight mix from the ground towards the colour: white at 18/255 over a red of 25 gives 25
    // + 230 * 18/255, about 41. The ground must be opaque, and swapping the two arguments changes
    // the result.
    return juce::Colour(ground).interpolatedWith(juce::Colour(colour), alpha).getARGB();
}

class BarSnapshots : public ::testing::Test
{
protected:
    std::shared_ptr<Fonts> fonts = sharedBarFonts();
    Backdrop backdrop{ barBackground };

    template <typename Widget>
    Snapshot shoot(Widget& widget, juce::Rectangle<int> bounds, const juce::String& name)
    {
        backdrop.setBounds(0, 0, bounds.getRight() + 8, bounds.getBottom() + 8);
        backdrop.addAndMakeVisible(widget);
        widget.setBounds(bounds);
        auto shot = snapshot(widget, 1.0f, name);
        backdrop.removeChildComponent(&widget);
        return shot;
    }

    // The whole component over the bar's background, as it sits in the bar.
    Snapshot shootInPlace(juce::Component& widget, juce::Rectangle<int> bounds, const juce::String& name)
    {
        // The backdrop shrinks to the widget's size and the widget moves to its origin, so a point
        // in the picture is the same point in the widget.
        backdrop.setBounds(0, 0, bounds.getWidth(), bounds.getHeight());
        backdrop.addAndMakeVisible(widget);
        widget.setBounds(bounds.withZeroOrigin());
        auto shot = snapshot(backdrop, 1.0f, name);
        // Taken off again, or the next widget of the same test would be drawn together with this
        // one.
        backdrop.removeChildComponent(&widget);
        return shot;
    }
};

TEST_F(BarSnapshots, ButtonsIdleHoveredPressedAndActive)
{
    BarButton presets(*fonts, "Presets", iconFromSvgPath("M2 4h12M2 8h12M2 12h8"));
    presets.accent = juce::Colour(accent);
    struct Case
    {
        const char* name;
        juce::Button::ButtonState state;
        bool active;
        juce::uint32 fill, edge, ink;
    };
    // Being active recolours the edge and the text but leaves the fill to the mouse state: the
    // last row has the same fill as the plain hover.
    const Case cases[] = {
        { "bar-button-idle", juce::Button::buttonNormal, false, 0xff1d1d20, 0xff2c2c31, content },
        { "bar-button-hover", juce::Button::buttonOver, false, 0xff353537, 0xff2c2c31, content },
        { "bar-button-down", juce::Button::buttonDown, false, 0xff4a4a4c, 0xff2c2c31, content },
        { "bar-button-active-hover", juce::Button::buttonOver, true, 0xff353537, accent, accent },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // One button serves the whole table, so both settings are written for each case and
        // nothing carries over.
        presets.active = c.active;
        presets.setState(c.state);
        const auto s = shootInPlace(presets, { 0, 0, 110, 30 }, c.name);
        // (4, 15) is bare fill left of the icon; (0, 15) and (55, 0) lie on the outline halfway
        // along a side, clear of the rounded corners.
        EXPECT_TRUE(colourNear(s.at(4, 15), c.fill, 1));
        EXPECT_TRUE(colourNear(s.at(0, 15), c.edge, 2));
        EXPECT_TRUE(colourNear(s.at(55, 0), c.edge, 2));
        EXPECT_TRUE(colourNear(s.at(0, 0), barBackground, 8)) << "rounded corner";
        EXPECT_TRUE(anyPixelNear(s, { 20, 8, 80, 14 }, c.ink));
        // Icon and text centred together.
        const auto ink = inkBounds(s, { 3, 3, 104, 24 }, c.fill);
        // The search area starts 3 pixels in, so the outline is not taken for ink. The box spans
        // icon and text, and its centre must match that of the 110 by 30 button.
        EXPECT_NEAR(ink.getCentreX(), 55, 2);
        EXPECT_NEAR(ink.getCentreY(), 15, 2);
    }
}

TEST_F(BarSnapshots, AnIconAloneOrATextAloneIsCentred)
{
    BarButton next(*fonts, "", iconFromSvgPath("m6 3 5 5-5 5"));
    auto s = shootInPlace(next, { 0, 0, 30, 30 }, "bar-button-icon");
    // A 14 pixel icon in a 30 pixel button starts at 8. The chevron's middle at 8.5 of 16 units
    // adds 14 * 8.5 / 16 = 7.44, rounded to 7, so the expected centre is 15.
    auto ink = inkBounds(s, { 3, 3, 24, 24 }, 0xff1d1d20);
    // The chevron spans 6..11 of its 16 units, so it sits half a unit right of the centre.
    EXPECT_NEAR(ink.getCentreX(), 8 + (int)std::lround(14.0 * 8.5 / 16.0), 1);
    EXPECT_NEAR(ink.getCentreY(), 15, 1);

    BarButton save(*fonts, "Save", {});
    s = shootInPlace(save, { 0, 0, 83, 30 }, "bar-button-text");
    ink = inkBounds(s, { 3, 3, 77, 24 }, 0xff1d1d20);
    // Half of 83, rounded down; room kept for an icon would push the text to the right.
    EXPECT_NEAR(ink.getCentreX(), 41, 2) << "no gap for a missing icon";
}

TEST_F(BarSnapshots, TheFieldShowsItsPlaceholderAndSearchIcon)
{
    Field field(*fonts, "Search presets");
    field.searchIcon = true;
    // The indent keeps the text clear of the magnifier, which is looked for at x 9 to 22, while
    // the placeholder is looked for from 30 on.
    field.setIndents(28, 0);
    const auto s = shootInPlace(field, { 0, 0, 240, 30 }, "bar-field-search");
    EXPECT_TRUE(colourNear(s.at(200, 15), 0xff0d0d0e, 1));
    EXPECT_TRUE(colourNear(s.at(0, 15), 0xff2c2c31, 2));
    EXPECT_TRUE(anyPixelNear(s, { 9, 8, 14, 14 }, dim, 16)) << "magnifier";
    EXPECT_TRUE(anyPixelNear(s, { 30, 8, 100, 14 }, dim, 16)) << "placeholder";
}

TEST_F(BarSnapshots, TheDisplayShowsBadgeNameAndLabel)
{
    Lcd lcd(*fonts);
    lcd.setContent("Hall", "Concert Hall", true, utf8("FACTORY \xc2\xb7 P001"), juce::Colour(accent));
    auto s = shootInPlace(lcd, { 0, 0, 380, 31 }, "bar-lcd");
    EXPECT_TRUE(colourNear(s.at(190, 3), 0xff0a0b0b, 1));
    EXPECT_TRUE(colourNear(s.at(12, 15), accent, 1)) << "badge";
    // The display is 31 high, and its last row is a thin white mix over the bar, not part of the
    // dark screen.
    EXPECT_TRUE(colourNear(s.at(190, 30), over(barBackground, 0xffffffff, 0x12 / 255.0f), 2))
        << "faint edge under the screen";
    EXPECT_TRUE(colourNear(s.at(190, 0), 0xff000000, 2)) << "outline";
    EXPECT_TRUE(anyPixelNear(s, { 360, 10, 10, 10 }, dim, 16)) << "chevron";
    // The label is set flush right and ends at 350, so its left edge is found by taking its width
    // from there. The chevron sits beyond that, at 360 to 369.
    const auto label = barFont(fonts->plexMonoRegular, 10.0f, 0.1f).getStringWidthFloat(utf8("FACTORY \xc2\xb7 P001"));
    EXPECT_TRUE(anyPixelNear(s, { 350 - (int)label, 8, (int)label, 14 }, dim, 16)) << "label";
    // The tag was given as "Hall" but is measured in capitals, as it is drawn, plus 10 for the
    // badge's padding. The name is looked for to the right of that.
    const auto badge = barFont(fonts->plexMonoBold, 10.0f, 0.12f).getStringWidthFloat("HALL") + 10.0f;
    EXPECT_TRUE(anyPixelNear(s, { (int)badge + 20, 6, 100, 18 }, accent)) << "name";

    lcd.setContent("", "Concert Hall", false, "", juce::Colour(accent));
    s = shootInPlace(lcd, { 0, 0, 380, 31 }, "bar-lcd-plain");
    EXPECT_TRUE(colourNear(s.at(12, 8), 0xff0a0b0b, 1)) << "no badge";
    // The area leaves out the outline and ends before the chevron, so with no badge and no label
    // the name is the one thing in it.
    EXPECT_NEAR(inkBounds(s, { 2, 3, 340, 24 }, 0xff0a0b0b).getX(), 10, 2) << "the name starts at 10";
}

TEST_F(BarSnapshots, ALongNameEndsBeforeTheLabel)
{
    Lcd lcd(*fonts);
    const juce::String name = "A very long preset name that cannot fit on the display at all";
    for (const bool withLabel : { true, false })
    {
        SCOPED_TRACE(withLabel);
        const juce::String label = withLabel ? utf8("USER \xc2\xb7 U012") : "";
        lcd.setContent("", name, false, label, juce::Colour(accent));
        const auto s = shootInPlace(lcd, { 0, 0, 380, 31 }, withLabel ? "bar-lcd-long" : "bar-lcd-long-nolabel");
        // A label takes its own width plus a gap of 10 from the name; without one nothing is
        // taken.
        const auto lw =
            withLabel ? barFont(fonts->plexMonoRegular, 10.0f, 0.1f).getStringWidthFloat(label) + 10.0f : 0.0f;
        // Where the name has to stop. A label 60.4 wide gives 70.4, rounded up to 71, so the limit
        // is 380 - 30 - 71 = 279; without a label it is 350.
        const int right = 380 - 30 - (int)std::ceil(lw);
        const auto nameInk = inkBounds(s, { 2, 3, right - 2, 24 }, 0xff0a0b0b);
        // The search area ends at the limit, so this proves only that the name comes within 30
        // pixels of it. The next check catches a name that runs past.
        EXPECT_GT(nameInk.getRight(), right - 30) << "the name fills its room";
        // The label and the chevron are drawn in the dim colour, so accent pixels here could come
        // only from the name.
        EXPECT_FALSE(anyPixelNear(s, { right, 3, 380 - right, 24 }, accent, 30)) << "and stops there";
    }
}

class PillSnapshots : public BarSnapshots
{
protected:
    UpdatePill pill{ *fonts };
    float labelWidth = 0;
    int width = 0;

    void SetUp() override
    {
        // The build number goes in first, because label() is measured below and contains it.
        pill.latestBuild = 7;
        pill.currentBuild = 6;
        pill.accent = juce::Colour(accent);
        labelWidth = barFont(fonts->archivoSemiBold, 11.0f, 0.06f).getStringWidthFloat(pill.label());
        // The width is the label plus 72: 33 before it, then 12 up to the separator and 27 for the
        // cross.
        width = juce::roundToInt(labelWidth + 72.0f);
    }

    Snapshot shootPill(const juce::String& name) { return shootInPlace(pill, { 0, 0, width, 30 }, name); }
};

TEST_F(PillSnapshots, IdleHoveredAndOverTheCross)
{
    const auto fill = 0xff1d1d20;
    struct Case
    {
        const char* name;
        bool hover, hoverHide;
        float tint;
        juce::uint32 cross;
    };
    // Over the cross the pill drops back to its idle tint and the cross brightens instead, so the
    // highlight marks the part a click would act on.
    const Case cases[] = {
        { "bar-pill-idle", false, false, 26 / 255.0f, dim },
        { "bar-pill-hover", true, false, 46 / 255.0f, dim },
        { "bar-pill-hover-hide", true, true, 26 / 255.0f, content },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        pill.hover = c.hover;
        pill.hoverHide = c.hoverHide;
        const auto s = shootPill(c.name);
        const auto tinted = over(fill, accent, c.tint);
        // The label runs from 33 to labelWidth + 33 and the separator stands at about labelWidth +
        // 45, so labelWidth + 40 is bare fill between them.
        EXPECT_TRUE(colourNear(s.at(labelWidth + 40, 15), tinted, 2));
        EXPECT_TRUE(colourNear(s.at(labelWidth + 40, 0), accent, 2)) << "outline";
        // The separator is translucent and lies on the tinted fill, so the two mixes have to be
        // nested in this order.
        EXPECT_TRUE(colourNear(s.at((float)width - 27, 15), over(tinted, accent, 0x73 / 255.0f), 2)) << "separator";
        EXPECT_TRUE(colourNear(s.at((float)width - 14, 15), c.cross, 40)) << "cross";
        EXPECT_TRUE(anyPixelNear(s, { 12, 8, 14, 14 }, accent, 16)) << "download arrow";
        EXPECT_TRUE(anyPixelNear(s, { 33, 8, (int)labelWidth, 14 }, accent, 16)) << "label";
        EXPECT_TRUE(colourNear(s.at(1, 1), barBackground, 8)) << "round end";
    }
    // Guards the table itself: the reds are about 43 and 54, far enough apart for a tolerance of 2
    // to tell idle from hover.
    EXPECT_NE(over(fill, accent, 26 / 255.0f), over(fill, accent, 46 / 255.0f));
}

// All of them together at twice the size, for the eye.
TEST_F(PillSnapshots, SheetOfTheBarsWidgets)
{
    Backdrop sheet{ barBackground };
    sheet.setBounds(0, 0, 900, 100);
    BarButton presets(*fonts, "Presets", iconFromSvgPath("M2 4h12M2 8h12M2 12h8"));
    BarButton prev(*fonts, "", iconFromSvgPath("M10 3 5 8l5 5"));
    BarButton save(*fonts, "Save", iconFromSvgPath("M3 2h8l2 2v10H3zM5 2v4h6V2M5 14v-4h6v4"));
    BarButton init(*fonts, "Init", iconFromSvgPath("M3 8a5 5 0 1 0 1.5-3.5M3 2v3h3"));
    auto sunIcon = iconFromSvgPath(
        "M8 1.5v2M8 12.5v2M1.5 8h2M12.5 8h2M3.4 3.4l1.4 1.4M11.2 11.2l1.4 1.4M3.4 12.6l1.4-1.4M11.2 4.8l1.4-1.4");
    // The path holds the rays alone; the circle is added around (8, 8), the middle of the 16 unit
    // icon: 5.8 + 4.4 / 2 = 8.
    sunIcon.addEllipse(5.8f, 5.8f, 4.4f, 4.4f);
    BarButton settings(*fonts, "", sunIcon);
    Lcd lcd(*fonts);
    lcd.setContent("Hall", "Concert Hall", true, utf8("FACTORY \xc2\xb7 P001"), juce::Colour(accent));
    Field field(*fonts, "Search presets");
    field.searchIcon = true;
    field.setIndents(28, 0);
    presets.active = true;
    presets.accent = juce::Colour(accent);
    pill.hover = true;
    sheet.addAndMakeVisible(presets);
    sheet.addAndMakeVisible(prev);
    sheet.addAndMakeVisible(lcd);
    sheet.addAndMakeVisible(save);
    sheet.addAndMakeVisible(init);
    sheet.addAndMakeVisible(settings);
    sheet.addAndMakeVisible(field);
    sheet.addAndMakeVisible(pill);
    presets.setBounds(12, 9, 110, 30);
    prev.setBounds(130, 9, 30, 30);
    lcd.setBounds(168, 9, 380, 31);
    // Save and Init are as wide as their text needs, so Init's place is worked out to keep the gap
    // of 8 used along the row.
    save.setBounds(556, 9, save.idealWidth(), 30);
    init.setBounds(556 + save.idealWidth() + 8, 9, init.idealWidth(), 30);
    settings.setBounds(858, 9, 30, 30);
    field.setBounds(12, 58, 300, 30);
    pill.setBounds(320, 58, width, 30);
    const auto s = snapshot(sheet, 2.0f, "bar-widgets-sheet");
    // 900 units at scale 2; how the widgets look on the sheet is not asserted.
    EXPECT_EQ(s.image.getWidth(), 1800);
}
} // namespace
