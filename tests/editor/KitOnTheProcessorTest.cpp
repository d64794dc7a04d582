/*
 * Builds kit controls on the parameter tree of the whole plugin processor and checks the link in
 * both directions: what a control takes from its parameter when it is built, and what it writes
 * back when it is moved or clicked. The controls share one processor but are bound to different
 * parameters.
 */
#include "LookFixture.h"
#include "PluginProcessor.h"
#include "Snapshot.h"
#include "editor/kit/ChoiceRow.h"
#include "editor/kit/Knob.h"
#include "editor/kit/LcdField.h"
#include "editor/kit/PhaseSwitch.h"
#include "editor/kit/ValueTexts.h"

// The kit over the product's own parameters, as the panels bind it.
TEST_F(LookTest, KitControlsBindToTheProcessorsParameters)
{
    QUORINZQVQ5Plugin processor;
    auto& tree = processor.parameters;

    std::vector<q5ui::ChoiceEntry> algorithms;
    for (int i = 0; i < 7; ++i)
        algorithms.push_back({ i, juce::String(i), {} });
    int heard = -1;
    q5ui::ChoiceRow row(tree, "rev_algorithm", std::move(algorithms), 40, [&](int v) { heard = v; });
    // getValue() is normalised to 0..1, so it is converted back to a plain value. The result also
    // serves as a key index below, because the entry values 0..6 equal their positions.
    const int current = juce::roundToInt(
        tree.getParameter("rev_algorithm")->convertFrom0to1(tree.getParameter("rev_algorithm")->getValue()));
    EXPECT_EQ(heard, current);
    EXPECT_EQ(row.keys[current]->ledState, 1);

    // Without a text function the field shows the parameter's own value text.
    q5ui::LcdField field(tree, "rev_rtIdx", {});
    auto* time = tree.getParameter("rev_rtIdx");
    EXPECT_EQ(field.slider.getTextFromValue(field.slider.getValue()), time->getCurrentValueAsText());
    EXPECT_EQ(field.slider.getTitle(), time->getName(64));

    q5ui::Knob dry(tree, "dryLevel", "Dry", q5ui::levelText, {}, juce::Colours::white, {});
    EXPECT_DOUBLE_EQ(dry.slider.getMaximum(), 100.0);
    dry.slider.setValue(25.0, juce::sendNotificationSync);
    EXPECT_NEAR(tree.getRawParameterValue("dryLevel")->load(), 25.0f, 0.05f);

    q5ui::PhaseSwitch analog(tree, "analog", "OFF", "ON");
    EXPECT_TRUE(analog.offButton.selected);
    analog.onButton.triggerClick();
    // triggerClick() only posts a message, so the loop must run before the parameter is read.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_GE(tree.getRawParameterValue("analog")->load(), 0.5f);
    EXPECT_TRUE(analog.onButton.selected);
}
