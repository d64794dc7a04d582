/*
 * Opens real editors on real processors and checks how window size, content scale, edit panel,
 * popups and stored view settings depend on each other. The width alone sets the scale, which goes
 * into the processor's state as uiScale; the edit panel and the popups only change the height, so
 * they must leave uiScale as it is. The state is prepared before an editor is built, because the
 * editor reads it while opening. Each processor is declared before its editors, so that it
 * outlives them.
 */
#include "editor/window/Editor.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A ValueTree is a handle to shared data, so setting a property on the returned copy writes into
// the processor's own state.
juce::ValueTree state(QUORINZQVQ5Plugin& p) { return p.parameters.state; }

// The horizontal factor of the transform, which is the whole scale as long as the content is
// scaled evenly and not rotated.
float scaleOf(const juce::Component& c) { return c.getTransform().mat00; }

// Takes the state through the same binary form a host would store, so it shows what a save
// contains and not just what the live tree holds. Data that is not XML gives an invalid tree,
// whose properties read as false or 0.
juce::ValueTree savedState(QUORINZQVQ5Plugin& p)
{
    juce::MemoryBlock data;
    p.getStateInformation(data);
    const auto xml = juce::AudioProcessor::getXmlFromBinary(data.getData(), (int)data.getSize());
    return xml != nullptr ? juce::ValueTree::fromXml(*xml) : juce::ValueTree();
}

// Counts the editor's own size changes.
struct ResizeCounter : juce::ComponentListener
{
    // The component must outlive the counter, which keeps a reference to it and unregisters itself
    // on destruction.
    explicit ResizeCounter(juce::Component& c) : component(c) { component.addComponentListener(this); }
    ~ResizeCounter() override { component.removeComponentListener(this); }
    // The callback also comes for plain moves, which are not counted.
    void componentMovedOrResized(juce::Component&, bool, bool wasResized) override { resizes += wasResized ? 1 : 0; }

    juce::Component& component;
    int resizes = 0;
};

// One way of opening: stored edits the state before the editor exists, and the other fields say
// what the editor must then look like.
struct OpeningCase
{
    // Becomes part of the test's name, so it holds letters, digits and underscores only.
    const char* name;
    std::function<void(juce::ValueTree&)> stored;
    int width, height;
    bool editOpen;
};

class EditorOpens : public ::testing::TestWithParam<OpeningCase>
{
};

// The edit state shows in five places that must agree: the flag, the panel's visibility, the key's
// LED, the key's title and the stored uiEdit.
void expectEditState(QUORINZQVQ5Editor& editor, bool open)
{
    EXPECT_EQ(editor.editOpen, open);
    EXPECT_EQ(editor.editPanel->isVisible(), open);
    EXPECT_EQ(editor.frontPanel->editKey.ledState, open ? 1 : 0);
    EXPECT_EQ(editor.frontPanel->editKey.getTitle(),
              open ? "Edit: chiudi il vurezizu parametri" : "Edit: apri il vurezizu parametri");
    EXPECT_EQ((bool)state(editor.processor).getProperty("uiEdit"), open);
}
} // namespace

TEST_P(EditorOpens, AtTheStoredScaleWithinTheLimits)
{
    const auto& c = GetParam();
    QUORINZQVQ5Plugin processor;
    auto tree = state(processor);
    c.stored(tree);
    QUORINZQVQ5Editor editor(processor);

    EXPECT_EQ(editor.getWidth(), c.width);
    EXPECT_EQ(editor.getHeight(), c.height);
    // These heights and the 1440 units of width stay the same at any scale; only the transform on
    // the content changes.
    const int content = c.editOpen ? 1048 : 176;
    EXPECT_EQ(editor.content.getBounds(), juce::Rectangle<int>(0, 0, 1440, content));
    EXPECT_FLOAT_EQ(scaleOf(editor.content), c.width / 1440.0f);

    auto* constrainer = editor.getConstrainer();
    ASSERT_NE(constrainer, nullptr);
    EXPECT_EQ(constrainer->getMinimumWidth(), 720);
    EXPECT_EQ(constrainer->getMaximumWidth(), 2160);
    // The limits are the content at scales 0.5 and 1.5: 176 gives 88 and 264, 1048 gives 524 and
    // 1572.
    EXPECT_EQ(constrainer->getMinimumHeight(), c.editOpen ? 524 : 88);
    EXPECT_EQ(constrainer->getMaximumHeight(), c.editOpen ? 1572 : 264);
    EXPECT_DOUBLE_EQ(constrainer->getFixedAspectRatio(), 1440.0 / content);
    EXPECT_TRUE(editor.isResizable());

    expectEditState(editor, c.editOpen);
    // After opening, the state holds the scale really in use: a stored 2.0 has become 1.5 and
    // "abc" has become 0.5.
    EXPECT_DOUBLE_EQ((double)state(processor).getProperty("uiScale"), (double)(c.width / 1440.0f));
}

// Without a stored scale the editor opens at 0.75, so 1080 by 132. With 1.25 and the edit panel
// open it is 1440 * 1.25 = 1800 by 1048 * 1.25 = 1310.
INSTANTIATE_TEST_SUITE_P(
    StoredStates, EditorOpens,
    ::testing::Values(
        OpeningCase{ "fresh", [](juce::ValueTree&) {}, 1080, 132, false },
        OpeningCase{ "edit_on", [](juce::ValueTree& tree) { tree.setProperty("uiEdit", true, nullptr); }, 1080, 786,
                     true },
        OpeningCase{ "scale_2", [](juce::ValueTree& tree) { tree.setProperty("uiScale", 2.0, nullptr); }, 2160, 264,
                     false },
        OpeningCase{ "scale_0_1", [](juce::ValueTree& tree) { tree.setProperty("uiScale", 0.1, nullptr); }, 720, 88,
                     false },
        OpeningCase{ "scale_1_25_edit",
                     [](juce::ValueTree& tree)
                     {
                         tree.setProperty("uiScale", 1.25, nullptr);
                         tree.setProperty("uiEdit", true, nullptr);
                     },
                     1800, 1310, true },
        OpeningCase{ "text_abc", [](juce::ValueTree& tree) { tree.setProperty("uiScale", "abc", nullptr); }, 720, 88,
                     false },
        OpeningCase{ "text_nan", [](juce::ValueTree& tree) { tree.setProperty("uiScale", "nan", nullptr); }, 720, 88,
                     false },
        OpeningCase{ "text_inf", [](juce::ValueTree& tree) { tree.setProperty("uiScale", "inf", nullptr); }, 720, 88,
                     false },
        OpeningCase{ "negative", [](juce::ValueTree& tree) { tree.setProperty("uiScale", -1.0, nullptr); }, 720, 88,
                     false }),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(EditorWindow, ResizesFollowEditAndPopupsWithoutRewritingTheScale)
{
    QUORINZQVQ5Plugin processor;
    QUORINZQVQ5Editor editor(processor);
    ResizeCounter counter(editor);

    // A popup bottom of 395 makes the content 403 high and the window 302. Repeating the same
    // value must not resize again, so the counter stays at 1.
    editor.setPopupBottom(44 + 351); // the browser
    editor.setPopupBottom(44 + 351);
    EXPECT_EQ(counter.resizes, 1);
    EXPECT_EQ(editor.getBounds().getHeight(), 302);
    EXPECT_EQ(editor.content.getHeight(), 403);
    EXPECT_EQ(editor.presetBar.dismiss.getBounds(), juce::Rectangle<int>(0, 0, 1440, 403));
    EXPECT_EQ(editor.getConstrainer()->getMinimumHeight(), 202);
    EXPECT_EQ(editor.getConstrainer()->getMaximumHeight(), 604);
    editor.setPopupBottom(44 + 258); // the about panel: 232.5 rounds to even
    EXPECT_EQ(editor.getHeight(), 232);
    editor.setPopupBottom(0);
    EXPECT_EQ(editor.getHeight(), 132);

    editor.setSize(1440, 176); // the user drags the corner
    EXPECT_DOUBLE_EQ((double)state(processor).getProperty("uiScale"), 1.0);

    // The window really stands at scale 1.0, so the planted 0.9 would turn into 1.0 if a resize
    // made by the editor itself wrote the scale.
    state(processor).setProperty("uiScale", 0.9, nullptr); // own resizes must leave it
    editor.toggleEditPanel();
    EXPECT_EQ(editor.getBounds(), juce::Rectangle<int>(0, 0, 1440, 1048));
    expectEditState(editor, true);
    // The browser ends at 403, well inside the 1048 of the open edit panel, so the height stays
    // put.
    editor.setPopupBottom(44 + 351);
    EXPECT_EQ(editor.getHeight(), 1048);
    editor.setPopupBottom(0);
    editor.toggleEditPanel();
    EXPECT_EQ(editor.getBounds(), juce::Rectangle<int>(0, 0, 1440, 176));
    expectEditState(editor, false);
    EXPECT_DOUBLE_EQ((double)state(processor).getProperty("uiScale"), 0.9);

    // A collapsed view keeps the scale and the transform it had.
    editor.setSize(0, 0);
    // A width of 0 would otherwise give a scale of 0, stored for the next opening.
    EXPECT_DOUBLE_EQ((double)state(processor).getProperty("uiScale"), 0.9);
    EXPECT_FLOAT_EQ(scaleOf(editor.content), 1.0f);
}

TEST(EditorWindow, PopupsAreChildrenOfTheContentAtTheirPlaces)
{
    QUORINZQVQ5Plugin processor;
    QUORINZQVQ5Editor editor(processor);
    const int offset = editor.presetBar.buttonRowOffset;
    EXPECT_EQ(editor.presetBar.browser.getBounds(), juce::Rectangle<int>(offset + 112, 44, 760, 351));
    EXPECT_EQ(editor.presetBar.saveDialog.getBounds(), juce::Rectangle<int>(offset + 269, 44, 380, 264));
    EXPECT_EQ(editor.presetBar.aboutPanel.getBounds(), juce::Rectangle<int>(1128, 44, 300, 258));
    // Child order is drawing order from back to front. The dismiss layer lies over the panels and
    // the bar but under the three popups, so it can catch clicks beside a popup without covering
    // it.
    juce::Component* order[]{ editor.frontPanel.get(),     editor.editPanel.get(),    &editor.presetBar,
                              &editor.presetBar.dismiss,   &editor.presetBar.browser, &editor.presetBar.saveDialog,
                              &editor.presetBar.aboutPanel };
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(editor.content.getChildComponent(i), order[i]) << i;
    EXPECT_FALSE(editor.presetBar.browser.isVisible());
    EXPECT_NE(editor.presetBar.tooltipWindow, nullptr);
}

TEST(EditorWindow, ViewSettingsTravelWithThePluginState)
{
    juce::MemoryBlock saved;
    {
        // The inner scope destroys the first processor and editor, so the saved bytes are all that
        // can carry the settings over.
        QUORINZQVQ5Plugin processor;
        QUORINZQVQ5Editor editor(processor);
        editor.toggleEditPanel();
        // With the edit panel open the height is 786, and 786 * 1440 / 1080 is exactly 1048, so
        // the integer division loses nothing.
        editor.setSize(1440, editor.getHeight() * 1440 / 1080);
        processor.getStateInformation(saved);
    }
    QUORINZQVQ5Plugin processor;
    processor.setStateInformation(saved.getData(), (int)saved.getSize());
    QUORINZQVQ5Editor editor(processor);
    EXPECT_EQ(editor.getBounds(), juce::Rectangle<int>(0, 0, 1440, 1048));
    expectEditState(editor, true);
}

TEST(EditorWindow, WritesLandInTheStateTheHostRestoredMeanwhile)
{
    // The state is saved before the editor exists and restored beneath it while it is open. If the
    // restore puts a new tree in place, a handle kept from the editor's construction would write
    // where later saves no longer look.
    QUORINZQVQ5Plugin processor;
    juce::MemoryBlock fresh;
    processor.getStateInformation(fresh);

    QUORINZQVQ5Editor editor(processor);
    processor.setStateInformation(fresh.getData(), (int)fresh.getSize());
    editor.toggleEditPanel();
    editor.setSize(1440, 1048);
    const auto saved = savedState(processor);
    EXPECT_TRUE((bool)saved.getProperty("uiEdit"));
    EXPECT_DOUBLE_EQ((double)saved.getProperty("uiScale"), 1.0);
}

TEST(EditorWindow, ClosingOneOfTwoEditorsKeepsTheOthersLookAsDefault)
{
    // The default look is one pointer for the whole process. The editor built last sets it, so
    // closing the older one must leave it alone, while closing the newer one must hand it back to
    // the older.
    for (const bool newerFirst : { false, true })
    {
        SCOPED_TRACE(newerFirst ? "the newer editor closes first" : "the older editor closes first");
        QUORINZQVQ5Plugin first, second;
        std::unique_ptr<QUORINZQVQ5Editor> editors[2]{ std::make_unique<QUORINZQVQ5Editor>(first),
                                                       std::make_unique<QUORINZQVQ5Editor>(second) };
        EXPECT_EQ(&juce::LookAndFeel::getDefaultLookAndFeel(), &editors[1]->lookAndFeel);
        auto& closing = editors[newerFirst ? 1 : 0];
        auto& staying = editors[newerFirst ? 0 : 1];
        closing.reset();
        EXPECT_EQ(&juce::LookAndFeel::getDefaultLookAndFeel(), &staying->lookAndFeel); // its menus keep the look
        staying.reset();
        // With both editors gone, the default must not be a look of the editor's type any more, as
        // its owner no longer exists.
        EXPECT_EQ(dynamic_cast<q5ui::LookAndFeel*>(&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr);
    }
}

TEST(EditorWindow, ProcessorCreatesTheProductsEditor)
{
    QUORINZQVQ5Plugin processor;
    // The caller owns the returned editor. The unique_ptr is declared after the processor, so the
    // editor is destroyed first.
    std::unique_ptr<juce::AudioProcessorEditor> editor(processor.createEditorIfNeeded());
    EXPECT_NE(dynamic_cast<QUORINZQVQ5Editor*>(editor.get()), nullptr);
}

TEST(EditorWindow, TheBarsPopupsGrowTheEditorAndHidingThemShrinksIt)
{
    QUORINZQVQ5Plugin processor;
    QUORINZQVQ5Editor editor(processor);
    auto& bar = editor.presetBar;
    // Window heights at 0.75 with the 8 units below each popup: 403 gives 302, 316 gives 237, and
    // 310 gives 232.5, which rounds to the even 232.
    const std::pair<juce::Component*, int> popups[]{ { &bar.browser, 302 },
                                                     { &bar.saveDialog, 237 },
                                                     { &bar.aboutPanel, 232 } };
    for (const auto& [popup, height] : popups)
    {
        bar.showPopup(*popup);
        EXPECT_EQ(editor.getBounds(), juce::Rectangle<int>(0, 0, 1080, height)) << popup->getName();
        EXPECT_EQ(bar.dismiss.getBounds(), editor.content.getLocalBounds());
        bar.hidePopups();
        EXPECT_EQ(editor.getBounds(), juce::Rectangle<int>(0, 0, 1080, 132));
        EXPECT_EQ(editor.popupBottom, 0);
    }
    // The width stayed at 1080 throughout. A scale taken from a rounded height would have drifted,
    // as 302 / 403 is a little under 0.75.
    EXPECT_DOUBLE_EQ((double)state(processor).getProperty("uiScale"), 0.75);
}
