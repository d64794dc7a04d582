#include "BarHost.h"
#include "BarSettings.h"
#include "BarTestSupport.h"
#include "LibraryFixture.h"
#include "Snapshot.h"
#include "XErrors.h"

namespace
{
const juce::uint32 accent = 0xffa8bbb4;

// The bar in its host, drawn as a person sees it; each case keeps its PNG.
class PopupSnapshotTest : public LibraryTest
{
protected:
    juce::File stateFile = temp.folder.getChildFile("QUORIN/zqvq5.upd");
    std::unique_ptr<PresetManager> m = makeManager();
    std::unique_ptr<BarHost> host;

    void SetUp() override
    {
        m->select(0); // as the processor does
        host = std::make_unique<BarHost>(testBarConfig(stateFile), m.get());
    }

    quorin::PresetBar& bar() { return host->bar; }
    int o() { return bar().buttonRowOffset; }

    // Pixels of the area within tolerance of a colour.
    static int countNear(const Snapshot& shot, juce::Rectangle<int> area, juce::uint32 colour, int tolerance = 24)
    {
        int n = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (colourNear(shot.at((float)x, (float)y), colour, tolerance))
                    ++n;
        return n;
    }

    // The area shows exactly the text drawn alone in that font and colour over the background,
    // and the text is not blank.
    static ::testing::AssertionResult showsText(const Snapshot& shot, juce::Point<int> origin,
                                                juce::Rectangle<int> area, const juce::String& text,
                                                const juce::Font& font, juce::uint32 colour, juce::uint32 background)
    {
        juce::Image reference(juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
        {
            juce::Graphics g(reference);
            g.fillAll(juce::Colour(background));
            g.setFont(font);
            g.setColour(juce::Colour(colour));
            g.drawText(text, reference.getBounds().toFloat(), juce::Justification::centredLeft, false);
        }
        int inked = 0;
        for (int y = 0; y < area.getHeight(); ++y)
            for (int x = 0; x < area.getWidth(); ++x)
            {
                const auto want = reference.getPixelAt(x, y);
                const auto got = shot.at((float)(origin.x + area.getX() + x), (float)(origin.y + area.getY() + y));
                if (!colourNear(got, want.getARGB(), 2))
                    return ::testing::AssertionFailure() << "\"" << text << "\" differs at " << x << ", " << y;
                inked += want != juce::Colour(background) ? 1 : 0;
            }
        if (inked < 10)
            return ::testing::AssertionFailure() << "\"" << text << "\" draws almost nothing";
        return ::testing::AssertionSuccess();
    }
};
} // namespace

TEST_F(PopupSnapshotTest, BarAlone)
{
    const auto shot = snapshot(bar(), 1.0f, "presetbar-alone");
    // Top edge: white at alpha 13 over the gradient's start; bottom edge black.
    EXPECT_TRUE(colourNear(shot.at(720, 0), 0xff232326, 3));
    EXPECT_TRUE(colourNear(shot.at(720, 47), 0xff000000, 1));
    EXPECT_TRUE(colourNear(shot.at(720, 4), 0xff19191c, 2));
    EXPECT_TRUE(colourNear(shot.at((float)o() + 98, 20), 0xff2c2c31, 1));
    EXPECT_TRUE(colourNear(shot.at((float)o() + 699, 20), 0xff2c2c31, 1));
    EXPECT_GT(countNear(shot, { 12, 14, 12, 20 }, 0xffdedbd4, 8), 20);        // the logo
    EXPECT_GT(countNear(shot, { 40, 14, o() + 50, 20 }, 0xffdedbd4, 40), 20); // the short name
    // The display's screen, its badge in the accent and the SAVE button's fill.
    EXPECT_TRUE(colourNear(shot.at((float)o() + 269 + 300, 12), 0xff0a0b0b, 2));
    EXPECT_GT(countNear(shot, { o() + 269 + 10, 9 + 8, 30, 14 }, accent, 4), 50);
    EXPECT_TRUE(colourNear(shot.at((float)o() + 712 + 4, 24), 0xff1d1d20, 2));
    EXPECT_TRUE(colourNear(shot.at((float)o() + 712 + 41, 9), 0xff2c2c31, 8)); // its outline
}

TEST_F(PopupSnapshotTest, BrowserOpen)
{
    // On the desktop, as the editor is: the drop shadow follows only a showing browser.
    ignoreXErrors();
    host->setVisible(true);
    host->addToDesktop(0);
    const auto closed = snapshot(*host, 1.0f, "presetbar-host");
    ASSERT_TRUE(m->toggleFavourite(2));
    bar().toggleBrowser();
    ASSERT_EQ(host->getHeight(), 403);
    auto& list = bar().browser.list;
    list.mouseMove(mouseAt(list, 100, 29 * 4 + 10));
    const auto shot = snapshot(*host, 1.0f, "presetbar-browser");
    const juce::Point<float> b((float)o() + 112, 44);
    EXPECT_TRUE(colourNear(shot.at(b.x + 380, b.y + 346), 0xff121214, 1)); // footer band
    EXPECT_TRUE(colourNear(shot.at(b.x + 250, b.y + 295), 0xff151517, 1)); // panel below the types
    EXPECT_TRUE(colourNear(shot.at(b.x + 170, b.y + 295), 0xff2c2c31, 1)); // column rule
    EXPECT_TRUE(colourNear(shot.at(b.x + 100, b.y + 44), 0xff222226, 1));  // the selected bank
    EXPECT_TRUE(colourNear(shot.at(b.x + 2, b.y + 44), accent, 1));        // its accent bar
    EXPECT_TRUE(colourNear(shot.at(b.x + 250, b.y + 44), 0xff222226, 1));  // "All"
    // The current preset's dot at the right of the first row, in the accent.
    EXPECT_TRUE(colourNear(shot.at(b.x + 321 + 432 - 17, b.y + 47 + 14), accent, 40));
    EXPECT_TRUE(colourNear(closed.at(b.x + 321 + 432 - 17, b.y + 47 + 14), 0xff303034, 1));
    // A favourite's star filled in the accent; the row under the mouse lit, its star outlined.
    const juce::Point<float> l(b.x + 321, b.y + 47);
    EXPECT_TRUE(colourNear(shot.at(l.x + 432 - 44, l.y + 29 * 2 + 14), accent, 8));
    EXPECT_TRUE(colourNear(shot.at(l.x + 300, l.y + 29 * 4 + 3), 0xff222226, 1));
    EXPECT_TRUE(colourNear(shot.at(l.x + 432 - 44, l.y + 29 * 4 + 14), 0xff222226, 1)); // the outline's hollow centre
    const auto hoverStar = juce::Rectangle<int>(13, 13).withCentre(l.toInt() + juce::Point<int>(432 - 44, 29 * 4 + 14));
    EXPECT_GT(countNear(shot, hoverStar, 0xff8e8b86, 60), 4);
    EXPECT_TRUE(colourNear(shot.at(l.x + 300, l.y + 29 * 3 + 3), 0xff151517, 1));
    // The drop shadow darkens the content right of the browser.
    const auto right = shot.at(b.x + 760 + 15, 300);
    EXPECT_LT(brightness(right), brightness(juce::Colour(0xff303034)) - 4);
    // The PRESETS button is outlined in the accent while the browser is shown.
    EXPECT_TRUE(colourNear(shot.at((float)o() + 113 + 55, 9), accent, 24));
}

TEST_F(PopupSnapshotTest, SaveDialogAsksBeforeOverwriting)
{
    juce::String error;
    ASSERT_TRUE(m->saveUserPreset("A", "Room", false, error));
    bar().openSaveDialog();
    auto& dialog = bar().saveDialog;
    dialog.commit();
    ASSERT_TRUE(dialog.confirmPending);
    const auto shot = snapshot(*host, 1.0f, "presetbar-save-exists");
    const auto d = dialog.getPosition();
    const auto message = dialog.messageBounds() + d;
    EXPECT_GT(countNear(shot, message, 0xfff2c14e), 20);                           // the question in amber
    EXPECT_GT(countNear(shot, dialog.saveButton.getBounds() + d, accent, 24), 40); // "OVERWRITE" in the accent
    const auto room = dialog.cellBounds(1) + d;
    EXPECT_TRUE(colourNear(shot.at((float)room.getCentreX(), (float)room.getY()), accent, 40)); // the chosen type
    EXPECT_TRUE(colourNear(shot.at((float)room.getX() + 3, (float)room.getCentreY()), 0xff1d1d20, 2));

    dialog.nameField.insertTextAtCaret("x");
    deliverMessages();
    const auto edited = snapshot(*host, 1.0f, "presetbar-save-edited");
    EXPECT_EQ(countNear(edited, message, 0xfff2c14e), 0);
}

TEST_F(PopupSnapshotTest, AboutPanel)
{
    bar().showPopup(bar().aboutPanel);
    const auto shot = snapshot(*host, 1.0f, "presetbar-about");
    const auto fonts = quorin::bar::sharedBarFonts();
    const auto p = bar().aboutPanel.getPosition();
    const auto mono = [&](float size) { return quorin::bar::barFont(fonts->plexMonoRegular, size, 0.0f); };
    EXPECT_TRUE(showsText(shot, p, { 14, 34, 272, 16 }, "Version 1.0.0", mono(11), 0xff8e8b86, 0xff151517));
    EXPECT_TRUE(showsText(shot, p, { 14, 50, 272, 14 }, "Build zqvq5-build-6, commit abc1234", mono(10), 0xff8e8b86,
                          0xff151517));
    EXPECT_TRUE(showsText(shot, p, { 14, 238, 272, 14 }, "Last check: never", mono(10), 0xff8e8b86, 0xff151517));
    EXPECT_TRUE(showsText(shot, p, { 14, 70, 192, 16 }, "quorin.invalid/dsp/zqv-q5",
                          quorin::bar::barFont(fonts->plexMonoSemiBold, 11.0f, 0.0f), accent, 0xff151517));
    // The switch, on: the track in the accent, the knob at the right in the panel colour.
    const float x0 = (float)p.x + 300 - 46;
    EXPECT_TRUE(colourNear(shot.at(x0 + 6, (float)p.y + 227), accent, 2));
    EXPECT_TRUE(colourNear(shot.at(x0 + 23, (float)p.y + 227), 0xff151517, 2));

    bar().aboutPanel.onDailyCheckToggled();
    const auto off = snapshot(*host, 1.0f, "presetbar-about-off");
    EXPECT_TRUE(colourNear(off.at(x0 + 26, (float)p.y + 227), 0xff2c2c31, 2));
    EXPECT_TRUE(colourNear(off.at(x0 + 9, (float)p.y + 227), 0xff8e8b86, 2));
    EXPECT_TRUE(showsText(off, p, { 14, 238, 272, 14 }, "Off: no online checks.", mono(10), 0xff8e8b86, 0xff151517));
}

TEST_F(PopupSnapshotTest, BarWithThePill)
{
    quorin::UpdateCheck::writeState({ true, 0, 7, 1, 0 }, stateFile);
    for (int i = 0; i < 10; ++i)
        bar().refresh();
    ASSERT_TRUE(bar().updatePill.isVisible());
    const auto shot = snapshot(bar(), 1.0f, "presetbar-pill");
    const auto pill = bar().updatePill.getBounds();
    EXPECT_EQ(pill.getRight(), 1440 - 50);
    // Its tint: the fill with a tenth of the accent over it, between label and cross.
    const auto tint = juce::Colour(0xff1d1d20).interpolatedWith(juce::Colour(accent), 0.1f);
    EXPECT_TRUE(colourNear(shot.at((float)pill.getX() + 30, (float)pill.getY() + 4), tint.getARGB(), 3));
    EXPECT_GT(countNear(shot, pill, accent, 24), 60);
}
