/*
 * Tests the library: what a scan lists and in which order, how a current entry is tracked, and how
 * that survives a rescan or a saved state. Construction scans the folder, so tests write their
 * files before makeManager and call rescan for later changes. The 148 table entries come first and
 * user files follow from index 148, sorted by name. An entry's key links these parts: select
 * stores it, saveState writes it, and rescan and restoreState look it up to find the index again.
 * isModified combines storedModified with a comparison of values and the reference snapshot.
 */
#include "LibraryFixture.h"

namespace
{
juce::String threeDigits(int n) { return juce::String(n).paddedLeft('0', 3); }
} // namespace

TEST_F(LibraryTest, EmptyFolderListsBothBuiltInBanksInTableOrder)
{
    const auto m = makeManager(); // the folder does not even exist
    ASSERT_EQ(m->entries.size(), 148u);
    for (int i = 0; i < 148; ++i)
    {
        const auto& e = m->entries[(size_t)i];
        const bool factory = i < 100;
        // Numbers restart at 1 in the second bank: i = 100 gives 1 and i = 147 gives 48.
        const int number = factory ? i + 1 : i - 99;
        EXPECT_EQ(e.key(), (factory ? "F:P" : "F:U") + threeDigits(number)) << i;
        EXPECT_EQ(e.code, (factory ? "P" : "U") + threeDigits(number)) << i;
        EXPECT_EQ(e.number, threeDigits(number)) << i;
        EXPECT_EQ(e.bank, factory ? 0 : 1) << i;
        EXPECT_EQ(e.builtInIndex, i);
        EXPECT_TRUE(e.file.isEmpty());
    }
    // Construction selects nothing but takes the reference snapshot.
    EXPECT_EQ(m->currentIndex, -1);
    EXPECT_EQ(m->currentName, "Init");
    EXPECT_TRUE(m->currentKey.isEmpty());
    EXPECT_EQ(m->bankFilter, 0);
    EXPECT_TRUE(m->favourites.isEmpty());
    EXPECT_EQ(m->referenceSnapshot, values);
    EXPECT_FALSE(m->isModified());
}

TEST_F(LibraryTest, UserFilesFollowTheBuiltInsInNaturalOrder)
{
    // Without a name attribute the file name less its extension serves as the name. Digits sort as
    // numbers and case is ignored, so pad 2 comes before Pad 10; a.zqvq5preset goes last because
    // Zed, not the file name, is the sort key.
    writePreset("Pad 10.zqvq5preset", "formatVersion=\"1\"");
    writePreset("pad 2.zqvq5preset", "formatVersion=\"1\"");
    writePreset("Pad 1.zqvq5preset", "formatVersion=\"1\"");
    writePreset("a.zqvq5preset", "name=\"Zed\" category=\"Room\"");
    const auto m = makeManager();

    ASSERT_EQ(m->entries.size(), 152u);
    const char* names[] = { "Pad 1", "pad 2", "Pad 10", "Zed" };
    const char* files[] = { "Pad 1.zqvq5preset", "pad 2.zqvq5preset", "Pad 10.zqvq5preset", "a.zqvq5preset" };
    for (int k = 0; k < 4; ++k)
    {
        const auto& e = m->entries[148 + (size_t)k];
        EXPECT_EQ(e.name, names[k]);
        EXPECT_EQ(e.key(), juce::String("U:") + files[k]);
        EXPECT_EQ(e.file, presetFile(files[k]).getFullPathName());
        EXPECT_EQ(e.bank, 2);
        EXPECT_EQ(e.builtInIndex, -1);
        EXPECT_TRUE(e.number.isEmpty());
        EXPECT_TRUE(e.code.isEmpty());
    }
    EXPECT_EQ(m->entries[151].category, "Room");
    EXPECT_TRUE(m->entries[148].category.isEmpty());
}

TEST_F(LibraryTest, RescanListsOnlyPresetFilesAtTheTopLevel)
{
    // The first three are listed: an empty name falls back to the file name, the root tag matches
    // in either case and a leading dot hides nothing. The rest fail by root tag, by content, by
    // folder depth, by extension or by being a directory.
    writePreset("empty name.zqvq5preset", "name=\"\"");
    writePreset("lower.zqvq5preset", "", "quorin_zqvq5_preset");
    writePreset(".hidden.zqvq5preset", "name=\"Hidden\"");
    writePreset("other.zqvq5preset", "name=\"Other\"", "OTHER_PRESET");
    writeBytes(presetFile("text.zqvq5preset"), "this is not XML");
    writeBytes(presetFile("broken.zqvq5preset"), "<QUORIN_ZQVQ5_PRESET name/>");
    writePreset("sub/inner.zqvq5preset", "name=\"Inner\"");
    writePreset("wrong.xml", "name=\"Wrong\"");
    presetFile("folder.zqvq5preset").createDirectory();
    const auto m = makeManager();

    juce::StringArray listed;
    for (const auto& e : m->entries)
        if (e.bank == 2)
            listed.add(e.name + "|" + e.key());
    // Hidden between the two lower-case names shows the sort ignoring case.
    EXPECT_EQ(listed, juce::StringArray({ "empty name|U:empty name.zqvq5preset", "Hidden|U:.hidden.zqvq5preset",
                                          "lower|U:lower.zqvq5preset" }));
}

TEST_F(LibraryTest, FilesAboveOneMebibyteAreNeitherListedNorLoaded)
{
    // Valid documents padded with blanks: only their size keeps them out.
    auto padded = [this](const juce::String& fileName, juce::int64 size)
    {
        const juce::String head = "<QUORIN_ZQVQ5_PRESET name=\"" + fileName + "\"/>";
        juce::FileOutputStream out(presetFile(fileName));
        out.writeText(head, false, false, nullptr);
        // The head is plain ASCII, so its length in characters is also its length in bytes.
        out.writeRepeatedByte(' ', (size_t)(size - head.length()));
    };
    // The stream creates a file but no parent folder, which does not exist yet.
    folder.createDirectory();
    // The limit is inclusive: 1048576 bytes is listed, one byte more is not.
    padded("exact.zqvq5preset", 1 << 20);
    padded("over.zqvq5preset", (1 << 20) + 1);
    padded("huge.zqvq5preset", 50 << 20);
    writePreset("grows.zqvq5preset", "name=\"grows\"");
    const auto m = makeManager();

    juce::StringArray listed;
    for (const auto& e : m->entries)
        if (e.bank == 2)
            listed.add(e.name);
    EXPECT_EQ(listed, juce::StringArray({ "exact.zqvq5preset", "grows" }));

    const int grows = indexOfName(*m, "grows");
    padded("grows.zqvq5preset", (1 << 20) + 1);
    EXPECT_FALSE(m->load(grows));
    EXPECT_TRUE(restoredTags.isEmpty());
    EXPECT_EQ(m->currentIndex, -1);
}

TEST_F(LibraryTest, FavouritesKeepEveryNonBlankLineUntrimmed)
{
    // CRLF, LF and a lone CR each end a line. Lines of nothing, spaces or a tab are dropped, while
    // the blank before F:P004 and the second F:P003 stay.
    writeBytes(folder.getChildFile("favourites.txt"), "F:P003\r\n\r\n   \n F:P004\rF:U001\n\t\nF:P003");
    const auto m = makeManager();
    EXPECT_EQ(m->favourites, juce::StringArray({ "F:P003", " F:P004", "F:U001", "F:P003" }));
}

TEST_F(LibraryTest, FindByKeyIsExact)
{
    writePreset("Warm room.zqvq5preset", "name=\"Warm\"");
    const auto m = makeManager();
    EXPECT_EQ(m->findByKey(""), -1);
    EXPECT_EQ(m->findByKey("F:P001"), 0);
    EXPECT_EQ(m->findByKey("F:U048"), 147);
    EXPECT_EQ(m->findByKey("f:p001"), -1);
    EXPECT_EQ(m->findByKey("U:Warm room.zqvq5preset"), 148);
    EXPECT_EQ(m->findByKey("U:warm room.zqvq5preset"), -1);
    // The key holds the bare file name, so a full path finds nothing.
    EXPECT_EQ(m->findByKey("U:" + presetFile("Warm room.zqvq5preset").getFullPathName()), -1);
}

TEST_F(LibraryTest, SelectMakesAnEntryCurrentAndMinusOneKeepsIt)
{
    const auto m = makeManager();
    m->select(120);
    EXPECT_EQ(m->currentIndex, 120);
    EXPECT_EQ(m->currentKey, "F:U021");
    EXPECT_EQ(m->currentName, m->entries[120].name);
    EXPECT_EQ(m->currentCategory, m->entries[120].category);
    EXPECT_EQ(m->bankFilter, 1);

    m->storedModified = true;
    values[3] = 0.9f;
    // This drops the index but not the key, name or filter, and takes a new reference, so the
    // moved values[3] no longer counts as modified.
    m->select(-1);
    EXPECT_EQ(m->currentIndex, -1);
    EXPECT_EQ(m->currentKey, "F:U021");
    EXPECT_EQ(m->currentName, m->entries[120].name);
    EXPECT_EQ(m->bankFilter, 1);
    EXPECT_FALSE(m->storedModified);
    EXPECT_EQ(m->referenceSnapshot, values);
    EXPECT_FALSE(m->isModified());
}

TEST_F(LibraryTest, ModifiedMeansMovedByMoreThanOneMillionth)
{
    // Starting from zero makes each difference exactly the value written, with no rounding from a
    // subtraction of larger floats.
    values.assign(4, 0.0f);
    const auto m = makeManager();
    m->select(0);
    EXPECT_FALSE(m->isModified());
    values[2] = 1e-6f; // just below 1e-6 as a float
    EXPECT_FALSE(m->isModified());
    values[2] = 1.5e-6f;
    EXPECT_TRUE(m->isModified());
    values[2] = 0.0f;
    EXPECT_FALSE(m->isModified());
    values.push_back(0.0f); // a snapshot of another length
    EXPECT_TRUE(m->isModified());
}

TEST_F(LibraryTest, StateKeysRoundTripAndCarryTheModifiedFlag)
{
    writePreset("Warm room.zqvq5preset", "name=\"Warm\" category=\"Room\"");
    auto m = makeManager();
    m->select(148);
    // Moves away from the reference taken by select, so presetModified is saved as true.
    values[1] = 0.75f;
    juce::ValueTree state("PARAMETERS");
    m->saveState(state);
    ASSERT_EQ(state.getNumProperties(), 4);
    const char* keys[] = { "presetKey", "presetName", "presetCategory", "presetModified" };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(state.getPropertyName(i).toString(), keys[i]);
    EXPECT_EQ(state["presetKey"].toString(), "U:Warm room.zqvq5preset");
    EXPECT_EQ(state["presetName"].toString(), "Warm");
    EXPECT_EQ(state["presetCategory"].toString(), "Room");
    EXPECT_TRUE((bool)state["presetModified"]);

    // Through XML, as the plug-in state travels; the parameters come back as they were saved.
    const auto restored = juce::ValueTree::fromXml(*state.createXml());
    auto other = makeManager();
    other->restoreState(restored);
    EXPECT_EQ(other->currentIndex, 148);
    EXPECT_EQ(other->currentKey, "U:Warm room.zqvq5preset");
    EXPECT_EQ(other->currentName, "Warm");
    EXPECT_EQ(other->currentCategory, "Room");
    EXPECT_EQ(other->bankFilter, 2);
    EXPECT_TRUE(other->isModified()); // although nothing moved since the restore
    EXPECT_EQ(other->referenceSnapshot, values);

    // A key that no entry has: nothing current, the state's name and category stay.
    juce::ValueTree gone("PARAMETERS");
    gone.setProperty("presetName", "Gone", nullptr);
    gone.setProperty("presetKey", "U:gone.zqvq5preset", nullptr);
    // This state has no presetModified, which counts as unmodified.
    other->restoreState(gone);
    EXPECT_EQ(other->currentIndex, -1);
    EXPECT_EQ(other->currentName, "Gone");
    EXPECT_EQ(other->bankFilter, 2);
    EXPECT_FALSE(other->isModified());

    // Selecting entry 5 moves the filter to 0, so the 2 found below must come from the restore.
    other->select(5);
    other->restoreState(juce::ValueTree("PARAMETERS"));
    EXPECT_EQ(other->currentIndex, -1);
    EXPECT_TRUE(other->currentKey.isEmpty());
    EXPECT_EQ(other->currentName, "Init");
    EXPECT_TRUE(other->currentCategory.isEmpty());
    EXPECT_EQ(other->bankFilter, 2);
    EXPECT_FALSE(other->isModified());
}

TEST_F(LibraryTest, DeletedCurrentFileLeavesItsNameAndKey)
{
    writePreset("Warm room.zqvq5preset", "name=\"Warm\" category=\"Room\"");
    const auto m = makeManager();
    m->select(148);
    presetFile("Warm room.zqvq5preset").deleteFile();
    // The rescan looks for currentKey among the new entries; keeping it after a miss is what lets
    // the later rescan find index 148 again.
    m->rescan();
    EXPECT_EQ(m->entries.size(), 148u);
    EXPECT_EQ(m->currentIndex, -1);
    EXPECT_EQ(m->currentKey, "U:Warm room.zqvq5preset");
    EXPECT_EQ(m->currentName, "Warm");
    EXPECT_EQ(m->currentCategory, "Room");
    EXPECT_EQ(m->bankFilter, 2);

    // Put back, the file is current again at the next rescan.
    writePreset("Warm room.zqvq5preset", "name=\"Warm\" category=\"Room\"");
    m->rescan();
    EXPECT_EQ(m->currentIndex, 148);
}

TEST_F(LibraryTest, WithoutHooksTheLibraryStillWorks)
{
    writePreset("Warm room.zqvq5preset", "name=\"Warm\"");
    const auto m = makeManager(builtIns());
    // With no hook to supply values, both snapshots are empty and compare as equal.
    EXPECT_TRUE(m->referenceSnapshot.empty());
    EXPECT_FALSE(m->isModified());
    EXPECT_FALSE(m->load(0));
    EXPECT_FALSE(m->load(148));
    EXPECT_EQ(m->currentIndex, -1);
    // Selecting needs no hook, so there is a selection for the reset to clear.
    m->select(3);
    m->resetToInit();
    EXPECT_EQ(m->currentIndex, -1);
    EXPECT_EQ(m->currentName, "Init");
    juce::String error;
    EXPECT_TRUE(m->saveUserPreset("Bare", "", false, error));
    EXPECT_EQ(m->currentName, "Bare");
}
