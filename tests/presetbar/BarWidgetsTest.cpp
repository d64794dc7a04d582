#include "presetbar/BarButton.h"
#include "presetbar/BarFonts.h"
#include "presetbar/Dismiss.h"
#include "presetbar/Field.h"
#include "presetbar/Lcd.h"
#include "presetbar/UpdatePill.h"

#include <gtest/gtest.h>

using namespace quorin::bar;

namespace
{
// A mouse event at (x, 15) on the component, released after a click or a drag.
juce::MouseEvent mouseAt(juce::Component& c, float x, bool dragged = false)
{
    // A drag starts at x = 0 and ends at x, so the distance between the two points agrees with the
    // dragged flag; a click has both points at x.
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), { x, 15.0f }, {}, 0.0f, 0.0f, 0.0f, 0.0f,
                            0.0f, &c, &c, now, { dragged ? 0.0f : x, 15.0f }, now, 1, dragged);
}

TEST(BarFonts, OneSetWhileAnyBarHoldsIt)
{
    // A weak pointer does not keep the set alive, so after the block it tells whether the last
    // shared holder freed it. That needs no other holder in the process at that moment.
    std::weak_ptr<Fonts> first;
    {
        auto a = sharedBarFonts();
        auto b = sharedBarFonts();
        EXPECT_EQ(a, b);
        first = a;
        for (const auto* face : { &a->archivoMedium, &a->archivoSemiBold, &a->archivoExtraBold, &a->plexMonoRegular,
                                  &a->plexMonoSemiBold, &a->plexMonoBold })
            EXPECT_NE(face->get(), nullptr);
        EXPECT_NE(a->archivoMedium->getName(), a->archivoExtraBold->getName()) << "the three cuts are told apart";
        const auto logo = a->logo.getBounds();
        ASSERT_FALSE(a->logo.isEmpty());
        // The logo is about 0.585 times as wide as it is high; the ratio does not depend on the
        // scale of the path.
        EXPECT_NEAR(logo.getWidth() / logo.getHeight(), 28.503f / 48.755f, 0.01f);
        EXPECT_TRUE(a->logo.isUsingNonZeroWinding());
    }
    EXPECT_TRUE(first.expired()) << "freed with its last holder";
    // Asking again after the set was freed has to load the faces anew.
    auto next = sharedBarFonts();
    EXPECT_NE(next->plexMonoBold.get(), nullptr);
}

TEST(BarFonts, SizesArePointHeightsAndTrackingIsTheKerningFactor)
{
    const auto fonts = sharedBarFonts();
    const auto font = barFont(fonts->archivoSemiBold, 11.0f, 0.06f);
    EXPECT_NEAR(font.getHeightInPoints(), 11.0f, 0.01f);
    EXPECT_FLOAT_EQ(font.getExtraKerningFactor(), 0.05f);
    EXPECT_EQ(font.getTypefacePtr(), fonts->archivoSemiBold);
    // The same text at the same size gets wider with more tracking.
    EXPECT_GT(barFont(fonts->archivoSemiBold, 11.0f, 0.2f).getStringWidthFloat("PRESETS"),
              font.getStringWidthFloat("PRESETS"));
}

TEST(BarButton, IdealWidthFitsIconAndText)
{
    const auto fonts = sharedBarFonts();
    // Has to use the button's own font, size and tracking, and the callers pass capitals because
    // the button draws capitals; otherwise the sums below would not match.
    const auto t = [&](const char* text)
    { return barFont(fonts->archivoSemiBold, 11.0f, 0.06f).getStringWidthFloat(text); };
    const auto chevron = iconFromSvgPath("M10 3 5 8l5 5");
    struct Case
    {
        const char* text;
        bool icon;
        int expected;
    };
    // Without text the button is a square of 30. Text adds its width to 26, or to 47 when an icon
    // stands beside it, so icon and gap take 21. A text 31.4 wide without an icon gives 57.4,
    // rounded to 57.
    for (const auto& c :
         { Case{ "", false, 30 }, Case{ "", true, 30 }, Case{ "Save", false, juce::roundToInt(26.0f + t("SAVE")) },
           Case{ "Presets", true, juce::roundToInt(47.0f + t("PRESETS")) } })
    {
        BarButton button(*fonts, c.text, c.icon ? chevron : juce::Path());
        EXPECT_EQ(button.idealWidth(), c.expected) << c.text << c.icon;
    }
}

TEST(BarButton, KeepsItsTextInUpperCaseAndNeverTakesTheFocus)
{
    const auto fonts = sharedBarFonts();
    BarButton button(*fonts, "Presets", {});
    EXPECT_EQ(button.text, "PRESETS");
    button.setText("Save as");
    EXPECT_EQ(button.text, "SAVE AS");
    // Changing the text leaves the component's name as the constructor got it, capitals excluded.
    EXPECT_EQ(button.getName(), "Presets");
    // A click on a button must leave the keyboard with whatever has it, such as a text field.
    EXPECT_FALSE(button.getWantsKeyboardFocus());
    EXPECT_EQ(button.getMouseCursor(), juce::MouseCursor(juce::MouseCursor::PointingHandCursor));
    EXPECT_FALSE(button.active);
    EXPECT_EQ(button.accent, juce::Colour(0xff8fa9e0));
}

TEST(BarLcd, ADragDoesNotOpenTheBrowser)
{
    const auto fonts = sharedBarFonts();
    Lcd lcd(*fonts);
    lcd.setBounds(0, 0, 380, 31);
    int clicks = 0;
    lcd.mouseUp(mouseAt(lcd, 100.0f)); // nothing set: nothing happens
    lcd.onClick = [&] { ++clicks; };
    lcd.mouseUp(mouseAt(lcd, 100.0f, true));
    EXPECT_EQ(clicks, 0);
    lcd.mouseUp(mouseAt(lcd, 100.0f));
    EXPECT_EQ(clicks, 1);
}

// Counts the repaints a component asks for (JUCE hands every repaint to a cached image first).
struct RepaintCounter : juce::CachedComponentImage
{
    // The order matters: JUCE ignores repaints of a hidden component, so it is shown first.
    // Setting the image causes a repaint of its own, so the count goes back to 0 last. The
    // reference is good as long as the component keeps the image.
    static RepaintCounter& attach(juce::Component& c)
    {
        auto* counter = new RepaintCounter;
        c.setVisible(true);
        c.setCachedComponentImage(counter); // owned by the component
        counter->count = 0;
        return *counter;
    }
    void paint(juce::Graphics&) override {}
    bool invalidateAll() override
    {
        ++count;
        // False tells JUCE to stop here and not pass the repaint on to the parent.
        return false;
    }
    // A repaint of a part counts the same as one of the whole.
    bool invalidate(const juce::Rectangle<int>&) override
    {
        ++count;
        return false;
    }
    void releaseResources() override {}
    int count = 0;
};

TEST(BarLcd, RepaintsOnlyWhenItsContentChanges)
{
    const auto fonts = sharedBarFonts();
    Lcd lcd(*fonts);
    // Sized before the counter is attached, so the resize is not counted.
    lcd.setBounds(0, 0, 380, 31);
    auto& repaints = RepaintCounter::attach(lcd);
    const auto name = juce::String::fromUTF8("Caf\xc3\xa9");
    lcd.setContent("", "", false, "", juce::Colour(0xff8fa9e0));
    EXPECT_EQ(repaints.count, 0) << "what it shows from the start";
    struct Change
    {
        const char* what;
        juce::String tag, name;
        bool modified;
        juce::String label;
        juce::uint32 colour;
    };
    // Each row differs from the one before in a single argument, so the order of the rows is part
    // of the test. The last one changes only the tag's capitals, and that counts as a change too.
    const Change changes[] = {
        { "tag", "Hall", "", false, "", 0xff8fa9e0 },         { "name", "Hall", name, false, "", 0xff8fa9e0 },
        { "modified", "Hall", name, true, "", 0xff8fa9e0 },   { "label", "Hall", name, true, "P001", 0xff8fa9e0 },
        { "colour", "Hall", name, true, "P001", 0xffa8bbb4 }, { "tag case", "HALL", name, true, "P001", 0xffa8bbb4 },
    };
    for (const auto& c : changes)
    {
        const int before = repaints.count;
        lcd.setContent(c.tag, c.name, c.modified, c.label, juce::Colour(c.colour));
        EXPECT_EQ(repaints.count, before + 1) << c.what;
        // The name is rebuilt from its bytes, so equal text has to be recognised by content and
        // not by a shared buffer.
        lcd.setContent(c.tag, juce::String::fromUTF8(c.name.toRawUTF8()), c.modified, c.label, juce::Colour(c.colour));
        EXPECT_EQ(repaints.count, before + 1) << c.what << " again: no repaint";
    }
    EXPECT_EQ(lcd.tag, "HALL");
    EXPECT_EQ(lcd.name, name);
    EXPECT_TRUE(lcd.modified);
    EXPECT_EQ(lcd.label, "P001");
    EXPECT_EQ(lcd.accent, juce::Colour(0xffa8bbb4));
}

TEST(BarField, EscapeAndReturnReachTheParentUnlessOnKeyTakesThem)
{
    const auto fonts = sharedBarFonts();
    Field field(*fonts, "Search");
    const juce::KeyPress escape(juce::KeyPress::escapeKey), enter(juce::KeyPress::returnKey);
    // False means not handled, and JUCE then offers the key to the parent, which is how Escape and
    // Return get there.
    EXPECT_FALSE(field.keyPressed(escape));
    EXPECT_FALSE(field.keyPressed(enter));
    juce::Array<int> seen;
    field.onKey = [&](const juce::KeyPress& key)
    {
        seen.add(key.getKeyCode());
        // Takes Return and refuses Escape, so both outcomes of the callback are seen below.
        return key == enter;
    };
    EXPECT_FALSE(field.keyPressed(escape));
    EXPECT_TRUE(field.keyPressed(enter));
    EXPECT_EQ(seen, juce::Array<int>({ juce::KeyPress::escapeKey, juce::KeyPress::returnKey }));
    // The callback refuses this key as well, and the editor then inserts the key's text character.
    EXPECT_TRUE(field.keyPressed(juce::KeyPress('a', {}, 'a'))) << "typing still types";
    EXPECT_EQ(field.getText(), "a");
    EXPECT_EQ(field.getTextToShowWhenEmpty(), "Search");
}

TEST(BarDismiss, APressAnywhereCloses)
{
    Dismiss dismiss;
    dismiss.setBounds(0, 0, 100, 100);
    int presses = 0;
    dismiss.onClick = [&] { ++presses; };
    // The press itself counts; no release is sent.
    dismiss.mouseDown(mouseAt(dismiss, 50.0f));
    EXPECT_EQ(presses, 1);
    // Starts as false so that the check below can pass only if the component reports true.
    bool self = false, children = false;
    dismiss.getInterceptsMouseClicks(self, children);
    EXPECT_TRUE(self);
}

TEST(UpdatePill, ShownOnlyForANewerBuildThatIsNotHidden)
{
    struct Case
    {
        bool check;
        int current, latest, ignored;
        bool shown;
    };
    // Shown when checks are on, the current build is above 0, and the latest build is above both
    // the current and the ignored one. Ignoring 7 hides 7 but not 8, and ignoring 9 hides 7 as
    // well, so the comparison is by order and not by equality.
    const Case cases[] = {
        { true, 6, 7, 0, true },  { false, 6, 7, 0, false }, { true, 0, 7, 0, false }, { true, -1, 7, 0, false },
        { true, 6, 6, 0, false }, { true, 6, 5, 0, false },  { true, 6, 7, 7, false }, { true, 6, 7, 6, true },
        { true, 6, 8, 7, true },  { true, 6, 7, 9, false },  { true, 1, 2, 1, true },
    };
    // The state takes the ignored build before the latest one, the other way round from the
    // table's columns.
    for (const auto& c : cases)
        EXPECT_EQ(updatePillShown({ c.check, c.ignored, c.latest, 0, 0 }, c.current), c.shown)
            << c.check << " current " << c.current << " latest " << c.latest << " ignored " << c.ignored;
}

class UpdatePillMouse : public ::testing::Test
{
protected:
    std::shared_ptr<Fonts> fonts = sharedBarFonts();
    UpdatePill pill{ *fonts };
    int downloads = 0, hides = 0;

    void SetUp() override
    {
        pill.setBounds(0, 0, 140, 30);
        pill.latestBuild = 7;
        pill.currentBuild = 6;
    }
    // Kept out of SetUp so that a test can first send a click while no callback is set.
    void wire()
    {
        pill.onDownload = [this] { ++downloads; };
        pill.onHide = [this] { ++hides; };
    }
};

TEST_F(UpdatePillMouse, TheRightEndHidesAndTheRestDownloads)
{
    EXPECT_EQ(pill.label(), "BUILD 7");
    EXPECT_FALSE(pill.isVisible());
    EXPECT_EQ(pill.getMouseCursor(), juce::MouseCursor(juce::MouseCursor::PointingHandCursor));
    pill.mouseUp(mouseAt(pill, 10.0f)); // nothing wired: nothing happens
    wire();
    // The pill is 140 wide and its right 27 pixels hide it: 112 still downloads, 113 is the first
    // x that hides.
    pill.mouseUp(mouseAt(pill, 140.0f - 28.0f));
    EXPECT_EQ(downloads, 1);
    pill.mouseUp(mouseAt(pill, 140.0f - 27.0f));
    EXPECT_EQ(hides, 1);
    pill.mouseUp(mouseAt(pill, 10.0f, true));
    pill.mouseUp(mouseAt(pill, 130.0f, true));
    EXPECT_EQ(downloads + hides, 2) << "a drag does nothing";
}

TEST_F(UpdatePillMouse, TheTooltipFollowsTheZoneUnderTheMouse)
{
    // Attaching also makes the pill visible, which it is not by default, and without that no
    // repaint would be counted.
    auto& repaints = RepaintCounter::attach(pill);
    pill.mouseEnter(mouseAt(pill, 20.0f));
    EXPECT_EQ(repaints.count, 1);
    pill.mouseMove(mouseAt(pill, 60.0f));
    EXPECT_EQ(repaints.count, 1) << "still over the main part";
    EXPECT_TRUE(pill.hover);
    EXPECT_FALSE(pill.hoverHide);
    EXPECT_EQ(pill.getTooltip(), "Build 7 is available (you have build 6). Click to download it.");
    // Crossing into the other zone costs one repaint, while moving inside a zone costs none.
    pill.mouseMove(mouseAt(pill, 140.0f - 27.0f));
    EXPECT_TRUE(pill.hoverHide);
    EXPECT_EQ(repaints.count, 2);
    EXPECT_EQ(pill.getTooltip(), "Hide until the next build");
    pill.mouseMove(mouseAt(pill, 140.0f - 28.0f));
    EXPECT_FALSE(pill.hoverHide);
    pill.mouseMove(mouseAt(pill, 139.0f));
    // Leaves from over the cross, so both flags are set and both have to be cleared.
    pill.mouseExit(mouseAt(pill, 150.0f));
    EXPECT_FALSE(pill.hover);
    EXPECT_FALSE(pill.hoverHide);
    // No move follows an enter here, so entering has to work out the zone by itself: 120 lies past
    // 113.
    pill.mouseEnter(mouseAt(pill, 120.0f));
    EXPECT_TRUE(pill.hoverHide) << "entering over the cross";
}
} // namespace
