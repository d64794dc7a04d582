#pragma once

#include <juce_core/juce_core.h>

// The editor's content is laid out 1440 design units wide and scaled as a whole by width / 1440.
constexpr int designWidth = 1440;
constexpr int closedContentHeight = 176;
constexpr int openContentHeight = 1048;
constexpr double defaultUiScale = 0.75;
constexpr double minUiScale = 0.5;
constexpr double maxUiScale = 1.5;

// The stored "uiScale" as the editor opens at: clamped to 0.5..1.5; a text that is not a number,
// and a value that is not finite, count as 0 and so as 0.5.
double uiScaleFromState(const juce::var& stored);

// Base height of the panels, or the popup's bottom edge plus its margin when that is lower.
int editorContentHeight(bool editOpen, int popupBottom);

struct EditorSizeLimits
{
    int minWidth, minHeight, maxWidth, maxHeight;
    double aspect;
};

// Width 720..2160 and height 0.5..1.5 times the content height, at the aspect 1440 : content height.
EditorSizeLimits editorSizeLimits(int contentHeight);

// The editor's height at a scale: the content height scaled and rounded, halves to even.
int editorHeight(int contentHeight, double scale);

// "uiScale" as written back from a width: computed in single precision, stored as a double.
double uiScaleForWidth(int width);
