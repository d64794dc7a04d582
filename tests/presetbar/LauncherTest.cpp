/*
 * Checks which targets openLink() and openFolder() pass on to the launcher and which they refuse.
 * A recording function stands in for the global launcher during each case, so nothing is opened
 * and the exact strings can be compared.
 */
#include "TestFolders.h"
#include "presetbar/Launcher.h"

#include <gtest/gtest.h>

namespace
{
class Launching : public ::testing::Test
{
protected:
    juce::StringArray launched;
    // Copied when the fixture is built, before SetUp() replaces the global.
    quorin::bar::Launcher previous = quorin::bar::launcher();

    void SetUp() override
    {
        quorin::bar::launcher() = [this](const juce::String& target) { launched.add(target); };
    }
    // The recording function captures this fixture and must not stay in the global after it is
    // destroyed.
    void TearDown() override { quorin::bar::launcher() = previous; }
};

TEST_F(Launching, OpensWebLinksOnly)
{
    EXPECT_TRUE(quorin::bar::openLink("https://quorin.invalid/dsp/zqv-q5"));
    EXPECT_TRUE(quorin::bar::openLink("http://quorin.invalid/get?p=zqvq5&os=linux"));
    for (const char* refused :
         { "", "quorin.invalid", "file:///etc/passwd", "ftp://quorin.invalid/", "javascript:alert(1)",
           "https://quorin.invalid/\"; touch pwned; \"", "https://quorin.invalid/$(touch pwned)",
           "https://quorin.invalid/`touch pwned`", "https://quorin.invalid/a\\b", "https://quorin.invalid/a\nb" })
        EXPECT_FALSE(quorin::bar::openLink(refused)) << refused;
    // The refused targets must leave no trace here either, not just return false.
    EXPECT_EQ(launched,
              juce::StringArray({ "https://quorin.invalid/dsp/zqv-q5", "http://quorin.invalid/get?p=zqvq5&os=linux" }));
}

TEST_F(Launching, OpensExistingFoldersWithoutShellCharacters)
{
    TemporaryFolder folder;
    const auto plain = folder.folder.getChildFile("Presets");
    const auto dollar = folder.folder.getChildFile("Pre$ets");
    ASSERT_TRUE(plain.createDirectory() && dollar.createDirectory());
    EXPECT_TRUE(quorin::bar::openFolder(plain));
    // This folder exists, so the dollar sign in its path is the reason for the refusal.
    EXPECT_FALSE(quorin::bar::openFolder(dollar));
    EXPECT_FALSE(quorin::bar::openFolder(folder.folder.getChildFile("missing")));
    EXPECT_FALSE(quorin::bar::openFolder(juce::File()));
    EXPECT_EQ(launched, juce::StringArray({ plain.getFullPathName() }));
}
} // namespace
