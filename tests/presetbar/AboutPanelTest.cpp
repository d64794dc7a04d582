/*
 * Hands points and mouse events straight to an about panel and checks its hit zones, hover flags,
 * cursor, launched links and the line about the last update check. The fixture's build() makes an
 * update check with a panel on top and counts the panel's two callbacks. The tests then edit the
 * settings and the update state in place, and the panel has to answer from those live objects.
 */
#include "BarSettings.h"
#include "BarTestSupport.h"
#include "LibraryFixture.h"
#include "RecordingLauncher.h"
#include "presetbar/AboutPanel.h"

using quorin::bar::AboutPanel;

namespace
{
// Declaration order matters: the settings need the state file, and the panel comes last so that it
// is destroyed before the objects it was given.
class AboutPanelTest : public LibraryTest
{
protected:
    std::shared_ptr<quorin::bar::Fonts> fonts = quorin::bar::sharedBarFonts();
    juce::File stateFile = temp.folder.getChildFile("QUORIN/zqvq5.upd");
    quorin::bar::Config settings = testBarConfig(stateFile);
    std::unique_ptr<PresetManager> m = makeManager();
    std::unique_ptr<quorin::UpdateCheck> update;
    std::unique_ptr<AboutPanel> panel;
    int closes = 0, toggles = 0;

    void SetUp() override { build(6); }

    void build(int currentBuild)
    {
        // The old panel goes first, because the next line destroys the update check it still
        // refers to.
        panel.reset();
        update = std::make_unique<quorin::UpdateCheck>("zqvq5", "", stateFile, currentBuild);
        panel = std::make_unique<AboutPanel>(*fonts, settings, *m, *update);
        panel->onClose = [this] { ++closes; };
        panel->onDailyCheckToggled = [this] { ++toggles; };
        panel->setBounds(0, 0, 300, 258);
    }

    // Local time with months counted from 1, where JUCE counts from 0: at(2026, 6, 14, 9, 5)
    // passes 5 for June.
    static juce::int64 at(int year, int month, int day, int hours, int minutes)
    {
        return juce::Time(year, month - 1, day, hours, minutes).toMilliseconds();
    }
};
} // namespace

TEST_F(AboutPanelTest, LastCheckLine)
{
    const juce::Time now(at(2026, 6, 14, 12, 0));
    update->state.okAt = at(2026, 6, 14, 9, 5);
    EXPECT_EQ(panel->lastCheckText(now), "Last check: today 09:05");

    // Just 12 hours and 1 minute before now, yet on another calendar day, so the date appears.
    const juce::Time yesterday(at(2026, 6, 13, 23, 59));
    update->state.okAt = yesterday.toMilliseconds();
    EXPECT_EQ(panel->lastCheckText(now), "Last check: " + yesterday.formatted("%d %b %Y") + " 23:59");
    EXPECT_TRUE(panel->lastCheckText(now).startsWith("Last check: 13 "));
    EXPECT_TRUE(panel->lastCheckText(now).endsWith(" 2026 23:59"));

    // Across the new year, and the same day of the year a year before: dates, not "today".
    update->state.okAt = at(2026, 12, 31, 23, 59);
    EXPECT_TRUE(panel->lastCheckText(juce::Time(at(2027, 1, 1, 0, 30))).endsWith(" 2026 23:59"));
    // Both dates are day 165 of their year, so the year has to be compared too.
    update->state.okAt = at(2026, 6, 14, 9, 5);
    EXPECT_TRUE(panel->lastCheckText(juce::Time(at(2027, 6, 14, 12, 0))).endsWith(" 2026 09:05"));

    update->state.okAt = 0;
    EXPECT_EQ(panel->lastCheckText(now), "Last check: never");
    // The time is still 0 here, so being switched off has to win over "never".
    update->state.check = false;
    EXPECT_EQ(panel->lastCheckText(now), "Off: no online checks.");

    // The new update check does not carry over the switched-off state, and a good time must not
    // hide that the build is local.
    build(0); // a local build, with the check on
    ASSERT_TRUE(update->state.check);
    update->state.okAt = at(2026, 6, 14, 9, 5);
    EXPECT_EQ(panel->lastCheckText(now), "Not checked: this is a local build.");
}

TEST_F(AboutPanelTest, Zones)
{
    struct Case
    {
        int x, y;
        bool link, manual, row;
    };
    // Neighbouring points on both sides of an edge: the product link covers x 14 to 205 and y 70
    // to 85, the manual link x 216 to 285, the row x 14 to 285 and y 214 to 239. The gap from 206
    // to 215 belongs to neither link.
    const Case withManual[] = {
        { 13, 75, false, false, false },   { 14, 75, true, false, false },    { 205, 75, true, false, false },
        { 206, 75, false, false, false },  { 14, 69, false, false, false },   { 14, 70, true, false, false },
        { 14, 85, true, false, false },    { 14, 86, false, false, false },   { 215, 75, false, false, false },
        { 216, 75, false, true, false },   { 285, 75, false, true, false },   { 286, 75, false, false, false },
        { 100, 213, false, false, false }, { 100, 214, false, false, true },  { 100, 239, false, false, true },
        { 100, 240, false, false, false }, { 13, 220, false, false, false },  { 14, 220, false, false, true },
        { 285, 220, false, false, true },  { 286, 220, false, false, false },
    };
    for (const auto& c : withManual)
    {
        const juce::Point<int> p(c.x, c.y);
        EXPECT_EQ(panel->inProductLink(p), c.link) << c.x << ", " << c.y;
        EXPECT_EQ(panel->inManualLink(p), c.manual) << c.x << ", " << c.y;
        EXPECT_EQ(panel->inDailyCheckRow(p), c.row) << c.x << ", " << c.y;
    }

    // Without a manual the product link reaches 80 pixels further.
    settings.manualLink = {};
    // The product link's end moves from 206 to 206 + 80 = 286, exclusive, which takes in the
    // manual's old place.
    EXPECT_TRUE(panel->inProductLink({ 285, 75 }));
    EXPECT_FALSE(panel->inProductLink({ 286, 75 }));
    EXPECT_FALSE(panel->inManualLink({ 250, 75 }));
}

TEST_F(AboutPanelTest, HoverUnderlinesWithAPointingHand)
{
    // The moves go from link to manual to row to empty space, so a later one also has to clear the
    // flag set before it.
    panel->mouseMove(mouseAt(*panel, 20, 75));
    EXPECT_TRUE(panel->linkHover);
    EXPECT_FALSE(panel->toggleHover);
    EXPECT_EQ(panel->getMouseCursor(), juce::MouseCursor(juce::MouseCursor::PointingHandCursor));
    panel->mouseMove(mouseAt(*panel, 250, 75));
    EXPECT_FALSE(panel->linkHover);
    EXPECT_TRUE(panel->manualHover);
    panel->mouseMove(mouseAt(*panel, 100, 225));
    EXPECT_TRUE(panel->toggleHover);
    EXPECT_FALSE(panel->manualHover);
    panel->mouseMove(mouseAt(*panel, 100, 150));
    EXPECT_FALSE(panel->toggleHover);
    EXPECT_EQ(panel->getMouseCursor(), juce::MouseCursor(juce::MouseCursor::NormalCursor));

    panel->mouseMove(mouseAt(*panel, 20, 75));
    panel->mouseExit(mouseAt(*panel, -1, -1));
    EXPECT_FALSE(panel->linkHover || panel->manualHover || panel->toggleHover);
    EXPECT_EQ(panel->getMouseCursor(), juce::MouseCursor(juce::MouseCursor::NormalCursor));
}

TEST_F(AboutPanelTest, LinksOpenThroughTheLauncherAndKeepThePanel)
{
    // The panel is not handed the launcher, so it has to exist before the first click.
    const RecordingLauncher launcher;
    clickAt(*panel, 20, 75);
    clickAt(*panel, 250, 75);
    EXPECT_EQ(launcher.launched, juce::StringArray(settings.productLink, settings.manualLink));
    clickAt(*panel, 100, 225);
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(closes, 0);

    // Texts, the folder path and empty space close it; a drag does nothing.
    for (const auto& p : { juce::Point<float>(20, 20), { 20, 120 }, { 20, 160 }, { 20, 245 }, { 250, 150 } })
        clickAt(*panel, p.x, p.y);
    EXPECT_EQ(closes, 5);
    panel->mouseUp(mouseAt(*panel, 20, 75, 1, true));
    EXPECT_EQ(launcher.launched.size(), 2);

    // An empty link opens nothing.
    settings.productLink = {};
    clickAt(*panel, 20, 75);
    EXPECT_EQ(launcher.launched.size(), 2);
    // The click still belongs to the link's zone, so it does not close the panel as empty space
    // would.
    EXPECT_EQ(closes, 5);
}
