/*
 * Checks the body of the edit panel's reverb section: the controls it builds for each algorithm
 * and channel, the texts in its headers, its layout, and how it follows clicks and host changes. A
 * test usually sets parameters, makes the panel and then reads the body through rev(). A later
 * change of algorithm, mono block, sync or channel rebuilds the controls, and that happens in
 * pump(), so pointers to controls taken before it must be fetched again afterwards. The last test
 * needs no panel and checks the column arithmetic of the tap rows alone.
 */
#include "RevBodyFixture.h"

#include "ParameterFixture.h"
#include "editor/editpanel/TempoSyncControls.h"

#include <thread>

namespace
{
// One setting of the block and the body expected from it. The id lists are compared in order, and
// an empty id in them stands for a sync group that has no knob. The two heights are the preferred
// ones with the advanced part closed and open.
struct AlgorithmCase
{
    const char* name;
    int algorithm;
    // Written for all cases, though the REV1 and REV2 rows exist only under algorithm 6.
    int mono1, mono2;
    bool sync1;
    int channel;
    juce::StringArray main, advanced;
    juce::StringArray predelayTimes, reflectionTimes, mixLevels;
    const char* subtitle;
    bool header;
    int closedHeight, openHeight;
};

class RevBodyAlgorithms : public RevBodyFixture, public ::testing::WithParamInterface<AlgorithmCase>
{
};

// The parameters are set before the panel is made, so the first build already sees them. The body
// is checked with the advanced part closed, then opened and checked again without a pump, because
// opening shows controls that are already built and needs no rebuild.
TEST_P(RevBodyAlgorithms, BuildTheControlsOfTheShownChannel)
{
    const auto& c = GetParam();
    set("rev_algorithm", static_cast<float>(c.algorithm));
    set("mono_rev1", static_cast<float>(c.mono1));
    set("mono_rev2", static_cast<float>(c.mono2));
    set("mono_rev1Sync", c.sync1 ? 1.0f : 0.0f);
    auto& p = makePanel();
    auto& b = rev();
    if (c.channel == 1)
    {
        b.channelSelector->buttons[1]->onClick();
        pump();
    }

    // Algorithms 1 to 3 are the ones with two channels, so only they show the plots and the
    // channel selector. Gate and early reflections count as not stereo here, although their status
    // text speaks of stereo in and out.
    const bool stereo = c.algorithm >= 1 && c.algorithm <= 3;
    EXPECT_EQ(drivenIds(b.controls), c.main);
    EXPECT_EQ(drivenIds(b.advancedControls), c.advanced);
    // Field 0 is a row's time and field 1 its level. The mix rows have no time field, which is why
    // they are told apart by their levels below.
    EXPECT_EQ(rowIds(b.predelayRows, 0), c.predelayTimes);
    EXPECT_EQ(rowIds(b.reflectionRows, 0), c.reflectionTimes);
    EXPECT_EQ(rowIds(b.mixRows, 1), c.mixLevels);
    // The subtitle is compared even when the header is hidden: Off still carries the text of the
    // delay 2 predelay.
    EXPECT_EQ(b.advancedHeader->subtitle, c.subtitle);
    EXPECT_EQ(b.advancedHeader->isVisible(), c.header);
    EXPECT_EQ(b.tapPlot->isVisible(), stereo);
    EXPECT_EQ(b.decayPlot->isVisible(), stereo);
    EXPECT_EQ(b.channelSelector->isVisible(), stereo);
    EXPECT_EQ(b.algorithmRow->isVisible(), c.algorithm != 6);
    EXPECT_EQ(b.monoRows.size(), c.algorithm == 6 ? 2 : 0);
    EXPECT_EQ(b.tapPlot->channel, c.channel);
    EXPECT_EQ(b.getPreferredHeight(), c.closedHeight);
    // While the section is closed the advanced controls exist and are only hidden, so their ids
    // could be read above.
    for (auto* control : b.advancedControls)
        EXPECT_FALSE(control->isVisible());
    for (auto& row : b.predelayRows)
        EXPECT_FALSE(row.levelField->isVisible());

    p.setSectionOpen("revadv", true);
    EXPECT_EQ(b.getPreferredHeight(), c.openHeight);
    for (auto* control : b.advancedControls)
        EXPECT_TRUE(control->isVisible());
    for (auto* rows : { &b.predelayRows, &b.reflectionRows, &b.mixRows })
        for (auto& row : *rows)
            EXPECT_TRUE(row.levelField->isVisible() && row.phaseSwitch->isVisible());
}

// Hall, Room and Plate share these six on channel 1, and channel 2 changes only the predelay's id.
// Other tests reach the knobs by their place in this order, for instance index 3 for predelay 1
// and index 4 for the spread.
const juce::StringArray stereoMain{
    "rev_rtIdx", "rev_sizeB", "rev_rotHigh", "rev_pd1Time", "rev_spreadB", "rev_presCtl"
};
const juce::StringArray tailBass{ "rev_rbFreqB", "rev_bassGain" };
const juce::StringArray hallPredelays{ "rev_pd1Time", "rev_pd2Time", "rev_cpdTime" };
const juce::StringArray hallReflections{ "rev_er1Time", "rev_er2Time", "rev_er2ndTime", "rev_erCrTime" };
const juce::StringArray mix1{ "revc_revLvl1", "revc_dirLvl1" };
const char* const hallSubtitle = "tail bass, predelays, early reflections, REVC block mix (CH1)";

// Opening Hall adds 200 to the height (306 to 506), while Plate adds 230 because its boxes hold
// five rows instead of four. Mono-ST shows the delay 1 time and feedback knobs even when neither
// block is a delay. With REV1 on delay 1 no second time knob appears, and with sync on the note
// value takes the place of the time. With REV1 on delay 2 and no sync the group has no knob, hence
// the leading empty id, and the time knob stays for delay 1.
INSTANTIATE_TEST_SUITE_P(
    Algorithms, RevBodyAlgorithms,
    ::testing::Values(
        AlgorithmCase{ "Off", 0, 1, 2, false, 0, {}, {}, {}, {}, {}, "delay 2: predelay", false, 126, 126 },
        AlgorithmCase{ "Hall", 1, 1, 2, false, 0, stereoMain, tailBass, hallPredelays, hallReflections, mix1,
                       hallSubtitle, true, 306, 506 },
        AlgorithmCase{ "HallChannel2",
                       1,
                       1,
                       2,
                       false,
                       1,
                       { "rev_rtIdx", "rev_sizeB", "rev_rotHigh", "rev_pd1Time2", "rev_spreadB", "rev_presCtl" },
                       tailBass,
                       { "rev_pd1Time2", "rev_pd2Time2", "rev_cpdTime2" },
                       { "rev_er1Time2", "rev_er2Time2", "rev_er2ndTime2", "rev_erCrTime2" },
                       { "revc_revLvl2", "revc_dirLvl2" },
                       "tail bass, predelays, early reflections, REVC block mix (CH2)",
                       true,
                       306,
                       506 },
        AlgorithmCase{ "Room", 2, 1, 2, false, 0, stereoMain, tailBass, hallPredelays, hallReflections, mix1,
                       hallSubtitle, true, 306, 506 },
        AlgorithmCase{ "PlateWithItsDerivedTaps",
                       3,
                       1,
                       2,
                       false,
                       0,
                       stereoMain,
                       {},
                       { "rev_pd1Time", "rev_pd2Time", "rev_pd2ndTime", "rev_cpdTime", "rev_cpd2ndTime" },
                       { "rev_er1Time", "rev_er2Time", "rev_er3Time", "rev_er2ndTime", "rev_erCrTime" },
                       mix1,
                       "predelays, early reflections, REVC block mix (CH1)",
                       true,
                       306,
                       536 },
        AlgorithmCase{ "EarlyRef", 4, 1, 2, false, 0, {}, {}, {}, {}, {}, "delay 2: predelay", false, 126, 126 },
        AlgorithmCase{ "Gate",
                       5,
                       1,
                       2,
                       false,
                       0,
                       { "gate_time", "gate_form", "gate_direction", "gate_release" },
                       {},
                       {},
                       {},
                       {},
                       "delay 2: predelay",
                       false,
                       219,
                       219 },
        AlgorithmCase{ "MonoPlateAndGate",
                       6,
                       1,
                       2,
                       false,
                       0,
                       { "d1_time", "d1_fb" },
                       { "d2_predelay" },
                       {},
                       {},
                       {},
                       "delay 2: predelay",
                       true,
                       381,
                       499 },
        AlgorithmCase{ "MonoDelay1HasNoSeparateTime",
                       6,
                       4,
                       1,
                       false,
                       0,
                       { "d1_time", "d1_fb" },
                       { "d2_predelay" },
                       {},
                       {},
                       {},
                       "delay 2: predelay",
                       true,
                       381,
                       499 },
        AlgorithmCase{ "MonoDelay2AndDelay1",
                       6,
                       5,
                       4,
                       false,
                       0,
                       { "", "d1_time", "d1_fb" },
                       { "d2_predelay" },
                       {},
                       {},
                       {},
                       "delay 2: predelay",
                       true,
                       381,
                       499 },
        AlgorithmCase{ "MonoDelay1Synced",
                       6,
                       4,
                       0,
                       true,
                       0,
                       { "mono_rev1Div", "d1_fb" },
                       { "d2_predelay" },
                       {},
                       {},
                       {},
                       "delay 2: predelay",
                       true,
                       381,
                       499 }),
    [](const auto& row) { return std::string(row.param.name); });

// No algorithm is chosen before the panel is made, so the first checks rest on the processor
// starting with Hall's controls. The same body is then taken through Room, Hall, Gate and Mono-ST,
// with a pump after each change.
TEST_F(RevBodyFixture, ControlDetailsOfHallAndMonoSt)
{
    auto& p = makePanel();
    auto& b = rev();
    // Looks the knob up again on each call, because a rebuild replaces the controls. The cast to a
    // reference throws if the control at that index is of another kind.
    auto knob = [&b](int i) -> q5ui::Knob& { return dynamic_cast<q5ui::Knob&>(*b.controls[i]); };
    EXPECT_EQ(knob(3).label, "predelay 1");
    EXPECT_EQ(knob(3).caption, "time CH1");
    EXPECT_EQ(knob(5).caption, "control");
    // Knobs in the main row are drawn larger than those in the advanced boxes, with a radius of 22
    // against 18.
    EXPECT_EQ(knob(0).slider.style.radius, 22.0f);
    EXPECT_EQ(dynamic_cast<q5ui::Knob&>(*b.advancedControls[0]).slider.style.radius, 18.0f);
    EXPECT_EQ(b.mixRows[0].label, "reverb");
    EXPECT_EQ(b.mixRows[1].label, "direct");
    EXPECT_EQ(b.mixRows[0].timeField, nullptr);
    EXPECT_EQ(b.reflectionRows[3].label, "cross early ref.");
    EXPECT_EQ(b.mixRows[1].phaseSwitch->onButton.getButtonText(), "INV");
    EXPECT_EQ(drivenId(*b.mixRows[1].phaseSwitch), "revc_dirPh1");
    EXPECT_EQ(drivenId(*b.predelayRows[2].levelField), "rev_cpdLevel");
    EXPECT_EQ(drivenId(*b.predelayRows[2].phaseSwitch), "rev_cpdPhase");

    // The rebuild sets this editor's display class: Room's reverb time and size have fine steps.
    set("rev_algorithm", 2);
    pump();
    EXPECT_EQ(p.getDisplayClass(), ReverbTimeClass::Room);
    // The same step reads differently by class: 100 is 4.00 sec in Room but 10.0 sec in Hall
    // below. The text function must therefore follow the algorithm, not only the number it is
    // given.
    EXPECT_EQ(knob(0).textFunction(100), "4.00 sec");
    EXPECT_EQ(knob(1).textFunction(45), "4.50");
    set("rev_algorithm", 1);
    pump();
    EXPECT_EQ(knob(0).textFunction(100), "10.0 sec");
    // Index 4 is the spread. Its step 45 reads 2.25 in Hall, which fits step 20 reading 1.00 in
    // the summary test, both at 0.05 a step.
    EXPECT_EQ(knob(4).textFunction(45), "2.25");

    set("rev_algorithm", 5);
    pump();
    EXPECT_EQ(knob(1).textFunction(2), "exponential1");
    EXPECT_EQ(knob(2).textFunction(1), "reverse");
    // A direction above 1 also reads as reverse, so a number beyond the known choices still gets a
    // name.
    EXPECT_EQ(knob(2).textFunction(7), "reverse");

    set("rev_algorithm", 6);
    pump();
    EXPECT_EQ(knob(0).caption, "delay 1");
    EXPECT_EQ(knob(1).label, "feedback");
    EXPECT_EQ(knob(1).caption, "delay 1");
    EXPECT_EQ(knob(1).textFunction(12.5), "12.50%");
}

TEST_F(RevBodyFixture, AlgorithmAndModeKeys)
{
    makePanel();
    auto& b = rev();
    juce::StringArray codes, captions;
    for (auto* key : b.algorithmRow->keys)
    {
        codes.add(key->getButtonText());
        captions.add(key->caption);
    }
    EXPECT_EQ(codes, juce::StringArray({ "OFF", "HLR", "RMR", "PLR", "GTR", "ERF" }));
    EXPECT_EQ(captions, juce::StringArray({ "bypass", "hall", "room", "plate", "gate", "early ref." }));
    EXPECT_EQ(b.stereoKey.getButtonText(), "ST-ST");
    EXPECT_EQ(b.stereoKey.caption, "stereo reverb");
    EXPECT_EQ(b.monoKey.caption, "REV1 + REV2");
    EXPECT_EQ(b.stereoKey.ledState, 1);
    EXPECT_EQ(b.monoKey.ledState, 0);

    // The keys are not in the order of the algorithm numbers: key 5, ERF, sets algorithm 4 and key
    // 4, GTR, sets algorithm 5. The number follows a click at once, whereas LEDs and rows are
    // checked only after a pump.
    b.algorithmRow->keys[5]->onClick();
    EXPECT_EQ(b.currentAlgorithm(), 4);
    b.algorithmRow->keys[4]->onClick();
    EXPECT_EQ(b.currentAlgorithm(), 5);

    b.monoKey.onClick();
    EXPECT_EQ(b.currentAlgorithm(), 6);
    pump();
    EXPECT_FALSE(b.algorithmRow->isVisible());
    EXPECT_EQ(b.monoKey.ledState, 1);
    EXPECT_EQ(b.stereoKey.ledState, 0);
    // An assertion that ends the test, because the rows are indexed right after it.
    ASSERT_EQ(b.monoRows.size(), 2);
    juce::StringArray monoCodes;
    for (auto* key : b.monoRows[0]->keys)
        monoCodes.add(key->getButtonText());
    EXPECT_EQ(monoCodes, juce::StringArray({ "OFF", "PLT", "GTE", "ERF", "DL1", "DL2" }));
    EXPECT_EQ(b.monoRows[1]->keys[4]->caption, "delay 1");

    // Leaving Mono-ST selects Hall, algorithm 1, and not the Gate that was set before Mono-ST.
    b.stereoKey.onClick();
    EXPECT_EQ(b.currentAlgorithm(), 1);
    pump();
    EXPECT_TRUE(b.algorithmRow->isVisible());
    EXPECT_EQ(b.stereoKey.ledState, 1);

    // ST-ST on a stereo algorithm sends nothing to the host.
    GestureCounter counter(processor);
    // The counter was made only now, so the clicks above are not in its numbers. Gestures and
    // value changes are both checked, since either would reach the host.
    b.stereoKey.onClick();
    EXPECT_EQ(counter.begins.load(), 0);
    EXPECT_EQ(counter.changes.load(), 0);
    EXPECT_EQ(b.currentAlgorithm(), 1);
}

struct StatusCase
{
    int result;
    const char* text; // empty: the ordinary texts stay
};

class RevBodyCompileStatus : public RevBodyFixture, public ::testing::WithParamInterface<StatusCase>
{
};

// Room is set so that the ordinary texts are known. The result is stored straight into the
// processor and no pump follows, so the texts have to be worked out from it when they are asked
// for.
TEST_P(RevBodyCompileStatus, InTheOpenAndTheClosedHeader)
{
    const auto& c = GetParam();
    set("rev_algorithm", 2);
    makePanel();
    processor.compileResult.store(c.result);
    const juce::String text(c.text);
    EXPECT_EQ(rev().compileStatusText(), text);
    EXPECT_EQ(rev().getStatusText(),
              text.isEmpty() ? juce::String("Room reverberation, stereo in / stereo out") : text);
    // Compares two conditions, so it covers both directions: the summary starts with the
    // algorithm's name exactly when there is no message to show.
    EXPECT_EQ(rev().getSummaryText().startsWith("Room"), text.isEmpty());
    if (text.isNotEmpty())
    {
        EXPECT_EQ(rev().getSummaryText(), text);
    }
}

// The last three digits of a result from 3001 to 3999 become the cell number, padded with zeros:
// 3007 gives P007 and 3093 gives P093. 3000 has a message of its own, and the neighbours 2093 and
// 4000 show that results outside this range leave the ordinary texts alone.
INSTANTIATE_TEST_SUITE_P(
    Results, RevBodyCompileStatus,
    ::testing::Values(StatusCase{ 0, "" }, StatusCase{ 1000, "" }, StatusCase{ 2093, "" }, StatusCase{ 4000, "" },
                      StatusCase{ 3000, "REVERB: no factory cells for this algorithm, signal passes through" },
                      StatusCase{ 3007, "REVERB: factory cells P007, edits not applied" },
                      StatusCase{ 3093, "REVERB: factory cells P093, edits not applied" },
                      StatusCase{ 3999, "REVERB: factory cells P999, edits not applied" }),
    [](const auto& row) { return std::to_string(row.param.result); });

// The parameters to set, and the three texts expected from them. A timeUnit of 0 shows times in
// words and 1 shows them in msec.
struct TextCase
{
    const char* name;
    std::vector<std::pair<const char*, float>> values;
    int timeUnit;
    juce::StringArray summary; // parts joined by the separator
    const char* status;
    const char* code;
};

class RevBodyTexts : public RevBodyFixture, public ::testing::WithParamInterface<TextCase>
{
};

TEST_P(RevBodyTexts, SummaryStatusAndCode)
{
    const auto& c = GetParam();
    for (const auto& [id, value] : c.values)
        set(id, value);
    makePanel();
    // The unit is one variable for the whole editor and not part of the panel. Each case sets it,
    // 0 included, so that it does not depend on what was left there.
    q5ui::timeUnitMode = static_cast<DelayUnit>(c.timeUnit);
    auto& b = rev();
    if (b.channelSelector->isVisible())
    {
        b.channelSelector->buttons[1]->onClick(); // the summary is channel 1's whatever is shown
        pump();
    }
    EXPECT_EQ(b.getSummaryText(), c.summary.joinIntoString(summarySeparator()));
    EXPECT_EQ(b.getStatusText(), c.status);
    EXPECT_EQ(b.getShortCode(), c.code);
}

// Hall's channel 2 predelay is set to 9 words so that a summary taken from the wrong channel would
// differ from the expected 1024. In Room 400 words read as 10.00 msec, that is 40 words to the
// msec. The summary has its own short names too: gate form 2 is "Exp 1" here but "exponential1" on
// the knob.
INSTANTIATE_TEST_SUITE_P(
    Algorithms, RevBodyTexts,
    ::testing::Values(
        TextCase{ "Off", { { "rev_algorithm", 0 } }, 0, { "Off" }, "Block off: the signal passes through", "OFF" },
        TextCase{ "Hall",
                  { { "rev_algorithm", 1 },
                    { "rev_rtIdx", 50 },
                    { "rev_sizeB", 24 },
                    { "rev_pd1Time", 1024 },
                    { "rev_pd1Time2", 9 },
                    { "rev_spreadB", 20 } },
                  0,
                  { "Hall", "5.0 sec", "size 1.20", "predelay 1 1024 words", "spread 1.00" },
                  "Hall reverberation, stereo in / stereo out",
                  "HLR" },
        TextCase{ "RoomInMsec",
                  { { "rev_algorithm", 2 },
                    { "rev_rtIdx", 60 },
                    { "rev_sizeB", 15 },
                    { "rev_pd1Time", 400 },
                    { "rev_spreadB", 5 } },
                  1,
                  { "Room", "2.40 sec", "size 1.50", "predelay 1 10.00 msec", "spread 0.50" },
                  "Room reverberation, stereo in / stereo out",
                  "RMR" },
        TextCase{ "EarlyRef",
                  { { "rev_algorithm", 4 } },
                  0,
                  { "Early reflections" },
                  "Early reflections, stereo in / stereo out",
                  "ERF" },
        TextCase{ "Gate",
                  { { "rev_algorithm", 5 }, { "gate_time", 800 }, { "gate_form", 2 }, { "gate_direction", 1 } },
                  0,
                  { "Gate reverb", "800 words", "Exp 1", "Reverse" },
                  "Gate reverberation, stereo in / stereo out",
                  "GTR" },
        TextCase{ "Mono",
                  { { "rev_algorithm", 6 }, { "mono_rev1", 4 }, { "mono_rev2", 5 } },
                  0,
                  { "Mono-ST", "REV1 Delay 1", "REV2 Delay 2" },
                  "Mono in, two blocks in parallel (REV1 + REV2)",
                  "M-S" }),
    [](const auto& row) { return std::string(row.param.name); });

// Rebuilds are counted by the identity of the first control: a rebuild deletes it.
TEST_F(RevBodyFixture, HostChangesRebuildOnceAndTheFirstReportsDoNot)
{
    set("mono_rev1", 1);
    set("mono_rev2", 5);
    makePanel();
    auto& b = rev();
    // A SafePointer turns null when its component is deleted. It therefore shows a rebuild even if
    // a new control is placed at the old address, which a plain pointer could not.
    juce::Component::SafePointer<juce::Component> hallKnob(b.controls[0]);

    // The host switches to Mono-ST from its own thread; the LEDs and the body follow without a click.
    std::thread host(
        [this]
        {
            auto* p = processor.parameters.getParameter("rev_algorithm");
            // The host side works with values from 0 to 1, so algorithm 6 has to be converted
            // first.
            p->setValueNotifyingHost(p->convertTo0to1(6.0f));
        });
    // Joined before the pump, so the change is certain to have been made when the message loop
    // runs.
    host.join();
    pump();
    EXPECT_EQ(hallKnob.getComponent(), nullptr);
    EXPECT_EQ(b.monoKey.ledState, 1);
    ASSERT_EQ(b.monoRows.size(), 2);
    ASSERT_EQ(b.controls.size(), 3); // REV2's sync group, "time", "feedback"
    auto* group = dynamic_cast<SyncTimeGroup*>(b.controls[0]);
    ASSERT_NE(group, nullptr);
    // REV2 is on delay 2 with sync off, where the group offers only its sync toggle.
    EXPECT_EQ(group->timeKnob, nullptr);
    juce::Component::SafePointer<juce::Component> first(b.controls[0]);
    juce::Component::SafePointer<juce::Component> row(b.monoRows[0]);
    pump();
    EXPECT_EQ(first.getComponent(), b.controls[0]); // the new rows' and the toggle's first reports did nothing
    EXPECT_EQ(row.getComponent(), b.monoRows[0]);

    // The host switches REV2's tempo sync on: the group comes back with the note-value knob.
    set("mono_rev2Sync", 1);
    pump();
    EXPECT_EQ(first.getComponent(), nullptr);
    group = dynamic_cast<SyncTimeGroup*>(b.controls[0]);
    ASSERT_NE(group, nullptr);
    ASSERT_NE(group->timeKnob, nullptr);
    EXPECT_EQ(drivenId(*group->timeKnob), "mono_rev2Div");
    // Watches the new group from here on; the pump after it must not bring a second rebuild.
    first = b.controls[0];
    pump();
    EXPECT_EQ(first.getComponent(), b.controls[0]);

    // A mono row rebuilds on another value only.
    set("mono_rev1", 1);
    // REV1 was already 1, so writing 1 again must leave the controls in place, while 2 below
    // replaces them and changes the summary to Gate.
    pump();
    EXPECT_EQ(first.getComponent(), b.controls[0]);
    set("mono_rev1", 2);
    pump();
    EXPECT_EQ(first.getComponent(), nullptr);
    EXPECT_EQ(b.getSummaryText(),
              juce::StringArray({ "Mono-ST", "REV1 Gate", "REV2 Delay 2" }).joinIntoString(summarySeparator()));
}

TEST_F(RevBodyFixture, ClickedSyncKeyRebuildsWithTheNoteValueKnob)
{
    set("rev_algorithm", 6);
    set("mono_rev1", 4);
    makePanel();
    auto& b = rev();
    auto* group = dynamic_cast<SyncTimeGroup*>(b.controls[0]);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(drivenId(*group), "d1_time");
    EXPECT_EQ(group->timeKnob->caption, "REV1" + summarySeparator() + "delay 1");
    EXPECT_EQ(group->toggle->syncKey.ledState, 0);
    EXPECT_TRUE(group->toggle->syncKey.isVisible());
    // In the sync style used here a single key switches the tempo sync, and the WORD and SYNC
    // buttons of the other style stay hidden.
    EXPECT_FALSE(group->toggle->wordButton.isVisible());

    // The key belongs to the group that the rebuild deletes. If the rebuild ran inside the click,
    // the key would be destroyed while its own handler was still running.
    group->toggle->syncKey.onClick();
    EXPECT_TRUE(parameterIsOn(processor.parameters, "mono_rev1Sync"));
    EXPECT_EQ(b.controls[0], group); // the rebuild waits for the message loop
    pump();
    // The old pointer is dead after the pump, so the group is fetched again before anything is
    // read from it.
    group = dynamic_cast<SyncTimeGroup*>(b.controls[0]);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(drivenId(*group), "mono_rev1Div");
    EXPECT_EQ(group->toggle->syncKey.ledState, 1);
    ASSERT_EQ(b.controls.size(), 2);
    EXPECT_EQ(drivenId(*b.controls[1]), "d1_fb");
}

// At the real body width, 1356: the boxes and columns of Hall and Plate, and Mono-ST's rows.
TEST_F(RevBodyFixture, LayoutAtTheBodyWidth)
{
    auto& p = makePanel();
    p.setSectionOpen("revadv", true);
    auto& b = rev();
    // The numbers below hold for this width only, so the test ends here if it differs.
    ASSERT_EQ(b.getWidth(), 1356);
    EXPECT_EQ(b.stereoKey.getBounds(), juce::Rectangle<int>(146, 16, 150, 44));
    EXPECT_EQ(b.monoKey.getBounds(), juce::Rectangle<int>(300, 16, 150, 44));
    // Six keys of 104 with gaps of 4 make 624 + 20 = 644.
    EXPECT_EQ(b.algorithmRow->getBounds(), juce::Rectangle<int>(552, 16, 644, 44));
    EXPECT_EQ(b.channelSelector->getBounds(), juce::Rectangle<int>(1212, 22, 120, 32));
    EXPECT_EQ(b.controls[0]->getBounds(), juce::Rectangle<int>(146, 92, 96, 123));
    // The main knobs are 96 wide and 14 apart, which gives the step of 110.
    EXPECT_EQ(b.controls[5]->getX(), 146 + 5 * 110);
    EXPECT_EQ(b.tapPlot->getBounds(), juce::Rectangle<int>(922, 78, 204, 152));
    EXPECT_EQ(b.decayPlot->getBounds(), juce::Rectangle<int>(1132, 78, 214, 152));
    EXPECT_EQ(b.advancedHeader->getBounds(), juce::Rectangle<int>(106, 248, 1226, 40));
    const int v = 298;
    // The four boxes and three gaps of 14 fill the span from 146 to 1332: 250 + 322 + 322 + 250 +
    // 42 = 1186. The outer two keep their 250, and the tap boxes share the rest.
    EXPECT_EQ(b.boxes[0], juce::Rectangle<int>(146, v, 250, 190));
    EXPECT_EQ(b.boxes[1], juce::Rectangle<int>(410, v, 322, 190));
    EXPECT_EQ(b.boxes[2], juce::Rectangle<int>(746, v, 322, 190));
    EXPECT_EQ(b.boxes[3], juce::Rectangle<int>(1082, v, 250, 190));
    EXPECT_EQ(b.advancedControls[1]->getBounds(), juce::Rectangle<int>(146 + 12 + 114, v + 56, 104, 115));
    // Box 1, 322 wide: label 77, time 83, level 75, phase min(84, 59).
    EXPECT_EQ(b.predelayRows[1].timeField->getBounds(), juce::Rectangle<int>(501, v + 90, 77, 24));
    // The columns start 12 inside the box, at 422. The label's 77 leads to 499 and the time's 83
    // to 582, and a field begins 2 after its column's edge and is 6 narrower than the column: 584
    // and 69. Rows are 30 apart, the first at v + 60.
    EXPECT_EQ(b.predelayRows[1].levelField->getBounds(), juce::Rectangle<int>(584, v + 90, 69, 24));
    EXPECT_EQ(b.predelayRows[1].phaseSwitch->getBounds(), juce::Rectangle<int>(659, v + 91, 59, 24));
    EXPECT_EQ(b.mixRows[1].levelField->getBounds(), juce::Rectangle<int>(1164, v + 92, 88, 26));
    EXPECT_EQ(b.mixRows[1].phaseSwitch->getBounds(), juce::Rectangle<int>(1258, v + 93, 60, 26)); // 14 inside the box

    set("rev_algorithm", 3);
    pump();
    // Plate has no tail bass, so its box shrinks to nothing. The freed 250 and one gap of 14 go to
    // the two tap boxes, 132 each, which takes them from 322 to 454.
    EXPECT_EQ(b.boxes[0].getWidth(), 0);
    EXPECT_EQ(b.boxes[1], juce::Rectangle<int>(146, v, 454, 220));
    EXPECT_EQ(b.boxes[2], juce::Rectangle<int>(614, v, 454, 220));
    EXPECT_EQ(b.boxes[3], juce::Rectangle<int>(1082, v, 250, 220));
    // Box 2, 454 wide: label 111, time 121, level 108, phase 84.
    EXPECT_EQ(b.reflectionRows[4].timeField->getBounds(), juce::Rectangle<int>(739, v + 180, 115, 24));
    EXPECT_EQ(b.reflectionRows[4].levelField->getBounds(), juce::Rectangle<int>(860, v + 180, 102, 24));
    // The column would leave 86 for the switch, so here the limit of 84 decides, unlike in the
    // narrower box of Hall.
    EXPECT_EQ(b.reflectionRows[4].phaseSwitch->getBounds(), juce::Rectangle<int>(968, v + 181, 84, 24));

    state().setProperty("uiSyncStyle", 1, nullptr);
    set("mono_rev1", 5);
    set("mono_rev2", 4);
    set("mono_rev2Sync", 1);
    set("rev_algorithm", 6);
    pump();
    // Six keys of 96 with gaps of 4 make 576 + 20 = 596, and the second row follows 8 below the
    // first.
    EXPECT_EQ(b.monoRows[0]->getBounds(), juce::Rectangle<int>(146, 78, 596, 44));
    EXPECT_EQ(b.monoRows[1]->getBounds(), juce::Rectangle<int>(146, 130, 596, 44));
    // REV1 Delay 2 unsynced: the two buttons only; REV2 synced: knob and buttons; then "feedback".
    ASSERT_EQ(b.controls.size(), 3);
    EXPECT_EQ(b.controls[0]->getBounds(), juce::Rectangle<int>(146, 182, 54, 123));
    // Each control starts 14 after the one before, whatever its width: 146 + 54 + 14 = 214, then
    // 214 + 154 + 14 = 382. A group without a knob thus moves the others to the left.
    EXPECT_EQ(b.controls[1]->getBounds(), juce::Rectangle<int>(214, 182, 154, 123));
    EXPECT_EQ(b.controls[2]->getBounds(), juce::Rectangle<int>(382, 182, 96, 123));
    EXPECT_EQ(b.advancedHeader->getBounds().getY(), 323);
    EXPECT_EQ(b.advancedControls[0]->getBounds(), juce::Rectangle<int>(146, 373, 96, 115));
}

struct ColumnCase
{
    int width;
    std::array<int, 4> columns; // label, time, level widths and the phase switch width
};

// Covers two narrow boxes, where the space left over sets the width of the phase switch, and two
// wide ones, where its upper limit does.
TEST(TapGridColumns, FollowTheBoxWidth)
{
    for (const auto& c : { ColumnCase{ 330, { 79, 86, 77, 60 } }, ColumnCase{ 322, { 77, 83, 75, 59 } },
                           ColumnCase{ 454, { 111, 121, 108, 84 } }, ColumnCase{ 462, { 113, 123, 110, 84 } } })
    {
        // The box starts at 100 and not at 0, so edges that ignored the box's own position would
        // fail. The result holds five edges, from 12 inside the left side to 12 inside the right.
        const auto e = tapGridColumns({ 100, 0, c.width, 200 });
        EXPECT_EQ(e[0], 112) << c.width;
        EXPECT_EQ(e[1] - e[0], c.columns[0]) << c.width;
        EXPECT_EQ(e[2] - e[1], c.columns[1]) << c.width;
        EXPECT_EQ(e[3] - e[2], c.columns[2]) << c.width;
        // The switch gets the last column less 4, up to 84. At a width of 330 the inner 306 less
        // 79, 86 and 77 leaves 64, so 60; at 462 it leaves 92, and 88 is cut to 84.
        EXPECT_EQ(juce::jmin(84, e[4] - e[3] - 4), c.columns[3]) << c.width;
        EXPECT_EQ(e[4], 100 + c.width - 12) << c.width;
    }
}
} // namespace
