#include "EditPanelFixture.h"
#include "Snapshot.h"

#include "editor/editpanel/EqPlot.h"
#include "editor/look/Drawing.h"
#include "editor/look/LookAndFeel.h"

namespace
{
constexpr juce::uint32 background = 0xff9caca6;
constexpr juce::uint32 headerFace = 0xffa6b4ae;
constexpr juce::uint32 ink = 0xff18201d;
constexpr juce::uint32 lcdInk = 0xff16240a;

bool isLime(juce::Colour c) { return c.getGreen() > 150 && c.getRed() > 110 && c.getRed() < 175 && c.getBlue() < 80; }

bool isDark(juce::Colour c) { return brightness(c) < 70.0f; }

// The edit panel drawn in the product's look, at the editor's design size.
struct EditPanelSnapshot : EditPanelFixture
{
    EditPanelSnapshot() { juce::LookAndFeel::setDefaultLookAndFeel(&look); }
    ~EditPanelSnapshot() override
    {
        panel.reset();
        q5ui::releaseDefaultLookAndFeel(look);
    }

    Snapshot shoot(const juce::String& name)
    {
        pump();
        panel->timerCallback();
        return snapshot(*panel, 1.0f, name);
    }

    // Design-unit origin of section i's body inside the panel (viewport at 34, 134; body at 1, 58).
    juce::Point<float> bodyOrigin(int i)
    {
        return { 35.0f, 134.0f + 58.0f + static_cast<float>(panel->sections[i]->getY()) };
    }

    q5ui::LookAndFeel look;
};

TEST_F(EditPanelSnapshot, AllClosed)
{
    state().setProperty("uiOpen", "", nullptr);
    makePanel();
    const auto shot = shoot("editpanel_all_closed");
    EXPECT_EQ(panel->content.getHeight(), 340);
    EXPECT_TRUE(colourNear(shot.at(10, 10), background, 6));
    EXPECT_TRUE(colourNear(shot.at(132.5f, 40), 0xff798882, 6)); // the divider over the gradient
    EXPECT_TRUE(colourNear(shot.at(334, 144), headerFace, 6));
    EXPECT_TRUE(colourNear(shot.at(700, 600), 0xff919f9b, 8)); // below the last section: the panel
    EXPECT_TRUE(isDark(shot.at(34 + 22.5f, 134 + 24.5f)));     // the closed chevron points right
    EXPECT_FALSE(isDark(shot.at(34 + 29.5f, 134 + 26.5f)));
    EXPECT_TRUE(isLime(shot.at(508, 40))); // the PRE key's code LCD
    EXPECT_TRUE(isDark(shot.at(420, 30))); // the key face
}

TEST_F(EditPanelSnapshot, MixersOpen)
{
    state().setProperty("uiOpen", "in,out", nullptr);
    set("in_lvl1", 50);
    makePanel();
    const auto shot = shoot("editpanel_mixers_open");
    const auto in = bodyOrigin(0);
    const auto out = bodyOrigin(4);
    for (const auto origin : { in, out })
    {
        EXPECT_TRUE(isLime(shot.at(origin.x + 130, origin.y + 108))); // CH1 level value box
        EXPECT_TRUE(isLime(shot.at(origin.x + 580, origin.y + 108))); // CH2 level value box
        // The value boxes' lower bezels, 2 units below the boxes, drawn whole.
        for (const float x : { 166.0f, 276.0f, 616.0f, 726.0f })
            EXPECT_TRUE(colourNear(shot.at(origin.x + x, origin.y + 127.5f), q5ui::colours::lcdBezel, 6)) << x;
        EXPECT_TRUE(colourNear(shot.at(origin.x + 470.5f, origin.y + 60), 0xff7b8883, 8)); // divider
    }
    EXPECT_TRUE(isDark(shot.at(34 + 29.5f, 134 + 26.5f))); // the open chevron points down
    EXPECT_FALSE(isDark(shot.at(34 + 22.5f, 134 + 24.5f)));
}

TEST_F(EditPanelSnapshot, StereoEqChannel2WithItsPlot)
{
    state().setProperty("uiOpen", "pre", nullptr);
    set("pre_algo", 3);
    set("pre_seqPeqG2", 12);
    set("pre_seqBassG2", -6);
    makePanel();
    fx(1).channelSelector->buttons[1]->onClick();
    const auto shot = shoot("editpanel_pre_stereo_eq_ch2");

    auto& plot = *fx(1).plot;
    ASSERT_TRUE(plot.isVisible());
    EXPECT_EQ(plot.channel, 1);
    const auto origin = bodyOrigin(1) + plot.getPosition().toFloat();
    EXPECT_TRUE(colourNear(shot.at(origin.x + 2, origin.y + 2), 0xff29302d, 6)); // the plot frame

    // The drawn curve is where the points are: ink at the peak, lime well below it.
    const auto points = EqPlot::curvePoints(plot.sections(), plot.getWidth() - 14.0f, plot.getHeight() - 14.0f);
    const auto peak = *std::min_element(points.begin(), points.end(), [](auto a, auto b) { return a.y < b.y; });
    EXPECT_LT(peak.y, 40.0f);
    EXPECT_TRUE(isDark(shot.at(origin.x + peak.x, origin.y + peak.y)));
    EXPECT_TRUE(isLime(shot.at(origin.x + peak.x, origin.y + peak.y + 25)));
    const auto low = points[10];
    EXPECT_GT(low.y, plot.getHeight() / 2.0f); // the bass cut
    EXPECT_TRUE(isDark(shot.at(origin.x + low.x, origin.y + low.y)));
    juce::ignoreUnused(lcdInk, ink);
}

TEST_F(EditPanelSnapshot, MonoExciterWithItsAdvancedRow)
{
    state().setProperty("uiOpen", "pre,preadv", nullptr);
    set("pre_algo", 5);
    makePanel();
    const auto shot = shoot("editpanel_pre_mono_exciter_advanced");
    auto& b = fx(1);
    EXPECT_EQ(b.getPreferredHeight(), 437);
    EXPECT_FALSE(b.channelSelector->isVisible());
    const auto origin = bodyOrigin(1);
    EXPECT_TRUE(isLime(shot.at(origin.x + 154, origin.y + 380)));      // PEQ1 freq value box
    EXPECT_TRUE(isDark(shot.at(origin.x + 130, origin.y + 248 + 23))); // the open advanced chevron
    EXPECT_TRUE(isLime(shot.at(origin.x + 1000, origin.y + 160)));     // the plot's screen
}

TEST_F(EditPanelSnapshot, AutoPannerWithItsAdvancedRow)
{
    state().setProperty("uiOpen", "post,postadv", nullptr);
    set("post_algo", 7);
    makePanel();
    const auto shot = shoot("editpanel_post_auto_panner_advanced");
    auto& b = fx(3);
    EXPECT_EQ(b.getPreferredHeight(), 408);
    const auto origin = bodyOrigin(3);
    EXPECT_TRUE(isLime(shot.at(origin.x + 154, origin.y + 351))); // LFO step value box
    EXPECT_TRUE(isDark(shot.at(origin.x + 360, origin.y + 293))); // CH1 phase switch face
    EXPECT_TRUE(isLime(shot.at(origin.x + 154, origin.y + 168))); // LFO freq value box
}
} // namespace
