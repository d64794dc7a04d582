/*
 * Feeds one plugin instance a chain of broken, extreme and oversized saved states and checks after
 * each that it still works. SetUp() loads a preset and keeps its saved XML as the base; the test
 * then damages the bytes, the text or single attributes, and tryState() hands over the result,
 * plays noise and saves again. The instance is not reset in between, so whatever one state leaves
 * behind is there when the next arrives.
 */
#include "PluginProcessor.h"
#include "TestFolders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <random>

namespace
{
// Damaged and hostile states, made from a real one by a seeded generator so that every run tries
// the same ones. After each, the instance must still make sound and save without delay.
class StateFuzzTest : public ::testing::Test
{
protected:
    // Declared ahead of the plugin, so it is constructed before it and destroyed after it.
    TemporaryHome home;
    QUORINZQVQ5Plugin plugin;
    // States and noise draw from this one generator, so adding or removing a draw changes every
    // random case after it.
    std::mt19937 random{ 20261226u };
    juce::String baseText;

    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, which needs baseText.
        ASSERT_TRUE(plugin.presetManager->load(plugin.presetManager->findByKey("F:P055")));
        baseText = xmlText(save());
        plugin.prepareToPlay(48000.0, 512);
    }

    juce::MemoryBlock save()
    {
        juce::MemoryBlock block;
        plugin.getStateInformation(block);
        return block;
    }
    // The block must hold a readable state, since the parsed XML is dereferenced without a check.
    static juce::String xmlText(const juce::MemoryBlock& block)
    {
        return juce::AudioProcessor::getXmlFromBinary(block.getData(), (int)block.getSize())
            ->toString(juce::XmlElement::TextFormat().singleLine());
    }
    // Builds the binary wrapper by hand because copyXmlToBinary() starts from an XML element and
    // so could not carry malformed text.
    static juce::MemoryBlock wrap(const std::string& text)
    {
        juce::MemoryBlock block;
        juce::MemoryOutputStream out(block, false);
        out.writeInt(0x21324356);
        out.writeInt((int)text.size());
        out.write(text.data(), text.size());
        out.writeByte(0);
        return block;
    }
    // Gives 0 to n - 1, so n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    // The base state with one attribute of one element replaced.
    juce::MemoryBlock withAttribute(bool onRoot, const juce::String& name, const juce::String& value)
    {
        auto xml = juce::parseXML(baseText);
        // Off the root, a random direct child is the target, so the seed decides which element
        // gets the value.
        auto* target = onRoot ? xml.get() : xml->getChildElement(below(xml->getNumChildElements()));
        target->setAttribute(name, value);
        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary(*xml, block);
        return block;
    }

    // One second of noise: finite and bounded output; then a save that returns at once.
    void expectHealthy(const juce::String& what)
    {
        std::uniform_real_distribution<float> noise(-0.5f, 0.5f);
        juce::AudioBuffer<float> buffer(2, 512);
        juce::MidiBuffer midi;
        float loudest = 0.0f;
        // 94 blocks of 512 are 48128 samples, just over one second at 48 kHz.
        for (int b = 0; b < 94; ++b)
        {
            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < 512; ++i)
                    buffer.setSample(c, i, noise(random));
            plugin.processBlock(buffer, midi);
            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < 512; ++i)
                {
                    const float v = buffer.getSample(c, i);
                    // A failure leaves only this function: the save check is skipped, but the test
                    // goes on with the next state.
                    ASSERT_TRUE(std::isfinite(v)) << what;
                    loudest = std::max(loudest, std::abs(v));
                }
        }
        // Eight times the input peak of 0.5, which leaves room for reverb gain but not for a
        // runaway feedback loop.
        EXPECT_LE(loudest, 4.0f) << what;
        const auto start = std::chrono::steady_clock::now();
        const auto saved = save();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << what;
        // The wrapper's magic number and length alone take 8 bytes, so a larger block also holds
        // text.
        EXPECT_GT(saved.getSize(), 8u) << what;
    }

    // Whether the state was taken or refused is not checked here; StateCheckTest does that for its
    // own cases.
    void tryState(const juce::MemoryBlock& block, const juce::String& what)
    {
        plugin.setStateInformation(block.getData(), (int)block.getSize());
        expectHealthy(what);
    }
};

std::string repeated(const std::string& piece, int count)
{
    std::string s;
    for (int i = 0; i < count; ++i)
        s += piece;
    return s;
}
} // namespace

TEST_F(StateFuzzTest, DamagedStatesLeaveAWorkingInstance)
{
    const auto base = save();
    const std::string text = baseText.toStdString();

    for (int i = 0; i < 8; ++i)
    {
        juce::MemoryBlock bytes((size_t)below(4096) + 1);
        for (size_t k = 0; k < bytes.getSize(); ++k)
            bytes[k] = (char)below(256);
        // The header promises the base state's length, whatever the size of the random block.
        if (i % 2 == 0 && bytes.getSize() > 8)
            std::memcpy(bytes.getData(), base.getData(), 8); // a real header over random text
        tryState(bytes, "random bytes " + juce::String(i));
    }
    // The size runs from 0 to one byte short of the whole, so a cut can fall inside the header or
    // leave nothing.
    for (int i = 0; i < 8; ++i)
        tryState(juce::MemoryBlock(base.getData(), (size_t)below((int)base.getSize())), "truncated " + juce::String(i));
    for (int i = 0; i < 6; ++i)
    {
        auto mutated = text;
        mutated[(size_t)below((int)mutated.size())] = (char)(0x80 + below(0x80)); // not UTF-8 on its own
        tryState(wrap(mutated), "invalid UTF-8 " + juce::String(i));
    }

    // 1e39 and 1e308 fit a double but exceed the float range of about 3.4e38, so they test the
    // narrowing as well as the parsing.
    const juce::String hostileValues[] = {
        "nan", "inf", "-inf", "1e308", "-1e308", "1e39", "", "abc", "0x10", juce::String::repeatedString("9", 10 << 20)
    };
    // The label is cut to 12 characters because the last value is over ten million digits long.
    for (const auto& value : hostileValues)
        tryState(withAttribute(false, "value", value), "value " + value.substring(0, 12));
    tryState(withAttribute(false, "id", "no_such_parameter"), "unknown id");
    tryState(withAttribute(false, "id", "rev_rtIdx"), "duplicated id");
    const juce::String hostileTails[] = { "zz", "ff ff ffff", "-1",
                                          "00 05" + juce::String::repeatedString(" 7fff", 5000),
                                          juce::String::repeatedString("0", 10 << 20) };
    for (const auto& tail : hostileTails)
        tryState(withAttribute(true, "romTail", tail), "romTail " + tail.substring(0, 12));
    tryState(withAttribute(true, "presetKey", "U:../../outside.zqvq5preset"), "presetKey outside the folder");
    tryState(withAttribute(true, "presetName", juce::String::repeatedString("n", 10 << 20)), "10 MB presetName");

    const auto inRoot = [&](const std::string& inside)
    {
        auto s = text;
        // Searching from the end finds the root's own closing tag, so the insert becomes its last
        // child.
        s.insert(s.rfind("</PARAMETERS>"), inside);
        return wrap(s);
    };
    // StateCheckTest takes 20 added levels and refuses 40, so this depth lies between the two.
    tryState(inRoot(repeated("<a>", 30) + repeated("</a>", 30)), "30 levels");
    tryState(inRoot(repeated("<a>", 5000) + repeated("</a>", 5000)), "5000 levels");
    // One name repeated 255 times in a tag, which well-formed XML forbids.
    tryState(inRoot("<w " + repeated("a=\"1\" ", 255) + "/>"), "255 attributes");
    tryState(inRoot(repeated("<u x=\"1\"/>", 16000)), "16,000 children");
    tryState(inRoot(repeated("<u x=\"1\"/>", 17000)), "17,000 children");

    // And the instance still takes a good state exactly.
    plugin.setStateInformation(base.getData(), (int)base.getSize());
    // Equal text shows that nothing from the earlier states lingers in what is saved.
    EXPECT_EQ(xmlText(save()), baseText);
}
