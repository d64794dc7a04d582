/*
 * Checks how a delay's tempo-synced note value is named, timed and laid out in the edit panel.
 * Each test sets parameters through the fixture and publishes a host tempo where the texts depend
 * on one, then reads the texts, callbacks or bounds of the controls. The tempo is a process-wide
 * value, so ScopedTempo must outlive every text call that relies on it. The toggle tests put two
 * controls on one parameter to show that a change made in one reaches the other.
 */
#include "RevBodyFixture.h"

#include "ParameterFixture.h"
#include "editor/editpanel/TempoSyncControls.h"

#include <cmath>
#include <limits>

namespace
{
// The published host tempo for one case, put back afterwards.
struct ScopedTempo
{
    // The initializer reads the old tempo before the body overwrites it.
    explicit ScopedTempo(float bpm) : saved(hostTempoBpm.load()) { hostTempoBpm.store(bpm); }
    ~ScopedTempo() { hostTempoBpm.store(saved); }
    float saved;
};

struct DivisionCase
{
    // May lie outside 0..11, to test the clamping.
    int index;
    float bpm;
    const char* text;
    const char* milliseconds; // the caption's end
};

class SyncDivisionTexts : public RevBodyFixture, public ::testing::WithParamInterface<DivisionCase>
{
};

// The text function gets the raw index while the parameter gets the clamped one, so rows -3 and 99
// show that the text function itself falls back to the first and last division.
TEST_P(SyncDivisionTexts, NameTheNoteThatSounds)
{
    const auto& c = GetParam();
    const ScopedTempo tempo(c.bpm);
    EXPECT_EQ(syncDivisionText(c.index), c.text);
    set("mono_rev2Div", static_cast<float>(juce::jlimit(0, 11, c.index)));
    EXPECT_EQ(syncDelayCaption("REV2", 1, processor.parameters), "REV2" + summarySeparator() + c.milliseconds + "msec");
}

// At 120 bpm a quarter lasts 500 ms, so 1/8 is 250. A dotted half is 1500 ms there and is halved
// once to 750; at 20 bpm it is 9000 ms and needs four halvings, to 562.5, shown as 562. 1/16T at
// 240 bpm is 62.5 * 2/3 = 41.7, shown as 42. Tempos of 0 and NaN give the same 250 as 120 bpm.
INSTANTIATE_TEST_SUITE_P(
    Divisions, SyncDivisionTexts,
    ::testing::Values(DivisionCase{ 7, 120.0f, "1/8", "250" }, DivisionCase{ 0, 120.0f, "1/2.>1/4.", "750" },
                      DivisionCase{ 0, 20.0f, "1/2.>/16", "562" }, DivisionCase{ 4, 20.0f, "1/4>1/16", "750" },
                      DivisionCase{ 11, 240.0f, "1/16T", "42" }, DivisionCase{ -3, 120.0f, "1/2.>1/4.", "750" },
                      DivisionCase{ 99, 120.0f, "1/16T", "83" }, DivisionCase{ 7, 0.0f, "1/8", "250" },
                      DivisionCase{ 7, std::numeric_limits<float>::quiet_NaN(), "1/8", "250" }),
    [](const auto& row)
    {
        // Test names may hold no minus sign, so -3 becomes index7. NaN is caught first because
        // converting it to int is undefined.
        return "index" + std::to_string(row.param.index + 10) + "_bpm"
               + (std::isnan(row.param.bpm) ? std::string("NaN") : std::to_string(static_cast<int>(row.param.bpm)));
    });

TEST_F(RevBodyFixture, SyncToggleStyles)
{
    set("mono_rev2Sync", 0);
    int reports = 0;
    bool last = false;
    SyncToggle key(processor.parameters, 1, 0,
                   [&](bool s)
                   {
                       ++reports;
                       last = s;
                   });
    SyncToggle buttons(processor.parameters, 1, 1, {});
    // Both toggles exist by now, and building them must not call the report function.
    EXPECT_EQ(reports, 0); // the initial update is no change
    EXPECT_TRUE(key.syncKey.isVisible());
    EXPECT_FALSE(key.wordButton.isVisible());
    EXPECT_FALSE(buttons.syncKey.isVisible());
    EXPECT_TRUE(buttons.wordButton.isVisible() && buttons.syncButton.isVisible());
    EXPECT_EQ(key.syncKey.getTitle(), "REV2 tempo sync");
    EXPECT_EQ(key.wordButton.getTitle(), "REV2 tempo sync off");
    EXPECT_EQ(key.syncButton.getTitle(), "REV2 tempo sync on");
    EXPECT_EQ(key.syncKey.caption, "host tempo");
    // The word button stands for sync off, the state set at the start.
    EXPECT_TRUE(buttons.wordButton.selected);
    EXPECT_FALSE(buttons.syncButton.selected);

    // A click on the other style's SYNC reaches this toggle like a host change.
    buttons.syncButton.onClick();
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(last);
    EXPECT_EQ(key.syncKey.ledState, 1);
    EXPECT_TRUE(buttons.syncButton.selected);

    // SYNC while selected sends nothing and reports nothing.
    GestureCounter counter(processor);
    // The counter was made after the first click, so it sees only the gestures from here on.
    buttons.syncButton.onClick();
    EXPECT_EQ(counter.begins.load(), 0);
    EXPECT_EQ(reports, 1);

    // Sync is on here, so the toggle turns it off, wrapped in exactly one begin and one end
    // gesture.
    key.syncKey.onClick(); // the key toggles
    EXPECT_FALSE(parameterIsOn(processor.parameters, "mono_rev2Sync"));
    EXPECT_EQ(counter.begins.load(), 1);
    EXPECT_EQ(counter.ends.load(), 1);
    EXPECT_EQ(reports, 2);
    EXPECT_FALSE(last);
    // The key has already selected the word button by switching sync off, so this click changes
    // nothing and the count stays at 2.
    buttons.wordButton.onClick();
    EXPECT_EQ(reports, 2);
}

struct GroupCase
{
    const char* name;
    bool isDelay1, synced;
    int style;
    int width;
    const char* knobId; // empty: no knob
};

class SyncTimeGroups : public RevBodyFixture, public ::testing::WithParamInterface<GroupCase>
{
};

// A knob takes the left 100 pixels and the toggle the rest: 166 leaves 66 for the key style, 154
// leaves 54 for the buttons. Delay 1 has a knob in both modes, driving the free time or the
// division; delay 2 has one only when synced.
TEST_P(SyncTimeGroups, KnobAndWidth)
{
    const auto& c = GetParam();
    set("mono_rev1Sync", c.synced ? 1.0f : 0.0f);
    SyncTimeGroup group(processor.parameters, 0, c.isDelay1, c.style, {});
    group.setBounds(0, 0, group.preferredWidth(), 123);
    EXPECT_EQ(group.preferredWidth(), c.width);
    EXPECT_EQ(drivenId(group), c.knobId);
    const int k = group.timeKnob != nullptr ? 100 : 0;
    EXPECT_EQ(group.toggle->getBounds(), juce::Rectangle<int>(k, 0, c.width - k, 123));
    if (c.style == 0)
        EXPECT_EQ(group.toggle->syncKey.getBounds(), juce::Rectangle<int>(0, 30, c.width - k, 44));
    else
        EXPECT_EQ(group.toggle->syncButton.getBounds(), juce::Rectangle<int>(0, 54, c.width - k, 24));
}

// Style 7 shows that a style other than 0 gets the buttons, with the same 54 pixels that style 1
// leaves beside its knob.
INSTANTIATE_TEST_SUITE_P(Groups, SyncTimeGroups,
                         ::testing::Values(GroupCase{ "Delay1Free", true, false, 0, 166, "d1_time" },
                                           GroupCase{ "Delay1Synced", true, true, 0, 166, "mono_rev1Div" },
                                           GroupCase{ "Delay2Free", false, false, 0, 66, "" },
                                           GroupCase{ "Delay2SyncedButtons", false, true, 1, 154, "mono_rev1Div" },
                                           GroupCase{ "Delay2FreeButtons", false, false, 7, 54, "" }),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(RevBodyFixture, NoteValueKnobTextsFollowTheTempo)
{
    set("mono_rev1Sync", 1);
    set("mono_rev1Div", 0);
    SyncTimeGroup group(processor.parameters, 0, true, 0, {});
    ASSERT_NE(group.timeKnob, nullptr);
    auto& knob = *group.timeKnob;
    EXPECT_EQ(knob.label, "time");
    {
        const ScopedTempo tempo(120.0f);
        EXPECT_EQ(knob.textFunction(0), "1/2.>1/4.");
        EXPECT_EQ(knob.captionFunction(), "REV1" + summarySeparator() + "750msec");
    }
    {
        // The same knob now answers for another tempo, so its texts are computed at each call. A
        // quarter lasts 1000 ms, hence 500 for 1/8. The caption takes no value and follows the
        // parameter, which must therefore be set before it is read.
        const ScopedTempo tempo(60.0f);
        set("mono_rev1Div", 7);
        EXPECT_EQ(knob.textFunction(7), "1/8");
        EXPECT_EQ(knob.captionFunction(), "REV1" + summarySeparator() + "500msec");
    }
}
} // namespace
