#include "LibraryFixture.h"

namespace
{
class FavouritesTest : public LibraryTest
{
protected:
    juce::File file() const { return folder.getChildFile("favourites.txt"); }
};
} // namespace

TEST_F(FavouritesTest, ToggleAppendsRemovesAndRewritesTheWholeFile)
{
    writePreset("Warm room.zqvq5preset", "name=\"Warm\"");
    const auto m = makeManager();
    ASSERT_EQ(m->entries.size(), 149u);

    EXPECT_TRUE(m->toggleFavourite(0));
    EXPECT_EQ(readBytes(file()), "F:P001");
    EXPECT_TRUE(m->toggleFavourite(148));
    EXPECT_EQ(readBytes(file()), "F:P001\r\nU:Warm room.zqvq5preset");
    EXPECT_EQ(m->favourites, juce::StringArray({ "F:P001", "U:Warm room.zqvq5preset" }));

    // Off and on again: the key moves to the end.
    EXPECT_TRUE(m->toggleFavourite(0));
    EXPECT_TRUE(m->toggleFavourite(0));
    EXPECT_EQ(readBytes(file()), "U:Warm room.zqvq5preset\r\nF:P001");

    EXPECT_TRUE(m->toggleFavourite(148));
    EXPECT_TRUE(m->toggleFavourite(0));
    EXPECT_TRUE(file().existsAsFile()); // the last removal leaves an empty file
    EXPECT_EQ(file().getSize(), 0);
    EXPECT_TRUE(m->favourites.isEmpty());

    EXPECT_FALSE(m->toggleFavourite(-1));
    EXPECT_FALSE(m->toggleFavourite(149));
    EXPECT_EQ(file().getSize(), 0);
}

TEST_F(FavouritesTest, TheFolderIsCreatedForTheFirstFavourite)
{
    const auto m = makeManager();
    ASSERT_FALSE(folder.exists());
    EXPECT_TRUE(m->toggleFavourite(147));
    EXPECT_EQ(readBytes(file()), "F:U048");
}

TEST_F(FavouritesTest, OneToggleRemovesEveryCopyOfAKey)
{
    writeBytes(file(), "F:P002\r\nF:P001\nF:P002\r\n\r\nF:P003");
    const auto m = makeManager();
    EXPECT_TRUE(m->toggleFavourite(1));
    EXPECT_EQ(readBytes(file()), "F:P001\r\nF:P003");
    EXPECT_EQ(m->favourites, juce::StringArray({ "F:P001", "F:P003" }));
}

TEST_F(FavouritesTest, TwoLibrariesOnOneFolderKeepEachOthersChanges)
{
    const auto a = makeManager();
    const auto b = makeManager();
    EXPECT_TRUE(a->toggleFavourite(0)); // adds P001
    EXPECT_TRUE(b->toggleFavourite(1)); // b has not seen P001, adds P002 beside it
    EXPECT_EQ(readBytes(file()), "F:P001\r\nF:P002");
    EXPECT_TRUE(a->toggleFavourite(0)); // removes P001, keeps b's P002
    EXPECT_EQ(readBytes(file()), "F:P002");
    EXPECT_EQ(a->favourites, juce::StringArray({ "F:P002" }));
    EXPECT_TRUE(b->toggleFavourite(2)); // b still shows P001; the file no longer has it
    EXPECT_EQ(readBytes(file()), "F:P002\r\nF:P003");

    // Adding a key that another library added meanwhile does not write it twice.
    const auto c = makeManager();
    EXPECT_TRUE(a->toggleFavourite(4));
    EXPECT_TRUE(c->toggleFavourite(4));
    EXPECT_EQ(readBytes(file()), "F:P002\r\nF:P003\r\nF:P005");
}

TEST_F(FavouritesTest, AFailedWriteLeavesTheListAsTheFileHasIt)
{
    writeBytes(file(), "F:P001");
    const auto m = makeManager();
    ASSERT_EQ(m->favourites, juce::StringArray({ "F:P001" }));

    // A folder (not empty, so nothing can remove it) where the file should be.
    file().deleteFile();
    writeBytes(file().getChildFile("inside"), "x");
    EXPECT_FALSE(m->toggleFavourite(1));
    EXPECT_TRUE(m->favourites.isEmpty());
    EXPECT_TRUE(file().isDirectory());
    EXPECT_EQ(folder.getNumberOfChildFiles(juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles), 1);
    EXPECT_EQ(folder.getNumberOfChildFiles(juce::File::findFiles), 0); // no temporary file left behind
}
