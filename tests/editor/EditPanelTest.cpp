/*
 * Drives the edit panel on a real processor and checks its open sections, unit choices, scrolling,
 * layout, timer updates and texts. Cases that test what the panel reads at construction set the
 * state before makePanel; they then act through onClick or the panel's own methods and compare its
 * fields with the state tree. Sections are addressed by index: 0 in, 1 pre, 2 rev, 3 post, 4 out.
 */
#include "EditPanelFixture.h"

#include "editor/editpanel/IOBody.h"
#include "editor/editpanel/UiState.h"

#include <limits>
#include <thread>

namespace
{
// One row of the open-list test. present separates a missing property, which opens "rev", from a
// stored empty string, which opens nothing.
struct OpenCase
{
    const char* name;
    bool present;
    const char* stored;
    juce::StringArray expected;
    const char* closed;     // id closed after construction
    const char* savedAfter; // "uiOpen" then
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added.
class UiOpenState : public EditPanelFixture, public ::testing::WithParamInterface<OpenCase>
{
};

TEST_P(UiOpenState, IsReadOnceAndSavedWithUnknownIds)
{
    const auto& c = GetParam();
    if (c.present)
        state().setProperty("uiOpen", c.stored, nullptr);
    auto& p = makePanel();
    EXPECT_EQ(p.openSections, c.expected);
    // Closing an id that is not in the list still saves, which is how the stored "pre,,post"
    // becomes "pre,post".
    p.setSectionOpen(c.closed, false);
    EXPECT_EQ(state().getProperty("uiOpen").toString(), c.savedAfter);
}

// Pieces that are empty or only spaces are dropped, but other ids are not trimmed: " rev" stays as
// it is, and closing "rev" does not remove it.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiOpenState,
    ::testing::Values(
        OpenCase{ "Missing", false, "", { "rev" }, "nothing", "rev" }, OpenCase{ "Empty", true, "", {}, "nothing", "" },
        OpenCase{ "DoubleComma", true, "pre,,post", { "pre", "post" }, "nothing", "pre,post" },
        OpenCase{ "LeadingSpaceIsPartOfTheId", true, " rev", { " rev" }, "rev", " rev" },
        OpenCase{ "CloseRemovesEveryCopy", true, "rev,rev", { "rev", "rev" }, "rev", "" },
        OpenCase{ "UnknownIdsStay", true, "foo,rev,,  ,preadv", { "foo", "rev", "preadv" }, "rev", "foo,preadv" }),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(EditPanelFixture, ConstructionWritesNothingIntoTheState)
{
    // The root properties only: the parameter tree's own timer copies parameter values into the
    // PARAM children whenever it runs, which is not the panel writing.
    const auto rootProperties = [this]
    {
        // The properties are copied one by one because a ValueTree is a reference to shared data:
        // a kept tree would change along with the state and compare equal to itself.
        juce::NamedValueSet properties;
        const auto tree = state();
        for (int i = 0; i < tree.getNumProperties(); ++i)
            properties.set(tree.getPropertyName(i), tree.getProperty(tree.getPropertyName(i)));
        return properties;
    };
    // Out of range on purpose: the panel clamps it for its own use but must not write the clamped
    // value back.
    state().setProperty("uiTime", 9, nullptr);
    const auto before = rootProperties();
    makePanel();
    // Gives deferred updates a chance to write before the second look at the properties.
    pump();
    EXPECT_EQ(rootProperties(), before);
}

TEST_F(EditPanelFixture, UnitChoicesAreReadClamped)
{
    struct Case
    {
        juce::var time, level, q;
        int expectTime, expectLevel, expectQ;
    };
    // A void value removes the property, which must read as 0. Time has four choices, the others
    // two, so 7 becomes 3 and 5 becomes 1. Fractions are cut, 2.7 to 2, and text is read as a
    // number, with "abc" as 0. The huge, infinite and NaN values do not fit an int, so they must
    // be dealt with before any conversion.
    const Case cases[]{
        { {}, {}, {}, 0, 0, 0 },
        { 7, 5, 1, 3, 1, 1 },
        { -2, -1, -9, 0, 0, 0 },
        { "2", "1", "abc", 2, 1, 0 },
        { 2.7, 1e12, std::numeric_limits<double>::quiet_NaN(), 2, 1, 0 },
        { "7.5", -1e12, "inf", 3, 0, 1 },
    };
    for (const auto& c : cases)
    {
        for (const auto& [key, value] : { std::pair{ "uiTime", c.time }, { "uiLevel", c.level }, { "uiQ", c.q } })
            if (value.isVoid())
                state().removeProperty(key, nullptr);
            else
                state().setProperty(key, value, nullptr);
        // Replaces the panel of the previous case. The unit modes are process-wide and keep that
        // case's values until the new panel reads the state.
        makePanel();
        EXPECT_EQ(static_cast<int>(q5ui::timeUnitMode), c.expectTime);
        EXPECT_EQ(static_cast<int>(q5ui::levelUnitMode), c.expectLevel);
        EXPECT_EQ(static_cast<int>(q5ui::qUnitMode), c.expectQ);
        EXPECT_EQ(panel->timeRow->getSelected(), c.expectTime);
    }
}

TEST_F(EditPanelFixture, ChoosingAUnitSavesAndRebuildsAtOnce)
{
    set("pre_algo", 1);
    auto& p = makePanel();
    // A SafePointer turns null when its component is deleted. As no message loop runs between the
    // click and the check, null proves that the rebuild happened inside the click.
    juce::Component::SafePointer<juce::Component> before(fx(1).controls[0]);
    p.timeRow->buttons[3]->onClick();
    EXPECT_EQ(q5ui::timeUnitMode, DelayUnit::Feet);
    EXPECT_EQ(static_cast<int>(state().getProperty("uiTime")), 3);
    // Only the time unit was clicked, yet the level unit is stored too.
    EXPECT_TRUE(state().hasProperty("uiLevel"));
    EXPECT_EQ(before.getComponent(), nullptr);

    p.levelRow->buttons[1]->onClick();
    EXPECT_EQ(static_cast<int>(state().getProperty("uiLevel")), 1);
    EXPECT_TRUE(body(0).getSummaryText().startsWith("CH1 0.0 dB"));
}

TEST_F(EditPanelFixture, OpenAllAndCloseAll)
{
    set("pre_algo", 1);
    auto& p = makePanel();
    p.openAllSections();
    p.viewport.setViewPosition(0, 40);
    // A second call must neither add ids twice nor move the scroll position. The saved order is
    // fixed, although "rev" was open before the others.
    p.openAllSections();
    EXPECT_EQ(state().getProperty("uiOpen").toString(), "in,pre,rev,revadv,post,out,preadv,postadv");
    EXPECT_EQ(p.viewport.getViewPositionY(), 40);
    // 340 is the height with all five sections closed: five rows of 68.
    EXPECT_GT(p.content.getHeight(), 340);

    // CLOSE ALL lays out only: the bodies keep their controls.
    juce::Component::SafePointer<juce::Component> control(fx(1).controls[0]);
    p.closeAllSections();
    EXPECT_EQ(state().getProperty("uiOpen").toString(), "");
    EXPECT_EQ(p.content.getHeight(), 340);
    EXPECT_EQ(fx(1).controls[0], control.getComponent());
    for (auto* s : p.sections)
        EXPECT_FALSE(s->body->isVisible());
}

TEST_F(EditPanelFixture, NavigationKeyOpensOnceAndScrollsToTheSection)
{
    state().setProperty("uiOpen", "in,pre,post", nullptr);
    auto& p = makePanel();
    // The second click must leave the section open and the list unchanged; the key does not
    // toggle.
    for (int round = 0; round < 2; ++round)
    {
        p.navKeys[4]->onClick();
        EXPECT_EQ(p.openSections.joinIntoString(","), "in,pre,post,out");
    }
    p.viewport.setViewPosition(0, 0);
    p.navKeys[2]->onClick();
    p.navKeys[2]->onClick();
    EXPECT_EQ(p.openSections.joinIntoString(","), "in,pre,post,out,rev");
    // The section's top goes to the top of the view unless the content ends too soon. Then the
    // scroll stops at content height minus view height, the furthest the viewport can go.
    const int target = juce::jmin(p.sections[2]->getY(), p.content.getHeight() - p.viewport.getViewHeight());
    EXPECT_EQ(p.viewport.getViewPositionY(), target);
    EXPECT_EQ(p.navKeys[2]->getTitle(), "Vai a REVERB");
}

TEST_F(EditPanelFixture, LayoutAtTheDesignSize)
{
    auto& p = makePanel();
    p.closeAllSections();
    // In the 1440 x 860 panel this leaves 34 units on the left and right and 14 below. Both CLOSE
    // ALL and the analog switch end at x = 1402.
    EXPECT_EQ(p.viewport.getBounds(), juce::Rectangle<int>(34, 134, 1372, 712));
    const int keyX[]{ 286, 410, 552, 734, 876 };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p.navKeys[i]->getX(), keyX[i]);
    EXPECT_EQ(p.closeAllButton.getBounds(), juce::Rectangle<int>(1302, 31, 100, 32));
    EXPECT_EQ(p.openAllButton.getBounds(), juce::Rectangle<int>(1200, 31, 96, 32));
    EXPECT_EQ(p.timeRow->getBounds(), juce::Rectangle<int>(188, 88, 230, 30));
    EXPECT_EQ(p.levelRow->getBounds(), juce::Rectangle<int>(508, 88, 98, 30));
    EXPECT_EQ(p.qRow->getBounds(), juce::Rectangle<int>(696, 88, 98, 30));
    EXPECT_EQ(p.analogSwitch->getBounds(), juce::Rectangle<int>(1302, 90, 100, 26));
    // Closed sections are 60 high with a gap of 8, hence the step of 68.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p.sections[i]->getBounds(), juce::Rectangle<int>(0, i * 68, 1358, 60));
}

TEST_F(EditPanelFixture, SectionHeightsFollowTheirBodies)
{
    set("pre_algo", 5);
    set("post_algo", 7);
    auto& p = makePanel();
    // "rev" is open by default and would add its own 306 to each height below.
    p.closeAllSections();
    struct Case
    {
        const char* id;
        int height;
    };
    // Mixer 148, MXE with its advanced row closed 304, Hall with its advanced area closed 306, APN 275.
    for (const auto& c :
         { Case{ "in", 148 }, Case{ "pre", 304 }, Case{ "rev", 306 }, Case{ "post", 275 }, Case{ "out", 148 } })
    {
        p.setSectionOpen(c.id, true);
        EXPECT_EQ(p.content.getHeight(), 340 + c.height) << c.id;
        // Closed again so that the next case measures one body alone.
        p.setSectionOpen(c.id, false);
    }
    // The advanced row adds to the height only inside an open section: with it, the pre body grows
    // from 304 to 437.
    p.setSectionOpen("preadv", true);
    p.setSectionOpen("pre", true);
    EXPECT_EQ(p.content.getHeight(), 340 + 437);
}

TEST_F(EditPanelFixture, StateRestoredWhileOpenGetsTheNextSave)
{
    auto& p = makePanel();
    juce::MemoryBlock saved;
    processor.getStateInformation(saved);
    // The restore happens under a living panel. Its next save must reach the state the processor
    // now holds, which the second processor confirms by loading what is saved afterwards.
    processor.setStateInformation(saved.getData(), static_cast<int>(saved.getSize()));
    p.setSectionOpen("in", true);

    juce::MemoryBlock again;
    processor.getStateInformation(again);
    QUORINZQVQ5Plugin other;
    other.setStateInformation(again.getData(), static_cast<int>(again.getSize()));
    EXPECT_EQ(other.parameters.state.getProperty("uiOpen").toString(), "rev,in");
}

TEST_F(EditPanelFixture, TimerRepaintsOnlyAfterAChange)
{
    auto& p = makePanel();
    p.timerCallback(); // the first tick always repaints: the tempo seen starts at 0
    EXPECT_FALSE(p.dirty.load());
    p.timerCallback();
    EXPECT_FALSE(p.dirty.load());

    // The change comes from another thread, as from a host. After join the flag must already be
    // set, although no message loop has run, so it cannot depend on a posted message.
    std::thread automation([this] { processor.parameters.getParameter("post_apnRate")->setValueNotifyingHost(0.7f); });
    automation.join();
    EXPECT_TRUE(p.dirty.load());
    p.timerCallback();
    EXPECT_FALSE(p.dirty.load());

    // The tempo is shared by the whole process, so the old value is put back for later cases.
    const float tempo = hostTempoBpm.load();
    hostTempoBpm.store(tempo + 1.0f);
    p.timerCallback();
    EXPECT_EQ(p.lastTempo, tempo + 1.0f);
    hostTempoBpm.store(tempo);

    // The result is stored straight into the processor, and the next tick must pick it up; 3007
    // has to show as P007 in both texts.
    processor.compileResult.store(3007);
    p.timerCallback();
    EXPECT_EQ(p.lastCompileResult, 3007);
    EXPECT_EQ(body(2).getSummaryText(), "REVERB: factory cells P007, edits not applied");
    EXPECT_EQ(body(2).getStatusText(), "REVERB: factory cells P007, edits not applied");
}

// Each editor follows its own processor's algorithm: two editors never mix their reverb texts.
TEST_F(EditPanelFixture, DisplayClassIsTheEditorsOwn)
{
    set("rev_algorithm", 2); // Room
    auto& room = makePanel();
    QUORINZQVQ5Plugin hallProcessor;
    hallProcessor.setParameterPlain("rev_algorithm", 1);
    EditPanel hall(hallProcessor);
    // Both panels tick before either is checked. If they shared one class, the later tick would
    // overwrite the earlier and one of the expectations would fail.
    hall.timerCallback();
    room.timerCallback();

    EXPECT_EQ(room.getDisplayClass(), ReverbTimeClass::Room);
    EXPECT_EQ(hall.getDisplayClass(), ReverbTimeClass::Hall);
    // The same raw values read differently by class: 45 is 4.50 in Room, a tenth, and 2.25 in
    // Hall, a twentieth.
    EXPECT_EQ(room.reverbTimeText(100), "4.00 sec");
    EXPECT_EQ(hall.reverbTimeText(100), "10.0 sec");
    EXPECT_EQ(room.sizeText(45), "4.50");
    EXPECT_EQ(hall.sizeText(45), "2.25");

    set("rev_algorithm", 0);
    // The class is expected to follow the parameter by the next tick.
    room.timerCallback();
    EXPECT_EQ(room.getDisplayClass(), ReverbTimeClass::Other);
}

TEST_F(EditPanelFixture, SubLabelsAndHeadingTexts)
{
    auto& p = makePanel();
    EXPECT_EQ(body(1).getShortCode(), "OFF");
    EXPECT_EQ(body(0).getShortCode(), "CH1/CH2");
    set("rev_algorithm", 6);
    // Read right after the parameter change, with no tick or pump between, so these texts may not
    // rely on a value refreshed later.
    EXPECT_EQ(body(2).getShortCode(), "M-S");
    EXPECT_EQ(body(2).getStatusText(), "Mono in, two blocks in parallel (REV1 + REV2)");
    EXPECT_EQ(p.sections[1]->getTitle(), "Pre-effect");

    // Built from its code point, so the test does not depend on the encoding of the source.
    const juce::String dot = juce::String::charToString(0x00b7);
    EXPECT_EQ(p.presetLine(), "P1 " + dot + " parameters");
    set("presetIndex", 99);
    // The index counts from 0 and the label from 1, so 99 shows as P100.
    EXPECT_EQ(p.presetLine(), "P100 " + dot + " parameters");
}
} // namespace
