/*
 * Checks the parts that need no request: reading a build number from a tag, writing and reading
 * the state file, and finding its folder. Tables of inputs pin down the rule they share, that text
 * which is malformed, too long or out of range gives a default and never a wrapped or half-read
 * number. The file tests work in a temporary folder and go through the same writeState() and
 * readState() that the update check uses.
 */
#include "UpdateTestSupport.h"

using quorin::UpdateCheck;
using quorin::UpdateState;

namespace
{
TEST(BuildNumber, ReadsOnlyTheProductsBuildSuffix)
{
    struct Case
    {
        const char* tag;
        int expected;
    };
    // The tag must be the product, "-build-" and digits to the very end, in the same case and with
    // nothing before it; all else gives 0, which stands for no build number. Leading zeros are
    // allowed, so "007" is 7. The long number is 2^32 + 7 and would pass for 7 if it were narrowed
    // to 32 bits before the range check.
    for (const auto& c : { Case{ "zqvq5-build-6", 6 }, Case{ "zqvq5-build-007", 7 }, Case{ "zqvq5-build-99999", 99999 },
                           Case{ "local", 0 }, Case{ "zqvq5-build-", 0 }, Case{ "zqvq5-build-6a", 0 },
                           Case{ "zqvq5-build--6", 0 }, Case{ "xzqvq5-build-6", 0 }, Case{ "zqvq6-build-6", 0 },
                           Case{ "ZQVQ5-build-6", 0 }, Case{ "zqvq5-build-4294967303", 0 }, Case{ "", 0 } })
        EXPECT_EQ(quorin::parseBuildNumber(c.tag, "zqvq5"), c.expected) << c.tag;
}

TEST(UpdateStateFile, IsWrittenAsOneLineOfJsonInTheKeysOrder)
{
    TemporaryFolder folder;
    const auto file = folder.folder.getChildFile("QUORIN/zqvq5.upd"); // the folder is made on the way
    UpdateCheck::writeState({ true, 0, 7, 1700000000000, 1700000000123 }, file);
    // The text is compared byte for byte, so the order of the keys and the blanks after colons and
    // commas are part of the format.
    const std::string expected =
        R"({"check": true, "ignored": 0, "latest": 7, "at": 1700000000000, "okAt": 1700000000123})";
    EXPECT_EQ(readBytes(file), juce::String(expected));
    EXPECT_EQ(file.getSize(), (juce::int64)expected.size()); // no byte-order mark, no line end

    // Writing over the longer first text must leave no rest of it behind. The -3 shows that a
    // negative time comes back unchanged.
    const UpdateState other{ false, 9, 12, 5, -3 };
    UpdateCheck::writeState(other, file);
    EXPECT_EQ(UpdateCheck::readState(file), other);
}

TEST(UpdateStateFile, ReadsTheDefaultsOrGuardedValuesFromAnyText)
{
    TemporaryFolder folder;
    const auto file = folder.folder.getChildFile("zqvq5.upd");
    // The defaults are checking on and zero for the rest, as the rows with missing keys spell out.
    const UpdateState defaults;
    struct Case
    {
        const char* name;
        juce::String text;
        UpdateState expected;
    };
    // Pads with blanks after the object, which leaves the JSON valid, so only the length can
    // decide. The 13 characters of the object get 65523 blanks to reach 65536, the largest size
    // still read; one more gives the defaults.
    const auto padded = [](juce::String json, int bytes)
    { return json + juce::String::repeatedString(" ", bytes - json.length()); };
    // Each key is judged by itself: a missing or unusable one gets its default while the others
    // keep their values. A "check" that is present but null reads as off, whereas a missing one
    // reads as on. Doubles in range lose their fraction, so 7.9 becomes 7; those out of range
    // become 0 and not the nearest limit.
    const Case cases[] = {
        { "empty", "", defaults },
        { "not json", "check=true", defaults },
        { "an array", "[1, 2]", defaults },
        { "an empty object", "{}", defaults },
        { "check off", R"({"check": false})", { false, 0, 0, 0, 0 } },
        { "check null", R"({"check": null})", { false, 0, 0, 0, 0 } },
        { "all set",
          R"({"check": true, "ignored": 3, "latest": 8, "at": 1700000000000, "okAt": 1700000000001})",
          { true, 3, 8, 1700000000000, 1700000000001 } },
        { "numbers as text",
          R"({"ignored": "3", "latest": "8", "at": "1700000000000"})",
          { true, 3, 8, 1700000000000, 0 } },
        // Beyond an int: not narrowed to its low bits (4294967303 would read as 7).
        { "latest too large", R"({"latest": 4294967303, "ignored": 4294967303})", defaults },
        { "latest too large as text", R"({"latest": "4294967303"})", defaults },
        { "doubles out of range", R"({"latest": 1e300, "ignored": -1e10, "at": 1e300, "okAt": -1e300})", defaults },
        { "doubles in range", R"({"latest": 7.9, "at": 1.7e12})", { true, 0, 7, 1700000000000, 0 } },
        { "twenty digits", R"({"at": "99999999999999999999"})", defaults },
        { "64 KiB", padded(R"({"latest": 5})", 65536), { true, 0, 5, 0, 0 } },
        { "over 64 KiB", padded(R"({"latest": 5})", 65537), defaults },
    };
    for (const auto& c : cases)
    {
        writeBytes(file, c.text);
        EXPECT_EQ(UpdateCheck::readState(file), c.expected) << c.name;
    }
    // A missing file and an empty juce::File both read as the defaults, so callers need not test
    // for either first.
    file.deleteFile();
    EXPECT_EQ(UpdateCheck::readState(file), defaults) << "missing";
    EXPECT_EQ(UpdateCheck::readState(juce::File()), defaults) << "no file";
}

TEST(UpdateStateFile, LivesInTheMakersApplicationDataFolder)
{
    const auto expected =
        juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory).getChildFile("QUORIN");
    EXPECT_EQ(quorin::makerDataFolder(), expected);
    // Guards against a system-wide folder, which the first comparison alone would accept if JUCE's
    // location pointed there.
    EXPECT_TRUE(expected.isAChildOf(juce::File::getSpecialLocation(juce::File::userHomeDirectory)));
}
} // namespace
