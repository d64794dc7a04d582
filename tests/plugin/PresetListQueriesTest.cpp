/*
 * Checks how PresetManager filters, counts, steps through and labels its entries, using a library
 * small enough for the expected indices to be written out. The fixture writes two preset files and
 * fills a table of six entries, then builds the manager, whose scan appends the files. The tests
 * therefore share one index map: 0 to 4 in bank 0, 5 in bank 1, 6 and 7 in bank 2. Bank 3 gathers
 * favourites from the other banks. Adding or reordering a fixture entry shifts the expectations
 * below.
 */
#include "LibraryFixture.h"

#include <climits>

namespace
{
// A small hand-made list: five FACTORY entries, one Q5 USER entry and two user files.
class QueriesTest : public LibraryTest
{
protected:
    std::unique_ptr<PresetManager> m;

    void SetUp() override
    {
        FactoryPresetSource s;
        // The entries are built to collide: "012" is part of the name Room 0123 and is the number
        // of both P012 and U012, while P005 has no number.
        s.entries = {
            { "P001", "Big Hall", "Hall", "001", 0 },     { "P002", "Room 0123", "Room", "002", 0 },
            { "P003", "hall of fame", "Hall", "003", 0 }, { "P012", "Bright plate", "Plate", "012", 0 },
            { "P005", "Echo", "Delay", "", 0 },           { "U012", "Twelve", "Gate", "012", 1 },
        };
        writePreset("b.zqvq5preset", "name=\"My hall\" category=\"Hall\"");
        writePreset("c.zqvq5preset", "name=\"Take 012\"");
        m = makeManager(withHooks(std::move(s)));
        ASSERT_EQ(m->entries.size(), 8u);
    }

    using Indices = std::vector<int>;
};
} // namespace

TEST_F(QueriesTest, FilterByBankTypeAndSearch)
{
    struct Case
    {
        int bank;
        const char* category;
        const char* search;
        Indices expected;
    };
    // Category and search must both match: the category in exact case, the search as a substring
    // in either case. Banks outside 0 to 3 give an empty list.
    const Case cases[] = {
        { 0, "", "", { 0, 1, 2, 3, 4 } },
        { 1, "", "", { 5 } },
        { 2, "", "", { 6, 7 } },
        { -1, "", "", {} },
        { 4, "", "", {} },
        { 0, "Hall", "", { 0, 2 } },
        { 0, "hall", "", {} },
        { 0, "", "hall", { 0, 2 } },
        { 2, "", "HALL", { 6 } },
        { 0, "", "012", { 1, 3 } }, // by name and by number
        { 1, "", "012", { 5 } },
        { 2, "", "012", { 7 } }, // user files by name only
        { 0, "Plate", "012", { 3 } },
        { 0, "Room", "hall", {} },
        { 3, "", "", {} }, // no favourites yet
    };
    for (const auto& c : cases)
        EXPECT_EQ(m->filteredIndices(c.bank, c.category, c.search), c.expected)
            << c.bank << " '" << c.category << "' '" << c.search << "'";
    EXPECT_EQ(m->countInBank(0), 5);
    EXPECT_EQ(m->countInBank(2), 2);
    EXPECT_EQ(m->countInBank(-1), 0);
    EXPECT_EQ(m->countInBank(4), 0);
}

TEST_F(QueriesTest, FavouritesBankMatchesKeysExactly)
{
    // Four lines give two favourites: U:gone has no entry and f:p001 differs in case from F:P001.
    writeBytes(folder.getChildFile("favourites.txt"), "F:P003\r\nU:gone.zqvq5preset\r\nf:p001\r\nU:c.zqvq5preset");
    m->rescan();
    EXPECT_EQ(m->filteredIndices(3, "", ""), Indices({ 2, 7 }));
    EXPECT_EQ(m->filteredIndices(3, "Hall", ""), Indices({ 2 }));
    EXPECT_EQ(m->filteredIndices(3, "", "take"), Indices({ 7 }));
    EXPECT_EQ(m->countInBank(3), 2);
    EXPECT_EQ(m->filteredIndices(0, "", ""), Indices({ 0, 1, 2, 3, 4 })); // still in its own bank
}

TEST_F(QueriesTest, StepWrapsWithinTheCurrentBank)
{
    struct Case
    {
        int current;
        int delta;
        int expected;
    };
    // Steps count positions in the bank, modulo its size. From 0 in five entries, -7 lands on 3
    // and INT_MAX, which is 2 modulo 5, on 2; from 4, INT_MIN goes back 3 to 1.
    const Case cases[] = {
        { 0, 1, 1 }, { 0, -1, 4 },      { 4, 1, 0 },       { 2, -1, 1 }, { 0, -7, 3 }, { 0, 5, 0 },
        { 0, 0, 0 }, { 0, INT_MAX, 2 }, { 4, INT_MIN, 1 }, { 5, 1, 5 },  { 5, -1, 5 }, // a bank of one entry
        { 6, 1, 7 }, { 7, 1, 6 },       { 6, -3, 7 },
    };
    for (const auto& c : cases)
    {
        m->select(c.current);
        EXPECT_EQ(m->step(c.delta), c.expected) << c.current << " " << c.delta;
    }

    m->bankFilter = 3; // the current entry is no favourite
    EXPECT_EQ(m->step(1), -1);
    // The reset sets bankFilter to 2, which has two entries, yet without a current entry there is
    // no position to step from.
    m->resetToInit();
    EXPECT_EQ(m->step(1), -1);
    EXPECT_EQ(m->step(-1), -1);
}

TEST_F(QueriesTest, LcdLabelNamesBankAndNumber)
{
    const juce::String dot = juce::String::fromUTF8(" \xc2\xb7 ");
    m->select(0);
    EXPECT_EQ(m->lcdLabel(), "FACTORY" + dot + "001");
    EXPECT_EQ(m->lcdLabel().toStdString(), "FACTORY \xc2\xb7 001");
    m->select(5);
    EXPECT_EQ(m->lcdLabel(), "Q5 USER" + dot + "012");
    m->select(4);
    EXPECT_EQ(m->lcdLabel(), "FACTORY"); // no number
    m->select(6);
    EXPECT_EQ(m->lcdLabel(), "USER");
    m->resetToInit();
    EXPECT_EQ(m->lcdLabel(), "");

    // Without a display name the bank name is shown in capitals.
    m->config.bankNames = { "Factory", "Mine" };
    m->config.bankLcdNames = { "FACTORY" };
    m->select(5);
    EXPECT_EQ(m->lcdLabel(), "MINE" + dot + "012");
}
