/*
 * Drives a real processor and its front panel together and checks that each follows the other.
 * Tests change parameters, presets or input peaks, or press keys, and then read the state of the
 * panel's components and of the preset manager. Key clicks and some preset changes arrive through
 * the message loop, so those tests pump it before they look. The meter is stepped by calling the
 * panel's timer callback directly, which makes its fall exact.
 */
#include "FactoryDisplayNames.h"
#include "editor/frontpanel/FrontPanel.h"

#include "TestFolders.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
void pumpMessages(int milliseconds = 60) { juce::MessageManager::getInstance()->runDispatchLoopUntil(milliseconds); }

// Returns the first entry with this code, or -1 when there is none.
int entryWithCode(const PresetManager& presets, const juce::String& code)
{
    for (size_t i = 0; i < presets.entries.size(); ++i)
        if (presets.entries[i].code == code)
            return (int)i;
    return -1;
}

// Counts the begin and end of gestures on one parameter.
struct GestureCounter : juce::AudioProcessorParameter::Listener
{
    // The counter registers itself for exactly its own lifetime, so the parameter must outlive it.
    // A counter made inside a loop starts again from zero on each pass.
    explicit GestureCounter(juce::AudioProcessorParameter& p) : parameter(p) { parameter.addListener(this); }
    ~GestureCounter() override { parameter.removeListener(this); }
    void parameterValueChanged(int, float) override {}
    void parameterGestureChanged(int, bool starting) override { ++(starting ? begins : ends); }

    juce::AudioProcessorParameter& parameter;
    int begins = 0, ends = 0;
};

struct FrontPanelTest : ::testing::Test
{
    QUORINZQVQ5Plugin processor;
    // The callback writes to editClicks, which is declared after the panel and set to 0 only once
    // the panel exists. It may therefore run on a click but must not be counted on during
    // construction.
    FrontPanel panel{ processor, [this] { ++editClicks; } };
    int editClicks = 0;

    float plain(const juce::String& id) { return processor.parameters.getRawParameterValue(id)->load(); }
    // setValueNotifyingHost takes a value from 0 to 1, so the plain value is converted first.
    // Tests can then write and read the same units, such as 99 for a preset slot.
    void setPlain(const juce::String& id, float value)
    {
        auto* p = processor.parameters.getParameter(id);
        p->setValueNotifyingHost(p->convertTo0to1(value));
    }
    // Stands for one turn of the panel's timer: the peaks have to be stored first, because the
    // callback consumes them.
    void tick(float peak1, float peak2)
    {
        processor.inputPeak[0].store(peak1);
        processor.inputPeak[1].store(peak2);
        panel.timerCallback();
    }
};
} // namespace

TEST_F(FrontPanelTest, LaysOutKnobsKeysAndDisplayInDesignUnits)
{
    EXPECT_EQ(panel.getBounds(), juce::Rectangle<int>(0, 0, 1440, 128));
    // Keys are 76 wide and start 79 apart, which leaves a gap of 3 units, from 1310 to 1313,
    // between the columns.
    const std::pair<juce::Component*, juce::Rectangle<int>> cases[]{
        { &panel.inputKnob, { 172, 36, 78, 78 } },  { &panel.dryKnob, { 279, 36, 78, 78 } },
        { &panel.effectKnob, { 386, 36, 78, 78 } }, { &panel.editKey, { 1234, 17, 76, 46 } },
        { &panel.bypassKey, { 1313, 17, 76, 46 } }, { &panel.prevKey, { 1234, 67, 76, 46 } },
        { &panel.nextKey, { 1313, 67, 76, 46 } },   { &panel.lcd, { 642, 37, 558, 55 } },
    };
    for (const auto& [component, bounds] : cases)
        EXPECT_EQ(component->getBounds(), bounds) << component->getTitle();
}

TEST_F(FrontPanelTest, KnobsAreTitledBoundAndReturnToOneHundred)
{
    const std::tuple<q5ui::KnobSlider*, const char*, const char*> knobs[]{
        { &panel.inputKnob, "Input", "inputGain" },
        { &panel.dryKnob, "Dry", "dryLevel" },
        { &panel.effectKnob, "Effect", "effectLevel" },
    };
    for (const auto& [knob, title, id] : knobs)
    {
        EXPECT_EQ(knob->getTitle(), title);
        EXPECT_TRUE(knob->isDoubleClickReturnEnabled());
        EXPECT_DOUBLE_EQ(knob->getDoubleClickReturnValue(), 100.0);
        EXPECT_EQ(knob->getTextBoxPosition(), juce::Slider::NoTextBox);
        // The knob is read straight after the parameter is set, with no pump between, so the
        // binding has to update it within the call.
        setPlain(id, 40.0f);
        EXPECT_DOUBLE_EQ(knob->getValue(), 40.0) << id;
    }
    EXPECT_TRUE(panel.inputKnob.style.inputKnob);
    EXPECT_FALSE(panel.dryKnob.style.inputKnob);
    EXPECT_EQ(panel.prevKey.getTitle(), "Previous preset");
    EXPECT_EQ(panel.nextKey.getTitle(), "Next preset");
    EXPECT_FALSE(panel.prevKey.icon.isEmpty());
}

// A higher peak is taken at once; otherwise the reading drops by 1.5 dB a tick. Channel 2 starts
// at -6.02 dB for a peak of 0.5 and falls to -10.52. The peak of 0.25 is -12.04 dB, still below
// the next step of -12.02, so the fall simply continues.
TEST_F(FrontPanelTest, MeterRisesAtOnceFallsSlowlyAndTakesEachPeak)
{
    struct Tick
    {
        float peak1, peak2, db1, db2;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // A NaN peak counts as no signal, so channel 1 goes on falling from -3 to -4.5 dB. An infinite
    // peak is held to 120 dB, from where the meter can fall again to 118.5.
    const Tick ticks[]{
        { 1.0f, 0.5f, 0.0f, -6.0206f },    { 0.0f, 0.0f, -1.5f, -7.5206f },
        { 0.0f, 0.0f, -3.0f, -9.0206f },   { std::numeric_limits<float>::quiet_NaN(), 0.25f, -4.5f, -10.5206f },
        { inf, 0.25f, 120.0f, -12.0206f }, { 0.0f, 0.0f, 118.5f, -13.5206f },
    };
    for (const auto& t : ticks)
    {
        tick(t.peak1, t.peak2);
        EXPECT_NEAR(panel.meterDb[0], t.db1, 1e-3f);
        EXPECT_NEAR(panel.meterDb[1], t.db2, 1e-3f);
        // The callback empties each slot as it reads it, even after NaN or infinity, so one peak
        // is not shown twice.
        EXPECT_EQ(processor.inputPeak[0].load(), 0.0f);
        EXPECT_EQ(processor.inputPeak[1].load(), 0.0f);
    }
}

TEST_F(FrontPanelTest, EditKeyOnlyCallsTheEditor)
{
    panel.editKey.triggerClick();
    // triggerClick only posts the click, so nothing has happened until the loop has run.
    pumpMessages();
    EXPECT_EQ(editClicks, 1);
    EXPECT_EQ(panel.editKey.ledState, 0);
}

TEST_F(FrontPanelTest, BypassKeyAndHostBypassAreOneControl)
{
    EXPECT_EQ(processor.getBypassParameter(), processor.parameters.getParameter("bypass"));
    EXPECT_EQ(panel.bypassKey.ledState, 0);
    panel.bypassKey.triggerClick();
    pumpMessages();
    EXPECT_EQ(plain("bypass"), 1.0f);
    EXPECT_EQ(panel.bypassKey.ledState, 1);

    // From here the change comes from the host side, and the LED must follow without a pump.
    processor.getBypassParameter()->setValueNotifyingHost(0.0f);
    EXPECT_EQ(panel.bypassKey.ledState, 0);
    processor.getBypassParameter()->setValueNotifyingHost(1.0f);
    EXPECT_EQ(panel.bypassKey.ledState, 1);
}

TEST_F(FrontPanelTest, PresetKeysWrapThroughTheFactorySlotsAsOneGesture)
{
    auto& presetIndex = *processor.parameters.getParameter("presetIndex");
    // Start slot, step and expected slot. Slots run from 0 to 99, so a step back from 0 gives 99
    // and a step on from 99 gives 0.
    const std::tuple<float, int, float> cases[]{
        { 0.0f, -1, 99.0f }, { 0.0f, 1, 1.0f }, { 99.0f, 1, 0.0f }, { 42.0f, -1, 41.0f }
    };
    for (const auto& [from, delta, to] : cases)
    {
        setPlain("presetIndex", from);
        // Lets work queued by the starting value finish, and the counter is made only afterwards,
        // so that it sees the gesture of stepPreset alone.
        pumpMessages();
        GestureCounter gestures(presetIndex);
        panel.stepPreset(delta);
        EXPECT_EQ(plain("presetIndex"), to) << from << " " << delta;
        EXPECT_EQ(gestures.begins, 1);
        EXPECT_EQ(gestures.ends, 1);
    }
    // The parameter moves at once, but the library and the display catch up here. The last case
    // ended on slot 41, which is shown as number 42 because slots count from zero.
    pumpMessages();
    panel.timerCallback();
    EXPECT_EQ(processor.presetManager->currentKey, "F:P042");
    EXPECT_EQ(panel.lcd.line1.upToFirstOccurrenceOf(":", false, false), "42");
    EXPECT_EQ(panel.lcd.getTitle(), "Preset 42, " + juce::String(factoryDisplayNames[41]));
}

TEST_F(FrontPanelTest, PresetKeysStepInsideTheUserBankThroughTheLibrary)
{
    auto& presets = *processor.presetManager;
    ASSERT_TRUE(presets.load(entryWithCode(presets, "U001")));
    // Stepping inside the user bank must leave the host's preset parameter alone, so its value is
    // kept for comparison. The bank wraps on its own, from U001 back to U048.
    const float factorySlot = plain("presetIndex");
    panel.stepPreset(-1);
    EXPECT_EQ(presets.currentKey, "F:U048");
    EXPECT_EQ(plain("presetIndex"), factorySlot);
    EXPECT_TRUE(panel.lcd.line1.startsWith("Q5U:"));
    panel.stepPreset(1);
    EXPECT_EQ(presets.currentKey, "F:U001");
    EXPECT_EQ(panel.lcd.getTitle(), "User preset, " + presets.currentName);
}

TEST_F(FrontPanelTest, PresetKeysStepUserFilesAndAfterInitTheFactorySlots)
{
    auto& presets = *processor.presetManager;
    TemporaryFolder userFolder;
    presets.config.userFolder = userFolder.folder;
    juce::String error;
    ASSERT_TRUE(presets.saveUserPreset("Alpha room", "Room", true, error)) << error;
    ASSERT_TRUE(presets.saveUserPreset("Beta room", "Room", true, error)) << error;
    // Saving selects the preset just saved, so the first one is loaded again to leave a neighbour
    // to step to.
    ASSERT_TRUE(presets.load(presets.findByKey("U:Alpha room.zqvq5preset")));
    panel.stepPreset(1);
    EXPECT_EQ(presets.currentName, "Beta room");
    EXPECT_TRUE(panel.lcd.line1.startsWith("USR:"));
    // The name is centred in 23 columns: 9 characters leave 14, half of which is the indent of 7.
    EXPECT_EQ(panel.lcd.line2, "       Beta room");

    presets.resetToInit();
    panel.timerCallback();
    EXPECT_EQ(panel.lcd.line2, "         Init");
    const float before = plain("presetIndex");
    // After the reset no library entry is current, so the step moves the factory slot held by the
    // parameter.
    panel.stepPreset(1);
    EXPECT_EQ(plain("presetIndex"), before + 1.0f);
}

TEST_F(FrontPanelTest, DisplayFollowsTheAlgorithmWithoutAPresetChange)
{
    EXPECT_EQ(panel.lcd.line1, "1:HLR");
    EXPECT_EQ(panel.lcd.line2, "    Brilliant hall     ");
    EXPECT_EQ(panel.lcd.getTitle(), "Preset 1, Brilliant hall");
    setPlain("rev_algorithm", 6.0f);
    pumpMessages();
    EXPECT_EQ(panel.lcd.line1, "1:M-S");
    EXPECT_EQ(panel.lastPresetKey, processor.presetManager->currentName + "|0");
}
