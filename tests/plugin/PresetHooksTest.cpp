/*
 * Follows presets from their sources into the parameters: a host writing "presetIndex", a built-in
 * record, a user preset's XML and a reset. A host write may come on another thread, so it only
 * stores the index and posts an update; the message loop then loads the last index stored. The
 * processor's own writes of the same parameter are guarded by a flag, or a load would trigger
 * another one. Values are clamped and snapped on the way in, and the program text travels beside
 * them in the "romTail" property of the state tree.
 */
#include "PluginProcessor.h"
#include "TestFolders.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
// Counts every write of one parameter and whether all of them came on the message thread.
struct WriteCounter : juce::AudioProcessorParameter::Listener
{
    juce::AudioProcessorParameter& parameter;
    int writes = 0;
    bool allOnMessageThread = true;

    explicit WriteCounter(juce::AudioProcessorParameter& p) : parameter(p) { parameter.addListener(this); }
    // The fixture declares its counter after the plugin, so the counter is destroyed first and the
    // parameter still exists here.
    ~WriteCounter() override { parameter.removeListener(this); }

    // Called on whichever thread writes the parameter, which is what allows the check below to
    // tell where a load ran.
    void parameterValueChanged(int, float) override
    {
        ++writes;
        allOnMessageThread = allOnMessageThread && juce::MessageManager::existsAndIsCurrentThread();
    }
    void parameterGestureChanged(int, bool) override {}
};

class PresetHooksTest : public ::testing::Test
{
protected:
    TemporaryHome home;
    QUORINZQVQ5Plugin plugin;

    float plain(const juce::String& id) const { return plugin.parameters.getRawParameterValue(id)->load(); }
    float defaultOf(const juce::String& id) const
    {
        auto* p = plugin.parameters.getParameter(id);
        // JUCE keeps the default normalised to 0..1; this converts it to the plain units that
        // plain() returns.
        return p->convertFrom0to1(p->getDefaultValue());
    }
    juce::String romTail() const { return plugin.parameters.state["romTail"].toString(); }
    void setPresetIndexQuietly(float index)
    {
        // With the flag raised the write is not taken for a host request. It has to be lowered
        // again, or later host changes would be ignored as well.
        plugin.suppressPresetListener = true;
        plugin.setParameterPlain("presetIndex", index);
        plugin.suppressPresetListener = false;
    }
    static void runMessageLoop() { juce::MessageManager::getInstance()->runDispatchLoopUntil(50); }

    // A load "runs" once per write of a tempo-sync switch: every load sets it, no record names it.
    WriteCounter loads{ *plugin.parameters.getParameter("mono_rev1Sync") };
};

juce::String words(int count, const char* word)
{
    juce::String text;
    // The blank goes before the word, so the result can be appended directly to a two-number
    // header.
    for (int i = 0; i < count; ++i)
        text << " " << word;
    return text;
}
} // namespace

TEST_F(PresetHooksTest, HostPresetChangesGiveOneLoadOfTheLastIndexOnTheMessageThread)
{
    // From another thread, as an audio thread delivering automation would.
    std::thread host(
        [this]
        {
            for (float v : { 5.0f, 7.0f, 9.0f })
                plugin.setParameterPlain("presetIndex", v);
        });
    // Joined before anything is read, so all three writes are complete and the pending index is
    // settled.
    host.join();
    // There is one slot for the waiting index, so 5 and 7 are overwritten and only 9 is left to
    // load.
    EXPECT_EQ(plugin.pendingPresetIndex.load(), 9);
    EXPECT_TRUE(plugin.isUpdatePending());
    // The host's thread must not load anything itself; the work starts when the message loop runs.
    EXPECT_EQ(loads.writes, 0);

    runMessageLoop();
    EXPECT_EQ(loads.writes, 1);
    EXPECT_TRUE(loads.allOnMessageThread);
    EXPECT_EQ(plugin.pendingPresetIndex.load(), -1);
    EXPECT_FALSE(plugin.isUpdatePending()); // the load itself posted nothing
    EXPECT_FLOAT_EQ(plain("presetIndex"), 9.0f);
    const auto& manager = *plugin.presetManager;
    ASSERT_GE(manager.currentIndex, 0);
    // Index 9 is code P010, as codes count from 1.
    EXPECT_EQ(manager.entries[(size_t)manager.currentIndex].code, "P010");
    EXPECT_FALSE(manager.isModified());

    // Record 9 was applied: the same values as applying it directly in a fresh instance.
    QUORINZQVQ5Plugin other;
    ASSERT_TRUE(other.applyBuiltInPreset(9));
    // Compares the two value lists exactly, so the route through the message loop must give the
    // same result as the direct call.
    EXPECT_EQ(other.collectPresetValues(), plugin.collectPresetValues());
    EXPECT_EQ(other.parameters.state["romTail"].toString(), romTail());
}

TEST_F(PresetHooksTest, TheProcessorsOwnPresetIndexWritesPostNothing)
{
    setPresetIndexQuietly(4.0f);
    EXPECT_FLOAT_EQ(plain("presetIndex"), 4.0f);
    EXPECT_EQ(plugin.pendingPresetIndex.load(), -1);
    EXPECT_FALSE(plugin.isUpdatePending());

    ASSERT_TRUE(plugin.applyBuiltInPreset(7));
    // A factory preset, index 0 to 99, writes its own index into the parameter. The Q5 USER
    // presets tested below do not.
    EXPECT_FLOAT_EQ(plain("presetIndex"), 7.0f);
    EXPECT_FALSE(plugin.isUpdatePending());

    juce::XmlElement preset("QUORIN_ZQVQ5_PRESET");
    auto* index = preset.createNewChildElement("PARAM");
    index->setAttribute("id", "presetIndex");
    index->setAttribute("value", "12");
    plugin.loadUserPresetXml(preset);
    EXPECT_FLOAT_EQ(plain("presetIndex"), 12.0f);
    EXPECT_FALSE(plugin.isUpdatePending());

    plugin.resetToInit();
    EXPECT_FLOAT_EQ(plain("presetIndex"), 0.0f);
    EXPECT_FALSE(plugin.isUpdatePending());

    // The direct loads above have written the switch already, so only writes beyond this count
    // would reveal a load that was posted by mistake.
    const int before = loads.writes;
    runMessageLoop();
    EXPECT_EQ(loads.writes, before);
    // Back at zero, so the loads above have balanced their changes to the counter.
    EXPECT_EQ(plugin.loadCounter.load(), 0);
    EXPECT_FALSE(plugin.suppressPresetListener.load());
}

TEST_F(PresetHooksTest, BuiltInPresetsKeepTheGlobalParameters)
{
    const std::pair<const char*, float> globals[] = {
        { "inputGain", 50.0f }, { "dryLevel", 40.0f }, { "effectLevel", 30.0f }, { "bypass", 1.0f }, { "analog", 1.0f }
    };
    for (const auto& [id, v] : globals)
        plugin.setParameterPlain(id, v);
    // Set through the guard so that no load is posted. The value must still be 42 after the USER
    // preset is applied.
    setPresetIndexQuietly(42.0f);
    // These two are moved on purpose: tempo-sync settings belong to the preset and are reset by a
    // load, unlike the globals above.
    plugin.setParameterPlain("mono_rev1Sync", 1.0f);
    plugin.setParameterPlain("mono_rev2Div", 3.0f);
    ASSERT_TRUE(plugin.applyBuiltInPreset(100)); // the first Q5 USER preset
    for (const auto& [id, v] : globals)
        EXPECT_FLOAT_EQ(plain(id), v) << id;
    EXPECT_FLOAT_EQ(plain("presetIndex"), 42.0f);
    EXPECT_FLOAT_EQ(plain("mono_rev1Sync"), 0.0f);
    EXPECT_FLOAT_EQ(plain("mono_rev2Div"), 7.0f);

    // A host change not applied yet is dropped by a Q5 USER preset, and its index stays.
    plugin.setParameterPlain("presetIndex", 5.0f);
    ASSERT_TRUE(plugin.applyBuiltInPreset(101));
    // The direct load wins over the waiting one. Otherwise the message loop would replace preset
    // 101 with preset 5 a moment later.
    EXPECT_EQ(plugin.pendingPresetIndex.load(), -1);
    const int afterApply = loads.writes;
    runMessageLoop();
    EXPECT_EQ(loads.writes, afterApply);
    // The parameter keeps the host's value even though that preset was not loaded.
    EXPECT_FLOAT_EQ(plain("presetIndex"), 5.0f);

    // Outside both banks nothing happens.
    const auto values = plugin.collectPresetValues();
    const auto text = romTail();
    // Lowered first, since the loads above may have raised it; a rejected index must not raise it
    // again.
    plugin.resetRequest = false;
    // Valid indexes run from 0 to 147, so 148 and -1 are the nearest values outside on either
    // side.
    EXPECT_FALSE(plugin.applyBuiltInPreset(148));
    EXPECT_FALSE(plugin.applyBuiltInPreset(-1));
    EXPECT_EQ(plugin.collectPresetValues(), values);
    EXPECT_EQ(romTail(), text);
    EXPECT_FALSE(plugin.resetRequest.load());
    EXPECT_FLOAT_EQ(plain("inputGain"), 50.0f);
}

TEST_F(PresetHooksTest, ARecordAppliesItsColumnsThenItsPairs)
{
    PresetRecord record;
    record.type = 3;
    record.rev1 = 2;
    record.post = 7;
    // One pair for each rule: an unknown ID is skipped, "mono_rev1" replaces the 2 from the
    // column, 500 is clamped to 100, and 43.76 snaps to the nearest step, 43.75.
    record.values = { { "nope", 1.0f }, { "mono_rev1", 4.0f }, { "revc_revLvl1", 500.0f }, { "revc_revLvl2", 43.76f } };
    record.programText = "00 03 0001";
    plugin.resetRequest = false;
    plugin.loadFactoryPreset(record);
    EXPECT_FLOAT_EQ(plain("rev_algorithm"), 3.0f);
    EXPECT_FLOAT_EQ(plain("mono_rev1"), 4.0f); // the pair overrides the column
    EXPECT_FLOAT_EQ(plain("post_algo"), 7.0f);
    EXPECT_FLOAT_EQ(plain("revc_revLvl1"), 100.0f);
    EXPECT_FLOAT_EQ(plain("revc_revLvl2"), 43.75f);
    EXPECT_EQ(romTail(), "00 03 0001");
    EXPECT_TRUE(plugin.resetRequest.load());
    EXPECT_EQ(plugin.loadCounter.load(), 0);

    // Types outside the valid range fall back to algorithm 1, and a null program text must clear
    // the one stored by the load before it while keeping the property.
    for (int type : { 7, -1, 1000 })
    {
        record.type = type;
        record.programText = nullptr;
        plugin.loadFactoryPreset(record);
        EXPECT_FLOAT_EQ(plain("rev_algorithm"), 1.0f) << type;
        EXPECT_TRUE(plugin.parameters.state.hasProperty("romTail"));
        EXPECT_EQ(romTail(), "");
    }
}

TEST_F(PresetHooksTest, FactoryIndexesOutsideTheBankApplyItsEnds)
{
    // Loads and reads back in one call, so the comparisons below hold whichever argument is
    // evaluated first.
    auto valuesAt = [this](int n)
    {
        plugin.loadFactoryPresetAt(n);
        return std::make_pair(plugin.collectPresetValues(), romTail());
    };
    // Indexes are clamped to 0..99 here, whereas applyBuiltInPreset rejects one it cannot use.
    EXPECT_EQ(valuesAt(-5), valuesAt(0));
    EXPECT_EQ(valuesAt(250), valuesAt(99));
}

TEST_F(PresetHooksTest, UserPresetValuesAreReadClampedAndSnapped)
{
    // A global parameter: the preset below asks for 10, and 50 must remain.
    plugin.setParameterPlain("inputGain", 50.0f);
    juce::XmlElement preset("QUORIN_ZQVQ5_PRESET");
    preset.setAttribute("romTail", "00 04 0001");
    auto add = [&](const char* tag, const char* id, const char* value)
    {
        auto* child = preset.createNewChildElement(tag);
        child->setAttribute("id", id);
        // A null value leaves the attribute out altogether, which is a different case from
        // unreadable text.
        if (value != nullptr)
            child->setAttribute("value", value);
    };
    add("PARAM", "revc_revLvl1", "500");
    // Text that is not a number reads as 0, not as the default.
    add("PARAM", "revc_revLvl2", "abc");
    add("PARAM", "revc_dirLvl1", " 43.76");
    // "nan" is treated as 0 and then clamped, giving 0.1 here, the lower end of the range, and 0
    // for "in_lvl1". A restored state differs: there the same text gives the defaults, 0.5 and
    // 100.
    add("PARAM", "pre_phsRate", "nan");
    add("PARAM", "in_lvl1", "nan");
    add("PARAM", "in_lvl2", "-nan");
    // Infinities are clamped to the end of the range on their side, 100 here and -100 for
    // "post_excLvl1".
    add("PARAM", "pre_phsDepth", "inf");
    add("PARAM", "post_excLvl1", "-inf");
    // Too large even for a double, so it ends at the top of the range, 189. The 1e300 below fits a
    // double but not a float and must be clamped just the same.
    add("PARAM", "rev_rtIdx", "1e400");
    add("PARAM", "post_excLvl2", "1e300");
    add("PARAM", "pre_flgRate", nullptr);
    // When an ID appears twice the later element wins, so 9 is expected.
    add("PARAM", "rev_sizeB", "7");
    add("PARAM", "rev_sizeB", "9");
    // The tag is matched without regard to case, but an element with another name, such as OTHER
    // below, is ignored.
    add("param", "out_lvl1", "55.5");
    add("PARAM", "inputGain", "10");
    add("PARAM", "nope", "3");
    preset.createNewChildElement("OTHER")->setAttribute("id", "out_lvl2");

    EXPECT_TRUE(plugin.loadUserPresetXml(preset));
    const std::pair<const char*, float> expected[] = {
        { "revc_revLvl1", 100.0f }, { "revc_revLvl2", 0.0f },   { "revc_dirLvl1", 43.75f }, { "pre_phsRate", 0.1f },
        { "in_lvl1", 0.0f },        { "in_lvl2", 0.0f },        { "pre_phsDepth", 100.0f }, { "post_excLvl1", -100.0f },
        { "rev_rtIdx", 189.0f },    { "post_excLvl2", 100.0f }, { "rev_sizeB", 9.0f },      { "out_lvl1", 55.5f },
        { "inputGain", 50.0f },
    };
    for (const auto& [id, v] : expected)
        EXPECT_FLOAT_EQ(plain(id), v) << id;
    // Parameters without a usable value go to their defaults and do not keep what was set before
    // the load.
    for (const char* id : { "pre_flgRate", "out_lvl2", "rev_spreadB", "presetIndex" })
        EXPECT_FLOAT_EQ(plain(id), defaultOf(id)) << id;
    for (const auto& v : plugin.collectPresetValues())
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(romTail(), "00 04 0001");
}

TEST_F(PresetHooksTest, AnEmptyPresetAndAResetBothGiveTheDefaults)
{
    auto expectDefaults = [this]
    {
        int n = 0;
        const auto values = plugin.collectPresetValues();
        for (auto* p : plugin.getParameters())
            if (QUORINZQVQ5Plugin::isPresetParameter(*p))
                EXPECT_EQ(values[(size_t)n++], p->getDefaultValue()) << p->getName(64);
        EXPECT_EQ(n, 273);
        EXPECT_EQ(values.size(), 273u);
        EXPECT_TRUE(plugin.parameters.state.hasProperty("romTail"));
        EXPECT_EQ(romTail(), "");
    };
    plugin.setParameterPlain("rev_rtIdx", 100.0f);
    // Set quietly, or a waiting load would be posted and blur what the empty preset did.
    setPresetIndexQuietly(33.0f);
    EXPECT_TRUE(plugin.loadUserPresetXml(juce::XmlElement("QUORIN_ZQVQ5_PRESET")));
    expectDefaults();

    plugin.setParameterPlain("rev_rtIdx", 100.0f);
    setPresetIndexQuietly(33.0f);
    // Gives the reset a program text to clear, since the preset load above has left it empty.
    plugin.setRomTail("00 04");
    plugin.resetRequest = false;
    plugin.resetToInit();
    expectDefaults();
    EXPECT_TRUE(plugin.resetRequest.load());
    EXPECT_EQ(plugin.pendingPresetIndex.load(), -1);
}

TEST_F(PresetHooksTest, ProgramTextsLongerThanAnyProgramAreStoredReprinted)
{
    // The header has 5 characters and each word 5 more: 5 + 256 x 5 = 1285. Up to that length a
    // text is stored as given; a longer one is parsed and printed again.
    const juce::String full = "09 09" + words(256, "0400"); // the longest valid text
    ASSERT_EQ(full.length(), 1285);
    struct Case
    {
        juce::String given;
        juce::String stored;
    };
    // One extra blank makes 1286 characters, so that text is reprinted and loses it. In the third
    // case words keep their low 16 bits: 12345 gives 2345, -1 gives ffff and 0x10 gives 0010. Of
    // its 300 words, 3 + 253 = 256 remain. Long texts without two readable header numbers become
    // "00 00".
    const Case cases[] = {
        { full, full },
        { full + " ", full },
        { "0b 0a 12345 -1 0x10" + words(297, "0001"), "0b 0a 2345 ffff 0010" + words(253, "0001") },
        { juce::String::repeatedString("z", 1300), "00 00" },
        { "  7" + juce::String::repeatedString(" ", 1400), "00 00" },
        { "zz", "zz" }, // short texts are kept as given
        { "", "" },
    };
    // Both ways of storing a text are checked, the direct setter and a user preset's attribute, as
    // both must apply the same limit.
    for (const auto& c : cases)
    {
        plugin.setRomTail(c.given);
        EXPECT_EQ(romTail(), c.stored) << c.given.substring(0, 30);

        juce::XmlElement preset("QUORIN_ZQVQ5_PRESET");
        preset.setAttribute("romTail", c.given);
        plugin.loadUserPresetXml(preset);
        EXPECT_EQ(romTail(), c.stored) << c.given.substring(0, 30);
    }
}

TEST_F(PresetHooksTest, EachInstanceFollowsItsOwnAlgorithm)
{
    // A second plugin in the same process: an algorithm number shared between instances would make
    // the first one read 5.
    QUORINZQVQ5Plugin other;
    plugin.setParameterPlain("rev_algorithm", 3.0f);
    other.setParameterPlain("rev_algorithm", 5.0f);
    // Follows the parameter at once, without running the message loop.
    EXPECT_EQ(plugin.currentReverbAlgorithm.load(), 3);
    EXPECT_EQ(other.currentReverbAlgorithm.load(), 5);
    EXPECT_TRUE(plugin.programDirty.load());
}
