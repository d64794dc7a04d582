/*
 * Drives knobs, LCD fields, choice rows, phase switches and option rows and checks what reaches
 * the host, the parameter and the control itself. Input takes three routes: made-up mouse events
 * handed straight to a component, button clicks posted to the message queue, and parameter changes
 * made on another thread. The last two show no result until the message loop has run, so their
 * helpers run it before they return. A GestureCounter on the processor tells how many begins, ends
 * and changes an action caused.
 */
#include "LookFixture.h"
#include "ParameterFixture.h"
#include "Snapshot.h"
#include "editor/kit/ChoiceRow.h"
#include "editor/kit/Knob.h"
#include "editor/kit/LcdField.h"
#include "editor/kit/OptionRow.h"
#include "editor/kit/PhaseSwitch.h"
#include "editor/kit/ValueTexts.h"

#include <thread>

namespace
{
struct KitTest : LookTest
{
    FixtureProcessor processor;
    // Must stay below processor: members are initialised in the order of declaration, and this
    // refers to a part of it.
    juce::AudioProcessorValueTreeState& tree = processor.parameters;

    // Gives the parameter in its own units, as getValue() is normalised: 0.8 on a range of 0..100
    // reads as 80. The id must exist, since the pointer is used unchecked.
    float plain(const char* id) const
    {
        return tree.getParameter(id)->convertFrom0to1(tree.getParameter(id)->getValue());
    }

    // Sets a parameter the way host automation does: from another thread.
    void setFromHost(const char* id, float plainValue)
    {
        auto* p = tree.getParameter(id);
        // The join ensures the value is set before the loop starts. Controls hear of a change from
        // another thread only through the message queue, so the 50 ms of dispatching are what
        // brings them up to date.
        std::thread([p, plainValue] { p->setValueNotifyingHost(p->convertTo0to1(plainValue)); }).join();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(50);
    }
};

// Both points are in c's own coordinates: at is where the mouse is now, down is where the press
// began. The left button counts as held.
juce::MouseEvent mouseAt(juce::Component& c, juce::Point<float> at, juce::Point<float> down, bool dragged)
{
    return { juce::Desktop::getInstance().getMainMouseSource(),
             at,
             juce::ModifierKeys::leftButtonModifier,
             juce::MouseInputSource::defaultPressure,
             0.0f,
             0.0f,
             0.0f,
             0.0f,
             &c,
             &c,
             juce::Time::getCurrentTime(),
             down,
             juce::Time::getCurrentTime(),
             1,
             dragged };
}

// A press, a drag of dy units up in several steps and a release, as a person drags a knob.
void dragUp(juce::Component& c, float dy)
{
    const juce::Point<float> start{ (float)c.getWidth() / 2.0f, (float)c.getHeight() / 2.0f };
    c.mouseDown(mouseAt(c, start, start, false));
    // Screen y grows downwards, so moving up subtracts: for dy = 60 the drags lie 12, 24, 36, 48
    // and 60 units above the start. The press position stays the same throughout, as it does in a
    // real drag.
    for (int step = 1; step <= 5; ++step)
        c.mouseDrag(mouseAt(c, start.translated(0.0f, -dy * (float)step / 5.0f), start, true));
    c.mouseUp(mouseAt(c, start.translated(0.0f, -dy), start, true));
}

void click(juce::Button& button)
{
    button.triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
}

// Derives the texts from the number: 3 becomes a key "T3" with the caption "type 3".
std::vector<q5ui::ChoiceEntry> entries(std::initializer_list<int> values)
{
    std::vector<q5ui::ChoiceEntry> result;
    for (int v : values)
        result.push_back({ v, "T" + juce::String(v), "type " + juce::String(v) });
    return result;
}

// Gives the values of the lit keys, not their positions, and so relies on keys and entries having
// the same order. An empty result means that no key is lit.
std::vector<int> lit(const q5ui::ChoiceRow& row)
{
    std::vector<int> result;
    for (int i = 0; i < row.keys.size(); ++i)
        if (row.keys[i]->ledState == 1)
            result.push_back(row.entries[(size_t)i].value);
    return result;
}
}

TEST_F(KitTest, AKnobDragIsOneGestureAndFollowsTheHost)
{
    q5ui::Knob knob(tree, "level", "Level", q5ui::percentText, {}, juce::Colours::white, {});
    knob.setSize(76, 110);
    int changes = 0;
    knob.onChange = [&] { ++changes; };
    EXPECT_NEAR(knob.slider.getValue(), 33.3, 1e-5); // the parameter's value, on its steps
    EXPECT_EQ(knob.slider.getTitle(), "Level");

    // Made after the knob, so that the counts below cover only the actions that follow.
    GestureCounter host(processor);
    dragUp(knob.slider, 60.0f);
    EXPECT_EQ(host.begins, 1);
    EXPECT_EQ(host.ends, 1);
    EXPECT_GT(plain("level"), 33.4f);
    EXPECT_GT(changes, 0);
    EXPECT_FLOAT_EQ((float)knob.slider.getValue(), plain("level"));

    // The value now differs from the default, so the 33.3 expected further down can come only from
    // the double-click.
    setFromHost("level", 80.0f);
    EXPECT_NEAR(knob.slider.getValue(), 80.0, 1e-4);

    // A double-click returns it to the default, on the parameter's steps, as one gesture.
    EXPECT_NEAR(knob.slider.getDoubleClickReturnValue(), 33.3, 1e-5);
    const juce::Point<float> centre{ 38, 38 };
    knob.slider.mouseDoubleClick(mouseAt(knob.slider, centre, centre, false));
    EXPECT_NEAR(plain("level"), 33.3f, 1e-4f);
    EXPECT_EQ(host.begins, 2);
    EXPECT_EQ(host.ends, 2);
}

TEST_F(KitTest, AnLcdFieldDragsFinerAndReturnsToItsDefault)
{
    q5ui::LcdField field(tree, "level", q5ui::percentText);
    field.setSize(70, 24);
    EXPECT_EQ(field.slider.getBounds(), field.getLocalBounds());
    EXPECT_EQ(field.slider.getTitle(), "Level");
    EXPECT_NEAR(field.slider.getDoubleClickReturnValue(), 33.3, 1e-5);

    GestureCounter host(processor);
    dragUp(field.slider, 40.0f);
    EXPECT_EQ(host.begins, 1);
    EXPECT_EQ(host.ends, 1);
    // 40 units of 400 for the whole range, a tenth of 0..100.
    EXPECT_NEAR(plain("level"), 33.3f + 10.0f, 1.5f);
}

TEST_F(KitTest, KnobLayoutAndValueBox)
{
    // -1 lies outside the parameter's range, so finding 33.3 here later proves that the text
    // function was called with the real value.
    double shown = -1.0;
    q5ui::Knob knob(
        tree, "level", "Level",
        [&](double v)
        {
            shown = v;
            return q5ui::percentText(v);
        },
        {}, juce::Colours::white, "cap");
    knob.setSize(60, 124);
    // The square is wider than the knob, so centring it gives x = (60 - 64) / 2 = -2 and it sticks
    // out by 2 on both sides.
    EXPECT_EQ(knob.slider.getBounds(), juce::Rectangle<int>(-2, 20, 64, 64)); // p = 32, side 64
    Backdrop back;
    back.setSize(60, 124);
    back.addAndMakeVisible(knob);
    const auto shot = snapshot(back, 2.0f, "knob_60_wide");
    // The value box is 64 wide from x = -2: its lime reaches the knob's left edge.
    const auto edge = shot.at(0.2f, 14 + 74 + 10);
    EXPECT_GT(edge.getGreen(), 0xa0);
    EXPECT_GT(edge.getGreen(), edge.getRed());
    EXPECT_NEAR(shown, 33.3, 1e-5);

    // A snap that caps at 50: a drag stops there, and the box shows the capped value.
    knob.slider.snap = [](double v) { return std::min(v, 50.0); };
    EXPECT_DOUBLE_EQ(knob.slider.snapValue(70.0, juce::Slider::absoluteDrag), 50.0);
    dragUp(knob.slider, 200.0f);
    EXPECT_FLOAT_EQ(plain("level"), 50.0f);
    // setValue() doesn't go through snapValue(), and without a notification the parameter stays at
    // 50 while the slider holds 70. The box shows 50 only if the value is snapped again for its
    // text, which the next snapshot asks for.
    knob.slider.setValue(70.0, juce::dontSendNotification);
    snapshot(back, 1.0f, "knob_snapped");
    EXPECT_DOUBLE_EQ(shown, 50.0);
}

TEST_F(KitTest, TheCaptionFunctionWinsEvenWhenEmpty)
{
    // Measures the brightest spot in the bottom 12 units (111 to 123), where the caption goes. On
    // a black backdrop a value near 0 means that no text was drawn. The backdrop is local, so the
    // knob loses its parent again on return.
    const auto captionBrightness = [](q5ui::Knob& knob, const char* name)
    {
        Backdrop back(0xff000000);
        back.setSize(76, 123);
        knob.setBounds(back.getLocalBounds());
        back.addAndMakeVisible(knob);
        return maxBrightness(snapshot(back, 2.0f, name), { 0, 111, 76, 12 });
    };
    q5ui::Knob plainCaption(tree, "level", "Level", q5ui::percentText, {}, juce::Colours::white, "caption");
    q5ui::Knob emptied(tree, "level", "Level", q5ui::percentText, {}, juce::Colours::white, "caption");
    emptied.captionFunction = [] { return juce::String(); };
    // The fixed caption is empty here, so bright pixels can come only from the function.
    q5ui::Knob replaced(tree, "level", "Level", q5ui::percentText, {}, juce::Colours::white, {});
    replaced.captionFunction = [] { return juce::String("other"); };
    EXPECT_GT(captionBrightness(plainCaption, "knob_caption"), 120.0f);
    EXPECT_LT(captionBrightness(emptied, "knob_caption_emptied"), 10.0f);
    EXPECT_GT(captionBrightness(replaced, "knob_caption_function"), 120.0f);
}

TEST_F(KitTest, AChoiceRowLightsTheCurrentValue)
{
    std::vector<int> heard;
    q5ui::ChoiceRow row(tree, "type", entries({ 1, 3, 5 }), 40, [&](int v) { heard.push_back(v); });
    // The parameter starts at 3, which is the middle entry.
    EXPECT_EQ(lit(row), std::vector<int>{ 3 });
    EXPECT_EQ(heard, std::vector<int>{ 3 }); // once, during construction
    EXPECT_TRUE(row.keys[1]->getToggleState());
    EXPECT_EQ(row.keys[0]->ledState, 0);
    EXPECT_EQ(row.keys[0]->getTitle(), "T1 type 1");
    EXPECT_EQ(row.keys[0]->caption, "type 1");

    // The current value 3 is not among 0, 1 and 2: no key lights, yet the callback is still told
    // the value.
    std::vector<int> unmatched;
    q5ui::ChoiceRow other(tree, "type", entries({ 0, 1, 2 }), 40, [&](int v) { unmatched.push_back(v); });
    EXPECT_TRUE(lit(other).empty());
    EXPECT_EQ(unmatched, std::vector<int>{ 3 });

    GestureCounter host(processor);
    click(*row.keys[1]); // already current: nothing goes to the host
    EXPECT_EQ(host.begins + host.ends + host.changes, 0);
    click(*row.keys[2]);
    EXPECT_EQ(host.begins, 1);
    EXPECT_EQ(host.ends, 1);
    EXPECT_FLOAT_EQ(plain("type"), 5.0f);
    EXPECT_EQ(lit(row), std::vector<int>{ 5 });
    EXPECT_EQ(heard.back(), 5);

    setFromHost("type", 1.0f);
    EXPECT_EQ(lit(row), std::vector<int>{ 1 });
    EXPECT_EQ(heard.back(), 1);

    row.setSize(200, 30);
    // Keys keep their width of 40 with gaps of 4, so the third starts at 2 * (40 + 4) = 88. The
    // row's spare width stays empty, while its height is passed on to the keys.
    EXPECT_EQ(row.keys[2]->getBounds(), juce::Rectangle<int>(88, 0, 40, 30));
}

TEST_F(KitTest, APhaseSwitchSelectsAtOneHalf)
{
    // A continuous parameter, so that values on both sides of the 0.5 threshold can be set; 0.5
    // itself already counts as on.
    q5ui::PhaseSwitch phase(tree, "mix", "NOR", "INV");
    EXPECT_TRUE(phase.offButton.selected);
    EXPECT_FALSE(phase.onButton.selected);
    EXPECT_EQ(phase.onButton.getTitle(), "Mix INV");
    setFromHost("mix", 0.49f);
    EXPECT_TRUE(phase.offButton.selected);
    setFromHost("mix", 0.5f);
    EXPECT_TRUE(phase.onButton.selected);
    EXPECT_FALSE(phase.offButton.selected);

    q5ui::PhaseSwitch flag(tree, "phase", "OFF", "ON");
    GestureCounter host(processor);
    click(flag.onButton);
    EXPECT_EQ(host.begins, 1);
    EXPECT_EQ(host.ends, 1);
    EXPECT_FLOAT_EQ(plain("phase"), 1.0f);
    EXPECT_TRUE(flag.onButton.selected);
    click(flag.offButton);
    EXPECT_EQ(host.begins, 2);
    EXPECT_FLOAT_EQ(plain("phase"), 0.0f);

    flag.setSize(61, 20);
    // A gap of 2 leaves 59 units to share: the first button gets 29, and the second starts at 31
    // and takes the odd unit, ending exactly at 61.
    EXPECT_EQ(flag.offButton.getBounds(), juce::Rectangle<int>(0, 0, 29, 20));
    EXPECT_EQ(flag.onButton.getBounds(), juce::Rectangle<int>(31, 0, 30, 20));
}

TEST_F(KitTest, AnOptionRowTellsOnlyOfClicks)
{
    std::vector<int> heard;
    q5ui::OptionRow row({ "word", "msec", "m", "feet" }, 1, [&](int i) { heard.push_back(i); });
    EXPECT_EQ(row.getSelected(), 1);
    EXPECT_TRUE(row.buttons[1]->selected);
    EXPECT_FALSE(row.buttons[0]->selected);
    // Unlike a choice row, an option row doesn't report its initial selection.
    EXPECT_TRUE(heard.empty());
    click(*row.buttons[3]);
    EXPECT_TRUE(row.buttons[3]->selected);
    EXPECT_FALSE(row.buttons[1]->selected);
    EXPECT_EQ(heard, std::vector<int>{ 3 });
    // There are only four buttons, so index 9 matches none and clears the selection.
    row.setSelected(9);
    for (auto* b : row.buttons)
        EXPECT_FALSE(b->selected);

    q5ui::OptionRow two({ "a", "b" }, 0, {});
    two.setSize(92, 20);
    EXPECT_EQ(two.buttons[0]->getBounds(), juce::Rectangle<int>(0, 0, 45, 20));
    // (92 - 2) / 2 = 45 for each button, and the second starts after the gap at 47.
    EXPECT_EQ(two.buttons[1]->getBounds(), juce::Rectangle<int>(47, 0, 45, 20));
    // The gap alone is wider than the row, so the button width has to stop at 0 and not turn
    // negative.
    two.setSize(1, 20);
    EXPECT_EQ(two.buttons[1]->getWidth(), 0);
}

TEST_F(KitTest, AnUnknownIdDoesNoHarm)
{
    GestureCounter host(processor);
    int choices = 0;
    q5ui::ChoiceRow row(tree, "nope", entries({ 0, 1 }), 40, [&](int) { ++choices; });
    q5ui::PhaseSwitch phase(tree, "nope", "NOR", "INV");
    q5ui::Knob knob(tree, "nope", "Nope", {}, {}, juce::Colours::white, {});
    q5ui::LcdField field(tree, "nope", {});
    // With no parameter behind the id there is nothing to attach to, and each control keeps a null
    // attachment. Everything below has to work in that state.
    EXPECT_EQ(row.attachment, nullptr);
    EXPECT_EQ(phase.attachment, nullptr);
    EXPECT_EQ(knob.attachment, nullptr);
    EXPECT_EQ(field.attachment, nullptr);

    row.setSize(84, 30);
    phase.setSize(60, 20);
    knob.setSize(76, 110);
    field.setSize(70, 24);
    // Painting must also cope without a parameter. The images aren't probed; each one only needs
    // its own name.
    for (juce::Component* c : std::initializer_list<juce::Component*>{ &row, &phase, &knob, &field })
        snapshot(*c, 1.0f,
                 "unbound_"
                     + juce::String(c == &row     ? "row"
                                    : c == &phase ? "phase"
                                    : c == &knob  ? "knob"
                                                  : "field"));
    click(*row.keys[1]);
    click(phase.onButton);
    EXPECT_EQ(choices, 0);
    EXPECT_TRUE(std::all_of(row.keys.begin(), row.keys.end(), [](auto* k) { return k->ledState == 0; }));
    EXPECT_FALSE(phase.onButton.selected || phase.offButton.selected);

    knob.slider.setValue(7.0); // it still moves
    EXPECT_DOUBLE_EQ(knob.slider.getValue(), 7.0);
    dragUp(knob.slider, 30.0f);
    // The counter was made before the four controls, so this covers their construction and
    // painting as well as the clicks and the drag.
    EXPECT_EQ(host.begins + host.ends + host.changes, 0);
}
