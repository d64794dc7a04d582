#pragma once

#include "editor/editpanel/Body.h"

// The reverb section's body. For now it gives the section its short code, summary and status
// line only; the reverb controls, plots and advanced rows take its place here.
class RevBody : public EditPanel::Body
{
public:
    explicit RevBody(EditPanel& panel);

    int getPreferredHeight() override { return 126; }
    juce::String getSummaryText() override;
    juce::String getStatusText() override;
    juce::String getShortCode() override;

    int currentAlgorithm();
    // The factory-cell status of the running program; empty when the program compiled.
    juce::String compileStatusText();
};
