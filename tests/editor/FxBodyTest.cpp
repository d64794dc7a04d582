/*
 * Tests the bodies of the two effect blocks in the edit panel, the one before the reverb and the
 * one after it. Most tests set parameters, build the panel and then read which parameters the
 * controls are bound to, where they sit and which texts they give. A change of type or channel
 * replaces the controls on a later turn of the message loop, so tests pump after it and fetch the
 * controls again. Block 1 goes with the \"pre\" parameters and block 3 with \"post\".
 */
#include "EditPanelFixture.h"

#include "editor/editpanel/LabeledPhase.h"
#include "editor/kit/ChoiceRow.h"
#include "editor/kit/Knob.h"
#include "editor/kit/ValueTexts.h"

namespace
{
// Keeps the order of the list, so comparing the result checks the sequence of the controls as well
// as their bindings.
juce::StringArray boundIds(QUORINZQVQ5Plugin& processor, juce::OwnedArray<juce::Component>& list)
{
    juce::StringArray ids;
    for (auto* c : list)
        ids.add(boundParameterId(processor, *c));
    return ids;
}

// Controls that are not knobs are skipped, so the result can be shorter than the list.
juce::StringArray captions(juce::OwnedArray<juce::Component>& list)
{
    juce::StringArray texts;
    for (auto* c : list)
        if (auto* knob = dynamic_cast<q5ui::Knob*>(c))
            texts.add(knob->caption);
    return texts;
}

// One effect type in one block, with the rows, heading and heights its body should have.
struct TypeCase
{
    const char* name;
    bool post;
    int type;
    // Counts from zero: 1 means that the test clicks the second channel button before it looks.
    int channel;
    juce::StringArray main;     // block ids the main row drives, in order
    juce::StringArray advanced; // and the advanced row
    const char* subtitle;
    bool plot, selector;
    // Height with the advanced section closed and open. The two are equal for a type that has no
    // advanced row.
    int closedHeight, openHeight;
};

class FxBodyTypes : public EditPanelFixture, public ::testing::WithParamInterface<TypeCase>
{
};

TEST_P(FxBodyTypes, BuildTheRowsOfTheShownChannel)
{
    // The type is set before the panel is built, so the first build already shows it and only a
    // change of channel needs a pump.
    const auto& c = GetParam();
    const juce::String prefix = c.post ? "post" : "pre";
    set(prefix + "_algo", static_cast<float>(c.type));
    auto& p = makePanel();
    auto& b = fx(c.post ? 3 : 1);
    if (c.channel == 1)
    {
        // Called directly, so the click works even where the selector is hidden, as it is for the
        // mono exciter.
        b.channelSelector->buttons[1]->onClick();
        pump();
    }

    // The table leaves out the block prefix: \"phsRate\" becomes \"pre_phsRate\" or
    // \"post_phsRate\".
    auto prefixed = [&](const juce::StringArray& ids)
    {
        juce::StringArray full;
        for (const auto& id : ids)
            full.add(prefix + "_" + id);
        return full;
    };
    EXPECT_EQ(boundIds(processor, b.controls), prefixed(c.main));
    EXPECT_EQ(boundIds(processor, b.advancedControls), prefixed(c.advanced));
    EXPECT_EQ(b.advancedHeader->subtitle, c.subtitle);
    EXPECT_EQ(b.plot->isVisible(), c.plot);
    EXPECT_EQ(b.channelSelector->isVisible(), c.selector);
    EXPECT_EQ(b.advancedHeader->isVisible(), !c.advanced.isEmpty());
    // The plot takes the clicked channel even for the mono exciter, whose controls stay on the
    // parameters of channel 1.
    EXPECT_EQ(b.plot->channel, c.channel);
    EXPECT_EQ(b.getPreferredHeight(), c.closedHeight);

    // The height is read again with no pump, so opening the section has to take effect within the
    // call. Where there is an advanced row it adds 133 units, such as 275 to 408.
    p.setSectionOpen(b.advancedSectionId(), true);
    EXPECT_EQ(b.getPreferredHeight(), c.openHeight);
    for (auto* control : b.advancedControls)
        EXPECT_TRUE(control->isVisible());
}

// Phaser and flanger have a channel selector and an advanced row, while the stereo EQ and stereo
// exciter have a selector and a plot but no advanced row. The mono exciter has a plot and an
// advanced row but no selector, so its case asks for channel 2 and still expects the ids ending in
// 1.
INSTANTIATE_TEST_SUITE_P(
    Types, FxBodyTypes,
    ::testing::Values(TypeCase{ "Off", false, 0, 0, {}, {}, "", false, false, 124, 124 },
                      TypeCase{ "PhaserCh2",
                                false,
                                1,
                                1,
                                { "phsRate", "phsDepth", "phsDepthMax", "phsReso2", "phsDir2", "phsEff2" },
                                { "phsResoPh2", "phsDirPh2", "phsEffPh2" },
                                "phases of CH2",
                                false,
                                true,
                                275,
                                408 },
                      TypeCase{ "Flanger",
                                true,
                                2,
                                0,
                                { "flgRate", "flgDepth", "flgDepthMax", "flgFb", "flgDir1", "flgEff1" },
                                { "flgIn1", "flgInPh1", "flgFbPh", "flgDirPh1", "flgEffPh1" },
                                "input level and phases of CH1",
                                false,
                                true,
                                275,
                                408 },
                      TypeCase{
                          "StereoEqCh2",
                          false,
                          3,
                          1,
                          { "seqBassB2", "seqBassG2", "seqPeqB2", "seqPeqQ2", "seqPeqG2", "seqTrebB2", "seqTrebG2" },
                          {},
                          "",
                          true,
                          true,
                          246,
                          246 },
                      TypeCase{ "StereoExciter",
                                true,
                                4,
                                1,
                                { "excLvl2", "excBassB2", "excBassG2", "excTrebB2", "excTrebG2" },
                                {},
                                "",
                                true,
                                true,
                                246,
                                246 },
                      TypeCase{ "MonoExciterAlwaysChannel1",
                                true,
                                5,
                                1,
                                { "excLvl1", "excBassB1", "excBassG1", "excTrebB1", "excTrebG1" },
                                { "excP1B", "excP1Q", "excP1G", "excP2B", "excP2Q", "excP2G" },
                                "PEQ 1 and PEQ 2 of the mono exciter",
                                true,
                                false,
                                304,
                                437 },
                      TypeCase{ "Gate",
                                false,
                                6,
                                0,
                                { "gteThresh", "gteFloor", "gteAttack", "gteRelease", "gteHyst", "gteTrig" },
                                { "gtePd1", "gtePd2" },
                                "predelay of the main lines (OM p.19)",
                                false,
                                false,
                                275,
                                408 },
                      TypeCase{ "AutoPanner",
                                true,
                                7,
                                0,
                                { "apnRate", "apnWave", "apnMin", "apnMax", "apnTrig", "apnTrThr" },
                                { "apnStep", "apnStart", "apnPh1", "apnPh2" },
                                "LFO step and start, cross-mix phases",
                                false,
                                false,
                                275,
                                408 }),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(EditPanelFixture, TypeRowsAndCaptions)
{
    set("post_algo", 6);
    makePanel();
    // The auto panner is offered only after the reverb, so that block has one key more. These are
    // assertions that stop the test, because keys[7] is read next.
    ASSERT_EQ(fx(1).typeRow->keys.size(), 7);
    ASSERT_EQ(fx(3).typeRow->keys.size(), 8);
    EXPECT_EQ(fx(3).typeRow->keys[7]->getButtonText(), "APN");
    EXPECT_EQ(fx(3).typeRow->keys[7]->caption, "auto panner");
    EXPECT_EQ(fx(1).typeRow->getBounds(), juce::Rectangle<int>(146, 16, 752, 44));
    // The eighth key makes the row 108 units wider than the 752 of the other block.
    EXPECT_EQ(fx(3).typeRow->getBounds().getWidth(), 860);
    EXPECT_EQ(captions(fx(3).advancedControls), juce::StringArray({ "CH1 words", "CH2 words" }));

    // The gate's trigger names its sources by block.
    auto& trigger = dynamic_cast<q5ui::Knob&>(*fx(3).controls[5]);
    EXPECT_EQ(trigger.textFunction(2), "pre ch1+ch2");
    EXPECT_EQ(trigger.textFunction(5), "post ch1+ch2");
    set("pre_algo", 6);
    // The panel already exists here, so the new type reaches the controls only through the loop.
    // The knob is fetched after that, since the rebuild deletes the old ones.
    pump();
    auto& preTrigger = dynamic_cast<q5ui::Knob&>(*fx(1).controls[5]);
    EXPECT_EQ(preTrigger.textFunction(2), "ch1+ch2");
    // Only the block after the reverb can choose between signals before and after it, which
    // doubles its list from 3 to 6 and makes the \"pre\" and \"post\" in the names necessary.
    EXPECT_EQ(gateTriggerChoices(false).size(), 3);
    EXPECT_EQ(gateTriggerChoices(true).size(), 6);
}

TEST_F(EditPanelFixture, KnobRowsAreLaidOutPerType)
{
    set("pre_algo", 3);
    set("post_algo", 1);
    makePanel();
    // The stereo EQ's smaller knobs are centred beside the plot.
    EXPECT_EQ(fx(1).controls[0]->getBounds(), juce::Rectangle<int>(146, 96, 90, 115));
    // The knobs are 90 wide with a gap of 8: 146 + 98 = 244. They are 115 high beside a plot of
    // 152, and half of the difference of 37, rounded down, puts them 18 below the plot's top, at
    // 96.
    EXPECT_EQ(fx(1).controls[1]->getX(), 244);
    // The plot, the advanced header and the channel selector share one right edge at 1332, which
    // is 24 short of 1356. Here that is 992 + 340.
    EXPECT_EQ(fx(1).plot->getBounds(), juce::Rectangle<int>(1356 - 364, 78, 340, 152));
    EXPECT_EQ(fx(3).controls[1]->getBounds(), juce::Rectangle<int>(256, 78, 96, 123));
    EXPECT_EQ(fx(3).advancedHeader->getBounds(), juce::Rectangle<int>(106, 219, 1356 - 130, 40));
    EXPECT_EQ(fx(3).advancedControls[2]->getBounds(), juce::Rectangle<int>(358, 269, 96, 115));
    EXPECT_EQ(fx(3).channelSelector->getBounds(), juce::Rectangle<int>(1356 - 144, 22, 120, 32));
}

// Parameter values for one type, with the summary and status lines they should give.
struct TextCase
{
    const char* name;
    bool post;
    int type;
    // Ids without the block prefix, with plain values. Parameters not listed keep their defaults,
    // which also show up in the expected texts.
    std::vector<std::pair<const char*, float>> values;
    juce::StringArray summary; // parts joined by the separator
    const char* status;
};

class FxBodyTexts : public EditPanelFixture, public ::testing::WithParamInterface<TextCase>
{
};

TEST_P(FxBodyTexts, SummaryAndStatus)
{
    const auto& c = GetParam();
    const juce::String prefix = c.post ? "post" : "pre";
    set(prefix + "_algo", static_cast<float>(c.type));
    // Set after the type and before the panel is built, so the texts are made from the final
    // values.
    for (const auto& [id, value] : c.values)
        set(prefix + "_" + id, value);
    makePanel();
    auto& b = fx(c.post ? 3 : 1);
    b.channelSelector->buttons[1]->onClick(); // the summary is channel 1's whatever is shown
    pump();
    EXPECT_EQ(b.getSummaryText(), c.summary.joinIntoString(summarySeparator()));
    EXPECT_EQ(b.getStatusText(), c.status);
}

// Objects at namespace scope in one file are initialised in the order of their definition, so this
// has to stay above the table that uses it.
const juce::String dash = rangeDash();

// Expected percentages are stepped figures and not the numbers set: 10 reads 9.96% and 90 reads
// 90.04%. A phaser depth of 80 under a limit of 50 reads 50.00%. The note about separate channels
// appears for a difference in direct level, bass or treble, but not for one in phase alone.
INSTANTIATE_TEST_SUITE_P(
    Types, FxBodyTexts,
    ::testing::Values(TextCase{ "Off", false, 0, {}, { "Off (bypass)" }, "Block off: the signal passes through" },
                      TextCase{ "PhaserDepthShownCapped",
                                false,
                                1,
                                { { "phsRate", 1.5f }, { "phsDepth", 80 }, { "phsDepthMax", 50 } },
                                { "Phase shifter", "1.50Hz", "depth 50.00%", "max 50.00%", "reso 29.98%" },
                                "Phase shifter, before the reverb" },
                      TextCase{ "FlangerChannelsApart",
                                true,
                                2,
                                { { "flgDir1", 100 }, { "flgDir2", 70 } },
                                { "Flanger", "0.30Hz", "depth 0.00%", "max 100.00%", "feedback 40.04%",
                                  "CH1 / CH2 separate" },
                                "Flanger, after the reverb" },
                      TextCase{ "FlangerPhasesDoNotCount",
                                true,
                                2,
                                { { "flgDirPh2", 1 }, { "flgFbPh", 1 } },
                                { "Flanger", "0.30Hz", "depth 0.00%", "max 100.00%", "feedback 40.04%" },
                                "Flanger, after the reverb" },
                      TextCase{ "StereoEqChannel2Apart",
                                false,
                                3,
                                { { "seqBassG1", 6 }, { "seqTrebG2", -3 } },
                                { "Stereo EQ", "bass 500 Hz +6.0dB", "PEQ 1.00 kHz 0.0dB q 1.414",
                                  "treble 5.00 kHz 0.0dB", "CH2 separate" },
                                "Stereo EQ, before the reverb" },
                      TextCase{ "MonoExciter",
                                true,
                                5,
                                { { "excLvl1", 12.5f } },
                                { "Mono exciter + EQ", "+12.5%", "bass 500 Hz 0.0dB", "treble 5.00 kHz 0.0dB" },
                                "Mono exciter + EQ, after the reverb" },
                      TextCase{ "Gate",
                                false,
                                6,
                                { { "gteAttack", 12.4f } },
                                { "Gate", "threshold 4.98%", "attack 12msec", "release 80msec" },
                                "Gate, before the reverb" },
                      TextCase{ "AutoPanner",
                                true,
                                7,
                                { { "apnWave", 2 }, { "apnMin", 10 }, { "apnMax", 90 } },
                                { "Auto panner", "0.50Hz", "Special1", "9.96%" + dash + "90.04%" },
                                "Auto panner, after the reverb" }),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(EditPanelFixture, SeparatorsAreTheirUnicodeCharacters)
{
    // The dot stands between no-break spaces and an ordinary space comes last. A wrapped summary
    // can therefore break only after the dot, which stays with the part before it.
    const auto s = summarySeparator();
    ASSERT_EQ(s.length(), 4);
    EXPECT_EQ(s[0], 0x00a0);
    EXPECT_EQ(s[1], 0x00b7);
    EXPECT_EQ(s[2], 0x00a0);
    EXPECT_EQ(s[3], ' ');
    ASSERT_EQ(rangeDash().length(), 1);
    EXPECT_EQ(rangeDash()[0], 0x2013);
}

TEST_F(EditPanelFixture, PhaserDepthStopsAtTheLimit)
{
    set("pre_algo", 1);
    set("pre_phsDepthMax", 50);
    makePanel();
    auto& depth = dynamic_cast<q5ui::Knob&>(*fx(1).controls[1]);
    auto& limit = dynamic_cast<q5ui::Knob&>(*fx(1).controls[2]);
    ASSERT_TRUE(depth.slider.snap);
    // The limit acts while the user moves the knob: 80 is pulled down to 50, and 20 passes
    // unchanged.
    EXPECT_EQ(depth.slider.snapValue(80.0, juce::Slider::absoluteDrag), 50.0);
    EXPECT_EQ(depth.slider.snapValue(20.0, juce::Slider::absoluteDrag), 20.0);

    // A host value above the limit stays stored; lowering the limit leaves it too.
    set("pre_phsDepth", 45);
    // The value is read back for the later comparison instead of assuming 45, because storing it
    // may round it to a step.
    const float stored = parameterValue(processor.parameters, "pre_phsDepth");
    EXPECT_GT(stored, 44.9f);
    // The limit drops below the stored depth of about 45. Only the shown depth may follow, so that
    // raising the limit again brings the stored value back.
    limit.slider.setValue(30.0, juce::sendNotificationSync);
    EXPECT_EQ(parameterValue(processor.parameters, "pre_phsDepth"), stored);
    // The stored limit can land on a step just beside 30, so its text is taken from the parameter
    // and both beginnings are accepted.
    const auto limitText = q5ui::percentText(parameterValue(processor.parameters, "pre_phsDepthMax"));
    EXPECT_TRUE(limitText.startsWith("29.") || limitText.startsWith("30.")) << limitText;
    EXPECT_TRUE(fx(1).getSummaryText().contains("depth " + limitText));

    // The flanger's depth has no limit.
    set("pre_algo", 2);
    // This rebuild deletes the phaser's knobs, so depth and limit must not be used from here on.
    pump();
    auto& flangerDepth = dynamic_cast<q5ui::Knob&>(*fx(1).controls[1]);
    EXPECT_FALSE(flangerDepth.slider.snap);
}

TEST_F(EditPanelFixture, ChannelsMatchWithinAThousandth)
{
    makePanel();
    auto& b = fx(3);
    // With no names to compare there is nothing that differs, so the result is true.
    EXPECT_TRUE(b.channelsMatch({}));
    set("post_flgIn2", 100.0f);
    // Names are given without their channel digit: \"flgIn\" compares flgIn1 with flgIn2.
    EXPECT_TRUE(b.channelsMatch({ "flgIn", "flgDir" }));
    set("post_flgIn2", 99.9f);
    // The pair that differs stands last in the list, so a comparison that stopped at the first
    // equal pair would fail here. The next line shows that the same change does not matter when
    // its name is not asked for.
    EXPECT_FALSE(b.channelsMatch({ "flgDir", "flgIn" }));
    EXPECT_TRUE(b.channelsMatch({ "flgDir" }));
}

// Controls that a rebuild deletes only ask for it: the rebuild runs on a later turn of the
// message loop, so no control runs code after its own deletion.
TEST_F(EditPanelFixture, RebuildsFromControlsWaitForTheMessageLoop)
{
    set("pre_algo", 3);
    makePanel();
    auto& b = fx(1);
    // A SafePointer turns null when its component is deleted, so it tells whether the old control
    // still lives without touching freed memory.
    juce::Component::SafePointer<juce::Component> first(b.controls[0]);

    b.channelSelector->buttons[1]->onClick();
    // The channel itself changes within the click, while the old control stays alive and bound to
    // channel 1 until the loop runs.
    EXPECT_EQ(b.channel, 1);
    EXPECT_NE(first.getComponent(), nullptr);
    EXPECT_EQ(boundParameterId(processor, *b.controls[0]), "pre_seqBassB1");
    pump();
    EXPECT_EQ(first.getComponent(), nullptr);
    EXPECT_EQ(boundParameterId(processor, *b.controls[0]), "pre_seqBassB2");

    // A type key: the click sets the type at once; the controls change later.
    first = b.controls[0];
    // Key 1 stands for type 1. The current type is already new before the pump, although the
    // controls on show still belong to the old one.
    b.typeRow->keys[1]->onClick();
    EXPECT_EQ(b.currentType(), 1);
    EXPECT_NE(first.getComponent(), nullptr);
    pump();
    EXPECT_EQ(first.getComponent(), nullptr);
    EXPECT_EQ(boundParameterId(processor, *b.controls[0]), "pre_phsRate");

    // The host changes the type: no click needed.
    set("pre_algo", 6);
    // A change from outside takes the same delayed path, so the new controls and bindings are
    // there only after the pump.
    pump();
    EXPECT_EQ(boundParameterId(processor, *b.controls[0]), "pre_gteThresh");
    EXPECT_EQ(b.getShortCode(), "GTE");
}

TEST_F(EditPanelFixture, AdvancedHeaderTogglesItsRow)
{
    set("post_algo", 7);
    auto& p = makePanel();
    auto& b = fx(3);
    // Kept as a plain pointer to show later that the header is still the same object. The toggle
    // runs inside the header's own mouse handler, so a rebuild there would delete the component
    // that is executing.
    auto* header = b.advancedHeader.get();
    EXPECT_FALSE(b.advancedControls[0]->isVisible());
    header->mouseUp(mouseRelease(*header, { 300.0f, 20.0f }, false));
    // The section is open as soon as the handler returns, and the row becomes visible without a
    // pump, because the existing controls are shown and not rebuilt.
    EXPECT_TRUE(p.isSectionOpen("postadv"));
    EXPECT_EQ(b.advancedHeader.get(), header);
    EXPECT_TRUE(b.advancedControls[0]->isVisible());
    // The open sections are kept in the state as one comma-separated list. The reverb's section
    // was open already, so the new id is added after it.
    EXPECT_EQ(state().getProperty("uiOpen").toString(), "rev,postadv");
}
} // namespace
