#include "RevBodyFixture.h"
#include "Snapshot.h"

#include "editor/editpanel/TempoSyncControls.h"
#include "editor/look/LookAndFeel.h"

namespace
{
constexpr juce::uint32 plotFrame = 0xff29302d;

// The LCD's lime, its dot texture included.
::testing::AssertionResult isLime(juce::Colour c)
{
    if (c.getGreen() > 140 && c.getRed() > 100 && c.getRed() < 175 && c.getBlue() < 80)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour " << c.toDisplayString(true);
}

bool isLitLed(juce::Colour c) { return c.getGreen() > 180 && c.getBlue() < 130 && c.getRed() < 190; }

float darkest(const Snapshot& shot, juce::Rectangle<float> area)
{
    const auto pixels = (area * shot.scale).getSmallestIntegerContainer().getIntersection(shot.image.getBounds());
    float least = 255.0f;
    for (int y = pixels.getY(); y < pixels.getBottom(); ++y)
        for (int x = pixels.getX(); x < pixels.getRight(); ++x)
            least = std::min(least, brightness(shot.image.getPixelAt(x, y)));
    return least;
}

// The reverb section open alone, scrolled to the top of the view, in the product's look. Probes
// are given in the body's own units.
struct RevBodySnapshot : RevBodyFixture
{
    RevBodySnapshot() { juce::LookAndFeel::setDefaultLookAndFeel(&look); }
    ~RevBodySnapshot() override
    {
        panel.reset();
        q5ui::releaseDefaultLookAndFeel(look);
    }

    RevBody& open(const juce::String& sections)
    {
        state().setProperty("uiOpen", sections, nullptr);
        makePanel();
        return rev();
    }

    void shoot(const juce::String& name)
    {
        pump();
        panel->scrollToSection(2);
        panel->timerCallback();
        shot = snapshot(*panel, 1.0f, name);
        origin = { 35.0f, 134.0f + 58.0f
                              + static_cast<float>(panel->sections[2]->getY() - panel->viewport.getViewPositionY()) };
    }

    juce::Colour at(float x, float y) const { return shot.at(origin.x + x, origin.y + y); }
    // Lime somewhere in the 5 x 5 units around a point: an LCD screen, whatever text is on it.
    ::testing::AssertionResult limeNear(float x, float y) const
    {
        for (float dy = -2.0f; dy <= 2.0f; dy += 1.0f)
            for (float dx = -2.0f; dx <= 2.0f; dx += 1.0f)
                if (isLime(at(x + dx, y + dy)))
                    return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "no lime around " << x << ", " << y << ": " << at(x, y).toDisplayString(true);
    }
    float darkestIn(float x, float y, float w, float h) const
    {
        return darkest(shot, { origin.x + x, origin.y + y, w, h });
    }
    // A box's outline darkens the panel on its top edge, well away from the rounded corners.
    bool outlineAt(float x, float y) const { return brightness(at(x, y + 0.5f)) < brightness(at(x, y + 6.0f)) - 15.0f; }

    void setTaps(const juce::String& suffix, std::initializer_list<std::tuple<const char*, float, float>> taps)
    {
        for (const auto& tap : q5::tapDescriptors)
            set("rev_" + juce::String(tap.id) + "Level" + suffix, 0);
        for (const auto& [id, time, level] : taps)
        {
            set("rev_" + juce::String(id) + "Time" + suffix, time);
            set("rev_" + juce::String(id) + "Level" + suffix, level);
        }
    }

    q5ui::LookAndFeel look;
    Snapshot shot;
    juce::Point<float> origin;
};

TEST_F(RevBodySnapshot, HallAdvancedChannel1)
{
    set("rev_algorithm", 1);
    setTaps("", { { "pd1", 1024, 100 }, { "pd2", 1600, 50 } });
    auto& b = open("rev,revadv");
    shoot("revbody_hall_advanced_ch1");
    ASSERT_EQ(b.getHeight(), 506);

    const float px = 922.0f, py = 78.0f; // the tap plot
    EXPECT_TRUE(colourNear(at(px + 2, py + 2), plotFrame, 8));
    EXPECT_TRUE(isLime(at(px + 60, py + 60)));
    EXPECT_LT(darkestIn(px + 89, py + 40, 3, 80), 70.0f);  // pd1's bar, full height
    EXPECT_LT(darkestIn(px + 130, py + 90, 3, 30), 70.0f); // pd2's, half as tall
    EXPECT_TRUE(isLime(at(px + 131, py + 60)));
    EXPECT_LT(darkestIn(1132 + 70, 78 + 70, 14, 14), 70.0f); // the decay's line

    EXPECT_TRUE(limeNear(146 + 48, 92 + 98)); // reverb time value box
    const float v = 298.0f;
    for (const float x : { 146.0f + 125, 410.0f + 160, 746.0f + 160, 1082.0f + 125 })
        EXPECT_TRUE(outlineAt(x, v)) << x;
    EXPECT_FALSE(outlineAt(739.0f, v));            // between boxes 1 and 2
    EXPECT_TRUE(limeNear(539, v + 72));            // predelay 1 time field
    EXPECT_TRUE(limeNear(618, v + 132));           // cross predelay level field
    EXPECT_TRUE(limeNear(1164 + 44, v + 58 + 13)); // reverb mix level
    // The mix box's right edge runs whole past both rows' phase switches: there it matches the
    // edge beside the subtitle, where nothing else is drawn.
    const float edgeX = static_cast<float>(b.boxes[3].getRight()) - 0.5f;
    const auto edge = at(edgeX, v + 40);
    EXPECT_LT(brightness(edge), brightness(at(edgeX - 8, v + 40)) - 15.0f);
    for (const float y : { v + 58 + 14, v + 92 + 14 })
        EXPECT_TRUE(colourNear(at(edgeX, y), edge.getARGB(), 4)) << y;
    EXPECT_LT(darkestIn(422, v + 58, 70, 30), 90.0f);  // the label "predelay 1"
    EXPECT_LT(darkestIn(158, v + 12, 120, 18), 90.0f); // the title "TAIL BASS"
    EXPECT_TRUE(limeNear(158 + 52, v + 56 + 98));      // tail bass freq value box
}

TEST_F(RevBodySnapshot, HallAdvancedChannel2)
{
    set("rev_algorithm", 1);
    setTaps("", { { "pd1", 1024, 100 }, { "pd2", 1600, 50 } });
    setTaps("2", { { "pd1", 2000, 100 } });
    auto& b = open("rev,revadv");
    b.channelSelector->buttons[1]->onClick();
    shoot("revbody_hall_advanced_ch2");
    EXPECT_EQ(b.tapPlot->channel, 1);
    EXPECT_EQ(drivenId(*b.predelayRows[0].timeField), "rev_pd1Time2");
    // 50 msec on a 60-msec axis; nothing where channel 1's bars are.
    EXPECT_LT(darkestIn(922 + 159, 78 + 40, 3, 80), 70.0f);
    EXPECT_TRUE(isLime(at(922 + 90, 78 + 80)));
    EXPECT_TRUE(isLime(at(922 + 131, 78 + 100)));
    EXPECT_TRUE(limeNear(539, 298 + 72));
}

TEST_F(RevBodySnapshot, PlateWithFiveTapRows)
{
    set("rev_algorithm", 3);
    set("rev_rtIdx", 50);
    auto& b = open("rev,revadv");
    shoot("revbody_plate_advanced");
    ASSERT_EQ(b.getHeight(), 536);
    ASSERT_EQ(b.predelayRows.size(), 5u);
    ASSERT_EQ(b.reflectionRows.size(), 5u);
    EXPECT_TRUE(b.advancedControls.isEmpty());
    const float v = 298.0f;
    for (const float x : { 146.0f + 200, 614.0f + 200, 1082.0f + 125 })
        EXPECT_TRUE(outlineAt(x, v)) << x;
    EXPECT_FALSE(outlineAt(607.0f, v));
    EXPECT_TRUE(limeNear(739 + 57, v + 180 + 12)); // cross early ref. time field, the fifth row
    EXPECT_TRUE(limeNear(271 + 57, v + 180 + 12)); // 2nd cross predelay time field
    EXPECT_TRUE(colourNear(at(1132 + 2, 78 + 2), plotFrame, 8));
}

TEST_F(RevBodySnapshot, RoomClosedAdvanced)
{
    set("rev_algorithm", 2);
    auto& b = open("rev");
    shoot("revbody_room");
    ASSERT_EQ(b.getHeight(), 306);
    EXPECT_FALSE(outlineAt(410.0f + 160, 298.0f)); // boxes are laid out but not drawn
    EXPECT_FALSE(b.predelayRows[0].timeField->isVisible());
    EXPECT_TRUE(colourNear(at(922 + 2, 78 + 2), plotFrame, 8));
    EXPECT_TRUE(isLitLed(at(552 + 2 * 108 + 104 - 9, 16 + 8))); // RMR lit
    EXPECT_LT(darkestIn(476, 16, 76, 44), 90.0f);               // "ALGORITHM"
}

struct EmptyCase
{
    const char* name;
    int algorithm;
    int key; // the lit key of the algorithm row
};

class RevBodyEmpty : public RevBodySnapshot, public ::testing::WithParamInterface<EmptyCase>
{
};

TEST_P(RevBodyEmpty, TheMessageInsteadOfControls)
{
    const auto& c = GetParam();
    set("rev_algorithm", static_cast<float>(c.algorithm));
    auto& b = open("rev");
    shoot(juce::String("revbody_") + c.name);
    ASSERT_EQ(b.getHeight(), 126);
    EXPECT_LT(darkestIn(146, 78, 300, 30), 110.0f); // the message
    EXPECT_GT(darkestIn(922, 78, 204, 40), 110.0f); // no plot
    EXPECT_TRUE(isLitLed(at(552 + c.key * 108 + 104 - 9, 16 + 8)));
}

INSTANTIATE_TEST_SUITE_P(Algorithms, RevBodyEmpty,
                         ::testing::Values(EmptyCase{ "off", 0, 0 }, EmptyCase{ "early_ref", 4, 5 }),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(RevBodySnapshot, GateKnobs)
{
    set("rev_algorithm", 5);
    auto& b = open("rev");
    shoot("revbody_gate");
    ASSERT_EQ(b.getHeight(), 219);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(limeNear(146.0f + 110.0f * static_cast<float>(i) + 48.0f, 78 + 98)) << i;
    EXPECT_GT(darkestIn(922, 78, 204, 40), 110.0f);             // no plot
    EXPECT_TRUE(isLitLed(at(552 + 4 * 108 + 104 - 9, 16 + 8))); // GTR, the fifth key
}

struct MonoCase
{
    const char* name;
    int style;
};

class RevBodyMono : public RevBodySnapshot, public ::testing::WithParamInterface<MonoCase>
{
};

// REV1 Delay 1 without sync, REV2 Delay 2 synced.
TEST_P(RevBodyMono, DelayBlocks)
{
    const auto& c = GetParam();
    set("rev_algorithm", 6);
    set("mono_rev1", 4);
    set("mono_rev2", 5);
    set("mono_rev1Sync", 0);
    set("mono_rev2Sync", 1);
    set("mono_rev2Div", 7);
    state().setProperty("uiSyncStyle", c.style, nullptr);
    auto& b = open("rev,revadv");
    shoot(juce::String("revbody_mono_") + c.name);
    ASSERT_EQ(b.getHeight(), 499);
    ASSERT_EQ(b.controls.size(), 3);
    const int w = c.style == 0 ? 166 : 154;
    const float second = 146.0f + static_cast<float>(w) + 14.0f;
    EXPECT_EQ(b.controls[1]->getX(), static_cast<int>(second));

    EXPECT_TRUE(isLitLed(at(146 + 4 * 100 + 96 - 9, 78 + 8)));                 // DL1 in REV1's row
    EXPECT_TRUE(isLitLed(at(146 + 5 * 100 + 96 - 9, 130 + 8)));                // DL2 in REV2's row
    EXPECT_TRUE(isLitLed(at(300 + 150 - 9, 16 + 8)));                          // MONO-ST
    EXPECT_GT(darkestIn(476, 16, 76, 44), 110.0f);                             // no "ALGORITHM"
    EXPECT_LT(darkestIn(60, 78, 80, 44), 90.0f);                               // "REV1"
    EXPECT_TRUE(limeNear(146 + 48, 182 + 98));                                 // d1_time value box
    EXPECT_TRUE(limeNear(second + 48, 182 + 98));                              // REV2's note value box
    EXPECT_TRUE(limeNear(second + 14 + static_cast<float>(w) + 48, 182 + 98)); // feedback
    EXPECT_TRUE(limeNear(146 + 48, 373 + 88));                                 // delay 2 predelay, advanced

    auto* free = dynamic_cast<SyncTimeGroup*>(b.controls[0]);
    auto* synced = dynamic_cast<SyncTimeGroup*>(b.controls[1]);
    ASSERT_TRUE(free != nullptr && synced != nullptr);
    if (c.style == 0)
    {
        EXPECT_FALSE(isLitLed(at(146 + 166 - 9, 182 + 30 + 8)));
        EXPECT_TRUE(isLitLed(at(second + 166 - 9, 182 + 30 + 8)));
    }
    else
    {
        // The selected button's text is lime: WORD on REV1, SYNC on REV2.
        EXPECT_GT(maxBrightness(shot, { origin.x + 246, origin.y + 182 + 26, 54, 24 }), 150.0f);
        EXPECT_TRUE(free->toggle->wordButton.selected);
        EXPECT_TRUE(synced->toggle->syncButton.selected);
        EXPECT_TRUE(colourNear(at(246 + 3, 182 + 54 + 12), 0xff121212, 8)); // SYNC's dark face
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, RevBodyMono,
                         ::testing::Values(MonoCase{ "sync_key", 0 }, MonoCase{ "word_sync_buttons", 1 }),
                         [](const auto& row) { return std::string(row.param.name); });
} // namespace
