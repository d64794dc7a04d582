/*
 * Drives the preset browser with made-up clicks, keys and typed text, then checks the rows it
 * lists, the manager's current entry and the fixture's log of applied presets. A row is an index
 * into the manager's entries, so the cases look names and categories up there. After assigning the
 * bank or type field or rescanning the folder, a case calls rebuild() or search() before it reads
 * the rows. Row clicks are given in the list's own coordinates, column clicks in the browser's,
 * both on a 29-pixel row height.
 */
#include "BarTestSupport.h"
#include "LibraryFixture.h"
#include "RecordingLauncher.h"
#include "presetbar/Browser.h"

using quorin::bar::Browser;

namespace
{
// The browser over the real built-in banks and a temporary user folder, at the size the
// editor gives it.
class BrowserTest : public LibraryTest
{
protected:
    // Declared ahead of the browser, as the manager is, because members are destroyed in reverse
    // order: the browser built on both goes first.
    std::shared_ptr<quorin::bar::Fonts> fonts = quorin::bar::sharedBarFonts();
    std::unique_ptr<PresetManager> m;
    std::unique_ptr<Browser> browser;
    int closes = 0;

    void SetUp() override { start(); }

    void start()
    {
        m = makeManager();
        browser = std::make_unique<Browser>(*fonts, *m);
        browser->onClose = [this] { ++closes; };
        browser->setBounds(0, 0, 760, 351);
    }

    int loads() const { return (int)(applied.size() + (size_t)restoredTags.size()); }
    const std::vector<int>& rows() const { return browser->list.rows; }
    // A juce::Viewport wraps its content in an inner clipping component, so the viewport itself is
    // two parents above the list.
    int viewY()
    {
        return dynamic_cast<juce::Viewport*>(browser->list.getParentComponent()->getParentComponent())
            ->getViewPositionY();
    }

    // The text editor posts its change notice instead of calling back at once, so the message
    // queue has to run before the rows are read.
    void search(const juce::String& text)
    {
        browser->searchField.setText(text, true);
        deliverMessages();
    }
};

// A y inside column row r: 30 pixels of headings, 29 per row, then 5 into the row. Row 3 gives 30
// + 87 + 5 = 122.
constexpr int row(int r) { return 30 + 29 * r + 5; }
} // namespace

TEST_F(BrowserTest, ListFollowsBankTypeAndSearch)
{
    writePreset("Big hall.zqvq5preset", "name=\"Big Hall\" category=\"Hall\"");
    // The digits in this name let the search for "012" below tell a match by name from a match by
    // factory number.
    writePreset("Plain.zqvq5preset", "name=\"Plain 012\" category=\"Room\"");
    m->rescan();
    browser->rebuild();
    EXPECT_EQ(rows(), m->filteredIndices(0, "", "")); // FACTORY, all types
    EXPECT_EQ(rows().size(), 100u);

    // Typed text narrows at once, in any letter case; spaces alone list everything.
    search("hall");
    // A copy, since rows() returns a reference to the live list, which the next searches refill.
    const auto halls = rows();
    ASSERT_FALSE(halls.empty());
    for (int e : halls)
        EXPECT_TRUE(m->entries[(size_t)e].name.containsIgnoreCase("hall"));
    for (const char* text : { "HALL", "  hall  " })
    {
        search(text);
        EXPECT_EQ(rows(), halls) << text;
    }
    search("   ");
    EXPECT_EQ(rows().size(), 100u);

    // Type 1 is the first category; the user files are bank 2 and are searched by name only.
    browser->selectedType = 1;
    browser->rebuild();
    ASSERT_FALSE(rows().empty());
    for (int e : rows())
        EXPECT_EQ(m->entries[(size_t)e].category, "Hall");
    // Type 1 is still chosen, so "Plain 012", a Room preset, is left out here.
    browser->selectedBank = 2;
    browser->rebuild();
    EXPECT_EQ(rows(), std::vector<int>({ indexOfName(*m, "Big Hall") }));
    browser->selectedType = 0;
    search("012");
    EXPECT_EQ(rows(), std::vector<int>({ indexOfName(*m, "Plain 012") }));
    // The field still holds "012". Numbers count from 1 and entries from 0, so number 012 is entry
    // 11.
    browser->selectedBank = 0;
    browser->rebuild();
    EXPECT_EQ(rows(), std::vector<int>({ 11 })); // FACTORY 012 by its number
}

TEST_F(BrowserTest, ColumnClicksChooseBankAndType)
{
    struct Case
    {
        float x, y;
        int bank, type;
    };
    // The cases run in order on one browser, so a click that does nothing expects the choice left
    // by the case before it. The bank column ends at x 169 and the type column starts at 170. Four
    // bank rows end at 30 + 29 * 4 = 146, nine type rows at 291, and both values are the first
    // pixel outside.
    const Case cases[] = {
        { 100, row(3), 3, 0 },          // Favourites
        { 100, 30 + 29 * 4, 3, 0 },     // below the last bank row: nothing
        { 250, 30 + 29 * 8 + 1, 3, 8 }, // the last type
        { 250, 30 + 29 * 9, 3, 8 },     // below it: nothing
        { 100, 29, 3, 8 },              // the headings: nothing
        { 500, row(1), 3, 8 },          // the list side: nothing
        { 169, row(1), 1, 8 },
        { 170, row(0), 1, 0 },
    };
    for (const auto& c : cases)
    {
        clickAt(*browser, c.x, c.y);
        EXPECT_EQ(browser->selectedBank, c.bank) << c.x << ", " << c.y;
        EXPECT_EQ(browser->selectedType, c.type) << c.x << ", " << c.y;
    }
    // The last argument marks the mouse as dragged; a plain click here would have chosen bank 2.
    browser->mouseUp(mouseAt(*browser, 100, row(2), 1, true));
    EXPECT_EQ(browser->selectedBank, 1); // a drag changes nothing
}

TEST_F(BrowserTest, AColumnClickScrollsTheListToTheTop)
{
    ASSERT_TRUE(m->load(90));
    browser->rebuild();
    browser->scrollToCurrent();
    ASSERT_GT(viewY(), 0);
    // "All" is already the chosen type, so the rows stay the same 100 and only the scroll position
    // shows that the click was handled.
    clickAt(*browser, 250, row(0));
    EXPECT_EQ(viewY(), 0);
    EXPECT_EQ(rows().size(), 100u);
}

TEST_F(BrowserTest, StarTogglesTheFavouriteAndTheRowLoads)
{
    browser->rebuild();
    auto& list = browser->list;
    // The list is 432 wide, which puts the star's centre at x 388, and at y 14 within each row.
    const float w = (float)list.getWidth();
    ASSERT_EQ(w, 760 - 322 - 6);

    // The star zone: within 11 pixels of its centre, on any row.
    clickAt(list, w - 44 + 11, 29 * 2 + 14);
    EXPECT_EQ(m->favourites, juce::StringArray({ "F:P003" }));
    EXPECT_EQ(loads(), 0);
    // Eleven pixels below the centre is y 83, still in row 2, which ends at 87. The second click
    // on the same star takes the favourite away again.
    clickAt(list, w - 44, 29 * 2 + 14 + 11);
    EXPECT_TRUE(m->favourites.isEmpty());

    clickAt(list, w - 44 - 12, 29 * 2 + 14); // just outside: the row
    EXPECT_EQ(applied, std::vector<int>({ 2 }));
    clickAt(list, 14, 29 * 5 + 3);
    EXPECT_EQ(applied, std::vector<int>({ 2, 5 }));
    EXPECT_EQ(m->currentIndex, 5);
    EXPECT_EQ(closes, 0); // the browser stays open for the next one

    // The last argument is the click count: a double click loads the row once and closes the
    // browser.
    clickAt(list, 14, 29 * 7 + 3, 2);
    EXPECT_EQ(applied.back(), 7);
    EXPECT_EQ(closes, 1);

    // A drag, a click above the first row and one just below the last (y 2900) load nothing, so
    // the count stays at the three loads of 2, 5 and 7.
    list.mouseUp(mouseAt(list, 14, 29 * 8 + 3, 1, true));
    clickAt(list, 14, -1);
    clickAt(list, 14, 29 * 100);
    EXPECT_EQ(loads(), 3);
}

TEST_F(BrowserTest, UnstarringInFavouritesRemovesTheRow)
{
    writePreset("Mine.zqvq5preset", "name=\"Mine\"");
    m->rescan();
    const int mine = indexOfName(*m, "Mine");
    ASSERT_TRUE(m->toggleFavourite(mine));
    ASSERT_TRUE(m->toggleFavourite(4));
    browser->selectedBank = 3;
    browser->rebuild();
    EXPECT_EQ(rows(), std::vector<int>({ 4, mine })); // list order, not the order added
    EXPECT_EQ(m->countInBank(3), 2);

    // The star of the first row, entry 4. Its row goes without a rebuild() from the test, and the
    // file is rewritten at once with just the user preset, stored by file name.
    clickAt(browser->list, (float)browser->list.getWidth() - 44, 14);
    EXPECT_EQ(rows(), std::vector<int>({ mine }));
    EXPECT_EQ(m->countInBank(3), 1);
    EXPECT_EQ(readBytes(folder.getChildFile("favourites.txt")), "U:Mine.zqvq5preset");
}

TEST_F(BrowserTest, StarShowsWhatTheFavouritesFileHolds)
{
    // A folder where "favourites.txt" goes: the write fails and the star stays off.
    writeBytes(folder.getChildFile("favourites.txt").getChildFile("inside"), "keep");
    browser->rebuild();
    // The list in memory has to agree with the disk, so a failed write must not leave the
    // favourite set or counted.
    clickAt(browser->list, (float)browser->list.getWidth() - 44, 14);
    EXPECT_TRUE(m->favourites.isEmpty());
    EXPECT_EQ(m->countInBank(3), 0);
}

TEST_F(BrowserTest, KeysAuditionAndClose)
{
    browser->selectedType = 2; // Room
    browser->rebuild();
    const auto list = rows();
    ASSERT_GE(list.size(), 3u);
    const auto up = keyOf(juce::KeyPress::upKey);
    const auto down = keyOf(juce::KeyPress::downKey);

    // No current entry: Up the last row, Down the first.
    m->resetToInit();
    EXPECT_TRUE(browser->handleKey(up));
    EXPECT_EQ(applied.back(), m->entries[(size_t)list.back()].builtInIndex);
    m->resetToInit();
    EXPECT_TRUE(browser->handleKey(down));
    EXPECT_EQ(m->currentIndex, list[0]);

    // At the top Up loads the same preset again; no wrap-around at either end.
    EXPECT_TRUE(browser->handleKey(up));
    EXPECT_EQ(m->currentIndex, list[0]);
    // Up, Down and the repeated Up make three loads; loading the top row again counts although the
    // current entry stays the same.
    EXPECT_EQ(applied.size(), 3u);
    EXPECT_TRUE(browser->handleKey(down));
    EXPECT_EQ(m->currentIndex, list[1]);
    ASSERT_TRUE(m->load(list.back()));
    EXPECT_TRUE(browser->handleKey(down));
    EXPECT_EQ(m->currentIndex, list.back());
    // Three more: Down to the second row, the direct load of the last row, and Down at the end,
    // which loads that row again.
    EXPECT_EQ(applied.size(), 6u);

    // Modified arrows and other keys are the search field's.
    for (const auto& k : { keyOf(juce::KeyPress::downKey, juce::ModifierKeys::shiftModifier),
                           keyOf(juce::KeyPress::upKey, juce::ModifierKeys::altModifier), keyOf('a'),
                           keyOf(juce::KeyPress::returnKey, juce::ModifierKeys::ctrlModifier) })
        EXPECT_FALSE(browser->handleKey(k));
    EXPECT_EQ(applied.size(), 6u);
    EXPECT_EQ(closes, 0);

    EXPECT_TRUE(browser->handleKey(keyOf(juce::KeyPress::escapeKey)));
    EXPECT_TRUE(browser->handleKey(keyOf(juce::KeyPress::returnKey)));
    EXPECT_EQ(closes, 2);

    // An empty list takes the arrows and does nothing.
    search("no such preset");
    ASSERT_TRUE(rows().empty());
    EXPECT_TRUE(browser->handleKey(down));
    EXPECT_TRUE(browser->handleKey(up));
    EXPECT_EQ(applied.size(), 6u);
}

TEST_F(BrowserTest, TheSearchFieldHandsItsKeysToTheBrowserFirst)
{
    browser->rebuild();
    auto& field = browser->searchField;
    // With no current entry, Down picks the first row, so one key both proves the hand-over and
    // gives a known result.
    EXPECT_TRUE(field.keyPressed(keyOf(juce::KeyPress::downKey)));
    EXPECT_EQ(m->currentIndex, 0);
    EXPECT_TRUE(field.keyPressed(keyOf(juce::KeyPress::escapeKey)));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(applied.size(), 1u);
}

TEST_F(BrowserTest, ScrollingBringsTheCurrentRowIntoViewWithTheLeastMovement)
{
    browser->rebuild();
    const int viewHeight = 351 - 99;
    ASSERT_TRUE(m->load(90));
    browser->scrollToCurrent();
    // Row 90 ends at 29 * 91 = 2639 and the view is 252 high, so its top lands at 2387. Row 85
    // spans 2465 to 2494, inside that view, and must not move it.
    EXPECT_EQ(viewY(), 29 * 91 - viewHeight); // aligned to the bottom edge

    ASSERT_TRUE(m->load(85)); // visible already
    browser->scrollToCurrent();
    EXPECT_EQ(viewY(), 29 * 91 - viewHeight);

    ASSERT_TRUE(m->load(10)); // above: aligned to the top edge
    browser->scrollToCurrent();
    EXPECT_EQ(viewY(), 290);

    m->resetToInit();
    // Without a current entry there is no row to show, and the list goes back to the top.
    browser->scrollToCurrent();
    EXPECT_EQ(viewY(), 0);
}

TEST_F(BrowserTest, ASavedPresetIsListedAfterTheRescan)
{
    browser->selectedBank = 2;
    browser->rebuild();
    EXPECT_TRUE(rows().empty());
    juce::String error;
    ASSERT_TRUE(m->saveUserPreset("Fresh", "Plate", false, error));
    // Written behind the manager's back, so only the rescan can find it; the saved preset must
    // still be the current one afterwards.
    writePreset("Other.zqvq5preset", "name=\"From elsewhere\"");
    m->rescan();
    browser->rebuild();
    EXPECT_EQ(rows(), std::vector<int>({ indexOfName(*m, "Fresh"), indexOfName(*m, "From elsewhere") }));
    EXPECT_EQ(m->currentIndex, indexOfName(*m, "Fresh"));
}

TEST_F(BrowserTest, OpenUserFolderCreatesItAndGoesThroughTheLauncher)
{
    const RecordingLauncher launcher;
    ASSERT_FALSE(folder.exists());
    // triggerClick() posts the click, so it takes effect in deliverMessages(). The folder has to
    // be created before the launch, as openFolder() refuses one that does not exist.
    browser->openFolderButton.triggerClick();
    deliverMessages();
    EXPECT_TRUE(folder.isDirectory());
    EXPECT_EQ(launcher.launched, juce::StringArray({ folder.getFullPathName() }));
}

TEST_F(BrowserTest, LayoutPlacesTheFieldTheListAndTheFooter)
{
    // The field ends 10 pixels from the right edge (331 + 419 = 750). The view below it runs from
    // 47 to 299, which leaves 52 for the footer.
    EXPECT_EQ(browser->searchField.getBounds(), juce::Rectangle<int>(331, 11, 760 - 341, 28));
    EXPECT_EQ(browser->list.getParentComponent()->getParentComponent()->getBounds(),
              juce::Rectangle<int>(321, 47, 760 - 322, 351 - 99));
    EXPECT_EQ(browser->saveAsButton.getBounds(),
              juce::Rectangle<int>(12, 351 - 41, browser->saveAsButton.idealWidth(), 30));
    EXPECT_EQ(browser->initButton.getX(), browser->saveAsButton.getRight() + 8);
    EXPECT_EQ(browser->openFolderButton.getX(), browser->initButton.getRight() + 8);
    // The list is as tall as its 100 rows, not as the view, which is what makes it scroll.
    EXPECT_EQ(browser->list.getHeight(), 29 * 100);
}
