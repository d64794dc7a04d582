/*
 * Tests how sections of the edit panel open and close, sum up their mixer settings and place their
 * controls, and how small helpers turn parameter values into text or states. The panel tests build
 * a panel through the fixture first, then set parameters by id or send mouse events and read the
 * result from the section bodies.
 */
#include "EditPanelFixture.h"

#include "editor/editpanel/IOBody.h"

namespace
{
TEST_F(EditPanelFixture, HeaderClicksToggleOnlyInTheHeader)
{
    auto& p = makePanel();
    auto& in = *p.sections[0];
    struct Case
    {
        float y;
        bool dragged;
        bool toggles;
    };
    // The cases share one panel, so each click starts from the state the last one left: the three
    // that toggle open, close and reopen the section. A release at 57 still counts as the header;
    // 58 is where the body begins.
    for (const auto& c : { Case{ 20, false, true }, Case{ 20, true, false }, Case{ 57, false, true },
                           Case{ 58, false, false }, Case{ 60, false, false }, Case{ 1, false, true } })
    {
        const bool before = p.isSectionOpen("in");
        in.mouseUp(mouseRelease(in, { 400.0f, c.y }, c.dragged));
        EXPECT_EQ(p.isSectionOpen("in") != before, c.toggles) << c.y << (c.dragged ? " dragged" : "");
    }
    EXPECT_TRUE(p.isSectionOpen("in"));
    EXPECT_TRUE(in.body->isVisible());
    EXPECT_EQ(in.getHeight(), 60 + 148);
    EXPECT_EQ(in.body->getBounds(), juce::Rectangle<int>(1, 58, 1356, 148));
}

TEST_F(EditPanelFixture, MixerSummaryFollowsLevelsPansAndPhases)
{
    makePanel();
    auto& in = body(0);
    const auto s = summarySeparator();
    EXPECT_EQ(in.getSummaryText(),
              "CH1 100.00%" + s + "pan L 100" + s + "CH2 100.00%" + s + "pan R 100" + s + "phase normal");
    EXPECT_EQ(in.getStatusText(), in.getSummaryText());
    EXPECT_EQ(in.getShortCode(), "CH1/CH2");

    q5ui::levelUnitMode = LevelUnit::Decibels;
    struct Level
    {
        float value;
        const char* text;
    };
    for (const auto& l : { Level{ 100, "CH1 0.0 dB" }, Level{ 50, "CH1 -6.0 dB" }, Level{ 0, "CH1 -inf dB" } })
    {
        set("in_lvl1", l.value);
        EXPECT_TRUE(in.getSummaryText().startsWith(l.text)) << in.getSummaryText();
    }

    struct Pan
    {
        float value;
        const char* text;
    };
    // The distance from 50 is doubled and rounded: 49.7 gives 0.6, shown as L 1, and 50.8 gives
    // 1.6, shown as R 2.
    for (const auto& pan : { Pan{ 0, "pan L 100" }, Pan{ 49.7f, "pan L 1" }, Pan{ 50, "pan C" },
                             Pan{ 50.8f, "pan R 2" }, Pan{ 100, "pan R 100" } })
    {
        set("out_pan1", pan.value);
        // The separator and CH2 after the pan text keep "pan L 1" from matching "pan L 100".
        EXPECT_TRUE(body(4).getSummaryText().contains(juce::String(pan.text) + s + "CH2")) << pan.value;
    }

    set("in_phase2", 1);
    EXPECT_TRUE(in.getSummaryText().endsWith(s + "phase CH1 normal CH2 inverse"));
    set("in_phase1", 1);
    EXPECT_TRUE(in.getSummaryText().endsWith(s + "phase CH1 inverse CH2 inverse"));
}

TEST_F(EditPanelFixture, MixerControlsAreFixedAndNeverRebuilt)
{
    auto& p = makePanel();
    auto& in = dynamic_cast<IOBody&>(body(0));
    // A SafePointer turns null when its component is deleted, so the comparison below fails if
    // opening or closing sections rebuilds the knob.
    juce::Component::SafePointer<juce::Component> knob(in.knobs[0]);
    p.openAllSections();
    p.setSectionOpen("in", false);
    EXPECT_EQ(knob.getComponent(), in.knobs[0]);
    const juce::Rectangle<int> bounds[]{
        { 122, 18, 88, 115 }, { 232, 18, 88, 115 }, { 572, 18, 88, 115 }, { 682, 18, 88, 115 }
    };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(in.knobs[i]->getBounds(), bounds[i]);
    EXPECT_EQ(in.phaseSwitches[1]->getBounds(), juce::Rectangle<int>(792, 40, 88, 32));
    EXPECT_EQ(boundParameterId(processor, *in.knobs[3]), "in_pan2");
}

TEST(BodyFunctions, ListTextsReadsAndRows)
{
    // Halves go to the even index, so 0.5 picks index 0 and 1.5 picks index 2; values outside the
    // list are held at its ends.
    const auto text = choiceListText({ "a", "b", "c" });
    for (const auto& [value, expected] :
         { std::pair{ -0.4, "a" }, { 0.5, "a" }, { 1.5, "c" }, { 2.5, "c" }, { 7.0, "c" }, { -3.0, "a" } })
        EXPECT_EQ(text(value), expected) << value;
    EXPECT_EQ(choiceListText({})(1.0), "");

    QUORINZQVQ5Plugin processor;
    processor.setParameterPlain("in_lvl1", 0.5f);
    EXPECT_TRUE(parameterIsOn(processor.parameters, "in_lvl1"));
    processor.setParameterPlain("in_lvl1", 0.4f);
    EXPECT_FALSE(parameterIsOn(processor.parameters, "in_lvl1"));
    EXPECT_FALSE(parameterIsOn(processor.parameters, "noSuchParameter"));
    EXPECT_EQ(parameterValue(processor.parameters, "noSuchParameter"), 0.0f);
    processor.setParameterPlain("pre_algo", 3);
    EXPECT_EQ(parameterIndex(processor.parameters, "pre_algo"), 3);
}
} // namespace

TEST_F(EditPanelFixture, LayoutRowPlacesFromTheLeftEdge)
{
    makePanel();
    juce::OwnedArray<juce::Component> row;
    for (int i = 0; i < 3; ++i)
        row.add(new juce::Component());
    // Each item takes 96 plus a gap of 14, so the three start at 146, 256 and 366; the result,
    // 476, is where a fourth would start.
    EXPECT_EQ(body(1).layoutRow(row, 5, 96, 14, 100), 476);
    EXPECT_EQ(row[1]->getBounds(), juce::Rectangle<int>(256, 5, 96, 100));
    EXPECT_EQ(row[2]->getX(), 366);
}
