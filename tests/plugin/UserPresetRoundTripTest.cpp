/*
 * Saves user presets from one processor and checks the file text, then loads them into another
 * processor and compares parameter values, ROM tail and bytes. Random legal values cover the whole
 * parameter set, and fixed ones pin down how single numbers are written. One test repeats the save
 * and load under a decimal comma, which must change nothing. A processor lists a file written by
 * another only after its own rescan, so the tests rescan or build the reader after saving.
 */
#include "PluginProcessor.h"
#include "TestFolders.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <random>

namespace
{
// LC_NUMERIC switched to a locale with a decimal comma while this object lives: de_DE when it is
// installed, else a minimal one made with localedef in a temporary folder. `active` says whether
// printf really writes a comma now.
struct CommaLocale
{
    // Must outlive the locale's use, since LOCPATH points into it. The destructor body runs before
    // members are destroyed, so the variable is cleared while the folder still exists.
    TemporaryFolder folder;
    // A null second argument only queries the locale. The name is copied because later setlocale
    // calls may overwrite the returned text.
    std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    bool active = false;

    // The order matters: generate runs only when the installed locale fails, and it must set
    // LOCPATH before "q5comma" can be found.
    CommaLocale() { active = use("de_DE.UTF-8") || (generate() && use("q5comma")); }
    ~CommaLocale()
    {
        std::setlocale(LC_NUMERIC, previous.c_str());
        unsetenv("LOCPATH");
    }

    // Success is judged by the compiled locale's directory, not by the tool's exit code. The
    // option -c makes localedef write its output despite warnings, which a definition with only
    // LC_NUMERIC can cause.
    bool generate()
    {
        const auto definition = folder.folder.getChildFile("comma.def");
        writeBytes(definition, "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3;3\nEND LC_NUMERIC\n");
        juce::ChildProcess localedef;
        const juce::StringArray command{ "localedef",
                                         "-c",
                                         "-i",
                                         definition.getFullPathName(),
                                         "-f",
                                         "ANSI_X3.4-1968",
                                         folder.folder.getChildFile("q5comma").getFullPathName() };
        if (!localedef.start(command))
            return false;
        // Reading the output to its end waits for the tool to finish, so the directory check below
        // does not come too early.
        localedef.readAllProcessOutput();
        setenv("LOCPATH", folder.folder.getFullPathName().toRawUTF8(), 1);
        return folder.folder.getChildFile("q5comma").isDirectory();
    }

    static bool use(const char* name)
    {
        if (std::setlocale(LC_NUMERIC, name) == nullptr)
            return false;
        char text[16];
        // A locale can be set and still use a point, so the test formats a number: 0.5 must come
        // out as "0,50".
        std::snprintf(text, sizeof text, "%.2f", 0.5);
        return std::strcmp(text, "0,50") == 0;
    }
};

class UserPresetRoundTripTest : public ::testing::Test
{
protected:
    TemporaryHome home; // before the processors: their preset folder is below it
    QUORINZQVQ5Plugin plugin;
    juce::String error;

    float plain(const QUORINZQVQ5Plugin& p, const juce::String& id) const
    {
        return p.parameters.getRawParameterValue(id)->load();
    }

    // The ids come in the processor's parameter order, which is also the order the saved file must
    // follow.
    juce::StringArray presetIds() const
    {
        juce::StringArray ids;
        for (auto* p : plugin.getParameters())
            if (QUORINZQVQ5Plugin::isPresetParameter(*p))
                ids.add(dynamic_cast<juce::RangedAudioParameter*>(p)->paramID);
        return ids;
    }

    // Every preset parameter at a random legal value, "presetIndex" without starting a load.
    void randomise(std::uint32_t seed)
    {
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        // A load started by the "presetIndex" write could replace the random values, so the
        // listener stays off until the last parameter is set.
        plugin.suppressPresetListener = true;
        for (const auto& id : presetIds())
        {
            auto* p = plugin.parameters.getParameter(id);
            // convertFrom0to1 maps the random fraction into the parameter's own range, so each
            // value is one the parameter can hold.
            plugin.setParameterPlain(id, p->convertFrom0to1(unit(random)));
        }
        plugin.suppressPresetListener = false;
    }

    juce::File savedFile(const juce::String& name) const
    {
        return home.presetFolder().getChildFile(name + ".zqvq5preset");
    }
};
} // namespace

TEST_F(UserPresetRoundTripTest, TheFileHoldsEveryPresetParameterInOrder)
{
    plugin.setParameterPlain("revc_revLvl1", 43.75f);
    plugin.setParameterPlain("revc_dirLvl2", 100.0f);
    plugin.setParameterPlain("pre_phsRate", 0.1f);
    plugin.setParameterPlain("post_excLvl1", -99.609375f);
    plugin.setParameterPlain("inputGain", 12.3f);
    plugin.setRomTail("00 04 0001 0002");
    ASSERT_TRUE(plugin.presetManager->saveUserPreset("Warm", "Room", false, error));

    juce::StringArray lines;
    // Splitting at "\n" alone leaves each "\r" on its line, and the final line break yields one
    // empty last token. That gives indexes 0 to 3 for the head, 4 to 276 for the parameters, 277
    // for the end tag and 278 for the empty token.
    lines.addTokens(readBytes(savedFile("Warm")), "\n", "");
    ASSERT_EQ(lines.size(),
              5 + 273 + 1); // declaration, blank, two root lines, the children, the end tag, nothing after
    for (int i = 0; i < lines.size() - 1; ++i)
        EXPECT_TRUE(lines[i].endsWith("\r")) << i;
    EXPECT_EQ(lines[lines.size() - 1], "");
    EXPECT_EQ(lines[3], "                     pluginVersion=\"1.0.0\" romTail=\"00 04 0001 0002\">\r");

    const auto ids = presetIds();
    ASSERT_EQ(ids.size(), 273);
    EXPECT_FALSE(ids.contains("inputGain"));
    EXPECT_TRUE(ids.contains("presetIndex"));
    for (int i = 0; i < 273; ++i)
        EXPECT_TRUE(lines[4 + i].startsWith("  <PARAM id=\"" + ids[i] + "\" value=\"")) << lines[4 + i];
    // Finds a parameter's line by its position among the ids, offset by the four head lines. trim
    // removes both the indent and the "\r".
    auto line = [&](const char* id) { return lines[4 + ids.indexOf(id)].trim(); };
    EXPECT_EQ(line("revc_revLvl1"), "<PARAM id=\"revc_revLvl1\" value=\"43.75\"/>");
    EXPECT_EQ(line("revc_dirLvl2"), "<PARAM id=\"revc_dirLvl2\" value=\"100\"/>");
    // Nine significant digits identify a float uniquely, so 0.1f appears as 0.100000001, while
    // 43.75 and 100 need no more digits than they show.
    EXPECT_EQ(line("pre_phsRate"), "<PARAM id=\"pre_phsRate\" value=\"0.100000001\"/>");
    EXPECT_EQ(line("post_excLvl1"), "<PARAM id=\"post_excLvl1\" value=\"-99.609375\"/>");
    EXPECT_EQ(line("rev_rtIdx"), "<PARAM id=\"rev_rtIdx\" value=\"20\"/>");
}

TEST_F(UserPresetRoundTripTest, ValuesAreWrittenWithADecimalPointInACommaLocale)
{
    randomise(7);
    plugin.setParameterPlain("revc_revLvl1", 43.75f);
    ASSERT_TRUE(plugin.presetManager->saveUserPreset("Dot", "", false, error));
    // The reference bytes are taken before the locale changes, and the check below makes sure they
    // really hold a decimal point.
    const auto expected = readBytes(savedFile("Dot"));
    ASSERT_TRUE(expected.contains("value=\"43.75\""));

    // Stays alive to the end of the test, so both the second save and the load run with the comma
    // in force.
    CommaLocale comma;
    if (!comma.active)
        GTEST_SKIP() << "no locale with a decimal comma could be set";
    // The name exists by now, so this save passes true to overwrite it.
    ASSERT_TRUE(plugin.presetManager->saveUserPreset("Dot", "", true, error));
    EXPECT_EQ(readBytes(savedFile("Dot")), expected);

    // And read back in that locale: the values are the same.
    QUORINZQVQ5Plugin other;
    ASSERT_TRUE(other.presetManager->load(other.presetManager->findByKey("U:Dot.zqvq5preset")));
    for (const auto& id : presetIds())
        EXPECT_EQ(plain(other, id), plain(plugin, id)) << id;
}

TEST_F(UserPresetRoundTripTest, AnotherProcessorListsTheFileAtItsNextScanAndLoadsItExactly)
{
    QUORINZQVQ5Plugin other; // built before the file exists
    const auto before = other.presetManager->entries.size();

    for (std::uint32_t seed : { 1u, 2u, 3u })
    {
        randomise(seed);
        // Set only on the saving side, to show below that a value outside the preset does not
        // travel with the file.
        plugin.setParameterPlain("inputGain", 33.3f);
        plugin.setRomTail("09 09 0400 0400 0000 ffff");
        const auto name = "Seed " + juce::String((int)seed);
        ASSERT_TRUE(plugin.presetManager->saveUserPreset(name, "Hall", false, error));
        const auto bytes = readBytes(savedFile(name));

        other.presetManager->rescan();
        const int index = other.presetManager->findByKey("U:" + name + ".zqvq5preset");
        ASSERT_GE(index, 0);
        // The seeds count up from 1 and earlier files stay in the folder, so seed also equals the
        // number of files added: after seed 2 there are two more entries than before.
        EXPECT_EQ(other.presetManager->entries.size(), before + seed);
        ASSERT_TRUE(other.presetManager->load(index));

        for (const auto& id : presetIds())
            ASSERT_EQ(plain(other, id), plain(plugin, id)) << id; // bit for bit
        EXPECT_EQ(other.collectPresetValues(), plugin.collectPresetValues());
        EXPECT_NE(plain(other, "inputGain"), 33.3f); // not a preset parameter
        EXPECT_EQ(other.parameters.state["romTail"].toString(), "09 09 0400 0400 0000 ffff");
        EXPECT_EQ(other.pendingPresetIndex.load(), -1);
        EXPECT_FALSE(other.isUpdatePending()); // its "presetIndex" write started no load
        EXPECT_FALSE(other.presetManager->isModified());
        EXPECT_EQ(other.presetManager->currentName, name);

        // Saved again from the loading side, the file is the same to the byte.
        ASSERT_TRUE(other.presetManager->saveUserPreset(name, "Hall", true, error));
        // The loading side has overwritten the same file, so equal bytes mean that load and save
        // together lose neither values nor text.
        EXPECT_EQ(readBytes(savedFile(name)), bytes);
    }
}
