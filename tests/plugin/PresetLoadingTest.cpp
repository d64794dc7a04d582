/*
 * Tests the paths that change what is current: load for a table entry, load for a user file, and
 * resetToInit. A load runs its hook first and moves the selection only if the hook returns true;
 * the reference snapshot is taken afterwards, so a fresh load reads as unmodified. The fixture's
 * hooks record their calls in applied, restoredTags and resets, which lets the tests tell a
 * request refused before the hook from one the hook refused.
 */
#include "LibraryFixture.h"

TEST_F(LibraryTest, LoadingABuiltInAppliesItThenSelectsIt)
{
    const auto m = makeManager();
    // With 148 entries the last index is 147; both calls are turned away before the hook runs.
    EXPECT_FALSE(m->load(-1));
    EXPECT_FALSE(m->load(148));
    EXPECT_TRUE(applied.empty());

    ASSERT_TRUE(m->load(130));
    EXPECT_EQ(applied, std::vector<int>({ 130 }));
    EXPECT_EQ(m->currentIndex, 130);
    EXPECT_EQ(m->currentKey, "F:U031");
    EXPECT_EQ(m->bankFilter, 1);
    // The reference is taken after the hook wrote the parameters.
    EXPECT_FLOAT_EQ(m->referenceSnapshot[0], 0.13f);
    EXPECT_FALSE(m->isModified());

    // Loading the current entry again reloads it and clears its modified state.
    values[2] = 0.9f;
    // Moved values and this flag each mark the entry as modified, and the load has to clear both.
    m->storedModified = true;
    EXPECT_TRUE(m->load(130));
    EXPECT_EQ(applied.size(), 2u);
    EXPECT_FALSE(m->isModified());
}

TEST_F(LibraryTest, ARefusedBuiltInLoadChangesNothing)
{
    auto source = withHooks(builtIns());
    source.applyBuiltIn = [this](int n)
    {
        applied.push_back(n);
        return false;
    };
    const auto m = makeManager(std::move(source));
    m->select(3);
    EXPECT_FALSE(m->load(7));
    // The list holds 7 alone, so select(3) did not call the hook either.
    EXPECT_EQ(applied, std::vector<int>({ 7 }));
    EXPECT_EQ(m->currentIndex, 3);
    EXPECT_EQ(m->currentKey, "F:P004");
}

TEST_F(LibraryTest, LoadingAUserFileHandsItsRootToTheProcessor)
{
    writePreset("Warm room.zqvq5preset", "name=\"Warm\" category=\"Room\"", "quorin_zqvq5_preset");
    writePreset("Empty.zqvq5preset", "");
    const auto m = makeManager();
    const int warm = indexOfName(*m, "Warm");
    ASSERT_TRUE(m->load(warm));
    EXPECT_EQ(restoredTags, juce::StringArray({ "quorin_zqvq5_preset" }));
    EXPECT_EQ(m->currentIndex, warm);
    EXPECT_EQ(m->currentKey, "U:Warm room.zqvq5preset");
    EXPECT_EQ(m->currentName, "Warm");
    EXPECT_EQ(m->currentCategory, "Room");
    EXPECT_EQ(m->bankFilter, 2);
    EXPECT_FLOAT_EQ(m->referenceSnapshot[1], 0.25f);
    EXPECT_FALSE(m->isModified());
    EXPECT_TRUE(m->load(indexOfName(*m, "Empty")));
}

TEST_F(LibraryTest, AUserFileThatChangedSinceTheScanIsRefused)
{
    writePreset("a.zqvq5preset", "name=\"A\"");
    writePreset("b.zqvq5preset", "name=\"B\"");
    writePreset("c.zqvq5preset", "name=\"C\"");
    const auto m = makeManager();
    m->select(5);
    // No rescan follows, so the names still resolve to their old indices and load has to read each
    // file afresh: one is missing, one is malformed, one has a foreign root.
    presetFile("a.zqvq5preset").deleteFile();
    writeBytes(presetFile("b.zqvq5preset"), "<QUORIN_ZQVQ5_PRESET name/>");
    writePreset("c.zqvq5preset", "name=\"C\"", "SOMETHING_ELSE");
    for (const char* name : { "A", "B", "C" })
        EXPECT_FALSE(m->load(indexOfName(*m, name))) << name;
    EXPECT_TRUE(restoredTags.isEmpty());
    EXPECT_EQ(m->currentIndex, 5);
    EXPECT_EQ(m->currentKey, "F:P006");
}

TEST_F(LibraryTest, UserFileLoadNeedsTheRestoreHook)
{
    writePreset("a.zqvq5preset", "name=\"A\"");
    auto source = withHooks(builtIns());
    source.restoreFromXml = nullptr;
    const auto m = makeManager(std::move(source));
    // Index 148 is the first one after the built-ins, here the user file.
    EXPECT_FALSE(m->load(148));
    EXPECT_EQ(m->currentIndex, -1);

    auto refusing = withHooks(builtIns());
    refusing.restoreFromXml = [](const juce::XmlElement&) { return false; };
    const auto other = makeManager(std::move(refusing));
    EXPECT_FALSE(other->load(148));
    EXPECT_EQ(other->currentIndex, -1);
}

TEST_F(LibraryTest, ResetToInitClearsTheSelection)
{
    const auto m = makeManager();
    m->select(12);
    m->storedModified = true;
    m->resetToInit();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(m->currentIndex, -1);
    EXPECT_TRUE(m->currentKey.isEmpty());
    EXPECT_EQ(m->currentName, "Init");
    EXPECT_TRUE(m->currentCategory.isEmpty());
    EXPECT_EQ(m->bankFilter, 2);
    EXPECT_EQ(m->referenceSnapshot, std::vector<float>(4, 0.0f));
    EXPECT_FALSE(m->isModified());
    values[0] = 0.5f;
    EXPECT_TRUE(m->isModified());

    auto source = withHooks(builtIns());
    source.resetParameters = nullptr;
    const auto bare = makeManager(std::move(source));
    bare->select(12);
    bare->resetToInit();
    // The counter is shared by both managers and stays at 1, as the second has no hook to call.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(bare->currentIndex, -1);
    EXPECT_EQ(bare->currentName, "Init");
    EXPECT_EQ(bare->bankFilter, 2);
}
