/*
 * Pins down the parameters the processor registers: their order, ids, ranges, defaults, names,
 * choice texts and skews. Tests read them from a freshly built plugin and compare them with
 * literal values written here, so a change to the layout must be made in both places. The order
 * tests work by position: 5 to 104 are the reverb ids, 105 to 175 the pre block, 176 to 260 the
 * post block, 261 to 272 the mixers and 273 to 276 the sync settings. The last tests check the
 * sorted table that findParameterValue searches.
 */
#include "EffectParameters.h"
#include "PluginProcessor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace
{
enum class Kind
{
    Float,
    Int,
    Bool,
    Choice
};

// One parameter as a host and the engine should see it. The numbers are plain values, not
// normalised ones, and a choice is given by its index. The step is compared for Float rows only.
struct Expected
{
    const char* id;
    const char* name;
    Kind kind;
    float min, max, step, def;
    const char* label;
};

// This is 100 / 1024, which a float holds exactly. A default such as 70 falls between steps: 70 /
// 0.09765625 is 716.8, so it lands on step 717, about 70.02.
constexpr float lvl = 0.09765625f;

// Transcribed from the parameter tables, a fair sample of every family.
const Expected expectedRows[] = {
    { "inputGain", "Input", Kind::Float, 0, 100, 0.1f, 100, "%" },
    { "dryLevel", "Dry", Kind::Float, 0, 100, 0.1f, 100, "%" },
    { "effectLevel", "Effect", Kind::Float, 0, 100, 0.1f, 100, "%" },
    { "presetIndex", "Preset", Kind::Int, 0, 99, 1, 0, "" },
    { "bypass", "Bypass", Kind::Bool, 0, 1, 1, 0, "" },
    { "analog", "Analog", Kind::Bool, 0, 1, 1, 0, "" },
    { "rev_algorithm", "Reverb Algo", Kind::Choice, 0, 6, 1, 1, "" },
    { "rev_rtIdx", "reverb time", Kind::Int, 3, 189, 1, 20, "" },
    { "rev_spreadB", "spread", Kind::Int, 5, 25, 1, 20, "" },
    { "rev_sizeB", "size", Kind::Int, 5, 25, 1, 20, "" },
    { "rev_presCtl", "presence control", Kind::Int, 1, 256, 1, 256, "" },
    { "rev_rotHigh", "rotate high", Kind::Int, 1, 256, 1, 160, "" },
    { "rev_rbFreqB", "rotate bass freq", Kind::Int, 8, 56, 1, 36, "" },
    { "rev_bassGain", "rotate bass level", Kind::Float, -12, 6, 0.1f, 0, "" },
    { "revc_revLvl1", "REVC reverb level ch1", Kind::Float, 0, 100, lvl, 100, "" },
    { "revc_dirLvl2", "REVC direct level ch2", Kind::Float, 0, 100, lvl, 0, "" },
    { "revc_sendLvl1", "REVC send level ch1", Kind::Float, 0, 100, lvl, 0, "" },
    { "revc_r1oLvl2", "REVC REV1 output level ch2", Kind::Float, 0, 100, lvl, 100, "" },
    { "revc_dirPh2", "REVC direct phase ch2", Kind::Bool, 0, 1, 1, 0, "" },
    { "rev_pd1Time", "predelay 1 time ch1", Kind::Int, 1, 32767, 1, 1024, "" },
    { "rev_pd1Level2", "predelay 1 level ch2", Kind::Float, 0, 100, lvl, 100, "" },
    { "rev_pd2Level", "predelay 2 level ch1", Kind::Float, 0, 100, lvl, 50, "" },
    { "rev_pd2ndTime", "2nd predelay time ch1", Kind::Int, 1, 32767, 1, 1, "" },
    { "rev_cpd2ndLevel2", "2nd cross predelay level ch2", Kind::Float, 0, 100, lvl, 0, "" },
    { "rev_er3Time2", "early ref. 3 time ch2", Kind::Int, 1, 32767, 1, 1, "" },
    { "rev_er2ndTime", "2nd early ref. time ch1", Kind::Int, 1, 32767, 1, 2700, "" },
    { "rev_erCrPhase2", "cross early ref. phase ch2", Kind::Bool, 0, 1, 1, 0, "" },
    { "gate_time", "Gate Time", Kind::Int, 0, 32767, 1, 12000, "wd" },
    { "gate_form", "Gate Form", Kind::Choice, 0, 3, 1, 2, "" },
    { "gate_direction", "Gate Dir", Kind::Choice, 0, 1, 1, 0, "" },
    { "gate_release", "Gate Release", Kind::Int, 5, 100, 1, 50, "" },
    { "mono_rev2", "Mono REV2", Kind::Choice, 0, 5, 1, 0, "" },
    { "er_crossFeed", "ER Cross-Feed", Kind::Float, 0, 100, 0.1f, 30, "%" },
    { "d1_time", "Dly1 Time", Kind::Int, 0, 65516, 1, 8000, "wd" },
    { "d1_fb", "Dly1 Feedbk", Kind::Float, 0, 100, lvl, 45, "" },
    { "d1_fbPh", "Dly1 Feedbk phase", Kind::Bool, 0, 1, 1, 0, "" },
    { "d1_rotate", "Dly1 Rotate", Kind::Float, 0, 0.95f, 0.001f, 0.3f, "" },
    { "d2_predelay", "Dly2 PreDly", Kind::Int, 0, 32767, 1, 2000, "wd" },
    { "d2_t3", "Dly2 Tap3", Kind::Int, 0, 32767, 1, 7001, "wd" },
    { "d2_fb", "Dly2 Feedbk", Kind::Float, 0, 99, 0.1f, 40, "%" },
    { "pre_algo", "pre Algo", Kind::Choice, 0, 6, 1, 0, "" },
    { "post_algo", "post Algo", Kind::Choice, 0, 7, 1, 0, "" },
    { "pre_phsRate", "pre PHASE SHIFTER LFO freq", Kind::Float, 0.1f, 20, 0.01f, 0.5f, "" },
    { "pre_phsDepthMax", "pre PHASE SHIFTER depth:limit max", Kind::Float, 0, 100, lvl, 70, "" },
    { "pre_phsReso1", "pre PHASE SHIFTER resonance ch1", Kind::Float, 0, 99.9f, lvl, 30, "" },
    { "pre_phsResoPh1", "pre PHASE SHIFTER resonance ch1", Kind::Bool, 0, 1, 1, 0, "" },
    { "post_flgFb", "post FLANGER feedback level", Kind::Float, 0, 99.9f, lvl, 40, "" },
    { "post_flgFbPh", "post FLANGER feedback phase", Kind::Bool, 0, 1, 1, 0, "" },
    { "pre_flgEff2", "pre FLANGER effect ch2", Kind::Float, 0, 100, lvl, 70, "" },
    { "pre_seqTrebB2", "pre STEREO EQ treble freq ch2", Kind::Int, 32, 65, 1, 54, "" },
    { "post_seqPeqQ1", "post STEREO EQ PEQ q ch1", Kind::Int, 0, 7, 1, 2, "" },
    { "pre_seqBassG1", "pre STEREO EQ bass level ch1", Kind::Float, -12, 12, 0.1f, 0, "" },
    { "post_excLvl2", "post EXCITER exciter level ch2", Kind::Float, -100, 100, 0.390625f, 0, "" },
    { "pre_excP1B", "pre EXCITER PEQ1 freq", Kind::Int, 16, 65, 1, 40, "" },
    { "post_excIn1", "post EXCITER input (mono) ch1", Kind::Float, 0, 100, lvl, 100, "" },
    { "pre_gteThresh", "pre GATE threshold", Kind::Float, 0, 100, lvl, 5, "" },
    { "post_gteRelease", "post GATE release", Kind::Float, 0, 5000, 1, 80, "" },
    { "pre_gteTrig", "pre GATE trigger select", Kind::Choice, 0, 2, 1, 2, "" },
    { "post_gteTrig", "post GATE trigger select", Kind::Choice, 0, 5, 1, 2, "" },
    { "post_gtePd2", "post GATE predelay ch2", Kind::Int, 0, 10, 1, 0, "" },
    { "post_apnWave", "post AUTO PANNER wave", Kind::Choice, 0, 3, 1, 0, "" },
    { "post_apnTrThr", "post AUTO PANNER trigger threshold", Kind::Float, 0, 100, lvl, 100, "" },
    { "post_apnStep", "post AUTO PANNER LFO step", Kind::Int, 1, 360, 1, 360, "" },
    { "post_apnStart", "post AUTO PANNER LFO start point", Kind::Int, 0, 359, 1, 0, "" },
    { "in_lvl1", "IN Level 1", Kind::Float, 0, 100, 0.1f, 100, "%" },
    { "in_pan1", "IN Pan 1", Kind::Float, 0, 100, 0.1f, 0, "%" },
    { "out_pan2", "OUT Pan 2", Kind::Float, 0, 100, 0.1f, 100, "%" },
    { "out_phase1", "OUT Phase 1", Kind::Bool, 0, 1, 1, 0, "" },
    { "mono_rev1Sync", "Mono REV1 Sync", Kind::Bool, 0, 1, 1, 0, "" },
    { "mono_rev2Div", "Mono REV2 Div", Kind::Choice, 0, 11, 1, 7, "" },
};

// GoogleTest builds a new fixture for each test, so a value set in one test cannot disturb the
// defaults seen by another.
class ParameterLayoutTest : public ::testing::Test
{
protected:
    QUORINZQVQ5Plugin plugin;

    // Ids in registration order, which the position checks below rely on. The cast is used
    // unchecked, so parameters must derive from RangedAudioParameter.
    juce::StringArray ids() const
    {
        juce::StringArray list;
        for (auto* p : plugin.getParameters())
            list.add(dynamic_cast<juce::RangedAudioParameter*>(p)->paramID);
        return list;
    }
};

// Choice is the fallback, not a tested case: a null pointer or some other parameter class would
// also be reported as Choice. Callers therefore check for null first.
Kind kindOf(juce::AudioProcessorParameter* p)
{
    if (dynamic_cast<juce::AudioParameterFloat*>(p) != nullptr)
        return Kind::Float;
    if (dynamic_cast<juce::AudioParameterInt*>(p) != nullptr)
        return Kind::Int;
    if (dynamic_cast<juce::AudioParameterBool*>(p) != nullptr)
        return Kind::Bool;
    return Kind::Choice;
}
} // namespace

TEST_F(ParameterLayoutTest, RegistrationOrderAndFamilyCounts)
{
    const auto list = ids();
    ASSERT_EQ(list.size(), 278);

    // Mostly the first and last id of a family, so an id added, dropped or moved shows up at the
    // nearest border. For example, one extra pre id would push post_algo from 176 to 177.
    const std::pair<int, const char*> positions[] = {
        { 0, "inputGain" },    { 3, "presetIndex" },     { 4, "bypass" },          { 5, "rev_algorithm" },
        { 6, "revc_revLvl1" }, { 21, "revc_r1oPh2" },    { 22, "rev_rtIdx" },      { 28, "rev_bassGain" },
        { 29, "rev_pd1Time" }, { 32, "rev_pd1Time2" },   { 88, "rev_erCrPhase2" }, { 89, "gate_time" },
        { 104, "d2_fb" },      { 105, "pre_algo" },      { 106, "pre_phsRate" },   { 175, "pre_gtePd2" },
        { 176, "post_algo" },  { 260, "post_apnStart" }, { 261, "in_lvl1" },       { 266, "in_phase2" },
        { 267, "out_lvl1" },   { 272, "out_phase2" },    { 273, "mono_rev1Sync" }, { 276, "mono_rev2Div" },
        { 277, "analog" },
    };
    for (const auto& [index, id] : positions)
        EXPECT_EQ(list[index], id) << "at " << index;

    int globals = 0, reverb = 0, pre = 0, post = 0, mixer = 0, sync = 0;
    for (const auto& id : list)
    {
        // The order of these tests matters. Globals go first because inputGain has no family
        // prefix and would end up in the reverb count. The Sync and Div endings go next, since
        // mono_rev1Sync would otherwise be counted there too. Whatever is left, including the
        // gate, delay and mono_rev ids, counts as reverb.
        if (QUORINZQVQ5Plugin::isGlobalParameter(id))
            ++globals;
        else if (id.endsWith("Sync") || id.endsWith("Div"))
            ++sync;
        else if (id.startsWith("pre_"))
            ++pre;
        else if (id.startsWith("post_"))
            ++post;
        else if (id.startsWith("in_") || id.startsWith("out_"))
            ++mixer;
        else
            ++reverb;
    }
    // The six counts add up to the 278 registered ids: 6 + 100 + 71 + 85 + 12 + 4.
    EXPECT_EQ(globals, 6);
    EXPECT_EQ(reverb, 100);
    EXPECT_EQ(pre, 71);
    EXPECT_EQ(post, 85);
    EXPECT_EQ(mixer, 12);
    EXPECT_EQ(sync, 4);

    // A set drops repeats, so a size of 278 proves that no id is registered twice.
    std::set<juce::String> unique(list.begin(), list.end());
    EXPECT_EQ(unique.size(), 278u);
}

TEST_F(ParameterLayoutTest, IdListsMatchTheRegisteredParameters)
{
    const auto list = ids();
    // Copies a run of registered ids. Past the end JUCE returns an empty string, so a run that is
    // too long fails the comparison instead of reading out of bounds.
    auto slice = [&](int from, int count)
    {
        juce::StringArray s;
        for (int i = from; i < from + count; ++i)
            s.add(list[i]);
        return s;
    };
    // Comparing string arrays checks order as well as content. The post block has 14 more ids than
    // the pre block and starts where that one ends, at 105 + 71 = 176.
    EXPECT_EQ(effectParameterIds("pre", false), slice(105, 71));
    EXPECT_EQ(effectParameterIds("post", true), slice(176, 85));
    // Written out in full to show the pattern: level, pan and phase of channel 1, then the same
    // for channel 2.
    EXPECT_EQ(mixerParameterIds("in"),
              (juce::StringArray{ "in_lvl1", "in_pan1", "in_phase1", "in_lvl2", "in_pan2", "in_phase2" }));
    EXPECT_EQ(mixerParameterIds("out"), slice(267, 6));

    // The reverb list names the same 100 ids; its core ids put size before spread.
    const auto reverb = reverbParameterIds();
    // Stops the test before the indexing below if the length is wrong.
    ASSERT_EQ(reverb.size(), 100);
    // Compared as sets because the two orders differ on purpose. The end is exclusive, so this
    // covers 5 to 104, from rev_algorithm to d2_fb.
    EXPECT_EQ(std::set<juce::String>(reverb.begin(), reverb.end()),
              std::set<juce::String>(list.begin() + 5, list.begin() + 105));
    // These fix where the groups start in the list's own order. Registration has revc_revLvl1 at
    // 6, rev_pd1Time at 29 and gate_time at 89; here they stand at 8, 24 and 84, because eight ids
    // come before the revc_ group instead of one.
    EXPECT_EQ(reverb[2], "rev_sizeB");
    EXPECT_EQ(reverb[3], "rev_spreadB");
    EXPECT_EQ(reverb[8], "revc_revLvl1");
    EXPECT_EQ(reverb[24], "rev_pd1Time");
    EXPECT_EQ(reverb[84], "gate_time");
}

TEST_F(ParameterLayoutTest, RangesDefaultsNamesAndLabels)
{
    for (const auto& e : expectedRows)
    {
        SCOPED_TRACE(e.id);
        auto* p = plugin.parameters.getParameter(e.id);
        // Must stop here, as the lines below use the pointer. It ends the whole test, so rows
        // after an unknown id are not checked.
        ASSERT_NE(p, nullptr);
        // The argument is a maximum length; 100 is longer than any name in the table, so nothing
        // is cut off.
        EXPECT_EQ(p->getName(100), e.name);
        EXPECT_EQ(p->getLabel(), e.label);
        EXPECT_EQ(kindOf(p), e.kind);
        const auto& range = p->getNormalisableRange();
        // For a choice the end is the last index: rev_algorithm has seven texts, so its range ends
        // at 6.
        EXPECT_FLOAT_EQ(range.start, e.min);
        EXPECT_FLOAT_EQ(range.end, e.max);
        if (e.kind == Kind::Float)
            EXPECT_FLOAT_EQ(range.interval, e.step);
        // Defaults off the level grid land on its nearest step.
        EXPECT_NEAR(p->convertFrom0to1(p->getDefaultValue()), e.def, e.kind == Kind::Float ? e.step / 2 : 0.0f);
        // JUCE uses the version hint when it orders parameters for Audio Units, so changing it can
        // affect hosts that address parameters by position.
        EXPECT_EQ(p->getVersionHint(), 1);
        EXPECT_TRUE(p->isAutomatable());
        EXPECT_FALSE(p->isMetaParameter());
    }
}

TEST_F(ParameterLayoutTest, ChoiceLists)
{
    // The id must name a choice parameter, because the result of the cast is used without a check.
    auto choices = [&](const char* id)
    { return dynamic_cast<juce::AudioParameterChoice*>(plugin.parameters.getParameter(id))->choices; };
    // The plain value of a choice is its index, so the order is part of the contract: 2 means
    // Room. Inserting a text in the middle would change the meaning of stored values.
    EXPECT_EQ(choices("rev_algorithm"),
              (juce::StringArray{ "Off", "Hall", "Room", "Plate", "Early Ref", "Gate", "Mono-ST" }));
    EXPECT_EQ(choices("gate_form"), (juce::StringArray{ "Linear 1", "Linear 2", "Exp 1", "Exp 2" }));
    EXPECT_EQ(choices("gate_direction"), (juce::StringArray{ "Normal", "Reverse" }));
    EXPECT_EQ(choices("mono_rev1"), (juce::StringArray{ "Off", "Plate", "Gate", "Early Ref", "Delay 1", "Delay 2" }));
    // Three entries per note length: dotted, plain, triplet. Index 7 is 3 * 2 + 1, the plain form
    // of the third length, 1/8.
    EXPECT_EQ(choices("mono_rev1Div"), (juce::StringArray{ "1/2.", "1/2", "1/2T", "1/4.", "1/4", "1/4T", "1/8.", "1/8",
                                                           "1/8T", "1/16.", "1/16", "1/16T" }));
    EXPECT_EQ(choices("pre_algo"), (juce::StringArray{ "Off", "Phase Shifter", "Flanger", "Stereo EQ", "Exciter SXE",
                                                       "Exciter MXE", "Gate" }));
    // One entry more than the pre list, added at the end as index 7.
    EXPECT_EQ(choices("post_algo").size(), 8);
    EXPECT_EQ(choices("post_algo")[7], "Auto Panner");
    EXPECT_EQ(choices("pre_gteTrig"), (juce::StringArray{ "ch1", "ch2", "ch1+ch2" }));
    // The pre block's sources come first, so 0 to 2 select the same channels as in pre_gteTrig.
    EXPECT_EQ(choices("post_gteTrig"),
              (juce::StringArray{ "pre ch1", "pre ch2", "pre ch1+ch2", "post ch1", "post ch2", "post ch1+ch2" }));
    EXPECT_EQ(choices("post_apnWave"), (juce::StringArray{ "Sin", "Triangle", "Special1", "Special2" }));
    EXPECT_EQ(choices("post_apnTrig"),
              (juce::StringArray{ "off", "pre ch1", "pre ch2", "post ch1", "post ch2", "MIDI note on" }));
    // Both settings exist with the post prefix only, so looking them up for the pre block must
    // find nothing.
    EXPECT_EQ(plugin.parameters.getParameter("pre_apnRate"), nullptr);
    EXPECT_EQ(plugin.parameters.getParameter("pre_excIn1"), nullptr);
}

// JUCE raises the normalised value to the power 1 / skew. For 0.5 to give 0.15 of the range, the
// skew must be ln 0.5 / ln 0.15, about 0.36537.
TEST_F(ParameterLayoutTest, SkewedRatesAndTimesPutFifteenPercentAtTheMiddle)
{
    // Start plus 15 percent of the span: 0.1 to 20 gives 0.1 + 0.15 * 19.9 = 3.085, and 0 to 5000
    // gives 750.
    const std::pair<const char*, float> middles[] = { { "pre_gteAttack", 75.0f },
                                                      { "post_gteRelease", 750.0f },
                                                      { "pre_phsRate", 3.085f },
                                                      { "post_apnRate", 3.085f },
                                                      { "pre_flgRate", 3.085f } };
    for (const auto& [id, middle] : middles)
    {
        auto* p = plugin.parameters.getParameter(id);
        EXPECT_NEAR(p->getNormalisableRange().skew, 0.36537f, 1e-4f) << id;
        // The tolerance scales with the value: 0.075 at 750, about 0.0003 at 3.085.
        EXPECT_NEAR(p->getNormalisableRange().convertFrom0to1(0.5f), middle, middle * 1e-4f) << id;
    }
    // A counterexample: the depth beside a skewed rate stays linear.
    EXPECT_FLOAT_EQ(plugin.parameters.getParameter("pre_phsDepth")->getNormalisableRange().skew, 1.0f);
}

TEST_F(ParameterLayoutTest, ParameterTableIsStrictlyAscendingByBytes)
{
    const auto& table = plugin.parameterTable;
    ASSERT_EQ(table.size(), 278u);
    // Strictly less, so the check also rules out duplicate ids.
    for (size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(std::strcmp(table[i - 1].id, table[i].id), 0) << table[i - 1].id << " / " << table[i].id;

    // Walks the table from the front, so its answer does not depend on the sorting under test.
    auto position = [&](const char* id)
    {
        for (size_t i = 0; i < table.size(); ++i)
            if (std::strcmp(table[i].id, id) == 0)
                return (int)i;
        return -1;
    };
    // Decided at the fourth character: an underscore (0x5F) comes before c (0x63).
    EXPECT_LT(position("rev_algorithm"), position("revc_dirLvl1"));
    EXPECT_LT(position("mono_rev1Div"), position("mono_rev1Sync"));
    EXPECT_LT(position("rev_pd2Level"), position("rev_pd2ndLevel")); // a capital letter before any small letter
    EXPECT_LT(position("in_lvl1"), position("inputGain"));           // underscore below small letters
    EXPECT_EQ(std::strcmp(table.front().id, "analog"), 0);

    // Compares addresses, not numbers. The table must point at the same atomics the parameter tree
    // updates, so that a change is visible through it without copying.
    for (const auto& slot : table)
        EXPECT_EQ(slot.value, plugin.parameters.getRawParameterValue(slot.id)) << slot.id;
}

TEST_F(ParameterLayoutTest, FindParameterValueReadsThroughTheTable)
{
    // 77 lies within 3 to 189 and differs from the default of 20, so reading it back proves the
    // live value was found.
    plugin.setParameterPlain("rev_rtIdx", 77.0f);
    EXPECT_FLOAT_EQ(q5::findParameterValue(plugin.parameterTable, "rev_rtIdx"), 77.0f);
    // Near misses, one letter short and one too long, must not match. An unknown id gives 0, which
    // lies outside this parameter's range and so cannot be its value.
    EXPECT_FLOAT_EQ(q5::findParameterValue(plugin.parameterTable, "rev_rtId"), 0.0f);
    EXPECT_FLOAT_EQ(q5::findParameterValue(plugin.parameterTable, "rev_rtIdxx"), 0.0f);
    EXPECT_FLOAT_EQ(q5::findParameterValue(plugin.parameterTable, ""), 0.0f);
    // Sorts after every id in the table, so this covers a search that runs off the end.
    EXPECT_FLOAT_EQ(q5::findParameterValue(plugin.parameterTable, "zzz"), 0.0f);
}
