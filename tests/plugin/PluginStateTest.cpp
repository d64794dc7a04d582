/*
 * Saves plugin instances into memory blocks, restores such blocks and compares the result with
 * what went in. The fixture's helpers move between a processor, the binary block and the XML
 * inside it, so a test can edit a saved state as XML, wrap it again and feed it back. A restore
 * has to replace the parameters, the program text and the preset identity together, and cancel a
 * preset load still waiting for the message loop. The diagnostic keys depend on an environment
 * variable that is read once per process, so those tests are sensitive to which process they run
 * in.
 */
#include "PluginProcessor.h"
#include "TestFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
class PluginStateTest : public ::testing::Test
{
protected:
    // Declared before the plugin, so it is constructed first and destroyed last: the plugin under
    // test starts and ends within its lifetime.
    TemporaryHome home;
    QUORINZQVQ5Plugin plugin;

    static float plain(const QUORINZQVQ5Plugin& p, const juce::String& id)
    {
        // JUCE returns a null pointer for an unknown ID, so the ID must name an existing
        // parameter. The value is in plain units, not normalised to 0..1.
        return p.parameters.getRawParameterValue(id)->load();
    }
    float plain(const juce::String& id) const { return plain(plugin, id); }

    static juce::MemoryBlock save(QUORINZQVQ5Plugin& p)
    {
        juce::MemoryBlock block;
        p.getStateInformation(block);
        return block;
    }
    static std::unique_ptr<juce::XmlElement> xmlOf(const juce::MemoryBlock& block)
    {
        // Gives null when the block does not carry JUCE's binary XML header, which is why the
        // first test asserts the pointer before using it.
        return juce::AudioProcessor::getXmlFromBinary(block.getData(), (int)block.getSize());
    }
    static juce::MemoryBlock blockOf(const juce::XmlElement& xml)
    {
        juce::MemoryBlock block;
        // Adds the header that getXmlFromBinary looks for, so hand-made XML gets past the decoding
        // step and reaches the processor's own checks.
        juce::AudioProcessor::copyXmlToBinary(xml, block);
        return block;
    }
    static void restore(QUORINZQVQ5Plugin& p, const juce::MemoryBlock& block)
    {
        p.setStateInformation(block.getData(), (int)block.getSize());
    }
    static juce::StringArray attributeNames(const juce::XmlElement& xml)
    {
        juce::StringArray names;
        for (int i = 0; i < xml.getNumAttributes(); ++i)
            names.add(xml.getAttributeName(i));
        return names;
    }
    // Dispatches messages for 50 ms, long enough for a posted update to be delivered. It has to be
    // called on the message thread.
    static void runMessageLoop() { juce::MessageManager::getInstance()->runDispatchLoopUntil(50); }
};
} // namespace

TEST_F(PluginStateTest, AFreshInstanceWritesItsKeysInOrder)
{
    const auto xml = xmlOf(save(plugin));
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(xml->getTagName(), "PARAMETERS");
    // StringArray equality depends on order, so this pins the sequence of the keys as well as
    // their presence.
    EXPECT_EQ(attributeNames(*xml), juce::StringArray({ "romTail", "hwVersion", "presetKey", "presetName",
                                                        "presetCategory", "presetModified" }));
    EXPECT_EQ(xml->getStringAttribute("hwVersion"), "1");
    EXPECT_EQ(xml->getStringAttribute("presetKey"), "F:P001");
    EXPECT_EQ(xml->getStringAttribute("presetModified"), "0");
    EXPECT_EQ(xml->getNumChildElements(), 278);
    // The preset keys go to the copy only.
    EXPECT_FALSE(plugin.parameters.state.hasProperty("presetKey"));
}

TEST_F(PluginStateTest, ARoundTripIntoAFreshInstanceBringsEverythingBack)
{
    // Preset codes count from 1 and "presetIndex" from 0, so P043 leaves the parameter at 42, the
    // value expected after the restore.
    ASSERT_TRUE(plugin.presetManager->load(plugin.presetManager->findByKey("F:P043")));
    juce::String error;
    // Saving makes "Mine" the current preset but leaves "presetIndex" at 42. The state then holds
    // a user key beside a factory index, and the restore must bring back both without letting the
    // index win.
    ASSERT_TRUE(plugin.presetManager->saveUserPreset("Mine", "Plate", false, error));
    // Edited after the preset: these must survive, the restored "presetIndex" must not reload.
    plugin.setParameterPlain("rev_rtIdx", 123.0f);
    plugin.setParameterPlain("post_excLvl2", -50.0f);
    plugin.setParameterPlain("d1_time", 65516.0f);
    plugin.setParameterPlain("inputGain", 12.5f);
    plugin.setParameterPlain("analog", 1.0f);
    plugin.setRomTail("00 05 0001 0002 0003");
    plugin.parameters.state.setProperty("uiScale", 1.25, nullptr);
    // The edits above came after the save, so the state is written as modified. Without them the
    // flag's round trip would prove nothing.
    ASSERT_TRUE(plugin.presetManager->isModified());
    const auto block = save(plugin);

    QUORINZQVQ5Plugin restored;
    restored.setParameterPlain("presetIndex", 3.0f); // a host change waiting for the message loop
    restore(restored, block);
    // -1 means no load is waiting. If index 3 survived here, the message loop below would load
    // that preset over the restored values.
    EXPECT_EQ(restored.pendingPresetIndex.load(), -1);
    EXPECT_FALSE(restored.isUpdatePending());
    runMessageLoop();

    for (auto* p : plugin.getParameters())
    {
        const auto& id = dynamic_cast<juce::RangedAudioParameter*>(p)->paramID;
        // An exact comparison on purpose: the values have passed through text and must come back
        // without rounding loss.
        EXPECT_EQ(plain(restored, id), plain(id)) << id;
    }
    EXPECT_FLOAT_EQ(plain(restored, "presetIndex"), 42.0f);
    EXPECT_EQ(restored.parameters.state["romTail"].toString(), "00 05 0001 0002 0003");
    EXPECT_EQ((double)restored.parameters.state["uiScale"], 1.25);
    const auto& m = *restored.presetManager;
    EXPECT_EQ(m.currentKey, "U:Mine.zqvq5preset");
    EXPECT_EQ(m.currentName, "Mine");
    EXPECT_EQ(m.currentCategory, "Plate");
    // Must hold before the index is used as a subscript below, since -1 stands for no current
    // preset.
    ASSERT_GE(m.currentIndex, 0);
    EXPECT_EQ(m.entries[(size_t)m.currentIndex].key(), "U:Mine.zqvq5preset");
    EXPECT_EQ(m.bankFilter, 2);
    EXPECT_TRUE(m.isModified());
    EXPECT_EQ(restored.currentReverbAlgorithm.load(), (int)plain("rev_algorithm"));
    // A restore leaves both of these flags raised, while the listener guard and the load counter
    // must be back at rest once it returns.
    EXPECT_TRUE(restored.programDirty.load());
    EXPECT_TRUE(restored.resetRequest.load());
    EXPECT_FALSE(restored.suppressPresetListener.load());
    EXPECT_EQ(restored.loadCounter.load(), 0);

    // The restored tree keeps its order, and the next save writes the same state again.
    EXPECT_EQ(xmlOf(save(restored))->toString(), xmlOf(block)->toString());
}

TEST_F(PluginStateTest, AForeignBlockChangesNothingNotEvenAWaitingLoad)
{
    plugin.setParameterPlain("rev_rtIdx", 50.0f);
    plugin.setParameterPlain("presetIndex", 5.0f);
    juce::XmlElement foreign("SOMETHING");
    foreign.setAttribute("romTail", "00 01");
    foreign.createNewChildElement("PARAM")->setAttribute("id", "rev_rtIdx");
    // The first block decodes as XML but has the wrong root tag; the other two do not decode at
    // all. They run in turn on one plugin, so the waiting index 5 has to outlive all three.
    for (const auto& block : { blockOf(foreign), juce::MemoryBlock("garbage", 7), juce::MemoryBlock() })
    {
        // The parameter tree can lag behind the live values in JUCE, so this text covers the tree
        // only and "rev_rtIdx" is checked separately after the loop.
        const auto before = plugin.parameters.state.createXml()->toString();
        restore(plugin, block);
        EXPECT_EQ(plugin.parameters.state.createXml()->toString(), before);
        EXPECT_EQ(plugin.pendingPresetIndex.load(), 5);
        EXPECT_TRUE(plugin.isUpdatePending());
    }
    EXPECT_FLOAT_EQ(plain("rev_rtIdx"), 50.0f);

    // A valid block drops the waiting load.
    restore(plugin, save(plugin));
    EXPECT_EQ(plugin.pendingPresetIndex.load(), -1);
    EXPECT_FALSE(plugin.isUpdatePending());
}

TEST_F(PluginStateTest, APartialStateFillsTheRestWithDefaults)
{
    juce::XmlElement partial("parameters"); // the root tag in another case is accepted
    partial.setAttribute("custom", "kept");
    // Takes the value as text, so that "nan" and "-inf" reach the reader exactly as a file could
    // hold them.
    auto add = [&](const char* id, const char* value)
    {
        auto* child = partial.createNewChildElement("PARAM");
        child->setAttribute("id", id);
        child->setAttribute("value", value);
    };
    add("rev_sizeB", "7");
    add("pre_phsRate", "nan");
    add("in_lvl1", "nan");
    add("post_excLvl1", "-inf");
    add("rev_algorithm", "4");
    partial.createNewChildElement("UNKNOWN")->setAttribute("a", "b");
    // Moves the parameter off its default of 20. The partial state does not name it, so ending at
    // 20 shows it was reset and not merely left alone.
    plugin.setParameterPlain("rev_rtIdx", 50.0f);
    restore(plugin, blockOf(partial));

    EXPECT_FLOAT_EQ(plain("rev_sizeB"), 7.0f);
    // Values that are not finite numbers take the parameter's default.
    EXPECT_FLOAT_EQ(plain("pre_phsRate"), 0.5f);
    EXPECT_FLOAT_EQ(plain("in_lvl1"), 100.0f);
    EXPECT_FLOAT_EQ(plain("post_excLvl1"), 0.0f);
    EXPECT_FLOAT_EQ(plain("rev_rtIdx"), 20.0f);
    EXPECT_EQ(plugin.currentReverbAlgorithm.load(), 4);
    for (const auto& v : plugin.collectPresetValues())
        EXPECT_TRUE(std::isfinite(v));
    // The children the partial state lacked are filled in, and the unknown one is carried along:
    // 278 + 1.
    EXPECT_EQ(plugin.parameters.state.getNumChildren(), 278 + 1);
    EXPECT_TRUE(plugin.parameters.state.getChildWithName("UNKNOWN").isValid());

    // No program text, no preset keys, no "hwVersion": all fine, and the next save completes them.
    EXPECT_TRUE(plugin.parameters.state.hasProperty("romTail"));
    EXPECT_EQ(plugin.parameters.state["romTail"].toString(), "");
    // Without a preset key no entry is current, and the name falls back to "Init".
    EXPECT_EQ(plugin.presetManager->currentIndex, -1);
    EXPECT_EQ(plugin.presetManager->currentName, "Init");
    EXPECT_EQ(plugin.presetManager->bankFilter, 2);
    EXPECT_FALSE(plugin.presetManager->isModified());
    const auto saved = xmlOf(save(plugin));
    // The order shows who adds what: "custom" came with the block, "romTail" was added by the
    // restore, and the others are appended by the save.
    EXPECT_EQ(attributeNames(*saved), juce::StringArray({ "custom", "romTail", "hwVersion", "presetKey", "presetName",
                                                          "presetCategory", "presetModified" }));
    EXPECT_EQ(saved->getStringAttribute("custom"), "kept");
}

TEST_F(PluginStateTest, ARestoredProgramTextIsBounded)
{
    juce::String tooLong = "0b 0a";
    for (int i = 0; i < 300; ++i)
        tooLong << " 0001";
    auto xml = xmlOf(save(plugin));
    xml->setAttribute("romTail", tooLong);
    restore(plugin, blockOf(*xml));
    const auto stored = plugin.parameters.state["romTail"].toString();
    // The text has 5 + 300 x 5 = 1505 characters. The limit is a header and 256 words, 5 + 256 x 5
    // = 1285, so the last 44 words are dropped.
    EXPECT_EQ(stored.length(), 1285);
    EXPECT_EQ(stored, tooLong.substring(0, 1285));
}

TEST_F(PluginStateTest, DiagnosticKeysAreNotWrittenWithoutTheVariable)
{
    // With the variable set from the start, the saves below would write the diagnostic keys, so
    // the expectations would not apply.
    if (std::getenv("QUORIN_Q5_DIAG") != nullptr)
        GTEST_SKIP() << "the variable is set for this process";
    EXPECT_FALSE(xmlOf(save(plugin))->hasAttribute("revScelta"));

    // Set after the first save: it is read once per process, so it changes nothing.
    setenv("QUORIN_Q5_DIAG", "1", 1);
    const auto later = xmlOf(save(plugin));
    // Removed again so that code running later in this process does not find it set.
    unsetenv("QUORIN_Q5_DIAG");
    EXPECT_FALSE(later->hasAttribute("revScelta"));
    EXPECT_FALSE(later->hasAttribute("revBlocco"));
}

// Run by the next test in a process of its own, started with the variable set.
// Runs only as its own ctest case, with "QUORIN_Q5_DIAG" set for the whole process.
TEST_F(PluginStateTest, DiagnosticsOnSavesTheProgramAndItsResult)
{
    ASSERT_NE(std::getenv("QUORIN_Q5_DIAG"), nullptr);
    // Both values are planted directly, so the expected attributes are known without compiling a
    // program.
    plugin.compileResult = 3017;
    plugin.currentProgram = q5::parseProgramText("00 04 0400 8001");
    const auto first = save(plugin);
    unsetenv("QUORIN_Q5_DIAG"); // read once per process: saves stay diagnostic
    const auto second = save(plugin);
    for (const auto* block : { &first, &second })
    {
        const auto xml = xmlOf(*block);
        EXPECT_EQ(xml->getStringAttribute("revBlocco"), "00 04 0400 8001");
        EXPECT_EQ(xml->getStringAttribute("revScelta"), "3017");
        const auto names = attributeNames(*xml);
        // The diagnostic keys stand together ahead of the preset keys, the program text before its
        // result.
        EXPECT_LT(names.indexOf("revBlocco"), names.indexOf("revScelta"));
        EXPECT_LT(names.indexOf("revScelta"), names.indexOf("presetKey"));
    }
    // Like the preset keys, they are written to the saved copy and must not stay in the live tree.
    EXPECT_FALSE(plugin.parameters.state.hasProperty("revBlocco"));
    EXPECT_FALSE(plugin.parameters.state.hasProperty("revScelta"));
}

TEST_F(PluginStateTest, DiagnosticKeysAreStrippedOnRestoreAndNotWrittenWithoutTheVariable)
{
    auto xml = xmlOf(save(plugin));
    xml->setAttribute("revBlocco", "00 01");
    xml->setAttribute("revScelta", 1000);
    // Unknown attributes are normally kept, as "custom" is above. These two must be removed, or a
    // state saved with diagnostics would pass them on through later saves.
    restore(plugin, blockOf(*xml));
    EXPECT_FALSE(plugin.parameters.state.hasProperty("revScelta"));
    EXPECT_FALSE(plugin.parameters.state.hasProperty("revBlocco"));
    const auto saved = xmlOf(save(plugin));
    EXPECT_FALSE(saved->hasAttribute("revScelta"));
    EXPECT_FALSE(saved->hasAttribute("revBlocco"));
}
