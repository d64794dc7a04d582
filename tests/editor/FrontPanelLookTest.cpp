/*
 * Renders the front panel to images and compares points in them with expected colours, once with
 * the painted look and once with skin images. The fixture sets the shared skin flag from the test
 * parameter and puts it back afterwards. Each test first brings the panel to a known state,
 * through peaks, keys or presets, then takes a snapshot and probes it.
 */
#include "editor/frontpanel/FrontPanel.h"
#include "editor/look/LookAndFeel.h"
#include "editor/skin/SkinRegistry.h"
#include "Snapshot.h"

#include <gtest/gtest.h>

namespace
{
// x and y are in units of the component drawn, not in image pixels: the panel is 1440 wide and
// drawn at scale 2, yet the BYPASS LED is probed at x 1380.
struct Probe
{
    const char* what;
    float x, y;
    juce::uint32 colour;
    int tolerance;
};

// The same probes hold painted (no skin images) and skinned, because the embedded images are
// rendered from the painted fallbacks.
class FrontPanelLook : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        q5ui::loadSkinAssets();
        q5ui::skinRegistry().enabled = GetParam();
        panel.setLookAndFeel(&lookAndFeel);
    }
    // The registry outlives the fixture, so the flag must go back to true or a painted run would
    // carry over into later tests.
    void TearDown() override
    {
        panel.setLookAndFeel(nullptr);
        q5ui::skinRegistry().enabled = true;
    }
    juce::String look() const { return GetParam() ? "skinned" : "painted"; }

    void expectProbes(const Snapshot& shot, std::initializer_list<Probe> probes)
    {
        for (const auto& p : probes)
            EXPECT_TRUE(colourNear(shot.at(p.x, p.y), p.colour, p.tolerance)) << p.what << " at " << p.x << ", " << p.y;
    }

    QUORINZQVQ5Plugin processor;
    q5ui::LookAndFeel lookAndFeel;
    FrontPanel panel{ processor, {} };
};
} // namespace

TEST_P(FrontPanelLook, FaceMeterKeysAndDisplay)
{
    // Channel 1 at 0 dB lights its whole column, channel 2 stays dark; BYPASS on, EDIT off.
    processor.inputPeak[0].store(1.0f);
    // Calling the timer callback directly brings the stored peak into the meter without running a
    // message loop.
    panel.timerCallback();
    panel.bypassKey.setToggleState(true, juce::sendNotificationSync);

    const auto shot = snapshot(panel, 2.0f, "front-panel-" + look());
    // The display sits at 642, 37 in the panel, so the colon's upper dot at 752.94, 47.25 is the
    // display's own point 110.94, 10.25, which the preset test probes.
    expectProbes(shot, {
                           { "rack slot", 17.0f, 33.0f, 0xff050505, 6 },
                           { "key bed between EDIT and BYPASS", 1311.5f, 40.0f, 0xff0a0a0a, 6 },
                           { "display frame", 638.0f, 64.0f, 0xff29302d, 6 },
                           { "meter glass", 640.0f, 20.0f, 0xff95a49f, 8 },
                           { "top LED of channel 1, lit", 491.75f, 33.75f, 0xffe2483a, 10 },
                           { "bottom LED of channel 1, lit", 491.75f, 100.25f, 0xffc6e24a, 10 },
                           { "top LED of channel 2, dark", 530.25f, 33.75f, 0xff8a3a33, 10 },
                           { "bottom LED of channel 2, dark", 530.25f, 100.25f, 0xff8f8a86, 10 },
                           { "BYPASS LED, lit", 1380.0f, 25.0f, 0xffe0685a, 16 },
                           { "EDIT LED, dark", 1301.0f, 25.0f, 0xff3b3a36, 10 },
                           { "colon of 1:HLR, upper dot", 752.94f, 47.25f, 0xff16240a, 12 },
                           { "colon of 1:HLR, lower dot", 752.94f, 54.29f, 0xff16240a, 12 },
                           { "blank cell of the display", 817.8f, 73.0f, 0xff8fbd22, 20 },
                       });
    // The input caption's bullseye between CH1 and CH2: two rings round a dark middle.
    EXPECT_GT(maxBrightness(shot, { 208.0f, 29.5f, 1.0f, 3.0f }), 150.0f) << "outer ring";
    EXPECT_GT(maxBrightness(shot, { 209.5f, 30.5f, 1.0f, 1.5f }), 150.0f) << "inner ring";
    EXPECT_LT(brightness(shot.at(210.5f, 31.0f)), 60.0f) << "middle";
}

TEST_P(FrontPanelLook, DisplayForFourPresets)
{
    auto& presets = *processor.presetManager;
    // A failed assertion in here leaves only the lambda, so the test still goes on to the next
    // preset.
    const auto show = [&](int index, const juce::String& name)
    {
        ASSERT_TRUE(presets.load(index));
        panel.updatePresetDisplay();
        const auto shot = snapshot(panel.lcd, 3.0f, "display-" + name + "-" + look());
        // Column 7 row 0 holds the colon whatever the prefix; column 13 row 1 of the name rows is
        // lit only where the name reaches it.
        expectProbes(shot,
                     { { "colon", 110.94f, 10.25f, 0xff16240a, 12 }, { "colon", 110.94f, 17.29f, 0xff16240a, 12 } });
    };
    const auto entryOf = [&](const juce::String& key) { return presets.findByKey(key); };
    show(entryOf("F:P001"), "P001");
    show(entryOf("F:P100"), "P100");
    show(entryOf("F:U001"), "U001");

    juce::TemporaryFile userFolder;
    // Redirected before saving, so the test preset lands in a temporary folder and not among the
    // user's own.
    presets.config.userFolder = userFolder.getFile();
    juce::String error;
    ASSERT_TRUE(presets.saveUserPreset("Long user preset name over two rows", "Hall", true, error)) << error;
    // Saving has made the new preset the current one, so currentIndex is the entry to show.
    show(presets.currentIndex, "user");
    EXPECT_EQ(panel.lcd.line1.substring(0, 4), "USR:");
    userFolder.getFile().deleteRecursively();
}

INSTANTIATE_TEST_SUITE_P(Looks, FrontPanelLook, ::testing::Bool(),
                         [](const auto& testInfo) { return testInfo.param ? "skinned" : "painted"; });
