/*
 * Saves the state of one processor, restores it into a second, and requires both to render
 * identical samples. The same isolated home also lets one processor save a user preset that
 * another finds after its own rescan. Both tests build two live processors over one temporary
 * home, so anything they share passes through the state block or the preset folder.
 */
#include "PluginProcessor.h"
#include "TestFolders.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
// What a host does with a saved project: a fresh instance gets the state, and both then render.
class TwoInstancesTest : public ::testing::Test
{
protected:
    // A fixture member, so HOME is already switched when a test body builds its processors, and is
    // put back only after they are destroyed.
    TemporaryHome home;

    static std::vector<juce::AudioBuffer<float>> render(QUORINZQVQ5Plugin& p, double rate, int blockSize, int blocks)
    {
        p.prepareToPlay(rate, blockSize);
        // The generator is local and its seed is fixed, so each call feeds the same noise and any
        // difference in output comes from the processor.
        std::mt19937 random(99);
        std::uniform_real_distribution<float> noise(-0.5f, 0.5f);
        std::vector<juce::AudioBuffer<float>> out;
        juce::MidiBuffer midi;
        for (int b = 0; b < blocks; ++b)
        {
            juce::AudioBuffer<float> buffer(2, blockSize);
            for (int i = 0; i < blockSize; ++i)
            {
                const float t = (float)(b * blockSize + i);
                // The left channel is a sine plus one click of 0.9 at block 3, sample 0. With
                // blocks of 512 that is t = 1536.
                buffer.setSample(0, i, 0.4f * std::sin(0.031f * t) + (b == 3 && i == 0 ? 0.9f : 0.0f));
                buffer.setSample(1, i, noise(random));
            }
            p.processBlock(buffer, midi);
            out.push_back(std::move(buffer));
        }
        p.releaseResources();
        return out;
    }
};
} // namespace

TEST_F(TwoInstancesTest, ARestoredInstanceRendersTheSameSamples)
{
    QUORINZQVQ5Plugin original;
    ASSERT_TRUE(original.presetManager->load(original.presetManager->findByKey("F:U007")));
    original.setParameterPlain("rev_rtIdx", 77.0f);
    original.setParameterPlain("pre_algo", 2.0f);
    original.setParameterPlain("out_pan1", 30.0f);
    original.setParameterPlain("dryLevel", 60.0f);
    original.setParameterPlain("analog", 1.0f);
    juce::MemoryBlock state;
    original.getStateInformation(state);

    QUORINZQVQ5Plugin restored;
    restored.setStateInformation(state.getData(), (int)state.getSize());

    const auto a = render(original, 44100.0, 512, 40);
    const auto b = render(restored, 44100.0, 512, 40);
    // A length mismatch must stop the test here, because the loop below indexes b by the size of
    // a.
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k)
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 512; ++i)
                ASSERT_EQ(a[k].getSample(c, i), b[k].getSample(c, i))
                    << "block " << k << " channel " << c << " sample " << i;
}

TEST_F(TwoInstancesTest, APresetSavedByOneIsListedByTheOthersNextScan)
{
    QUORINZQVQ5Plugin writer;
    QUORINZQVQ5Plugin reader;
    writer.setParameterPlain("rev_sizeB", 11.0f);
    juce::String error;
    ASSERT_TRUE(writer.presetManager->saveUserPreset("Shared", "Room", false, error));
    EXPECT_EQ(reader.presetManager->findByKey("U:Shared.zqvq5preset"), -1); // not before its next scan
    reader.presetManager->rescan();
    const int index = reader.presetManager->findByKey("U:Shared.zqvq5preset");
    ASSERT_GE(index, 0);
    EXPECT_EQ(reader.presetManager->entries[(size_t)index].category, "Room");
    ASSERT_TRUE(reader.presetManager->load(index));
    EXPECT_EQ(reader.collectPresetValues(), writer.collectPresetValues());
}
