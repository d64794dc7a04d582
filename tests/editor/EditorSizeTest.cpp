/*
 * Checks the window arithmetic from tables, without building an editor: stored scale to usable
 * scale, open panels and popups to a content height, and that height to pixel sizes and resize
 * limits. The content is 1440 units wide and its scale stays between 0.5 and 1.5.
 */
#include "editor/window/EditorSize.h"

#include <gtest/gtest.h>

TEST(EditorSize, StoredScaleIsClampedAndNonNumbersOpenAtHalfSize)
{
    // Text is read as a number when it holds one. Infinity falls to 0.5 like the non-numbers, not
    // to the upper limit of 1.5 that 2.0 gets.
    const std::pair<juce::var, double> cases[]{
        { 0.75, 0.75 },
        { 1.25, 1.25 },
        { 2.0, 1.5 },
        { 0.1, 0.5 },
        { -1.0, 0.5 },
        { "1.25", 1.25 },
        { "abc", 0.5 },
        { "nan", 0.5 },
        { "inf", 0.5 },
        { "-inf", 0.5 },
        { std::numeric_limits<double>::quiet_NaN(), 0.5 },
        { std::numeric_limits<double>::infinity(), 0.5 },
    };
    for (const auto& [stored, scale] : cases)
        EXPECT_DOUBLE_EQ(uiScaleFromState(stored), scale) << stored.toString();
}

TEST(EditorSize, ContentHeightIsThePanelsOrThePopupWhicheverIsLower)
{
    // A popup needs 8 units below its bottom: 395 gives 403, while 100 gives 108 and loses to the
    // closed panels' 176.
    const std::tuple<bool, int, int> cases[]{
        { false, 0, 176 },   { true, 0, 1048 },    { false, 395, 403 }, { true, 395, 1048 },
        { false, 100, 176 }, { true, 1100, 1108 }, { false, -5, 176 },
    };
    for (const auto& [open, popup, height] : cases)
        EXPECT_EQ(editorContentHeight(open, popup), height) << open << " " << popup;
}

TEST(EditorSize, LimitsFollowTheContentHeightRoundedHalfToEven)
{
    struct Case
    {
        int contentHeight, minHeight, maxHeight;
    };
    // 403 gives 201.5 and 604.5: halves go to the even neighbour.
    for (const auto& c : { Case{ 176, 88, 264 }, Case{ 1048, 524, 1572 }, Case{ 403, 202, 604 } })
    {
        const auto limits = editorSizeLimits(c.contentHeight);
        EXPECT_EQ(limits.minWidth, 720);
        EXPECT_EQ(limits.maxWidth, 2160);
        EXPECT_EQ(limits.minHeight, c.minHeight);
        EXPECT_EQ(limits.maxHeight, c.maxHeight);
        EXPECT_DOUBLE_EQ(limits.aspect, 1440.0 / c.contentHeight);
    }
}

TEST(EditorSize, HeightsAtScaleRoundHalfToEven)
{
    EXPECT_EQ(editorHeight(176, 0.75), 132);
    EXPECT_EQ(editorHeight(1048, 0.75), 786);
    EXPECT_EQ(editorHeight(403, 0.75), 302);
    EXPECT_EQ(editorHeight(310, 0.75), 232); // the about panel: 232.5
    EXPECT_EQ(editorHeight(316, 0.75), 237); // the save dialog
    EXPECT_DOUBLE_EQ(uiScaleForWidth(1440), 1.0);
    // The division is done in float and then widened; a plain double division would differ by more
    // than this check allows.
    EXPECT_DOUBLE_EQ(uiScaleForWidth(1000), (double)(1000.0f / 1440.0f));
}
