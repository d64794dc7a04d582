/*
 * Pins the default bar settings, this product's settings and the download address, so that a
 * changed value shows up as a failed comparison.
 */
#include "presetbar/BarConfig.h"
#include "presetbar/UpdateCheck.h"

#include <gtest/gtest.h>

using quorin::bar::Config;

namespace
{
TEST(BarConfig, DefaultsLeaveTheBuildWithoutANumber)
{
    const Config c;
    EXPECT_EQ(c.buildTag, "local");
    EXPECT_EQ(c.commit, "-");
    EXPECT_TRUE(c.shortName.isEmpty() && c.fullName.isEmpty() && c.version.isEmpty());
    EXPECT_TRUE(c.productLink.isEmpty() && c.productLinkText.isEmpty() && c.manualLink.isEmpty());
    EXPECT_EQ(c.fontsCredit, "Fonts: Archivo, IBM Plex Mono (SIL Open Font License 1.1)");
    EXPECT_EQ(c.accent, juce::Colour(0xff8fa9e0));
    EXPECT_TRUE(c.updateProductId.isEmpty() && c.updateServiceBase.isEmpty());
    EXPECT_EQ(c.updateStateFile, juce::File());
    EXPECT_EQ(c.buildNumber, 0);
    // The tag "local" holds no number, which gives 0 instead of an error.
    EXPECT_EQ(quorin::parseBuildNumber(c.buildTag, c.updateProductId), 0);
}

TEST(BarConfig, ThisProductsSettings)
{
    const auto c = quorin::bar::makeBarConfig();
    EXPECT_EQ(c.shortName, "ZQV-Q5");
    EXPECT_EQ(c.fullName, "QUORIN ZQV-Q5");
    EXPECT_EQ(c.version, "1.0.0");
    EXPECT_EQ(c.buildTag, "zqvq5-build-6");
    EXPECT_EQ(quorin::parseBuildNumber(c.buildTag, c.updateProductId), 6);
    // Either a dash stands in for the commit or it is cut to seven lower-case hex digits.
    EXPECT_TRUE(c.commit == "-" || (c.commit.length() == 7 && c.commit.containsOnly("0123456789abcdef"))) << c.commit;
    EXPECT_EQ(c.fontsCredit, "Fonts: Archivo, IBM Plex Mono, Doto (SIL OFL 1.1), TeX Gyre Heros (GUST Font License)");
    EXPECT_EQ(c.accent, juce::Colour(0xffa8bbb4));
    EXPECT_EQ(c.updateProductId, "zqvq5");
    EXPECT_EQ(c.updateStateFile, quorin::makerDataFolder().getChildFile("zqvq5.upd"));
    // Naming the state file must not create its folder, so the folder has to be absent when the
    // test starts.
    EXPECT_FALSE(c.updateStateFile.getParentDirectory().exists()) << "nothing is created";
    // Stays 0 although the tag gives 6: the number is parsed from the tag separately.
    EXPECT_EQ(c.buildNumber, 0);
    // The links are build settings; whatever they are, the texts follow from the product page.
    EXPECT_FALSE(c.productLinkText.startsWith("http"));
    EXPECT_EQ(c.manualLink, c.productLink.isEmpty() ? juce::String() : c.productLink + "/manual");
}

TEST(BarConfig, TheDownloadLinkNamesThisPlatform)
{
    // An empty link stays empty; otherwise the platform is joined with & when the link already has
    // a query and with ? when it does not.
    EXPECT_EQ(quorin::bar::downloadLinkFor(""), "");
    EXPECT_EQ(quorin::bar::downloadLinkFor("https://quorin.invalid/get?p=zqvq5"),
              "https://quorin.invalid/get?p=zqvq5&os=linux");
    EXPECT_EQ(quorin::bar::downloadLinkFor("https://quorin.invalid/get"), "https://quorin.invalid/get?os=linux");
}
} // namespace
