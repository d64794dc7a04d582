#include "PluginProcessor.h"
#include "TestFolders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

namespace
{
// States a host or a damaged project can hand over: each is refused whole, the settings kept.
class StateCheckTest : public ::testing::Test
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
    juce::String stateText() { return plugin.parameters.copyState().createXml()->toString(); }

    // JUCE's wrapper around any text: magic, length, the text and a NUL.
    static juce::MemoryBlock wrap(const std::string& text, juce::uint32 length)
    {
        juce::MemoryBlock block;
        juce::MemoryOutputStream out(block, false);
        out.writeInt(0x21324356);
        out.writeInt((int)length);
        out.write(text.data(), text.size());
        out.writeByte(0);
        return block;
    }
    static juce::MemoryBlock wrap(const std::string& text) { return wrap(text, (juce::uint32)text.size()); }

    // A state that would restore, with `inside` placed in its root.
    static std::string validState(const std::string& inside = {}, const std::string& rootAttributes = {})
    {
        return "<PARAMETERS romTail=\"\" " + rootAttributes + "><PARAM id=\"rev_rtIdx\" value=\"99\"/>" + inside
               + "</PARAMETERS>";
    }

    void expectRefused(const juce::MemoryBlock& block, const char* what)
    {
        plugin.setParameterPlain("rev_rtIdx", 33.0f);
        const auto before = stateText();
        const auto start = std::chrono::steady_clock::now();
        plugin.setStateInformation(block.getData(), (int)block.getSize());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500)) << what;
        EXPECT_EQ(stateText(), before) << what;
        EXPECT_EQ(plugin.parameters.getRawParameterValue("rev_rtIdx")->load(), 33.0f) << what;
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

TEST_F(StateCheckTest, AValidStateStillRestores)
{
    const auto block = wrap(validState());
    plugin.setStateInformation(block.getData(), (int)block.getSize());
    EXPECT_EQ(plugin.parameters.getRawParameterValue("rev_rtIdx")->load(), 99.0f);
    // And what it saves is read back by JUCE's own reader, both ways.
    const auto saved = save();
    EXPECT_NE(juce::AudioProcessor::getXmlFromBinary(saved.getData(), (int)saved.getSize()), nullptr);
}

TEST_F(StateCheckTest, MalformedWrappersAreRefused)
{
    const auto good = wrap(validState());
    auto badMagic = good;
    static_cast<char*>(badMagic.getData())[0] ^= 1;
    const auto text = validState();
    expectRefused(badMagic, "another magic number");
    expectRefused(wrap(text, (juce::uint32)text.size() + 2), "a length past the data");
    expectRefused(wrap(text, 0x7fff0000u), "a length of 2 GB");
    expectRefused(wrap(text, 0), "a length of 0");
    expectRefused(juce::MemoryBlock(good.getData(), 8), "the header alone");

    // JUCE's VST3 wrapper derives the size from the stream's trailing block, which a damaged
    // project can make about 2 GB over a small buffer; such a size is refused before any read.
    plugin.setParameterPlain("rev_rtIdx", 33.0f);
    plugin.setStateInformation(good.getData(), 0x7ff00000);
    plugin.setStateInformation(good.getData(), -5);
    plugin.setStateInformation(nullptr, 100);
    EXPECT_EQ(plugin.parameters.getRawParameterValue("rev_rtIdx")->load(), 33.0f);
}

TEST_F(StateCheckTest, TextThatWouldHurtTheParserIsRefused)
{
    expectRefused(wrap(validState("<X a=\"\xc0\x80\"/>")), "invalid UTF-8 in a value");
    expectRefused(wrap(validState(std::string("<X a=\"\0\"/>", 9))), "a NUL inside the text");
    expectRefused(wrap(validState(repeated("<a>", 28000) + repeated("</a>", 28000))), "28,000 levels");
    expectRefused(wrap(validState(repeated("<a>", 40) + repeated("</a>", 40))), "40 levels");
    std::string many;
    for (int i = 0; i < 100000; ++i)
        many += " u" + std::to_string(i) + "=\"1\"";
    expectRefused(wrap(validState({}, many)), "100,000 root attributes");
    expectRefused(wrap(validState(repeated("<PARAM id=\"x\" value=\"1\"/>", 20000))), "20,000 children");
    expectRefused(wrap(std::string(17 << 20, ' ') + validState()), "17 MiB");
}

TEST_F(StateCheckTest, AStateWithinTheBoundsSavesPromptly)
{
    // 200 unknown root attributes and a 1 MB one are kept and written back, without delay.
    std::string extra;
    for (int i = 0; i < 200; ++i)
        extra += " u" + std::to_string(i) + "=\"1\"";
    extra += " big=\"" + std::string(1 << 20, 'x') + "\"";
    const auto block = wrap(validState(repeated("<a>", 20) + repeated("</a>", 20), extra));
    plugin.setStateInformation(block.getData(), (int)block.getSize());
    ASSERT_EQ(plugin.parameters.getRawParameterValue("rev_rtIdx")->load(), 99.0f);
    const auto start = std::chrono::steady_clock::now();
    const auto saved = save();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_GT(saved.getSize(), (size_t)(1 << 20));
}
