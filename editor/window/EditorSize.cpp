/*
 * Holds the editor's size arithmetic as functions without state, so that the height, the limits
 * and the stored scale all follow from the same constants.
 */
#include "editor/window/EditorSize.h"

#include <cmath>

double uiScaleFromState(const juce::var& stored)
{
    const double scale = stored;
    if (!std::isfinite(scale))
        return minUiScale;
    return juce::jlimit(minUiScale, maxUiScale, scale);
}

int editorContentHeight(bool editOpen, int popupBottom)
{
    const int base = editOpen ? openContentHeight : closedContentHeight;
    // A popup ending at 356 asks for 364, which beats the closed height of 176 but not the open
    // 1048.
    const int popup = popupBottom >= 1 ? popupBottom + 8 : 0;
    return juce::jmax(base, popup);
}

EditorSizeLimits editorSizeLimits(int contentHeight)
{
    return { juce::roundToInt(designWidth * minUiScale), juce::roundToInt(minUiScale * contentHeight),
             juce::roundToInt(designWidth * maxUiScale), juce::roundToInt(maxUiScale * contentHeight),
             (double)designWidth / contentHeight };
}

int editorHeight(int contentHeight, double scale) { return juce::roundToInt(contentHeight * scale); }

double uiScaleForWidth(int width) { return (double)((float)width / (float)designWidth); }
