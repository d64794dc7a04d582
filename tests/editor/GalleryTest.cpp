#include "LookFixture.h"
#include "ParameterFixture.h"
#include "Snapshot.h"
#include "editor/kit/ChoiceRow.h"
#include "editor/kit/Knob.h"
#include "editor/kit/LcdField.h"
#include "editor/kit/OptionRow.h"
#include "editor/kit/PhaseSwitch.h"
#include "editor/kit/ValueTexts.h"
#include "editor/look/Drawing.h"
#include "editor/look/Painted.h"
#include "editor/skin/SkinRegistry.h"

namespace
{
q5ui::KnobStyle frontKnob(bool input)
{
    q5ui::KnobStyle style;
    style.radius = 27.0f;
    style.useSkin = true;
    style.inputKnob = input;
    return style;
}

// Every kind of kit control on one dark board, as the panels use them.
struct Gallery : Backdrop
{
    explicit Gallery(juce::AudioProcessorValueTreeState& tree)
        : Backdrop(0xff1e2320),
          knob(tree, "level", "Level", q5ui::percentText, {}, juce::Colour(0xffe9e6df), "caption"),
          field(tree, "level", q5ui::percentText),
          choices(tree, "type", { { 1, "T1", "one" }, { 3, "T3", "three" }, { 5, "T5", "five" } }, 50, {}),
          phase(tree, "phase", "NOR", "INV"), units({ "word", "msec", "m", "feet" }, 1, {})
    {
        setSize(560, 190);
        knob.setBounds(10, 10, 76, 123);
        for (auto* k : { &dry, &input })
        {
            k->style = frontKnob(k == &input);
            k->setSliderStyle(juce::Slider::RotaryHorizontalVerticalDrag);
            k->setTextBoxStyle(juce::Slider::NoTextBox, true, 0, 0);
            k->setRange(0.0, 1.0);
            k->setValue(0.5);
        }
        dry.setBounds(100, 20, 78, 78);
        input.setBounds(190, 20, 78, 78);
        field.setBounds(280, 20, 80, 24);
        for (auto* key : { &plainKey, &litKey, &unlitKey })
            key->useSkin = true;
        litKey.ledState = 1;
        unlitKey.ledState = 0;
        plainKey.setBounds(280, 60, 76, 46);
        litKey.setBounds(370, 60, 76, 46);
        unlitKey.setBounds(460, 60, 76, 46);
        choices.setBounds(10, 145, 162, 40);
        phase.setBounds(190, 150, 60, 20);
        units.setBounds(280, 150, 200, 20);
        for (juce::Component* c : std::initializer_list<juce::Component*>{
                 &knob, &dry, &input, &field, &plainKey, &litKey, &unlitKey, &choices, &phase, &units })
            addAndMakeVisible(c);
    }

    q5ui::Knob knob;
    q5ui::KnobSlider dry, input;
    q5ui::LcdField field;
    q5ui::KeyButton plainKey{ "EDIT", {} }, litKey{ "BYPASS", "on" }, unlitKey{ "EDIT", {} };
    q5ui::ChoiceRow choices;
    q5ui::PhaseSwitch phase;
    q5ui::OptionRow units;
};

struct GalleryTest : LookTest, ::testing::WithParamInterface<std::tuple<bool, float>>
{
    FixtureProcessor processor;
    GalleryTest() { q5ui::loadSkinAssets(); }
    ~GalleryTest() override { q5ui::skinRegistry().enabled = true; }
};
}

// The same probes hold for the skinned and the painted look, since the embedded skin images
// are rendered from the painted fallbacks.
TEST_P(GalleryTest, KitControlsAsTheyAreSeen)
{
    const auto [skinned, scale] = GetParam();
    q5ui::skinRegistry().enabled = skinned;
    Gallery gallery(processor.parameters);
    const auto shot = snapshot(
        gallery, scale, juce::String("gallery_") + (skinned ? "skinned" : "painted") + "_x" + juce::String((int)scale));

    // An LCD's lime, left of its centred text.
    const auto lcd = shot.at(286, 32);
    EXPECT_GT(lcd.getGreen(), 0xa0);
    EXPECT_GT(lcd.getGreen(), lcd.getRed());
    EXPECT_LT(lcd.getBlue(), 0x40);
    // A lit and an unlit LED, in the keys' top right corners.
    EXPECT_TRUE(colourNear(shot.at(370 + 67, 60 + 8), 0xff9be05a, 8));
    EXPECT_TRUE(colourNear(shot.at(460 + 67, 60 + 8), q5ui::colours::ledOff, 8));
    // A key face beside its text: dark grey between the gradient's ends.
    const float face = brightness(shot.at(280 + 4, 60 + 23));
    EXPECT_GT(face, 0x0e);
    EXPECT_LT(face, 0x2a);
    // The painted knob's first scale tick, and a front-panel knob's pointer straight up.
    const auto tick = q5ui::pointOnCircle({ 48, 62 }, -135.0f, 28.0f);
    EXPECT_GT(brightness(shot.at(tick.x, tick.y)), 150.0f);
    EXPECT_TRUE(colourNear(shot.at(139, 59 - 0.47f * 27), 0xff141414, 16));
    EXPECT_TRUE(colourNear(shot.at(139, 59 + 0.3f * 27), 0xfff5edd5, 16));
    // The choice row lights the key of the current value (3, the middle one).
    EXPECT_TRUE(colourNear(shot.at(10 + 54 + 41, 145 + 8), 0xff9be05a, 8));
    EXPECT_TRUE(colourNear(shot.at(10 + 41, 145 + 8), q5ui::colours::ledOff, 8));
}

INSTANTIATE_TEST_SUITE_P(Looks, GalleryTest, ::testing::Combine(::testing::Bool(), ::testing::Values(1.0f, 2.0f)));
