#include "BarHost.h"
#include "BarSettings.h"
#include "BarTestSupport.h"
#include "LibraryFixture.h"
#include "RecordingLauncher.h"

using quorin::UpdateCheck;
using quorin::UpdateState;

namespace
{
// The bar in its host over the real built-in banks and a temporary user folder; every preset
// file it writes carries the hooks' first value, so a rewrite shows in the bytes.
class PresetBarTest : public LibraryTest
{
protected:
    juce::File stateFile = temp.folder.getChildFile("QUORIN/zqvq5.upd");
    std::unique_ptr<PresetManager> m;
    std::unique_ptr<BarHost> host;

    void SetUp() override
    {
        auto source = withHooks(builtIns());
        source.appendState = [this](juce::XmlElement& e) { e.setAttribute("romTail", juce::String(values[0])); };
        m = makeManager(std::move(source));
        m->select(0); // as the processor does
    }

    quorin::PresetBar& bar() { return host->bar; }

    quorin::PresetBar& start(quorin::bar::Config config)
    {
        host = std::make_unique<BarHost>(std::move(config), m.get());
        return bar();
    }
    quorin::PresetBar& start() { return start(testBarConfig(stateFile)); }

    int loads() const { return (int)(applied.size() + (size_t)restoredTags.size()); }

    int indexOfFile(const juce::File& file) const
    {
        for (size_t i = 0; i < m->entries.size(); ++i)
            if (juce::File(m->entries[i].file) == file)
                return (int)i;
        return -1;
    }

    void search(const juce::String& text)
    {
        bar().browser.searchField.setText(text, true);
        deliverMessages();
    }

    static void click(juce::Button& b)
    {
        b.triggerClick();
        deliverMessages();
    }

    bool anyPopupShown()
    {
        return bar().browser.isVisible() || bar().saveDialog.isVisible() || bar().aboutPanel.isVisible()
               || bar().dismiss.isVisible();
    }
};
} // namespace

TEST_F(PresetBarTest, ConstructionDerivesTheBuildNumberAndTheBrowserBank)
{
    EXPECT_EQ(start().config.buildNumber, 6);
    EXPECT_EQ(bar().browser.selectedBank, 0); // the first FACTORY preset is current
    EXPECT_FALSE(anyPopupShown());
    EXPECT_FALSE(bar().updatePill.isVisible());
    EXPECT_EQ(bar().getBounds(), juce::Rectangle<int>(0, 0, 1440, 48));

    auto local = testBarConfig(stateFile);
    local.buildTag = "local";
    EXPECT_EQ(start(local).config.buildNumber, 0);
    auto given = testBarConfig(stateFile);
    given.buildNumber = 9;
    EXPECT_EQ(start(given).config.buildNumber, 9);

    ASSERT_TRUE(m->load(120));
    EXPECT_EQ(start().browser.selectedBank, 1);
    m->resetToInit();
    EXPECT_EQ(start().browser.selectedBank, 0); // FACTORY, not the init patch's bank

    // A library without FACTORY presets opens the user files instead.
    auto source = withHooks(builtIns());
    std::erase_if(source.entries, [](const FactorySourceEntry& e) { return e.bank == 0; });
    m = makeManager(std::move(source));
    EXPECT_EQ(start().browser.selectedBank, 2);
}

TEST_F(PresetBarTest, ButtonRowOffsetMakesRoomForAWideName)
{
    const auto fonts = quorin::bar::sharedBarFonts();
    const auto logo = fonts->logo.getBounds();
    ASSERT_GT(logo.getHeight(), 0.0f);
    const float logoW = logo.getWidth() * 20.0f / logo.getHeight();
    const auto nameWidth = [&](const juce::String& name)
    { return quorin::bar::barFont(fonts->archivoExtraBold, 13.0f, 0.05f).getStringWidthFloat(name); };

    auto config = testBarConfig(stateFile);
    config.shortName = "Q";
    ASSERT_LT(logoW + 34.0f + nameWidth("Q"), 98.0f);
    EXPECT_EQ(start(config).buttonRowOffset, 0);
    EXPECT_EQ(start().buttonRowOffset, juce::jmax(0, juce::roundToInt(logoW + 34.0f + nameWidth("ZQV-Q5")) - 98));

    config.shortName = "QUORIN ZQV-Q5 REVERB AND EFFECTS";
    const int o = juce::roundToInt(logoW + 34.0f + nameWidth(config.shortName)) - 98;
    ASSERT_GT(o, 50);
    auto& b = start(config);
    EXPECT_EQ(b.buttonRowOffset, o);
    const std::pair<juce::Component*, juce::Rectangle<int>> layout[] = {
        { &b.presetsButton, { o + 113, 9, 110, 30 } }, { &b.prevButton, { o + 231, 9, 30, 30 } },
        { &b.lcd, { o + 269, 9, 380, 31 } },           { &b.nextButton, { o + 657, 9, 30, 30 } },
        { &b.saveButton, { o + 712, 9, 83, 30 } },     { &b.initButton, { o + 803, 9, 74, 30 } },
        { &b.settingsButton, { 1398, 9, 30, 30 } },    { &b.browser, { o + 112, 44, 760, 351 } },
        { &b.saveDialog, { o + 269, 44, 380, 264 } },  { &b.aboutPanel, { 1128, 44, 300, 258 } },
    };
    for (const auto& [component, bounds] : layout)
        EXPECT_EQ(component->getBounds(), bounds) << component->getName();
}

TEST_F(PresetBarTest, StepsThroughTheBrowsersListOrTheCurrentBank)
{
    auto& b = start();
    b.browser.selectedType = 3; // Plate
    const auto plates = b.browser.filteredList();
    ASSERT_GE(plates.size(), 2u);

    // No current entry: next the first of the list, previous the last.
    m->resetToInit();
    b.stepPreset(+1);
    EXPECT_EQ(m->currentIndex, plates.front());
    m->resetToInit();
    b.stepPreset(-1);
    EXPECT_EQ(m->currentIndex, plates.back());

    // In the list: both ends wrap.
    b.stepPreset(+1);
    EXPECT_EQ(m->currentIndex, plates.front());
    b.stepPreset(-1);
    EXPECT_EQ(m->currentIndex, plates.back());
    b.stepPreset(-1);
    EXPECT_EQ(m->currentIndex, plates[plates.size() - 2]);

    // Outside the list (excluded by the search): the whole bank of the current preset.
    ASSERT_TRUE(m->load(120));
    search("zzzz");
    ASSERT_TRUE(b.browser.filteredList().empty());
    b.stepPreset(+1);
    EXPECT_EQ(m->currentIndex, 121);
    b.stepPreset(-1);
    b.stepPreset(-1);
    EXPECT_EQ(m->currentIndex, 119);

    // An empty list after INIT loads nothing.
    m->resetToInit();
    const int before = loads();
    b.stepPreset(+1);
    b.stepPreset(-1);
    EXPECT_EQ(loads(), before);
    EXPECT_EQ(m->currentIndex, -1);
}

TEST_F(PresetBarTest, StepButtonsHideThePopupsAndShowTheNewPreset)
{
    auto& b = start();
    b.showPopup(b.aboutPanel);
    click(b.nextButton);
    EXPECT_FALSE(anyPopupShown());
    EXPECT_EQ(m->currentIndex, 1);
    EXPECT_EQ(b.lcd.name, m->entries[1].name);
    EXPECT_EQ(b.lcd.label, juce::String::fromUTF8("FACTORY \xc2\xb7 002"));
    click(b.prevButton);
    click(b.prevButton);
    EXPECT_EQ(m->currentIndex, 99);
}

TEST_F(PresetBarTest, SaveOnABuiltInPresetOrAfterInitOpensTheDialog)
{
    auto& b = start();
    ASSERT_TRUE(m->load(12));
    click(b.saveButton);
    EXPECT_TRUE(b.saveDialog.isVisible());
    EXPECT_EQ(b.saveDialog.nameField.getText(), m->entries[12].name);
    EXPECT_EQ(b.saveDialog.chosenCategory, m->entries[12].category);
    EXPECT_EQ(host->reports, std::vector<int>({ 44 + 264 }));

    b.hidePopups();
    click(b.initButton);
    EXPECT_EQ(m->currentName, "Init");
    click(b.saveButton);
    EXPECT_TRUE(b.saveDialog.isVisible());
    EXPECT_EQ(b.saveDialog.nameField.getText(), "");
    EXPECT_EQ(b.saveDialog.chosenCategory, "");
    EXPECT_FALSE(folder.exists()); // nothing written
}

TEST_F(PresetBarTest, SaveOnAUserPresetOverwritesOnlyItsOwnFile)
{
    writePreset("Pad.zqvq5preset", "name=\"Pad\" category=\"Hall\" romTail=\"old\"");
    writePreset("Pad old.zqvq5preset", "name=\"Pad\" category=\"Room\" romTail=\"older\""); // renamed by hand
    writePreset("Lead renamed.zqvq5preset", "name=\"Lead\" category=\"Plate\" romTail=\"x\"");
    m->rescan();
    auto& b = start();
    const auto padFile = presetFile("Pad.zqvq5preset");
    const auto oldFile = presetFile("Pad old.zqvq5preset");
    const auto padBytes = readBytes(padFile);
    values[0] = 0.5f;

    // Its own file: rewritten without a question.
    ASSERT_TRUE(m->load(indexOfFile(padFile)));
    click(b.saveButton);
    EXPECT_FALSE(b.saveDialog.isVisible());
    EXPECT_NE(readBytes(padFile), padBytes);
    EXPECT_TRUE(readBytes(padFile).contains("romTail=\"0.5\""));
    EXPECT_EQ(juce::File(m->entries[(size_t)m->currentIndex].file), padFile);

    // "Pad old" is named "Pad", which maps to another existing file: that file stays as it is and
    // the dialog opens with the question; only its Save overwrites "Pad".
    const auto padNow = readBytes(padFile);
    const auto oldBytes = readBytes(oldFile);
    ASSERT_TRUE(m->load(indexOfFile(oldFile)));
    values[0] = 0.25f;
    click(b.saveButton);
    EXPECT_TRUE(b.saveDialog.isVisible());
    EXPECT_EQ(readBytes(padFile), padNow);
    EXPECT_EQ(readBytes(oldFile), oldBytes);
    EXPECT_EQ(b.saveDialog.nameField.getText(), "Pad");
    EXPECT_EQ(b.saveDialog.chosenCategory, "Room");
    EXPECT_EQ(b.saveDialog.message, "\"Pad\" exists. Save again to overwrite.");
    EXPECT_TRUE(b.saveDialog.confirmPending);
    EXPECT_EQ(b.saveDialog.saveButton.text, "OVERWRITE");
    EXPECT_EQ(host->reports.back(), 44 + 264);
    b.saveDialog.commit();
    EXPECT_FALSE(b.saveDialog.isVisible());
    EXPECT_TRUE(readBytes(padFile).contains("romTail=\"0.25\""));
    EXPECT_EQ(readBytes(oldFile), oldBytes);

    // "Lead renamed" maps to no file yet: a second file is written and the first remains.
    b.hidePopups();
    const auto leadOld = presetFile("Lead renamed.zqvq5preset");
    const auto leadBytes = readBytes(leadOld);
    ASSERT_TRUE(m->load(indexOfName(*m, "Lead")));
    click(b.saveButton);
    EXPECT_FALSE(b.saveDialog.isVisible());
    EXPECT_TRUE(presetFile("Lead.zqvq5preset").existsAsFile());
    EXPECT_EQ(readBytes(leadOld), leadBytes);
    EXPECT_EQ(juce::File(m->entries[(size_t)m->currentIndex].file), presetFile("Lead.zqvq5preset"));
}

TEST_F(PresetBarTest, AFailedSaveOpensTheDialogWithTheError)
{
    writePreset("Warm.zqvq5preset", "name=\"Warm\"");
    m->rescan();
    auto& b = start();
    ASSERT_TRUE(m->load(indexOfName(*m, "Warm")));

    // A folder that is not empty takes the file's place: no rename can pass it, root included.
    const auto target = presetFile("Warm.zqvq5preset");
    target.deleteFile();
    writeBytes(target.getChildFile("inside"), "keep");
    click(b.saveButton);
    EXPECT_TRUE(b.saveDialog.isVisible());
    EXPECT_EQ(b.saveDialog.message, "Cannot write " + target.getFullPathName());
    EXPECT_FALSE(b.saveDialog.confirmPending);
    EXPECT_EQ(readBytes(target.getChildFile("inside")), "keep");

    // A user preset whose name gives no file name says so, too.
    b.hidePopups();
    writePreset("Odd.zqvq5preset", "name=\"???\"");
    m->rescan();
    ASSERT_TRUE(m->load(indexOfName(*m, "???")));
    click(b.saveButton);
    EXPECT_TRUE(b.saveDialog.isVisible());
    EXPECT_EQ(b.saveDialog.message, "Type a name first.");
    EXPECT_FALSE(presetFile(".zqvq5preset").exists());
}

TEST_F(PresetBarTest, PopupsReportTheirBottomAndTheLayerCatchesPresses)
{
    auto& b = start();
    b.hidePopups(); // nothing shown: no report
    EXPECT_TRUE(host->reports.empty());

    b.showPopup(b.aboutPanel);
    EXPECT_EQ(host->reports, std::vector<int>({ 44 + 258 }));
    EXPECT_TRUE(b.dismiss.isVisible());
    EXPECT_GT(host->getIndexOfChildComponent(&b.aboutPanel), host->getIndexOfChildComponent(&b.dismiss));
    EXPECT_EQ(b.dismiss.getBounds(), host->getLocalBounds());
    EXPECT_EQ(host->getHeight(), 44 + 258 + 8);

    b.dismiss.mouseDown(mouseAt(b.dismiss, 700, 20));
    EXPECT_FALSE(anyPopupShown());
    EXPECT_EQ(host->reports, std::vector<int>({ 302, 0 }));
    EXPECT_EQ(host->getHeight(), 176);

    // The settings button opens the panel and closes it again.
    click(b.settingsButton);
    EXPECT_TRUE(b.aboutPanel.isVisible());
    click(b.settingsButton);
    EXPECT_FALSE(anyPopupShown());

    // With a popup shown, a press on any button of the bar meets the layer, which only closes it.
    b.toggleBrowser();
    host->setVisible(true);
    for (auto* button :
         std::initializer_list<juce::Component*>{ &b.settingsButton, &b.presetsButton, &b.saveButton, &b.lcd })
        EXPECT_EQ(host->getComponentAt(button->getBounds().getCentre()), &b.dismiss);
    b.dismiss.mouseDown(mouseAt(b.dismiss, 1413, 24));
    EXPECT_FALSE(anyPopupShown());
    EXPECT_EQ(host->reports, std::vector<int>({ 302, 0, 302, 0, 395, 0 }));

    // The about panel's own close and the save dialog's Cancel.
    click(b.settingsButton);
    clickAt(b.aboutPanel, 20, 20);
    EXPECT_FALSE(anyPopupShown());
    b.openSaveDialog();
    click(b.saveDialog.cancelButton);
    EXPECT_FALSE(anyPopupShown());
}

TEST_F(PresetBarTest, PresetsButtonTogglesTheBrowserAfterARescan)
{
    auto& b = start();
    click(b.presetsButton);
    EXPECT_TRUE(b.browser.isVisible());
    EXPECT_TRUE(b.presetsButton.active);
    EXPECT_EQ(host->reports.back(), 44 + 351);
    EXPECT_EQ(b.browser.list.rows.size(), 100u);
    click(b.presetsButton);
    EXPECT_FALSE(b.browser.isVisible());
    EXPECT_FALSE(b.presetsButton.active);

    // Another copy of the product saves a preset meanwhile; the next opening lists it.
    juce::String error;
    ASSERT_TRUE(makeManager()->saveUserPreset("From the other copy", "", false, error));
    ASSERT_TRUE(m->load(0));
    b.lcd.onClick();
    EXPECT_TRUE(b.browser.isVisible());
    clickAt(b.browser, 100, 30 + 29 * 2 + 5);
    EXPECT_EQ(b.browser.list.rows, std::vector<int>({ indexOfName(*m, "From the other copy") }));

    // The browser's own close, its "Save as…" and its "Init patch".
    b.browser.handleKey(keyOf(juce::KeyPress::escapeKey));
    EXPECT_FALSE(anyPopupShown());
    b.toggleBrowser();
    click(b.browser.initButton);
    EXPECT_TRUE(b.browser.isVisible());
    EXPECT_EQ(m->currentIndex, -1);
    EXPECT_EQ(b.lcd.name, "Init");
    click(b.browser.saveAsButton);
    EXPECT_FALSE(b.browser.isVisible());
    EXPECT_TRUE(b.saveDialog.isVisible());
    EXPECT_EQ(host->reports.back(), 44 + 264);
}

TEST_F(PresetBarTest, OpeningWithNoCurrentPresetShowsFactory)
{
    auto& b = start();
    ASSERT_TRUE(m->load(130));
    b.toggleBrowser();
    EXPECT_EQ(b.browser.selectedBank, 1);
    b.hidePopups();
    click(b.initButton);
    b.toggleBrowser();
    EXPECT_EQ(b.browser.selectedBank, 0);
}

TEST_F(PresetBarTest, AccentReachesEveryPart)
{
    auto& b = start();
    const juce::Colour expected(0xffa8bbb4);
    EXPECT_EQ(b.accent, expected);
    b.setAccentColour(juce::Colour(0xff112233));
    const juce::Colour c(0xff112233);
    EXPECT_EQ(b.presetsButton.accent, c);
    EXPECT_EQ(b.updatePill.accent, c);
    EXPECT_EQ(b.browser.accent, c);
    EXPECT_EQ(b.browser.list.accent, c);
    EXPECT_EQ(b.browser.searchField.findColour(juce::TextEditor::highlightColourId), juce::Colour(0x59112233));
    EXPECT_EQ(b.saveDialog.accent, c);
    EXPECT_EQ(b.saveDialog.saveButton.accent, c);
    EXPECT_EQ(b.aboutPanel.accent, c);
    EXPECT_EQ(b.lcd.accent, c);
}

TEST_F(PresetBarTest, RefreshFollowsTheLibrary)
{
    auto& b = start();
    EXPECT_EQ(b.lcd.tag, m->entries[0].category);
    EXPECT_FALSE(b.lcd.modified);
    values[2] = 0.9f;
    b.refresh();
    EXPECT_TRUE(b.lcd.modified);

    // Ten times a second without being asked.
    ASSERT_TRUE(m->load(5));
    juce::MessageManager::getInstance()->runDispatchLoopUntil(250);
    EXPECT_EQ(b.lcd.name, m->entries[5].name);
    EXPECT_FALSE(b.lcd.modified);
    m->resetToInit();
    b.hidePopups(); // refreshes even with nothing to hide
    EXPECT_EQ(b.lcd.name, "Init");
    EXPECT_EQ(b.lcd.label, "");
    EXPECT_EQ(b.lcd.tag, "");
}

TEST_F(PresetBarTest, PillFollowsTheSharedStateFile)
{
    auto& b = start();
    const auto refreshTimes = [&](int n)
    {
        for (int i = 0; i < n; ++i)
            b.refresh();
    };
    UpdateCheck::writeState({ true, 0, 7, 1, 0 }, stateFile);
    refreshTimes(10);
    ASSERT_TRUE(b.updatePill.isVisible());
    EXPECT_EQ(b.updatePill.latestBuild, 7);
    EXPECT_EQ(b.updatePill.currentBuild, 6);
    const auto fonts = quorin::bar::sharedBarFonts();
    const int p = juce::roundToInt(
        quorin::bar::barFont(fonts->archivoSemiBold, 11.0f, 0.06f).getStringWidthFloat("BUILD 7") + 72.0f);
    EXPECT_EQ(b.updatePill.getBounds(), juce::Rectangle<int>(1440 - 50 - p, 9, p, 30));

    // The cross hides build 7 in the file; build 8 brings the pill back.
    b.showPopup(b.browser);
    clickAt(b.updatePill, (float)b.updatePill.getWidth() - 5, 15);
    EXPECT_FALSE(anyPopupShown());
    EXPECT_FALSE(b.updatePill.isVisible());
    EXPECT_EQ(UpdateCheck::readState(stateFile).ignored, 7);
    UpdateCheck::writeState({ true, 7, 8, 1, 0 }, stateFile);
    refreshTimes(10);
    EXPECT_TRUE(b.updatePill.isVisible());
    EXPECT_EQ(b.updatePill.latestBuild, 8);

    // A longer number while shown: the pill widens with its label, its right edge stays.
    UpdateCheck::writeState({ true, 7, 10000, 1, 0 }, stateFile);
    refreshTimes(10);
    const int wide = juce::roundToInt(
        quorin::bar::barFont(fonts->archivoSemiBold, 11.0f, 0.06f).getStringWidthFloat("BUILD 10000") + 72.0f);
    ASSERT_GT(wide, p);
    EXPECT_EQ(b.updatePill.getBounds(), juce::Rectangle<int>(1440 - 50 - wide, 9, wide, 30));

    // The download part hides the popups and, with no download link in this build, opens nothing.
    const RecordingLauncher launcher;
    b.showPopup(b.aboutPanel);
    clickAt(b.updatePill, 10, 15);
    EXPECT_FALSE(anyPopupShown());
    const auto link = b.downloadLink();
    EXPECT_EQ(launcher.launched, link.isEmpty() ? juce::StringArray() : juce::StringArray(link));

    // Switched off in the about panel: the pill goes at once; the file says so.
    b.showPopup(b.aboutPanel);
    clickAt(b.aboutPanel, 100, 225);
    EXPECT_TRUE(b.aboutPanel.isVisible());
    EXPECT_FALSE(UpdateCheck::readState(stateFile).check);
    EXPECT_FALSE(b.updatePill.isVisible());
    EXPECT_EQ(b.aboutPanel.lastCheckText(), "Off: no online checks.");
    clickAt(b.aboutPanel, 100, 225);
    EXPECT_TRUE(UpdateCheck::readState(stateFile).check);
    EXPECT_TRUE(b.updatePill.isVisible());
    EXPECT_EQ(UpdateCheck::readState(stateFile).ignored, 7); // the other fields come from the file
}

TEST_F(PresetBarTest, ALocalBuildNeverShowsThePill)
{
    auto config = testBarConfig(stateFile);
    config.buildTag = "local";
    UpdateCheck::writeState({ true, 0, 7, 1, 0 }, stateFile);
    auto& b = start(config);
    for (int i = 0; i < 20; ++i)
        b.refresh();
    EXPECT_FALSE(b.updatePill.isVisible());
}
