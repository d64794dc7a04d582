/*
 * Renders keys, toggles, knobs, LCD boxes, a menu background and the logo into images and probes
 * points or small areas of them. A component or a painting lambda is drawn by snapshot() at scale
 * 1 or 2, and the probes use the component's own units at both scales. Flat areas are compared
 * with a colour and a tolerance, while text is judged by the brightest spot in a rectangle,
 * because its edges are smoothed. Two tests draw nothing and check instead which look-and-feel
 * object is the process-wide default.
 */
#include "LookFixture.h"
#include "Snapshot.h"
#include "TestFolders.h"
#include "editor/kit/KeyButton.h"
#include "editor/kit/KnobSlider.h"
#include "editor/kit/TogButton.h"
#include "editor/look/Drawing.h"
#include "editor/look/Painted.h"
#include "editor/look/SkinFonts.h"
#include "editor/skin/SkinRegistry.h"

namespace
{
// A clear blue, unlike the neutral greys of the key faces, so a spot that the key left unpainted
// is easy to tell.
constexpr juce::uint32 backdrop = 0xff4060a0;

// A 76 x 46 key on a coloured backdrop in a given button state.
struct KeyOnBackdrop : Backdrop
{
    explicit KeyOnBackdrop(const juce::String& text = "EDIT", const juce::String& caption = {})
        : Backdrop(backdrop), key(text, caption)
    {
        setSize(76, 46);
        key.setBounds(getLocalBounds());
        addAndMakeVisible(key);
    }
    q5ui::KeyButton key;
};
}

TEST_F(LookTest, KeyFacesInEveryState)
{
    struct Case
    {
        const char* name;
        juce::Button::ButtonState state;
        bool transparent;
        float x, y;
        juce::uint32 expected;
    };
    // On the 76 x 46 key, (38, 1) lies just inside the top edge, (38, 45) in the bottom outline,
    // and (4, 23) on the face at the left, clear of the centred text. A transparent key must show
    // the backdrop there, under the mouse too.
    const Case cases[] = {
        { "rest_top_line", juce::Button::buttonNormal, false, 38, 1, 0xff393939 }, // g1 under white at 0.09
        { "rest_outline", juce::Button::buttonNormal, false, 38, 45, 0xff000000 },
        { "rest_side", juce::Button::buttonNormal, false, 4, 23, 0xff171717 },
        { "over_side", juce::Button::buttonOver, false, 4, 23, 0xff1c1c1c },
        { "down_top", juce::Button::buttonDown, false, 38, 1, 0xff121212 }, // no light line when pressed
        { "down_outline", juce::Button::buttonDown, false, 38, 45, 0xff000000 },
        { "transparent", juce::Button::buttonNormal, true, 4, 23, backdrop },
        { "transparent_over", juce::Button::buttonOver, true, 4, 23, backdrop },
    };
    for (const auto& c : cases)
    {
        // A new view for each case, so that no button state carries over to the next.
        KeyOnBackdrop view;
        view.key.transparent = c.transparent;
        view.key.setState(c.state);
        const auto shot = snapshot(view, 1.0f, juce::String("key_") + c.name);
        EXPECT_TRUE(colourNear(shot.at(c.x, c.y), c.expected, 4)) << c.name;
    }
}

TEST_F(LookTest, LedsOffOnAndAbsent)
{
    // The first key keeps its default ledState, which means that it has no LED at all; 0 is an LED
    // that is off.
    KeyOnBackdrop none, off, on;
    off.key.ledState = 0;
    on.key.ledState = 1;
    const auto noneShot = snapshot(none, 2.0f, "key_led_none");
    const auto offShot = snapshot(off, 2.0f, "key_led_off");
    const auto onShot = snapshot(on, 2.0f, "key_led_on");

    EXPECT_LT(brightness(noneShot.at(67, 8)), 0x30); // just the key face
    EXPECT_TRUE(colourNear(offShot.at(67, 8), q5ui::colours::ledOff, 2));
    EXPECT_TRUE(colourNear(onShot.at(67, 8), 0xff9be05a, 2));
    // The glow reaches beyond the dot: greener than the face there, and nothing for an unlit LED.
    const auto glow = onShot.at(67, 13);
    EXPECT_GT(glow.getGreen(), glow.getRed() + 15);
    // The comparison is with the same spot on the key without an LED, not with a fixed colour,
    // since the face's shade varies with height.
    EXPECT_TRUE(colourNear(offShot.at(67, 13), noneShot.at(67, 13).getARGB(), 2));
}

TEST_F(LookTest, DisabledKeysAndTogglesFade)
{
    KeyOnBackdrop enabled, disabled;
    disabled.key.setEnabled(false);
    const juce::Rectangle<float> text{ 14, 12, 48, 22 };
    const float bright = maxBrightness(snapshot(enabled, 2.0f, "key_enabled"), text);
    const float faded = maxBrightness(snapshot(disabled, 2.0f, "key_disabled"), text);
    EXPECT_GT(bright, 200.0f);
    // Disabled text is blended into the face (0x1b, which is 27) at 0.45: a brightness of 236
    // should fade to 27 + 209 * 0.45, about 121.
    EXPECT_NEAR(faded, 0x1b + (bright - 0x1b) * 0.45f, 20.0f);

    q5ui::TogButton plain("msec"), selected("msec"), off("msec"), offSelected("msec");
    selected.selected = offSelected.selected = true;
    off.setEnabled(false);
    offSelected.setEnabled(false);
    for (auto* t : { &plain, &selected, &off, &offSelected })
        t->setSize(60, 22);
    const auto plainShot = snapshot(plain, 2.0f, "tog_plain");
    const auto selectedShot = snapshot(selected, 2.0f, "tog_selected");
    const juce::Rectangle<float> label{ 10, 4, 40, 14 };
    EXPECT_GT(maxBrightness(plainShot, label), 200.0f);
    // The same sum for a toggle, with face 18, text 236 and strength 0.4: 18 + 218 * 0.4 is about
    // 105, and 12 more are allowed for smoothing.
    EXPECT_LT(maxBrightness(snapshot(off, 2.0f, "tog_disabled"), label), 0x12 + (0xec - 0x12) * 0.4f + 12.0f);
    // Selected stays lime even when disabled.
    EXPECT_GT(maxBrightness(snapshot(offSelected, 2.0f, "tog_disabled_selected"), label), 170.0f);

    // The face never shows the selection; only the mouse lightens it.
    EXPECT_TRUE(colourNear(plainShot.at(2, 11), 0xff121212, 2));
    EXPECT_TRUE(colourNear(selectedShot.at(2, 11), 0xff121212, 2));
    // plainShot was taken before this change of state, so the last check below still looks at the
    // toggle at rest.
    plain.setState(juce::Button::buttonOver);
    EXPECT_TRUE(colourNear(snapshot(plain, 2.0f, "tog_over").at(2, 11), 0xff1c1c1c, 2));
    EXPECT_TRUE(colourNear(plainShot.at(30, 0.2f), 0xff000000, 8));
}

TEST_F(LookTest, AnIconReplacesTextCaptionAndLed)
{
    KeyOnBackdrop view("EDIT", "caption");
    view.key.ledState = 1;
    // The path begins at (4, 4), yet the probe below is the key's centre (38, 23): the key places
    // the icon itself, whatever the path's own position.
    view.key.icon.addRectangle(4, 4, 16, 16);
    const auto shot = snapshot(view, 2.0f, "key_icon");
    EXPECT_TRUE(colourNear(shot.at(38, 23), q5ui::colours::cream, 4));
    EXPECT_LT(brightness(shot.at(67, 8)), 0x30);                 // no LED
    EXPECT_LT(maxBrightness(shot, { 4, 36, 24, 8 }), 0x30);      // no caption
    EXPECT_LT(maxBrightness(shot, { 4, 4, 20, 14 }), 0x30);      // no text beside the icon
    EXPECT_TRUE(colourNear(shot.at(39, 36.5f), 0xff000000, 40)); // its shadow, one unit lower

    KeyOnBackdrop captioned("EDIT", "program");
    const auto withCaption = snapshot(captioned, 2.0f, "key_caption");
    EXPECT_GT(maxBrightness(withCaption, { 10, 6, 56, 18 }), 200.0f); // main text above
    // The two limits tell the caption from the main text: 0xb5 is 181, between 120 and 200, while
    // the main text exceeds 200.
    const float caption = maxBrightness(withCaption, { 10, 27, 56, 14 });
    EXPECT_GT(caption, 120.0f); // caption in 0xffb5b2aa below
    EXPECT_LT(caption, 200.0f);
}

TEST_F(LookTest, LcdScreens)
{
    Painter box(210, 30,
                [](juce::Graphics& g)
                {
                    g.fillAll(juce::Colour(0xff202020));
                    q5ui::drawLcdBox(g, { 5, 5, 200, 20 }, 2.0f, true);
                });
    const auto shot = snapshot(box, 1.0f, "lcd_box");
    // The box starts at x = 5, so the bezel is drawn outside the rectangle that is passed in.
    EXPECT_TRUE(colourNear(shot.at(4, 15), q5ui::colours::lcdBezel, 2));
    // The box spans y from 5 to 25; these heights are near its top, at its middle and near its
    // bottom, and all three must be lime.
    for (float y : { 7.0f, 15.0f, 22.0f })
    {
        const auto c = shot.at(105, y);
        EXPECT_GT(c.getGreen(), 0xa0);
        EXPECT_GT(c.getGreen(), c.getRed());
        EXPECT_GT(c.getRed(), c.getBlue());
        EXPECT_LT(c.getBlue(), 0x30);
    }
    EXPECT_GT(shot.at(106, 7).getGreen(), shot.at(106, 22).getGreen()); // lighter at the top

    EXPECT_EQ(q5ui::lcdShadowOutlines(20.0f), 7);
    // The count doesn't simply grow with the height: three times 20 would give 21 outlines, but 18
    // are expected.
    EXPECT_EQ(q5ui::lcdShadowOutlines(60.0f), 18);
    EXPECT_EQ(q5ui::lcdShadowOutlines(0.0f), 0);

    // Short text keeps the full height of 14. Text that is far too long stops at 9, even though it
    // still doesn't fit.
    EXPECT_EQ(q5ui::lcdTextPointHeight("12.34 dB", 200.0f), 14.0f);
    EXPECT_EQ(q5ui::lcdTextPointHeight(juce::String::repeatedString("W", 100), 200.0f), 9.0f);
    const float shrunk = q5ui::lcdTextPointHeight("1000.00 msec", 100.0f);
    EXPECT_LT(shrunk, 14.0f);
    EXPECT_GT(shrunk, 9.0f);
    juce::GlyphArrangement glyphs;
    // Lays out the text again in the height just returned, to check that it really fits the 100
    // units and wasn't merely made smaller.
    glyphs.addLineOfText(q5ui::lcdFont(shrunk), "1000.00 msec", 0.0f, 0.0f);
    EXPECT_LE(glyphs.getBoundingBox(0, -1, true).getWidth(), 100.0f);
}

TEST_F(LookTest, PaintedKnobs)
{
    const juce::Point<float> c{ 50, 50 };
    // Calls paintKnob() directly, without a slider, so that positions outside 0..1 can be passed
    // in too. The inner lambda copies the style and position it draws with.
    const auto knob = [&](float position, bool hardware, const char* name)
    {
        q5ui::KnobStyle style;
        style.radius = 30.0f;
        style.useSkin = hardware;
        Painter view(100, 100,
                     [=](juce::Graphics& g)
                     {
                         g.fillAll(juce::Colour(0xff202020));
                         q5ui::paintKnob(g, c, position, style, true, true);
                     });
        return snapshot(view, 2.0f, name);
    };
    const float r = 30.0f;
    const auto middle = knob(0.5f, false, "knob_painted_middle");
    // At 0.5 the pointer is straight up: 0.47 * 30 = 14.1 units above the centre, at y = 35.9. The
    // point just as far below must show the bare knob.
    EXPECT_TRUE(colourNear(middle.at(c.x, c.y - 0.47f * r), 0xff141414, 6));
    EXPECT_TRUE(colourNear(middle.at(c.x, c.y + 0.47f * r), 0xffede2c0, 6));
    const auto tick = q5ui::pointOnCircle(c, -135.0f, r + 6.0f);
    EXPECT_TRUE(colourNear(middle.at(tick.x, tick.y), 0xffe9e6df, 40));

    // Positions beyond the ends must stop at -135 and 135 degrees. With a sweep of 270 degrees,
    // -0.2 would otherwise point to (-0.2 - 0.5) * 270 = -189.
    const auto below = knob(-0.2f, false, "knob_painted_below_range");
    const auto above = knob(1.3f, false, "knob_painted_above_range");
    const auto lowest = q5ui::pointOnCircle(c, -135.0f, 0.47f * r);
    const auto highest = q5ui::pointOnCircle(c, 135.0f, 0.47f * r);
    EXPECT_TRUE(colourNear(below.at(lowest.x, lowest.y), 0xff141414, 6));
    EXPECT_TRUE(colourNear(above.at(highest.x, highest.y), 0xff141414, 6));
    // The pointer may be at one end only, so the other end shows the bare knob.
    EXPECT_TRUE(colourNear(above.at(lowest.x, lowest.y), 0xffede2c0, 6));

    // The hardware knob: inner disc, 30 grip notches (one at 12 degrees, where 24 have none).
    const auto hardware = knob(0.5f, true, "knob_painted_hardware");
    EXPECT_TRUE(colourNear(hardware.at(c.x, c.y + 0.3f * r), 0xfff5edd5, 6));
    // 30 notches are 360 / 30 = 12 degrees apart, so one falls exactly here; 24 would be 15
    // degrees apart and miss it. The plain knob has to stay dark at the same point.
    const auto notch = q5ui::pointOnCircle(c, 12.0f, 0.87f * r);
    EXPECT_GT(brightness(hardware.at(notch.x, notch.y)), 0x28);
    EXPECT_LT(brightness(middle.at(notch.x, notch.y)), 0x18);
}

TEST_F(LookTest, ASkinnedKnobTurnsAboutItsSquare)
{
    // Has to exist before the folder below is worked out from it, and to last until the assets
    // have been reloaded at the end.
    TemporaryHome home;
    const auto folder = home.home.folder.getChildFile(".config/QUORIN/ZQV-Q5/skin");
    folder.createDirectory();
    juce::Image dot(juce::Image::ARGB, 120, 120, true);
    {
        // The inner scope ends the drawing before the image is encoded.
        juce::Graphics g(dot);
        g.setColour(juce::Colours::red);
        // The dot's centre is (60, 12), 48 pixels above the image's centre. At half size that
        // makes 24 units, the radius probed below.
        g.fillEllipse(54, 6, 12, 12); // at the top centre: the pointer
    }
    juce::FileOutputStream out(folder.getChildFile("manopola.png"));
    juce::PNGImageFormat().writeImageToStream(dot, out);
    // The stream is still open, so the bytes must be pushed out to the file before the loader
    // reads it.
    out.flush();
    q5ui::loadSkinAssets();

    q5ui::KnobSlider slider;
    slider.style.radius = 27.0f;
    slider.style.useSkin = true;
    slider.setSliderStyle(juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle(juce::Slider::NoTextBox, true, 0, 0);
    slider.setRange(0.0, 1.0);
    slider.setSize(78, 78);
    const juce::Point<float> centre{ 39, 39 };
    for (double value : { 0.0, 0.5, 1.0 })
    {
        slider.setValue(value);
        const auto shot = snapshot(slider, 1.0f, "knob_skinned_" + juce::String(value, 1));
        // The values 0, 0.5 and 1 turn the dot to -135, 0 and 135 degrees.
        const auto pointer = q5ui::pointOnCircle(centre, (float)(value - 0.5) * 270.0f, 24.0f);
        EXPECT_TRUE(colourNear(shot.at(pointer.x, pointer.y), 0xffff0000, 12)) << value;
        if (value != 0.5)
        {
            // (39, 15) is where the dot sits when it isn't turned. At the two ends it must be
            // nearly clear there, which shows that the image was turned and not drawn twice. This
            // works because the slider has no backdrop.
            EXPECT_LT(shot.at(39, 15).getAlpha(), 20) << value;
        }
    }
    // Loaded assets outlast this test. Deleting the image and loading again, in this order, keeps
    // the red dot out of later tests.
    out.getFile().deleteFile();
    q5ui::loadSkinAssets();
}

TEST_F(LookTest, PopupMenusAndColours)
{
    Painter menu(100, 50, [this](juce::Graphics& g) { lookAndFeel.drawPopupMenuBackground(g, 100, 50); });
    const auto shot = snapshot(menu, 1.0f, "popup_background");
    // Flat fills without smoothing, so the colours must match exactly: a border along the edge and
    // a darker inside.
    EXPECT_TRUE(colourNear(shot.at(0, 25), 0xff303030, 0));
    EXPECT_TRUE(colourNear(shot.at(99, 49), 0xff303030, 0));
    EXPECT_TRUE(colourNear(shot.at(50, 25), 0xff161616, 0));
    // Compares pointers, so the menu has to use the very same typeface object and not just an
    // equal one.
    EXPECT_EQ(lookAndFeel.getPopupMenuFont().getTypefacePtr(), q5ui::skinFonts().regular);

    // Whole ARGB values are compared, so opacity counts too: the scroll bar's thumb is one third
    // opaque (0x55 of 0xff) and its track fully clear.
    const std::pair<int, juce::uint32> colours[] = {
        { juce::PopupMenu::backgroundColourId, 0xff161616 },
        { juce::PopupMenu::textColourId, 0xffeceae4 },
        { juce::PopupMenu::highlightedBackgroundColourId, 0xff86b518 },
        { juce::PopupMenu::highlightedTextColourId, 0xff16240a },
        { juce::PopupMenu::headerTextColourId, 0xffbdbab2 },
        { juce::ScrollBar::thumbColourId, 0x5518201d },
        { juce::ScrollBar::trackColourId, 0x00000000 },
    };
    for (const auto& [id, colour] : colours)
        EXPECT_EQ(lookAndFeel.findColour(id).getARGB(), colour) << std::hex << id;
}

TEST_F(LookTest, TheLogoKeepsItsHole)
{
    Painter view(140, 50,
                 [](juce::Graphics& g)
                 {
                     g.fillAll(juce::Colour(0xff202020));
                     q5ui::drawLogo(g, { 0, 0, 140, 50 }, juce::Colour(q5ui::colours::cream));
                 });
    // Stops the test here if the path is empty, because the hole's check would pass on the bare
    // background.
    ASSERT_FALSE(q5ui::logoPath().isEmpty());
    const auto shot = snapshot(view, 2.0f, "logo");
    EXPECT_TRUE(colourNear(shot.at(25.5f, 25.0f), 0xff202020, 2)); // the ring's hole
    EXPECT_TRUE(colourNear(shot.at(25.5f, 6.0f), q5ui::colours::cream, 2));
    EXPECT_TRUE(colourNear(shot.at(80.0f, 25.0f), q5ui::colours::cream, 2)); // the shaft
}

// Doesn't use the LookTest fixture, which would install a look of its own as the default.
TEST(LookAndFeelRelease, OnlyTheCurrentDefaultIsReleased)
{
    q5ui::LookAndFeel first, second;
    juce::LookAndFeel::setDefaultLookAndFeel(&first);
    q5ui::releaseDefaultLookAndFeel(second); // another editor closes
    EXPECT_EQ(&juce::LookAndFeel::getDefaultLookAndFeel(), &first);
    q5ui::releaseDefaultLookAndFeel(first);
    EXPECT_NE(&juce::LookAndFeel::getDefaultLookAndFeel(), &first);
    // After the release the default isn't merely another object: it is no q5ui look at all.
    EXPECT_EQ(dynamic_cast<q5ui::LookAndFeel*>(&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr);
}

TEST(LookAndFeelRelease, ALookDestroyedAsTheDefaultHandsItOn)
{
    // This one is never set as the default. It takes over only because it is still alive when
    // newer is destroyed as the default at the end of the inner scope.
    q5ui::LookAndFeel older;
    {
        q5ui::LookAndFeel newer;
        juce::LookAndFeel::setDefaultLookAndFeel(&newer);
    }
    EXPECT_EQ(&juce::LookAndFeel::getDefaultLookAndFeel(), &older);
    q5ui::releaseDefaultLookAndFeel(older);
    EXPECT_EQ(dynamic_cast<q5ui::LookAndFeel*>(&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr);
}

TEST_F(LookTest, ATransparentKeyLightsItsTextUnderTheMouse)
{
    const juce::Rectangle<float> text{ 14, 12, 48, 22 };
    const auto textBrightness = [&](juce::Button::ButtonState state, const char* name)
    {
        KeyOnBackdrop view;
        view.key.transparent = true;
        // 0x50 is 80, far below the 200 asked for under the mouse, so those checks can't pass with
        // the key's own text colour.
        view.key.textColour = juce::Colour(0xff505050);
        view.key.setState(state);
        return maxBrightness(snapshot(view, 2.0f, name), text);
    };
    const float rest = textBrightness(juce::Button::buttonNormal, "key_transparent_text");
    EXPECT_LT(rest, 110.0f); // its own dim colour (the backdrop is brighter than the text here)
    EXPECT_GT(textBrightness(juce::Button::buttonOver, "key_transparent_text_over"), 200.0f);
    EXPECT_GT(textBrightness(juce::Button::buttonDown, "key_transparent_text_down"), 200.0f);
}
