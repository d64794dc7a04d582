/*
 * Fills a temporary preset folder with awkward entries and checks what the preset manager lists,
 * loads and rewrites. The helpers create entries through POSIX and C calls where JUCE would not
 * make the wanted kind or name. Each test puts its files in place first and only then builds a
 * manager, whose entries and favourites it inspects. Files that the manager refuses must also stay
 * as they were on disk.
 */
#include "LibraryFixture.h"

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// What a user folder may hold besides preset files: FIFOs, links to devices, names that are not
// UTF-8, files deep or broken enough to hurt the parser. None may hang, crash or lose a file.
class UserFolderHazardsTest : public LibraryTest
{
protected:
    juce::File favouritesFile() const { return folder.getChildFile("favourites.txt"); }

    void makeFifo(const juce::String& name)
    {
        folder.createDirectory();
        ASSERT_EQ(::mkfifo(folder.getChildFile(name).getFullPathName().toRawUTF8(), 0600), 0);
    }
    void makeLink(const juce::String& name, const char* target)
    {
        folder.createDirectory();
        ASSERT_EQ(::symlink(target, folder.getChildFile(name).getFullPathName().toRawUTF8()), 0);
    }
    // Full paths of the files made by writeRawName, kept as bytes so that TearDown can unlink
    // exactly those names.
    std::vector<std::string> rawPaths;

    // Removed here: JUCE's own directory iterator, which deletes the folder, overruns on such names.
    void TearDown() override
    {
        for (const auto& path : rawPaths)
            ::unlink(path.c_str());
    }

    // A file under a name of raw bytes, which need not be UTF-8.
    void writeRawName(const std::string& name, const std::string& bytes)
    {
        folder.createDirectory();
        const auto path = folder.getFullPathName().toStdString() + "/" + name;
        // Recorded before the file is opened, so a failed assertion below still leaves the path
        // for TearDown.
        rawPaths.push_back(path);
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    static juce::String presetText(const juce::String& name, const juce::String& inside = {})
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<QUORIN_ZQVQ5_PRESET name=\"" + name + "\">" + inside
               + "</QUORIN_ZQVQ5_PRESET>\r\n";
    }
    // A negative builtInIndex marks a user entry. The names keep the order of the manager's list,
    // so a comparison also checks the sorting.
    juce::StringArray userNames(const PresetManager& m) const
    {
        juce::StringArray names;
        for (const auto& e : m.entries)
            if (e.builtInIndex < 0)
                names.add(e.name);
        return names;
    }
};
} // namespace

TEST_F(UserFolderHazardsTest, TheScanListsOnlyRegularFilesThatParseSafely)
{
    writeBytes(presetFile("Good.zqvq5preset"), presetText("Good"));
    makeFifo("x.zqvq5preset");
    makeLink("zero.zqvq5preset", "/dev/zero");
    makeLink("linked.zqvq5preset", presetFile("Good.zqvq5preset").getFullPathName().toRawUTF8());
    makeLink("dangling.zqvq5preset", "/nowhere/at/all");
    writeRawName("bad\xc0\x80name.zqvq5preset", presetText("Bad name").toStdString());
    writeBytes(presetFile("Deep.zqvq5preset"), presetText("Deep", juce::String::repeatedString("<a>", 30000)
                                                                      + juce::String::repeatedString("</a>", 30000)));
    // 0xC3 opens a two-byte UTF-8 sequence, but "(" is no continuation byte, so the content is
    // malformed although the file name is fine.
    writeRawName("Broken.zqvq5preset", "<QUORIN_ZQVQ5_PRESET name=\"Broken \xc3(\"/>");
    writeBytes(presetFile("Bom.zqvq5preset"), juce::String::fromUTF8("\xef\xbb\xbf") + presetText("Bom"));
    folder.getChildFile("Folder.zqvq5preset").createDirectory();

    const auto m = makeManager();
    // "Good" appears twice because the listed name comes from the name attribute inside the file:
    // linked.zqvq5preset reads the same text as its target.
    EXPECT_EQ(userNames(*m), juce::StringArray({ "Bom", "Good", "Good" })); // the link to a preset file counts
    // The three user entries above plus 148 others: nothing refused has slipped in under another
    // kind.
    EXPECT_EQ(m->entries.size(), 151u);

    // Loading checks the file again: one replaced by a FIFO since the scan is refused at once.
    const int good = m->findByKey("U:Good.zqvq5preset");
    ASSERT_GE(good, 0);
    presetFile("Good.zqvq5preset").deleteFile();
    // Opening a FIFO for reading normally blocks until a writer comes, so a load without a second
    // check would hang the test here.
    makeFifo("Good.zqvq5preset");
    EXPECT_FALSE(m->load(good));
    EXPECT_TRUE(restoredTags.isEmpty());
}

TEST_F(UserFolderHazardsTest, AFavouritesFileThatIsNoRegularFileIsNeitherReadNorReplaced)
{
    // Each case makes favourites.txt in a form that must be refused. The oversized one is 8 bytes
    // times 140000, which is 1120000 bytes.
    const struct
    {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        { "a FIFO", [this] { makeFifo("favourites.txt"); } },
        { "a link to /dev/zero", [this] { makeLink("favourites.txt", "/dev/zero"); } },
        { "a file over the size limit",
          [this] { writeBytes(favouritesFile(), juce::String::repeatedString("F:P001\r\n", 140000)); } },
        { "a file that is not UTF-8", [this] { writeRawName("favourites.txt", "F:P001\r\nU:\xc0\x80"); } },
    };
    for (const auto& c : cases)
    {
        // Every case needs an empty place: mkfifo and symlink fail when the name already exists.
        folder.deleteRecursively();
        c.make();
        struct stat before
        {
        };
        // lstat describes the link itself, where stat would follow it and report on /dev/zero.
        ASSERT_EQ(::lstat(favouritesFile().getFullPathName().toRawUTF8(), &before), 0) << c.what;
        const auto m = makeManager();
        EXPECT_TRUE(m->favourites.isEmpty()) << c.what;
        EXPECT_FALSE(m->toggleFavourite(0)) << c.what;
        EXPECT_TRUE(m->favourites.isEmpty()) << c.what;
        struct stat after
        {
        };
        ASSERT_EQ(::lstat(favouritesFile().getFullPathName().toRawUTF8(), &after), 0) << c.what;
        // The inode reveals a new file renamed over the old one, and the size check below reveals
        // a write in place that changed the length.
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what << ": replaced";
        EXPECT_EQ(after.st_size, before.st_size) << c.what;
    }
}

TEST_F(UserFolderHazardsTest, AKeyWithALineBreakIsNeverWritten)
{
    writeBytes(favouritesFile(), "F:P002");
    writeBytes(presetFile("a\nb.zqvq5preset"), presetText("Two lines"));
    const auto m = makeManager();
    const int index = m->findByKey("U:a\nb.zqvq5preset");
    ASSERT_GE(index, 0); // listed and loadable, only not a favourite
    // Three is odd on purpose: if each toggle flipped the entry, the key would end up among the
    // favourites and the checks below would fail.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(m->toggleFavourite(index));
    EXPECT_EQ(readBytes(favouritesFile()), "F:P002");
    EXPECT_EQ(m->favourites, juce::StringArray({ "F:P002" }));
    EXPECT_TRUE(m->load(index));
}
