/*
 * Saves user presets to a temporary folder and checks the resulting bytes, file names, entry list
 * and error text. The fixture swaps the processor's part of a preset for fixed content, so the
 * files do not depend on parameter values. The built-in entries fill indexes 0 to 147, which puts
 * the first saved preset at 148. A failed save has to leave the files, the list and the current
 * selection as they were, so the tests select another entry first and compare afterwards.
 */
#include "LibraryFixture.h"

namespace
{
// The processor's share of a preset, fixed, so that the whole file can be compared byte for byte.
class PresetFilesTest : public LibraryTest
{
protected:
    std::unique_ptr<PresetManager> m;
    // A marker that matches none of the expected messages: finding it again shows that the manager
    // did not write to the string.
    juce::String error = "untouched";

    void SetUp() override
    {
        auto source = withHooks(builtIns());
        // The hook adds to the same root element the manager fills, so its attribute follows the
        // manager's own and its children become the body of the file.
        source.appendState = [](juce::XmlElement& e)
        {
            e.setAttribute("romTail", "00 04 0000");
            auto* a = e.createNewChildElement("PARAM");
            a->setAttribute("id", "rev_rtIdx");
            a->setAttribute("value", "43.75");
            auto* b = e.createNewChildElement("PARAM");
            b->setAttribute("id", "pre_phsRate");
            b->setAttribute("value", "0.100000001");
        };
        // The source is moved into the manager, so the hook must be in place before this line.
        m = makeManager(std::move(source));
    }

    // Every file below the temporary folder, as paths relative to it.
    juce::StringArray allFiles() const
    {
        juce::StringArray paths;
        // Folders are listed too, so a leftover temporary file or an unwanted empty folder would
        // show up.
        for (const auto& f : temp.folder.findChildFiles(juce::File::findFilesAndDirectories, true))
            paths.add(f.getRelativePathFrom(temp.folder));
        // The order of a directory scan is not defined; sorting makes the lists comparable.
        paths.sort(false);
        return paths;
    }
};
} // namespace

TEST_F(PresetFilesTest, FileLayoutIsExact)
{
    // The name is trimmed at both ends, while the category keeps its leading blank. The ampersand
    // is legal in the file name and is escaped only inside the XML.
    ASSERT_TRUE(m->saveUserPreset("  Warm & wide \t", " Room hall", false, error));
    EXPECT_EQ(error, "untouched");

    // Attributes wrap once more than 60 characters (escapes counted as written) stand on the
    // line: the indent is the tag's length plus one, then each attribute's own leading blank.
    const char* expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "\r\n"
        "<QUORIN_ZQVQ5_PRESET formatVersion=\"1\" name=\"Warm &amp; wide\" category=\" Room hall\"\r\n"
        "                     plugin=\"QUORIN ZQV-Q5\" pluginVersion=\"1.0.0\" romTail=\"00 04 0000\">\r\n"
        "  <PARAM id=\"rev_rtIdx\" value=\"43.75\"/>\r\n"
        "  <PARAM id=\"pre_phsRate\" value=\"0.100000001\"/>\r\n"
        "</QUORIN_ZQVQ5_PRESET>\r\n";
    const auto file = presetFile("Warm & wide.zqvq5preset");
    EXPECT_EQ(readBytes(file).toStdString(), expected);
    // The full listing also shows that writing left no temporary file behind.
    EXPECT_EQ(allFiles(), juce::StringArray({ "Presets", "Presets/Warm & wide.zqvq5preset" }));

    // Listed, current and not modified.
    ASSERT_EQ(m->entries.size(), 149u);
    EXPECT_EQ(m->currentIndex, 148);
    EXPECT_EQ(m->currentKey, "U:Warm & wide.zqvq5preset");
    EXPECT_EQ(m->currentName, "Warm & wide");
    EXPECT_EQ(m->currentCategory, " Room hall");
    EXPECT_EQ(m->bankFilter, 2);
    EXPECT_FALSE(m->isModified());
}

TEST_F(PresetFilesTest, AnExistingFileIsReplacedOnlyWithOverwrite)
{
    ASSERT_TRUE(m->saveUserPreset("AB", "first", false, error));
    const auto file = presetFile("AB.zqvq5preset");
    const auto before = readBytes(file);
    // Marks the new entry at 148 as a favourite, to be looked for again after the file is
    // replaced.
    ASSERT_TRUE(m->toggleFavourite(148));
    // Moves the selection away, so that a refused save which wrongly made its entry current would
    // be noticed.
    m->select(3);

    // "A/B" loses its slash and names the same file.
    for (const char* name : { "AB", "A/B", " AB " })
    {
        // False with the error text untouched means that the file exists and overwriting was not
        // allowed. Real failures write a message, so a caller can tell the two apart and ask
        // before replacing.
        EXPECT_FALSE(m->saveUserPreset(name, "second", false, error)) << name;
        EXPECT_EQ(error, "untouched");
        EXPECT_EQ(readBytes(file), before);
        EXPECT_EQ(m->currentIndex, 3);
    }

    ASSERT_TRUE(m->saveUserPreset("A/B", "second", true, error));
    EXPECT_EQ(error, "untouched");
    EXPECT_TRUE(readBytes(file).contains("category=\"second\""));
    // Replacing must not add a second entry: "AB" and "A/B" share one file, and only the displayed
    // name changes.
    EXPECT_EQ(m->countInBank(2), 1);
    EXPECT_EQ(m->currentIndex, 148);
    EXPECT_EQ(m->currentName, "A/B");
    EXPECT_EQ(m->filteredIndices(3, "", ""), std::vector<int>({ 148 })); // the favourite still holds
}

TEST_F(PresetFilesTest, AFolderThatCannotBeMadeIsReported)
{
    // The folder's path runs through a regular file: no one can create it, root included.
    const auto blocker = temp.folder.getChildFile("blocker");
    writeBytes(blocker, "keep");
    // Changed after the manager was built, which works because the save reads the folder from the
    // configuration when it runs.
    m->config.userFolder = blocker.getChildFile("Presets");
    m->select(3);
    // Overwriting is allowed here, so the refusal can only come from the folder.
    EXPECT_FALSE(m->saveUserPreset("Warm", "", true, error));
    EXPECT_EQ(error, "Cannot create " + blocker.getChildFile("Presets").getFullPathName());
    EXPECT_EQ(readBytes(blocker), "keep");
    EXPECT_EQ(m->currentIndex, 3);
    EXPECT_EQ(m->entries.size(), 148u);
}

TEST_F(PresetFilesTest, AFileThatCannotBeWrittenIsReported)
{
    // A folder that is not empty stands where the file would go: no rename or removal can pass it.
    const auto target = presetFile("Warm.zqvq5preset");
    writeBytes(target.getChildFile("inside"), "keep");
    m->select(3);
    // The target exists, but as a folder and not as a file. Even without overwrite this has to end
    // in a message and not in the silent refusal used for an existing preset.
    for (bool overwrite : { false, true })
    {
        error = "untouched";
        EXPECT_FALSE(m->saveUserPreset("Warm", "", overwrite, error));
        EXPECT_EQ(error, "Cannot write " + target.getFullPathName());
    }
    EXPECT_EQ(readBytes(target.getChildFile("inside")), "keep");
    // Neither attempt may leave a partly written file beside the target.
    EXPECT_EQ(allFiles(),
              juce::StringArray({ "Presets", "Presets/Warm.zqvq5preset", "Presets/Warm.zqvq5preset/inside" }));
    EXPECT_EQ(m->currentIndex, 3);
}

TEST_F(PresetFilesTest, HostileNamesStayInsideTheFolder)
{
    const juce::String names[] = {
        "../x",
        "..",
        ".",
        "/",
        "\\",
        "???",
        "../../outside",
        "/absolute/path",
        "a/../../b",
        "C:\\x",
        "~/home",
        juce::String::repeatedString("a", 300),
        juce::String::fromUTF8("line\nbreak"),
        juce::String::fromUTF8("tab\there"),
        juce::String::fromUTF8("bell\x07"
                               "and\x01"
                               "nul\x1f"
                               "del\x7f"
                               "x"),
        juce::String::fromUTF8("\xc3\xa9t\xc3\xa9 \xe2\x99\xab"),
    };
    for (const auto& name : names)
    {
        error = "untouched";
        // Saving may succeed or fail for these names; either is accepted, as long as a failure
        // gives one of the two known messages and the files stay within bounds.
        const bool saved = m->saveUserPreset(name, "", true, error);
        if (!saved)
            EXPECT_TRUE(error.startsWith("Cannot write " + folder.getFullPathName()) || error == "Type a name first.")
                << name;
    }

    // Only direct children of the folder, and every name without a separator or control character.
    for (const auto& path : allFiles())
    {
        ASSERT_TRUE(path == "Presets" || path.startsWith("Presets/")) << path;
        // Yields an empty string for the entry "Presets" itself, so the folder passes the two
        // checks below.
        const auto fileName = path.fromFirstOccurrenceOf("Presets/", false, false);
        EXPECT_FALSE(fileName.containsAnyOf("/\\")) << path;
        for (auto c : fileName)
            EXPECT_TRUE(c >= 0x20 && c != 0x7f) << path;
    }
    // The 300 letters are cut to 128 before the extension is added.
    EXPECT_TRUE(presetFile(juce::String::repeatedString("a", 128) + ".zqvq5preset").existsAsFile());
    EXPECT_TRUE(presetFile("linebreak.zqvq5preset").existsAsFile());
    // Separators are dropped, not replaced, so "../x" becomes "..x" and has no parent step left.
    EXPECT_TRUE(presetFile("..x.zqvq5preset").existsAsFile());
    EXPECT_TRUE(presetFile(juce::String::fromUTF8("\xc3\xa9t\xc3\xa9 \xe2\x99\xab.zqvq5preset")).existsAsFile());
    EXPECT_TRUE(
        juce::File(folder.getFullPathName() + "/~home.zqvq5preset").existsAsFile()); // not someone's home folder

    // The names themselves are kept in the files and listed.
    EXPECT_GE(indexOfName(*m, juce::String::fromUTF8("line\nbreak")), 148);
    EXPECT_GE(indexOfName(*m, "../x"), 148);
    EXPECT_GE(indexOfName(*m, juce::String::fromUTF8("bell\x07"
                                                     "and\x01"
                                                     "nul\x1f"
                                                     "del\x7f"
                                                     "x")),
              148);
}

TEST_F(PresetFilesTest, NamesWithoutALegalFileNameCountAsBlank)
{
    const juce::String blanks[] = { "",  "   ", "???", "? ?", "@@",    "#",
                                    "/", "\\",  ".",   "..",  " . . ", juce::String::fromUTF8("\x01\x02\t") };
    for (const auto& name : blanks)
    {
        error = "untouched";
        // An empty File is the answer for a name with no usable characters, and the save turns it
        // down before touching the disk.
        EXPECT_EQ(m->userPresetFile(name), juce::File()) << name;
        EXPECT_FALSE(m->saveUserPreset(name, "Hall", true, error)) << name;
        EXPECT_EQ(error, "Type a name first.") << name;
    }
    // The folder is created only once a name has been accepted.
    EXPECT_TRUE(allFiles().isEmpty()); // not even the folder
    EXPECT_EQ(m->entries.size(), 148u);

    // The rule the save itself follows.
    const std::pair<const char*, const char*> named[] = {
        { " Pad ", "Pad" }, { "A?", "A" }, { "a/b", "ab" }, { ".x", ".x" }, { "~", "~" }
    };
    for (const auto& [name, stem] : named)
    {
        const auto file = m->userPresetFile(name);
        // Built by joining strings, so that "~" is expected as a plain file name in the folder.
        EXPECT_EQ(file.getFullPathName(), folder.getFullPathName() + "/" + stem + ".zqvq5preset") << name;
        ASSERT_TRUE(m->saveUserPreset(name, "", true, error)) << name;
        EXPECT_TRUE(file.existsAsFile()) << name;
        // Ties three things together: the path predicted beforehand, the file written, and the
        // path stored in the entry that became current.
        EXPECT_EQ(juce::File(m->entries[(size_t)m->currentIndex].file), file) << name;
    }
}
