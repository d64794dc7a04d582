/*
 * Renders the whole editor once skinned and once painted, and checks the picture's size and a few
 * pixel colours while it is fresh, with the edit panel open and with the browser open. The look is
 * chosen by a flag in the shared skin registry, so the fixture sets it before a test and puts it
 * back to true afterwards. Probes are given in design units and scaled by 0.75.
 */
#include "editor/skin/SkinRegistry.h"
#include "editor/window/Editor.h"
#include "Snapshot.h"

#include <gtest/gtest.h>

namespace
{
// Probes at design points of the scaled content, in an editor at scale 0.75.
juce::Colour design(const Snapshot& shot, float x, float y) { return shot.at(x * 0.75f, y * 0.75f); }

class EditorLook : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override { q5ui::skinRegistry().enabled = GetParam(); }
    void TearDown() override { q5ui::skinRegistry().enabled = true; }
    juce::String look() const { return GetParam() ? "skinned" : "painted"; }

    QUORINZQVQ5Plugin processor;
};
} // namespace

TEST_P(EditorLook, FreshWithEditOpenAndWithTheBrowserOpen)
{
    QUORINZQVQ5Editor editor(processor);
    // The editor loads the skin itself; the painted look needs it switched off afterwards.
    q5ui::skinRegistry().enabled = GetParam();

    auto shot = snapshot(editor, 1.0f, "editor-fresh-" + look());
    EXPECT_EQ(shot.image.getWidth(), 1080);
    EXPECT_EQ(shot.image.getHeight(), 132);
    EXPECT_TRUE(colourNear(design(shot, 638.0f, 112.0f), 0xff29302d)) << "display frame";
    EXPECT_TRUE(colourNear(design(shot, 1301.0f, 73.0f), 0xff3b3a36, 10)) << "EDIT LED dark";

    editor.toggleEditPanel();
    shot = snapshot(editor, 1.0f, "editor-edit-" + look());
    EXPECT_EQ(shot.image.getHeight(), 786);
    EXPECT_TRUE(colourNear(design(shot, 1301.0f, 73.0f), 0xff9be05a, 16)) << "EDIT LED lit";
    EXPECT_TRUE(colourNear(design(shot, 720.0f, 182.0f), 0xff0f0f0f, 4)) << "strip between the panels";
    EXPECT_TRUE(colourNear(design(shot, 20.0f, 200.0f), 0xff9caba5, 6)) << "edit panel background";

    // The edit panel is closed first, since its 1048 units would outweigh the browser's bottom
    // edge. What remains is 403 * 0.75 = 302.25, hence 302.
    editor.toggleEditPanel();
    editor.presetBar.toggleBrowser();
    shot = snapshot(editor, 1.0f, "editor-browser-" + look());
    EXPECT_EQ(shot.image.getHeight(), 302);
    EXPECT_TRUE(colourNear(design(shot, 1300.0f, 182.0f), 0xff0b0b0b, 3)) << "no strip while the panel is closed";
    EXPECT_TRUE(editor.presetBar.browser.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Looks, EditorLook, ::testing::Bool(),
                         [](const auto& testInfo) { return testInfo.param ? "skinned" : "painted"; });
