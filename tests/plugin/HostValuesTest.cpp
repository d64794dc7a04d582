#include "PluginProcessor.h"
#include "TestFolders.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace
{
// What a host sees of the parameters: normalised values, written and read through the
// AudioProcessorParameter interface as JUCE's VST3 wrapper does.
class HostValuesTest : public ::testing::Test
{
protected:
    TemporaryHome home;
    QUORINZQVQ5Plugin plugin;

    juce::MemoryBlock save()
    {
        juce::MemoryBlock block;
        plugin.getStateInformation(block);
        return block;
    }
    void restore(const juce::MemoryBlock& block) { plugin.setStateInformation(block.getData(), (int)block.getSize()); }

    // A host writes a value and then tells the listeners (JUCE's wrapper: setValue, then
    // sendValueChangedMessageToListeners).
    static void hostWrites(juce::AudioProcessorParameter& p, float normalised)
    {
        p.setValue(normalised);
        p.sendValueChangedMessageToListeners(normalised);
    }

    void randomise(std::mt19937& random)
    {
        std::uniform_real_distribution<float> value(0.0f, 1.0f);
        for (auto* p : plugin.getParameters())
            hostWrites(*p, value(random));
        // A new "presetIndex" loads its preset on the message thread, over the values just set.
        juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    }

    // The normalised form of every plain value the block stores.
    static std::map<juce::String, float> storedNormalised(QUORINZQVQ5Plugin& p, const juce::MemoryBlock& block)
    {
        const auto xml = juce::AudioProcessor::getXmlFromBinary(block.getData(), (int)block.getSize());
        std::map<juce::String, float> values;
        for (auto* param : p.getParameters())
        {
            auto& ranged = dynamic_cast<juce::RangedAudioParameter&>(*param);
            for (const auto* child : xml->getChildWithTagNameIterator("PARAM"))
                if (child->getStringAttribute("id") == ranged.paramID)
                    values[ranged.paramID] = ranged.convertTo0to1((float)child->getDoubleAttribute("value"));
        }
        return values;
    }
};

juce::String idOf(const juce::AudioProcessorParameter* p)
{
    return dynamic_cast<const juce::RangedAudioParameter*>(p)->paramID;
}
} // namespace

TEST_F(HostValuesTest, ASwitchReadsBackAsZeroOrOne)
{
    int switches = 0;
    for (auto* p : plugin.getParameters())
    {
        if (!p->isBoolean())
            continue;
        ++switches;
        for (const auto [written, read] :
             { std::pair{ 0.18f, 0.0f }, { 0.7f, 1.0f }, { 0.5f, 1.0f }, { 0.49f, 0.0f }, { 1.0f, 1.0f } })
        {
            hostWrites(*p, written);
            EXPECT_EQ(p->getValue(), read) << idOf(p) << " written as " << written;
            EXPECT_EQ(plugin.parameters.getRawParameterValue(idOf(p))->load(), read) << idOf(p);
        }
        hostWrites(*p, 0.0f);
    }
    EXPECT_EQ(switches, 67);
}

TEST_F(HostValuesTest, ARestoreSetsASwitchThatAHostLeftOffTheGrid)
{
    const auto state = save(); // every switch off
    for (auto* p : plugin.getParameters())
        if (p->isBoolean() && idOf(p) != "bypass")
            hostWrites(*p, 0.18f);
    restore(state);
    for (auto* p : plugin.getParameters())
        if (p->isBoolean())
            EXPECT_EQ(p->getValue(), 0.0f) << idOf(p);
}

// The state restoration check of plug-in validators: random values, save, random values, restore;
// every value a host reads then equals the normalised form of what the state stores.
TEST_F(HostValuesTest, RandomValuesComeBackAfterARestoreForEverySeed)
{
    for (const unsigned seed : { 1u, 2u, 3u, 1234u })
    {
        std::mt19937 random(seed);
        randomise(random);
        const auto state = save();
        const auto stored = storedNormalised(plugin, state);
        ASSERT_EQ(stored.size(), 278u);
        for (auto* p : plugin.getParameters())
            EXPECT_NEAR(p->getValue(), stored.at(idOf(p)), 1e-6)
                << "seed " << seed << ", " << idOf(p) << " before the restore";

        randomise(random);
        restore(state);
        juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
        for (auto* p : plugin.getParameters())
        {
            EXPECT_NEAR(p->getValue(), stored.at(idOf(p)), 1e-6) << "seed " << seed << ", " << idOf(p);
            if (p->isBoolean())
                EXPECT_TRUE(p->getValue() == 0.0f || p->getValue() == 1.0f) << idOf(p);
        }
    }
}

TEST_F(HostValuesTest, APresetLoadLeavesEveryValueOnItsGrid)
{
    for (auto* p : plugin.getParameters())
        hostWrites(*p, 0.18f);
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    ASSERT_TRUE(plugin.presetManager->load(plugin.presetManager->findByKey("F:P010")));
    const auto stored = storedNormalised(plugin, save());
    for (auto* p : plugin.getParameters())
        EXPECT_NEAR(p->getValue(), stored.at(idOf(p)), 1e-6) << idOf(p);
}
